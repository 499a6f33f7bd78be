#include <QuorvelPlots/line_scan_geometry.h>

#include "render1d/profile.h"

#include <QuorvelPlots/colors.h>
#include <QuorvelPlots/number_format.h>
#include <QuorvelPlots/plot_surface.h>
#include <QuorvelPlots/wafer.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

namespace {

constexpr Color GridColor = paletteColor(1);

using Section = ProfileSection;

Section sectionOf(std::int16_t Plotopt, std::int16_t phi, float x3, float y3, float x1, float y1,
                  float x2, float y2)
{
    if (Plotopt == vbAngle)
        return {true, phi, x3, y3, 0.0f, 0.0f};
    return {false, 0, x1, y1, x2, y2};
}

std::string describe(const Section &s)
{
    const auto point = [](float x, float y) {
        return "(" + numberText(x) + ", " + numberText(y) + ")";
    };
    if (s.angleMode)
        return "through " + point(s.x1, s.y1) + " at " + std::to_string(s.angle) + " degrees";
    return "through " + point(s.x1, s.y1) + " and " + point(s.x2, s.y2);
}

/*! \brief Half the vertical chord at \a x of the circle of radius \a r; nothing when \a x lies
 *         outside the circle. */
std::optional<float> verticalHalf(float r, float x)
{
    const float square = r * r - x * x;
    if (!(square >= 0.0f))
        return {};
    return toSingle(std::sqrt(double{square}));
}

/*! \brief Where the line y = q + m·x crosses the circle of radius \a r about the origin:
 *         at x = -f ± s; nothing when it misses the circle. */
struct Crossing {
    float f = 0.0f;
    float s = 0.0f;
};

std::optional<Crossing> crossing(float m, float q, float r)
{
    const float m2 = m * m + 1.0f;
    const float square = m2 * r * r - q * q;
    if (!(square >= 0.0f))
        return {};
    return Crossing{m * q / m2, toSingle(std::sqrt(double{square}) / m2)};
}

/*! \brief The chord along the section through (x, y) at \a phi degrees, scanned in the
 *         direction (-sin phi, cos phi): 0 upwards, 90 from right to left. */
std::optional<ScanChord> angleChord(float r, float pi, float x, float y, std::int16_t phi)
{
    // Whole turns do not change the section (360 is 0).
    const auto turn = static_cast<std::int16_t>(((phi % 360) + 360) % 360);
    if (turn == 0 || turn == 180) {
        const std::optional<float> h = verticalHalf(r, x);
        if (!h)
            return {};
        return turn == 0 ? ScanChord{x, -*h, x, *h} : ScanChord{x, *h, x, -*h};
    }
    // The slope is rounded to single precision, as every later step is.
    const float a = static_cast<float>(turn + 90) * pi / 180.0f;
    const float m = toSingle(std::sin(double{a}) / std::cos(double{a}));
    const float q = y - m * x;
    const std::optional<Crossing> c = crossing(m, q, r);
    if (!c)
        return {};
    const float xs = turn >= 180 ? -c->f - c->s : -c->f + c->s;
    const float xe = turn >= 180 ? -c->f + c->s : -c->f - c->s;
    return ScanChord{xs, q + m * xs, xe, q + m * xe};
}

/*! \brief The whole chord through (x1, y1) and (x2, y2), from the start point's side towards
 *         the end point's side; a single point gives the vertical chord scanned downwards. */
std::optional<ScanChord> lineChord(float r, float x1, float y1, float x2, float y2)
{
    if (x1 == x2) {
        const std::optional<float> h = verticalHalf(r, x1);
        if (!h)
            return {};
        return y1 < y2 ? ScanChord{x1, -*h, x1, *h} : ScanChord{x1, *h, x1, -*h};
    }
    const float m = (y2 - y1) / (x2 - x1);
    const float q = y1 - m * x1;
    const std::optional<Crossing> c = crossing(m, q, r);
    if (!c)
        return {};
    const float xs = x1 >= x2 ? -c->f + c->s : -c->f - c->s;
    const float xe = x1 >= x2 ? -c->f - c->s : -c->f + c->s;
    return ScanChord{xs, q + m * xs, xe, q + m * xe};
}

/*! \brief The chord of the circle of \a diameter along \a s. Raises InvalidArgumentError when
 *         the section misses the circle (or is no number at all). */
ScanChord chordOf(const Section &s, float diameter, float pi)
{
    const float r = diameter / 2.0f;
    const std::optional<ScanChord> chord =
        s.angleMode ? angleChord(r, pi, s.x1, s.y1, s.angle) : lineChord(r, s.x1, s.y1, s.x2, s.y2);
    const auto finite = [](const ScanChord &c) {
        return std::isfinite(c.xs) && std::isfinite(c.ys) && std::isfinite(c.xe) &&
               std::isfinite(c.ye);
    };
    if (!chord || !finite(*chord))
        throw InvalidArgumentError("invalid argument: the section " + describe(s) +
                                   " does not cross the test circle of " + numberText(diameter) +
                                   " mm diameter; it must pass within " + numberText(std::fabs(r)) +
                                   " mm of the centre");
    return *chord;
}

/*! \brief The floor of the value axis: the lower plot limit, pushed below the single value
 *         when both limits coincide so that the axis keeps a length. */
float profileFloor(float maximal, float minimal, float mini)
{
    if (maximal != minimal)
        return minimal;
    return toSingle(double{minimal} * (mini >= 0.0f ? 0.9 : 1.1) - 0.001);
}

std::string positionText(float x, float y)
{
    return "X=" + formatNumber(x, "0.00") + "\nY=" + formatNumber(y, "0.00");
}

/*! \brief One device pixel in the surface's current unit. */
float onePixelX(const PlotSurface &plot)
{
    return plot.scaleMode() == ScaleMode::Twips ? plot.PixelSizeX() : 1.0f;
}

float onePixelY(const PlotSurface &plot)
{
    return plot.scaleMode() == ScaleMode::Twips ? plot.PixelSizeY() : 1.0f;
}

/*! \brief Where a profile goes, in the surface's current unit: x of its left end, y of the
 *         floor line, and its width and height. */
struct ProfileArea {
    float left = 0.0f, base = 0.0f, width = 0.0f, height = 0.0f;
};

/*! \brief The target's rectangle in the surface's current unit (a twips rectangle converted
 *         on a surface that counts in pixels), or the whole surface. */
ProfileArea profileArea(const PlotSurface &plot, const RenderTarget &target)
{
    if (!target.isRectangle()) {
        return {plot.ScaleLeft(), plot.ScaleTop() + plot.ScaleHeight(), plot.ScaleWidth(),
                plot.ScaleHeight()};
    }
    float left = target.left;
    float top = target.top;
    float width = target.width;
    float height = target.height;
    if (target.unit == TargetUnit::Twips && plot.scaleMode() == ScaleMode::Pixels) {
        left = toSingle(checkedDivide(left, plot.PixelSizeX()));
        top = toSingle(checkedDivide(top, plot.PixelSizeY()));
        width = toSingle(checkedDivide(width, plot.PixelSizeX()));
        height = toSingle(checkedDivide(height, plot.PixelSizeY()));
    }
    return {left, top + height, width, height};
}

} // namespace

