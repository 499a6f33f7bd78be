// The plot prints of PrintWafer: a titled frame around the caller's rectangle, the wafer style
// box in its lower right corner and the control's own renderer drawing into the rest.

#include "print/print_wafer.h"

#include "model/steps.h"
#include "render1d/histogram.h"
#include "render1d/profile.h"
#include "render2d/contour_drawing.h"
#include "render2d/map_drawing.h"
#include "render2d/value_drawing.h"
#include "render3d/relief.h"
#include <QuorvelPlots/colors.h>
#include <QuorvelPlots/contour.h>
#include <QuorvelPlots/figure_canvas.h>
#include <QuorvelPlots/line_scan_geometry.h>
#include <QuorvelPlots/number_format.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/plot_surface.h>
#include <QuorvelPlots/wafer.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

namespace quorvel {

namespace {

// Room the style box takes at the right of a plot, and where the box stands above the bottom.
constexpr float MapBoxRoom = 1250.0f;
constexpr float ContourBoxRoom = 1215.0f;
constexpr float BoxFromRight = 1215.0f;
constexpr float MapBoxFromBottom = 1355.0f;
// The contour and line scan corner: a line of text, the style box 360 below it.
constexpr float CornerFromBottom = 1555.0f;
constexpr float CornerTextDrop = 360.0f;

// The style box of the upright 2D prints: seen from straight above.
constexpr float Upright = 0.0f;
constexpr float FromAbove = 90.0f;

constexpr Color DarkBlue = paletteColor(1);
constexpr Color DarkGreen = paletteColor(2);
constexpr Color DarkRed = paletteColor(4);
constexpr std::int16_t BlackText = 0;
constexpr std::int16_t DarkBlueText = 1;

// The histogram: its tick length and the vertical margin of the framed print.
constexpr std::int16_t HistoTick = 60;
constexpr float HistoMarginY = 600.0f;

// The line scan: segments of the profile, the section's square on the style box.
constexpr std::int16_t ProfileSegments = 88;
constexpr float ScanSquareSide = 700.0f;
constexpr float ScanCentreX = 138.0f + ScanSquareSide / 2.0f;
constexpr float ScanCentreY = 810.0f + ScanSquareSide / 2.0f;

// The caption line of the modern prints: bold, a point above the figures' text, in their ink.
constexpr double CaptionPoints = 10.0;
constexpr double CaptionLineSpacing = 1.6;
constexpr Color CaptionInk = rgb(38, 38, 38);

/*! \brief Where a plot is fitted: the square's top left corner and its side, 1/1440 inch. */
struct PrintSquare {
    float left = 0.0f;
    float top = 0.0f;
    float side = 0.0f;
};

/*! \brief The square of 0.9 × the smaller side of the area \a width × \a height, centred in
 *         it; \a top is where the area begins below the frame's top edge. */
PrintSquare squareIn(float left, float top, float width, float height)
{
    const float side = toSingle(0.9 * std::min(width, height));
    return {toSingle(left + (double{width} - side) / 2.0),
            toSingle(top + (double{height} - side) / 2.0), side};
}

/*! \brief \a value as the shortest plain text that reads back as the same single ("10",
 *         "2.5"). */
std::string plainNumberText(float value)
{
    std::array<char, 64> buffer{};
    const std::to_chars_result result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                      value, std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}

/*! \brief The scale mode of the renderers that place device pixels. */
void switchToPixels(PlotSurface &surface)
{
    surface.setScaleMode(ScaleMode::Pixels);
}

} // namespace

// ---- The caption of the modern prints ---------------------------------------------------------

float PrintWafer::PrintModernCaption(const std::string &caption, float left, float top, float width,
                                     float height)
{
    const auto first = caption.find_first_not_of(" \t");
    FigureCanvas *canvas = target().figureCanvas();
    if (first == std::string::npos || canvas == nullptr)
        return 0.0f;
    const std::string text = caption.substr(first, caption.find_last_not_of(" \t") + 1 - first);
    // The 1/1440 inch of the print in the canvas's logical units, and back.
    const double ratio = canvas->devicePixelRatio();
    const double unitsX = checkedDivide(1.0, double{target().PixelSizeX()} * ratio);
    const double unitsY = checkedDivide(1.0, double{target().PixelSizeY()} * ratio);
    const CanvasFont font{.size = CaptionPoints, .bold = true};
    const double line = canvas->textHeight(font) * CaptionLineSpacing;
    const float drop = toSingle(line / unitsY);
    if (drop > height / 2.0f)
        return 0.0f;
    const CanvasRect room{left * unitsX, top * unitsY, width * unitsX, line};
    const CanvasStateSaver saved(*canvas);
    canvas->clipToRect(room);
    canvas->drawText(text, {room.left + room.width / 2.0, room.top + room.height / 2.0},
                     HAlign::Center, VAlign::Center, font, CaptionInk);
    return drop;
}

// ---- Map and 3D prints ------------------------------------------------------------------------
// The square leaves room for the style box at the right; the frame's top edge lies one text
// height below top, so the square is centred below it.

void PrintWafer::Print_2DPlot(wafer &wafobj, float left, float top, float width, float height,
                              float resx, const std::string &caption, std::int16_t markSites)
{
    ResetPrinterObj();
    DrawWaferStyleBox(left + width - BoxFromRight, top + height - MapBoxFromBottom,
                      wafobj.flat_ratio, Upright, FromAbove);
    const float th = target().TextHeight("0");
    const PrintSquare sq = squareIn(left, top + th, width - MapBoxRoom, height);
    switchToPixels(target());
    drawMap(wafobj, target(), {.resolution = resx, .markSites = markSites},
            RenderTarget::rectangle(sq.left, sq.top, sq.side, sq.side));
    ResetPrinterObj();
    DrawTitledFrame(caption, left, top, width, height);
}

void PrintWafer::PrintModernMap(wafer &wafobj, float left, float top, float width, float height,
                                const MapOptions &options, const std::string &caption)
{
    ResetPrinterObj();
    const float drop = PrintModernCaption(caption, left, top, width, height);
    top += drop;
    height -= drop;
    drawMap(wafobj, target(), options, RenderTarget::rectangle(left, top, width, height));
    ResetPrinterObj();
}

void PrintWafer::PrintModernRelief(wafer &wafobj, float left, float top, float width, float height,
                                   const ReliefOptions &options, const std::string &caption)
{
    ResetPrinterObj();
    const float drop = PrintModernCaption(caption, left, top, width, height);
    top += drop;
    height -= drop;
    ReliefOptions printed = options;
    printed.printing = true;
    keepReliefResult(wafobj, drawRelief(wafobj, target(), printed,
                                        RenderTarget::rectangle(left, top, width, height)));
    ResetPrinterObj();
}

void PrintWafer::PrintModernBars(wafer &wafobj, float left, float top, float width, float height,
                                 const BarOptions &options, const std::string &caption)
{
    ResetPrinterObj();
    const float drop = PrintModernCaption(caption, left, top, width, height);
    top += drop;
    height -= drop;
    keepReliefResult(wafobj, drawBars(wafobj, target(), options,
                                      RenderTarget::rectangle(left, top, width, height)));
    ResetPrinterObj();
}

void PrintWafer::PrintModernHistogram(wafer &wafobj, float left, float top, float width,
                                      float height, const HistogramOptions &options,
                                      const std::string &caption)
{
    ResetPrinterObj();
    const float drop = PrintModernCaption(caption, left, top, width, height);
    top += drop;
    height -= drop;
    HistogramOptions printed = options;
    printed.x0 = 0.0f;
    printed.y0 = 0.0f;
    printed.width = width;
    printed.height = height;
    drawHistogram(wafobj, target(), target(), printed,
                  RenderTarget::rectangle(left, top, width, height))
        .storeInto(wafobj);
    ResetPrinterObj();
}

void PrintWafer::PrintModernProfile(wafer &wafobj, float left, float top, float width, float height,
                                    const ProfileOptions &options, const std::string &caption)
{
    ResetPrinterObj();
    const float drop = PrintModernCaption(caption, left, top, width, height);
    top += drop;
    height -= drop;
    drawProfile(wafobj, target(), options, RenderTarget::rectangle(left, top, width, height));
    ResetPrinterObj();
}

ContourResult PrintWafer::PrintModernContour(wafer &wafobj, float left, float top, float width,
                                             float height, const ContourOptions &options,
                                             const std::string &caption)
{
    ResetPrinterObj();
    const float drop = PrintModernCaption(caption, left, top, width, height);
    top += drop;
    height -= drop;
    const ContourResult result =
        drawContour(wafobj, target(), options, RenderTarget::rectangle(left, top, width, height));
    ResetPrinterObj();
    return result;
}

void PrintWafer::PrintModernValues(wafer &wafobj, float left, float top, float width, float height,
                                   const ValuePlotOptions &options, const std::string &caption)
{
    ResetPrinterObj();
    const float drop = PrintModernCaption(caption, left, top, width, height);
    top += drop;
    height -= drop;
    drawValuePlot(wafobj, target(), options, RenderTarget::rectangle(left, top, width, height));
    ResetPrinterObj();
}

void PrintWafer::Print_2DPlot_THN(wafer &wafobj, float left, float top, float width, float height,
                                  float resx, const std::string &caption, const std::string &winfo)
{
    ResetPrinterObj();
    const float th = target().TextHeight("0");
    PrintSquare sq = squareIn(left, top + th, width, height);
    // The information line below the square needs the room: the square moves up.
    sq.top = toSingle(top + 1.5 * th);
    switchToPixels(target());
    drawMap(wafobj, target(), {.resolution = resx},
            RenderTarget::rectangle(sq.left, sq.top, sq.side, sq.side));
    ResetPrinterObj();
    PrintTextLeft(winfo, sq.left, sq.top + sq.side + th / 2.0f, sq.side, BlackText);
    DrawTitledFrame(caption, left, top, width, height);
    ResetPrinterObj();
}

void PrintWafer::Print_2DSigmaPlot(wafer &wafobj, float left, float top, float width, float height,
                                   float resx, float sigma, const std::string &caption,
                                   std::int16_t markSites)
{
    ResetPrinterObj();
    DrawTitledFrame(caption, left, top, width, height);
    DrawWaferStyleBox(left + width - BoxFromRight, top + height - MapBoxFromBottom,
                      wafobj.flat_ratio, Upright, FromAbove);
    const float th = target().TextHeight("0");
    const PrintSquare sq = squareIn(left, top + th, width - MapBoxRoom, height);
    ResetPrinterObj();
    switchToPixels(target());
    drawMap(wafobj, target(),
            {.resolution = resx,
             .plotStyle = MapSigmaStyle,
             .sigmaRange = sigma,
             .markSites = markSites},
            RenderTarget::rectangle(sq.left, sq.top, sq.side, sq.side));
    ResetPrinterObj();
}

void PrintWafer::Print_2DSigmaPlot_THN(wafer &wafobj, float left, float top, float width,
                                       float height, float resx, float sigma,
                                       const std::string &caption)
{
    ResetPrinterObj();
    DrawTitledFrame(caption, left, top, width, height);
    const float th = target().TextHeight("0");
    const PrintSquare sq = squareIn(left, top + th, width, height);
    switchToPixels(target());
    drawMap(wafobj, target(), {.resolution = resx, .plotStyle = MapSigmaStyle, .sigmaRange = sigma},
            RenderTarget::rectangle(sq.left, sq.top, sq.side, sq.side));
    ResetPrinterObj();
}

void PrintWafer::Print_2DNPlot(wafer &wafobj, float left, float top, float width, float height,
                               const std::string &caption)
{
    ResetPrinterObj();
    DrawWaferStyleBox(left + width - BoxFromRight, top + height - MapBoxFromBottom,
                      wafobj.flat_ratio, Upright, FromAbove);
    const float th = target().TextHeight("0");
    const PrintSquare sq = squareIn(left, top + th, width - MapBoxRoom, height);
    switchToPixels(target());
    drawValuePlot(wafobj, target(), {}, RenderTarget::rectangle(sq.left, sq.top, sq.side, sq.side));
    ResetPrinterObj();
    DrawTitledFrame(caption, left, top, width, height);
}

void PrintWafer::printRelief(const wafer &wafobj, float left, float top, float width, float height,
                             float phi2, float thet2, const std::string &caption,
                             const std::function<void(float, float, float)> &draw)
{
    ResetPrinterObj();
    DrawTitledFrame(caption, left, top, width, height);
    // The symbol lies like the wafer in the relief: turned and tilted.
    DrawWaferStyleBox(left + width - BoxFromRight, top + height - MapBoxFromBottom,
                      wafobj.flat_ratio, phi2, thet2);
    const float th = target().TextHeight("0");
    const PrintSquare sq = squareIn(left, top + th, width - MapBoxRoom, height);
    switchToPixels(target());
    draw(sq.left, sq.top, sq.side);
    ResetPrinterObj();
}

void PrintWafer::Print_3DPlot(wafer &wafobj, float left, float top, float width, float height,
                              std::int16_t PlotStyle, float resx, float resy, float fwscal,
                              float alp2, float phi2, float thet2, const std::string &caption)
{
    printRelief(wafobj, left, top, width, height, phi2, thet2, caption,
                [&](float l, float t, float side) {
                    const ReliefOptions options{.resolutionX = resx,
                                                .resolutionY = resy,
                                                .heightScale = fwscal,
                                                .gridRotation = alp2,
                                                .waferRotation = phi2,
                                                .inclination = thet2,
                                                .plotStyle = PlotStyle,
                                                .sigmaRange = 0.0f,
                                                .printing = true};
                    keepReliefResult(wafobj, drawRelief(wafobj, target(), options,
                                                        RenderTarget::rectangle(l, t, side, side)));
                });
}

void PrintWafer::Print_3DSigmaPlot(wafer &wafobj, float left, float top, float width, float height,
                                   float resx, float resy, float fwscal, float alp2, float phi2,
                                   float thet2, float SigmaRange, const std::string &caption)
{
    printRelief(wafobj, left, top, width, height, phi2, thet2, caption,
                [&](float l, float t, float side) {
                    const ReliefOptions options{.resolutionX = resx,
                                                .resolutionY = resy,
                                                .heightScale = fwscal,
                                                .gridRotation = alp2,
                                                .waferRotation = phi2,
                                                .inclination = thet2,
                                                .plotStyle = 4,
                                                .sigmaRange = SigmaRange,
                                                .printing = true};
                    keepReliefResult(wafobj, drawRelief(wafobj, target(), options,
                                                        RenderTarget::rectangle(l, t, side, side)));
                });
}

void PrintWafer::Print_2DBPlot(wafer &wafobj, float left, float top, float width, float height,
                               float bx, float by, float fwscal, float alp2, float phi2,
                               float thet2, const std::string &caption)
{
    printRelief(wafobj, left, top, width, height, phi2, thet2, caption,
                [&](float l, float t, float side) {
                    const BarOptions options{.halfWidth = bx,
                                             .halfDepth = by,
                                             .heightScale = fwscal,
                                             .barRotation = alp2,
                                             .waferRotation = phi2,
                                             .inclination = thet2};
                    keepReliefResult(wafobj, drawBars(wafobj, target(), options,
                                                      RenderTarget::rectangle(l, t, side, side)));
                });
}

// ---- Contour ----------------------------------------------------------------------------------
// Drawn in 1/1440 inch: the renderer takes its radius in the surface's units.

namespace {

/*! \brief The contour plot in \a sq, a disc of half its side. */
ContourResult contourInSquare(const wafer &data, PlotSurface &surface, const PrintSquare &sq,
                              float distance, std::int16_t markedSites, std::int16_t reso,
                              std::int16_t colored)
{
    const ContourOptions options{.radius = toInt16(sq.side / 2.0),
                                 .distance = distance,
                                 .markedSites = markedSites,
                                 .resolution = reso,
                                 .colored = colored};
    return drawContour(
        data, surface, options,
        RenderTarget::rectangle(sq.left, sq.top, sq.side, sq.side, TargetUnit::SurfaceUnits));
}

} // namespace

ContourResult PrintWafer::Print_Contour(wafer &wafobj, float left, float top, float width,
                                        float height, float distance, std::int16_t marked_sites,
                                        std::int16_t reso, std::int16_t colored,
                                        const std::string &caption)
{
    ResetPrinterObj();
    DrawTitledFrame(caption, left, top, width, height);
    const float x0 = left + width - BoxFromRight;
    const float y0 = top + height - CornerFromBottom;
    DrawWaferStyleBox(x0, y0 + CornerTextDrop, wafobj.flat_ratio, Upright, FromAbove);
    PrintTextLeft("Interval: " + plainNumberText(distance) + "%", x0, y0, 1200.0f, BlackText);
    const float th = target().TextHeight("0");
    const PrintSquare sq = squareIn(left, top + th, width - ContourBoxRoom, height);
    const ContourResult result =
        contourInSquare(wafobj, target(), sq, distance, marked_sites, reso, colored);
    ResetPrinterObj();
    return result;
}

ContourResult PrintWafer::Print_Contour_THN(wafer &wafobj, float left, float top, float width,
                                            float height, float distance, std::int16_t marked_sites,
                                            std::int16_t reso, std::int16_t colored,
                                            const std::string &caption)
{
    ResetPrinterObj();
    DrawTitledFrame(caption, left, top, width, height);
    const float th = target().TextHeight("0");
    const PrintSquare sq = squareIn(left, top + th, width, height);
    const ContourResult result =
        contourInSquare(wafobj, target(), sq, distance, marked_sites, reso, colored);
    ResetPrinterObj();
    return result;
}

// ---- Histogram --------------------------------------------------------------------------------
// The count labels go into the left margin, the value and sigma labels below the area. A step
// that fails is left out and the print goes on: the renderer recovers on its own as well.

namespace {

/*! \brief The histogram in the area that the margins mx (8 % of the width) and \a marginY
 *         leave: \a frame first, then the area's border and the histogram itself. \a target
 *         gives the surface and \a reset puts it into its standard state. */
template <typename Target, typename Frame, typename Reset>
void printHistogram(Target target, wafer &wafobj, std::int16_t plott, float left, float top,
                    float width, float height, float stat_resol, float marginY, Frame frame,
                    Reset reset)
{
    StepRunner skip([] {});
    skip(frame);
    const float mx = skip.value(0.0f, [&] { return static_cast<float>(toInt16(0.08 * width)); });
    skip([&] {
        reset();
        target().Line(left + mx, top + marginY, left + width - mx,
                      toSingle(top + height - 1.2 * marginY), DarkBlue, LineShape::Box);
    });
    skip([&] { switchToPixels(target()); });
    skip([&] {
        // Both the bars and the labels go onto the target; the renderer converts the
        // geometry from 1/1440 inch itself.
        const float areaLeft = left + mx;
        const float areaTop = top + marginY;
        HistogramOptions options;
        options.orientation = static_cast<PlotTyEnum>(plott);
        options.classes = stat_resol;
        options.x0 = areaLeft;
        options.y0 = areaTop;
        options.width = width - 2.0f * mx;
        options.height = toSingle(height - 2.2 * marginY);
        options.tickLength = HistoTick;
        drawHistogram(wafobj, target(), target(), options,
                      RenderTarget::rectangle(areaLeft, areaTop, options.width, options.height))
            .storeInto(wafobj);
    });
    skip([&] {
        target().setScaleMode(ScaleMode::Twips);
        reset();
    });
}

} // namespace

void PrintWafer::Print_Histo(std::int16_t plott, wafer &wafobj, float left, float top, float width,
                             float height, float stat_resol, float /*orgWidth*/,
                             const std::string &caption)
{
    printHistogram([this]() -> PlotSurface & { return target(); }, wafobj, plott, left, top, width,
                   height, stat_resol, HistoMarginY,
                   [&] { DrawTitledFrame(caption, left, top, width, height); },
                   [this] { ResetPrinterObj(); });
}

void PrintWafer::Print_Histo_THN(std::int16_t plott, wafer &wafobj, float left, float top,
                                 float width, float height, float stat_resol, float /*orgWidth*/,
                                 const std::string & /*caption*/)
{
    // No frame and no vertical margin: the value labels fall below the rectangle.
    printHistogram([this]() -> PlotSurface & { return target(); }, wafobj, plott, left, top, width,
                   height, stat_resol, 0.0f, [] {}, [this] { ResetPrinterObj(); });
}

// ---- Line scan --------------------------------------------------------------------------------

void PrintWafer::Print_1DPlot(wafer &wafobj, std::int16_t angle, std::int16_t Plotopt, float x1,
                              float y1, float x2, float y2, float x3, float y3,
                              const std::string &caption, float left, float top, float width,
                              float height)
{
    PlotSurface &surface = target();
    const bool angleMode = Plotopt == vbAngle;
    const bool printer = surface.isPrinter();

    ResetPrinterObj();
    DrawTitledFrame(caption, left, top, width, height);
    const float x0 = left + width - BoxFromRight;
    const float y0 = top + height - CornerFromBottom;
    DrawWaferStyleBox(x0, y0 + CornerTextDrop, wafobj.flat_ratio, Upright, FromAbove);

    // The section on the symbol, scaled as the screen's indicator scales it. A section that
    // misses the test circle stops the print here.
    const ScanChord chord = wafobj.SectionChord(Plotopt, angle, x1, y1, x2, y2, x3, y3);
    {
        // Without a wafer diameter the indicator takes 200 mm; the print only borrows it.
        const SymbolScale scale = symbolScale(wafobj.WafDiam == 0.0f ? 200.0f : wafobj.WafDiam);
        const double s = ScanSquareSide / scale.span * scale.k;
        const double cx = double{x0} + ScanCentreX;
        const double cy = double{y0} + ScanCentreY;
        surface.setDrawWidth(1);
        surface.Line(toInt16(cx + chord.xs * s), toInt16(cy - chord.ys * s),
                     toInt16(cx + chord.xe * s), toInt16(cy - chord.ye * s), DarkGreen);
    }
    if (angleMode)
        PrintTextLeft("Angle: " + std::to_string(angle) + " °", x0, y0, 935.0f, BlackText);

    surface.setDrawWidth(printer ? 2 : 1);
    const float th = surface.TextHeight("0");
    const float tw = surface.TextWidth(FormatLbl(wafobj.maximal));
    const float L = toSingle(left + 1.5 * tw);
    const float T = top + 500.0f;
    const float W = toSingle(width - 1515.0 - 1.5 * tw);
    const float H = height - 1015.0f;

    // The value axis as the profile drawn last left it: the floor is read before this
    // print's own profile writes it again.
    const float low = wafobj.Low;
    const float maximal = wafobj.maximal;
    const float middle = (low + maximal) / 2.0f;
    const std::array<float, 5> values = {maximal, (middle + maximal) / 2.0f, middle,
                                         (middle + low) / 2.0f, low};
    const float labelX = left + width / 60.0f;
    for (std::size_t j = 0; j < values.size(); ++j) {
        PrintTextLeft(FormatLbl(values[j]), labelX, T - 90.0f + static_cast<float>(j) * H / 4.0f,
                      1000.0f, DarkBlueText);
    }

    // Positions along the chord: its start, its quarters and its end.
    const float ux = (chord.xe - chord.xs) / 4.0f;
    const float uy = (chord.ye - chord.ys) / 4.0f;
    for (int j = 0; j <= 4; ++j) {
        const auto q = static_cast<float>(j);
        const float xj = j < 4 ? chord.xs + q * ux : chord.xe;
        const float yj = j < 4 ? chord.ys + q * uy : chord.ye;
        const float x = L + q * W / 4.0f;
        PrintTextCentered("X=" + formatNumber(xj, "0.00"), x, T + H + 100.0f, 1000.0f,
                          DarkBlueText);
        PrintTextCentered("Y=" + formatNumber(yj, "0.00"), x, T + H + 100.0f + th, 1000.0f,
                          DarkBlueText);
    }

    wafobj.D1Plot_AdjustLines(surface, L, T, W, H);

    // The start of the scan, above the left end of the profile.
    surface.Line(L - 45.0f, top + 355.0f, L + 45.0f, top + 355.0f, DarkBlue);
    surface.Line(L, top + 310.0f, L, top + 400.0f, DarkBlue);

    surface.setDrawWidth(printer ? 4 : 2);
    ProfileOptions profile;
    profile.segments = ProfileSegments;
    profile.section = angleMode ? ProfileSection{true, angle, x1, y1, 0.0f, 0.0f}
                                : ProfileSection{false, 0, x2, y2, x3, y3};
    profile.color = DarkRed;
    // The rectangle is in 1/1440 inch, the unit the print draws in.
    drawProfile(wafobj, surface, profile, RenderTarget::rectangle(L, T, W, H));
    ResetPrinterObj();
}

} // namespace quorvel
