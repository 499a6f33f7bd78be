/*
 * Turns a wafer's diameter and flat ratio into a closed outline on the canvas, strokes or fills
 * it, and marks the sites with rimmed dots. The fill and the outline take the flat from the same
 * two functions, so the hole in the fill follows the cut in the edge. Millimetres with y upwards
 * go through MapGeometry to logical units with y downwards, and the pixel ratio comes in where
 * sizes are counted in device pixels. Dots on an antialiased pixel image are stamped from sprites
 * kept for one drawSiteDots() call; elsewhere each is two filled circles.
 */
#include "modern/wafer_outline.h"
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/wafer.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvel {

namespace {

/*! \brief The points of the outline's circle: on a 1000-pixel map its chords lie within a
 *         twentieth of a pixel of the circle. */
constexpr int CirclePoints = 180;
/*! \brief The notch's depth and half width, as a share of the wafer diameter: small, but
 *         visible on a map. */
constexpr double NotchShare = 0.02;
/*! \brief The points of the hole a wafer's fill leaves for the field, and how far (device
 *         pixels) it stays inside the test circle. */
constexpr int HolePoints = 180;
constexpr double HoleMarginPixels = 1.5;

} // namespace

WaferMark waferMark(float flatRatio)
{
    // The comparison is exact, so a ratio just below 1 is a flat close to the edge, while one
    // above 1, or NaN, falls through to None.
    if (flatRatio == 1.0f)
        return WaferMark::Notch;
    if (flatRatio > 0.5f && flatRatio < 1.0f)
        return WaferMark::Flat;
    return WaferMark::None;
}

double flatLineY(const wafer &data)
{
    // A ratio of 0.98 on a 300 mm wafer gives -0.48 * 300 = -144 mm, 6 mm above the bottom of the
    // circle.
    return -(double{data.flat_ratio} - 0.5) * data.WafDiam;
}

std::vector<CanvasPoint> waferOutline(const wafer &data, const MapGeometry &geometry)
{
    const double r = data.WafDiam / 2.0;
    const double pi = std::numbers::pi;
    // Angles from the bottom point (-pi/2) counterclockwise; the mark is cut around it.
    double gap = 0.0;
    const WaferMark mark = waferMark(data.flat_ratio);
    // The gap is the half angle cut out around the bottom point: a flat at -144 mm with r = 150
    // gives acos(0.96), about 0.284 rad. The test of r keeps a zero diameter out of the division.
    if (mark == WaferMark::Flat && r > 0.0)
        gap = std::acos(std::clamp(-flatLineY(data) / r, -1.0, 1.0));
    else if (mark == WaferMark::Notch)
        gap = NotchShare;
    std::vector<CanvasPoint> points;
    points.reserve(CirclePoints + 3);
    // The notch's tip comes first, so the arc starts from it and the closing point returns to it:
    // with r = 150 it lies at -144 mm.
    if (mark == WaferMark::Notch)
        points.push_back(geometry.at(0.0, -r * (1.0 - 2.0 * NotchShare)));
    const double start = -pi / 2.0 + gap;
    const double sweep = 2.0 * pi - 2.0 * gap;
    // Both ends of the arc are included, as they are the corners of the flat or notch; without a
    // mark they meet at the bottom point.
    for (int k = 0; k <= CirclePoints; ++k) {
        const double a = start + sweep * k / CirclePoints;
        points.push_back(geometry.at(r * std::cos(a), r * std::sin(a)));
    }
    // This last step draws the flat's chord, or the notch's second side.
    points.push_back(points.front());
    return points;
}

void drawWaferOutline(FigureCanvas &canvas, const wafer &data, const MapGeometry &geometry,
                      const CanvasPen &pen)
{
    const std::vector<CanvasPoint> outline = waferOutline(data, geometry);
    canvas.strokePolyline(outline, pen);
}

void fillWafer(FigureCanvas &canvas, const wafer &data, const MapGeometry &geometry,
               std::span<const CanvasPoint> outline, const CanvasBrush &brush, bool underField)
{
    if (!canvas.isPixelImage() || !canvas.isAntialiased()) {
        canvas.fillPolygon(outline, brush);
        return;
    }
    const CanvasStateSaver saved(canvas);
    canvas.setAntialiased(false);
    const double ratio = canvas.devicePixelRatio() > 0.0 ? canvas.devicePixelRatio() : 1.0;
    // The margin is in device pixels, so it is divided by the ratio to match the logical radius:
    // at ratio 2 it takes off 0.75 units.
    const double hole = data.test_diam / 2.0 * geometry.scale - HoleMarginPixels / ratio;
    // Written as a negation so that a NaN radius also gets the full fill. Without an outline the
    // ring would be the hole alone, and the hole would be filled.
    if (!underField || !(hole > 0.0) || outline.empty()) {
        canvas.fillPolygon(outline, brush);
        return;
    }
    // The hole follows the field's cut where the flat crosses the test circle.
    double lowest = geometry.centre.y + hole;
    // Canvas y grows downwards, so the smaller y is the higher cut. With the centre at y 300,
    // scale 2, a flat at -144 mm and ratio 1, the hole stops at 588 - 1.5 = 586.5.
    if (waferMark(data.flat_ratio) == WaferMark::Flat)
        lowest = std::min(lowest, geometry.at(0.0, flatLineY(data)).y - HoleMarginPixels / ratio);
    std::vector<CanvasPoint> ring(outline.begin(), outline.end());
    ring.reserve(ring.size() + HolePoints + 1);
    const double pi = std::numbers::pi;
    // The last point repeats the first, and the outline must be closed too, so that both
    // connecting steps run between the same two points.
    for (int k = 0; k <= HolePoints; ++k) {
        const double a = 2.0 * pi * k / HolePoints;
        ring.push_back({geometry.centre.x + hole * std::cos(a),
                        std::min(lowest, geometry.centre.y + hole * std::sin(a))});
    }
    // One polygon filled by the odd-even rule: the step from the outline to the hole and the
    // closing step back cancel.
    canvas.fillPolygon(ring, brush);
}

// The members are initialised in the order they are declared, which matters as the radii need
// m_ratio and the side needs m_rim. A rim of 2.9 pixels gives 2 * ceil(3.9) + 1 = 9; the clamp
// limits the side to 131.
SiteDotSprites::SiteDotSprites(double radius, Color color, double ratio)
    : m_ratio(ratio > 0.0 ? ratio : 1.0)
    , m_dot(radius * m_ratio)
    , m_rim(radius * RimShare * m_ratio)
    , m_color(color)
    , m_side(toInt32(2.0 * std::ceil(std::clamp(m_rim, 0.0, 64.0) + 1.0)) + 1)
    , m_sprites(static_cast<std::size_t>(Phases * Phases))
{
}

CanvasPoint SiteDotSprites::centreIn(int phaseX, int phaseY) const
{
    const int middle = m_side / 2; // the pixel the centre lies in
    // Each phase stands for the middle of its quarter pixel: in a 9-pixel image phase 2 puts the
    // centre at 4.625.
    return {middle + (phaseX + 0.5) / Phases, middle + (phaseY + 0.5) / Phases};
}

const CanvasImage &SiteDotSprites::sprite(int phaseX, int phaseY)
{
    phaseX = std::clamp(phaseX, 0, Phases - 1);
    phaseY = std::clamp(phaseY, 0, Phases - 1);
    const auto index =
        static_cast<std::size_t>(phaseY) * std::size_t{Phases} + static_cast<std::size_t>(phaseX);
    CanvasImage &image = m_sprites[index];
    // A width above zero marks a sprite already made. The vector keeps its size after
    // construction, so returned references stay valid as long as this object is left in place.
    if (image.width > 0)
        return image;
    image = CanvasImage::filled(m_side, m_side);
    const CanvasPoint c = centreIn(phaseX, phaseY);
    constexpr int Samples = 8; // across and down each pixel
    const double rim2 = m_rim * m_rim;
    const double dot2 = m_dot * m_dot;
    for (int y = 0; y < m_side; ++y) {
        for (int x = 0; x < m_side; ++x) {
            int inRim = 0;
            int inDot = 0;
            for (int sy = 0; sy < Samples; ++sy) {
                const double dy = y + (sy + 0.5) / Samples - c.y;
                for (int sx = 0; sx < Samples; ++sx) {
                    const double dx = x + (sx + 0.5) / Samples - c.x;
                    const double d2 = dx * dx + dy * dy;
                    inRim += d2 <= rim2 ? 1 : 0;
                    inDot += d2 <= dot2 ? 1 : 0;
                }
            }
            // The dot over the translucent white rim, premultiplied.
            const double dot = inDot / double{Samples * Samples};
            // The rim shows only through what the dot leaves uncovered: a pixel wholly in the dot
            // gets rim 0, one wholly in the rim outside it 220 / 255.
            const double rim = RimAlpha / 255.0 * inRim / double{Samples * Samples} * (1.0 - dot);
            const auto channel = [dot, rim](int component) {
                return static_cast<std::uint32_t>(toInt32(component * dot + 255.0 * rim));
            };
            const auto alpha = static_cast<std::uint32_t>(toInt32((dot + rim) * 255.0));
            image.at(x, y) = (alpha << 24) | (channel(redOf(m_color)) << 16) |
                             (channel(greenOf(m_color)) << 8) | channel(blueOf(m_color));
        }
    }
    return image;
}

void SiteDotSprites::draw(FigureCanvas &canvas, CanvasPoint at)
{
    const double x = at.x * m_ratio;
    const double y = at.y * m_ratio;
    // Leaves out places with no finite pixel position before the phases are computed from them.
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e8 || std::fabs(y) > 1e8)
        return;
    const double px = std::floor(x);
    const double py = std::floor(y);
    // For x = 10.6 the fraction 0.6 gives phase 2. The limit is needed because a tiny negative x
    // has floor -1 and a fraction that rounds to 1, which would give phase 4.
    const int phaseX = std::min(Phases - 1, toInt32(std::floor((x - px) * Phases)));
    const int phaseY = std::min(Phases - 1, toInt32(std::floor((y - py) * Phases)));
    const int middle = m_side / 2;
    const double side = m_side / m_ratio;
    // The corner falls on a whole device pixel and the side spans m_side of them, so image and
    // canvas pixels match one to one and nearest sampling blends nothing.
    canvas.drawImage(sprite(phaseX, phaseY),
                     {(px - middle) / m_ratio, (py - middle) / m_ratio, side, side},
                     ImageSampling::Nearest);
}