SymbolScale symbolScale(float WafDiam)
{
    float b = WafDiam / 50.0f;
    if (b == 0.0f)
        b = 1.0f;
    std::int32_t n = toInt32(WafDiam / 2.0f / b + 2.0f);
    if (n > 100) {
        n = 100;
        b = WafDiam / 196.0f;
    }
    const double k = checkedDivide(2.0 * (n - 2) * n / (n + 1) * b, WafDiam);
    // A negative diameter would turn the symbol through half a turn: only the size counts.
    return {std::fabs(2.0 * n * b), k};
}

ScanChord wafer::ChordFromAngle(float x, float y, std::int16_t phi) const
{
    return chordOf({true, phi, x, y, 0.0f, 0.0f}, test_diam, pi);
}

ScanChord wafer::ChordFromLine(float x1, float y1, float x2, float y2) const
{
    return chordOf({false, 0, x1, y1, x2, y2}, test_diam, pi);
}

ScanChord wafer::SectionChord(std::int16_t Plotopt, std::int16_t phi, float x3, float y3, float x1,
                              float y1, float x2, float y2) const
{
    if (Plotopt == vbAngle)
        return ChordFromAngle(x3, y3, phi);
    return ChordFromLine(x1, y1, x2, y2);
}

namespace {

/*! \brief The values along a section, worked out before anything is drawn. */
struct ProfileValues {
    ScanChord chord;
    std::vector<float> values; // segments + 1 of them, from the chord's start
    float floor = 0.0f;        // the floor of the classic value axis
    float span = 0.0f;         // from the floor to the upper plot limit, not 0
};

ProfileValues profileValues(const wafer &data, const ProfileOptions &options)
{
    const std::int16_t resol = options.segments;
    const ProfileSection &s = options.section;
    ProfileValues p;
    p.chord = data.SectionChord(s.angleMode ? vbAngle : vbline, s.angle, s.x1, s.y1, s.x1, s.y1,
                                s.x2, s.y2);
    p.floor = profileFloor(data.maximal, data.minimal, data.mini);
    p.span = data.maximal - p.floor;
    if (p.span == 0.0f)
        throw DivisionByZeroError("division by zero: the value axis from " + numberText(p.floor) +
                                  " to " + numberText(data.maximal) + " has no length");

    // The sample point moves in single-precision steps, as the chord was computed.
    const ScanChord &chord = p.chord;
    const auto segments = static_cast<std::size_t>(resol);
    const float fraction = static_cast<float>(resol);
    const float dx = (chord.xe - chord.xs) / fraction;
    const float dy = (chord.ye - chord.ys) / fraction;
    p.values.resize(segments + 1);
    float x = chord.xs;
    float y = chord.ys;
    p.values[0] = data.Interpolation(x, y);
    for (std::size_t i = 1; i <= segments; ++i) {
        x += dx;
        y += dy;
        p.values[i] = data.Interpolation(x, y);
    }
    return p;
}

/*! \brief The modern line scan of \a p on \a canvas, in the target area of \a plot. */
void drawModern(const wafer &data, const ProfileValues &p, PlotSurface &plot, FigureCanvas &canvas,
                const ProfileOptions &options, const RenderTarget &target)
{
    ProfileSamples samples;
    samples.ends = ProfileSamples::Ends{p.chord.xs, p.chord.ys, p.chord.xe, p.chord.ye};
    const double length =
        std::hypot(double{p.chord.xe} - p.chord.xs, double{p.chord.ye} - p.chord.ys);
    const std::size_t segments = p.values.size() - 1;
    for (std::size_t i = 0; i < p.values.size(); ++i) {
        samples.distance.push_back(length * static_cast<double>(i) / static_cast<double>(segments));
        samples.value.push_back(p.values[i]);
    }
    const PixelRect area = targetArea(plot, target);
    const double ratio = canvas.devicePixelRatio();
    const CanvasRect onCanvas{checkedDivide(area.left, ratio), checkedDivide(area.top, ratio),
                              checkedDivide(area.width, ratio), checkedDivide(area.height, ratio)};
    if (!target.isRectangle())
        plot.Cls();
    drawModernProfile(data, samples, canvas, options.modern, onCanvas);
    plot.Refresh();
}

} // namespace

void drawProfile(wafer &data, PlotSurface &plot, const ProfileOptions &options,
                 const RenderTarget &target)
{
    const std::int16_t resol = options.segments;
    if (resol < 1)
        throw InvalidArgumentError("invalid argument: a profile needs at least 1 segment, not " +
                                   std::to_string(resol));
    FigureCanvas *canvas = options.style == FigureStyle::Modern ? plot.figureCanvas() : nullptr;
    const ProfileArea area = profileArea(plot, target);
    if (data.GetNop() <= 3.0f) {
        if (canvas && !target.isRectangle()) {
            plot.Cls();
            plot.Refresh();
        }
        return;
    }

    // Every value first, so that a failing interpolation leaves the surface as it was.
    const ProfileValues p = profileValues(data, options);
    if (canvas) {
        drawModern(data, p, plot, *canvas, options, target);
        return;
    }

    data.Low = p.floor;
    const float fraction = static_cast<float>(resol);
    const float step = area.width / fraction;
    const auto plotY = [&](float v) { return area.base - (v - data.Low) * area.height / p.span; };
    for (std::size_t i = 1; i < p.values.size(); ++i) {
        plot.Line(area.left + static_cast<float>(i - 1) * step, plotY(p.values[i - 1]),
                  area.left + static_cast<float>(i) * step, plotY(p.values[i]), options.color);
    }
}

void wafer::D1Plot(PlotSurface &Plot, std::int16_t resol, std::int16_t phi, Flag D1Angle, float x1,
                   float y1, float x2, float y2, std::uint32_t DrawCol, float left, float top,
                   float width, float height, std::int16_t ShowDisp)
{
    const ProfileOptions options{
        .segments = resol, .section = {isSet(D1Angle), phi, x1, y1, x2, y2}, .color = DrawCol};
    drawProfile(*this, Plot, options,
                RenderTarget::fromDisplaySwitch(ShowDisp, left, top, width, height,
                                                TargetUnit::SurfaceUnits));
}