void drawSiteDots(FigureCanvas &canvas, const wafer &data, const MapGeometry &geometry,
                  double radius, Color color)
{
    const std::int32_t sites = wafer::siteCountFor(data.GetNop());
    const auto siteAt = [&](std::int32_t s) {
        float x = 0.0f;
        float y = 0.0f;
        // Sites are numbered from 1 here, hence the loops from 1 up to and including the count.
        data.GetGridValue(toInt16(s), x, y);
        return geometry.at(x, y);
    };
    if (canvas.isPixelImage() && canvas.isAntialiased() && radius > 0.0) {
        SiteDotSprites sprites(radius, color, canvas.devicePixelRatio());
        for (std::int32_t s = 1; s <= sites; ++s)
            sprites.draw(canvas, siteAt(s));
        return;
    }
    const CanvasBrush rim{White, SiteDotSprites::RimAlpha};
    const CanvasBrush dot{color};
    // Rim and dot are drawn site by site, so where sites crowd, a later rim covers part of an
    // earlier dot, as with the sprites.
    for (std::int32_t s = 1; s <= sites; ++s) {
        const CanvasPoint p = siteAt(s);
        canvas.fillCircle(p, radius * SiteDotSprites::RimShare, rim);
        canvas.fillCircle(p, radius, dot);
    }
}

} // namespace quorvel