void wafer::D1Plot_AdjustLines(PlotSurface &Plot, float left, float top, float width,
                               float height) const
{
    // On a picture area the last lines stay one pixel inside, where the area still shows them.
    const bool screen = Plot.isPictureArea();
    const float stepX = (width - (screen ? onePixelX(Plot) : 0.0f)) / 4.0f;
    const float stepY = (height - (screen ? onePixelY(Plot) : 0.0f)) / 4.0f;
    for (int k = 0; k <= 4; ++k) {
        const float x = left + static_cast<float>(k) * stepX;
        Plot.Line(x, top, x, top + height, GridColor);
    }
    for (int k = 0; k <= 4; ++k) {
        const float y = top + static_cast<float>(k) * stepY;
        Plot.Line(left, y, left + width, y, GridColor);
    }
    if (screen)
        Plot.Refresh();
}

void wafer::D1Plot_Show_lblXY(ScanLabels &lblX, ScanLabels &lblY, std::int16_t Plotopt,
                              std::int16_t phi, float x3, float y3, float x1, float y1, float x2,
                              float y2) const
{
    const ScanChord c = SectionChord(Plotopt, phi, x3, y3, x1, y1, x2, y2);

    const float middle = (Low + maximal) / 2.0f;
    ScanLabels values = {FormatLbl(Low), FormatLbl((middle + Low) / 2.0f), FormatLbl(middle),
                         FormatLbl((middle + maximal) / 2.0f), FormatLbl(maximal)};

    const float ux = (c.xe - c.xs) / 4.0f;
    const float uy = (c.ye - c.ys) / 4.0f;
    ScanLabels positions;
    for (std::size_t k = 0; k < 4; ++k) {
        const auto quarter = static_cast<float>(k);
        positions[k] = positionText(c.xs + quarter * ux, c.ys + quarter * uy);
    }
    // The right end is the chord's end itself, free of the quarters' rounding.
    positions[4] = positionText(c.xe, c.ye);

    lblX = std::move(positions);
    lblY = std::move(values);
}

void wafer::draw_indicator(ScanLine &Iline, ScanCross &plus, std::int16_t Plotopt, std::int16_t phi,
                           float x3, float y3, float x1, float y1, float x2, float y2,
                           const ScanPicture &pic)
{
    // Everything is worked out before anything changes, so a section that misses a circle
    // leaves the line, the cross and the wafer diameter as they were.
    const ScanChord chord = SectionChord(Plotopt, phi, x3, y3, x1, y1, x2, y2);
    const float diameter = WafDiam == 0.0f ? 200.0f : WafDiam;
    const SymbolScale scale = symbolScale(diameter);

    // The direction line, in the picture's own coordinates (y upwards on the wafer).
    const double s = std::min(pic.ScaleWidth, pic.ScaleHeight) / scale.span * scale.k;
    const double cx = double{pic.ScaleLeft} + pic.ScaleWidth / 2.0;
    const double cy = double{pic.ScaleTop} + pic.ScaleHeight / 2.0;
    const ScanLine line{toInt32(cx + chord.xs * s), toInt32(cy - chord.ys * s),
                        toInt32(cx + chord.xe * s), toInt32(cy - chord.ye * s)};

    // The cross: at the start of the chord of a circle a tenth wider than the wafer, on the
    // picture as it lies in the container, grown by the cross's own size. Both terms are in
    // container units, so the cross lands just outside the outline whatever unit the picture
    // draws in.
    const Section section = sectionOf(Plotopt, phi, x3, y3, x1, y1, x2, y2);
    const ScanChord outer = chordOf(section, diameter + diameter / 10.0f, pi);
    const double s2 =
        std::min(double{pic.Width} + 2.5 * plus.Width, double{pic.Height} + 2.5 * plus.Height) /
        scale.span * scale.k;
    const std::int32_t crossX = toInt32(double{pic.Left} + pic.Width / 2.0 + outer.xs * s2);
    const std::int32_t crossY = toInt32(double{pic.Top} + pic.Height / 2.0 - outer.ys * s2);

    WafDiam = diameter;
    Iline = line;
    plus.Left = static_cast<float>(crossX) - plus.Width / 2.0f;
    plus.Top = static_cast<float>(crossY) - plus.Height / 2.0f;
    plus.Visible = true;
}

} // namespace quorvel
