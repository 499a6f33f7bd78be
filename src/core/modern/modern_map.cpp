/*
 * Draws a wafer's measured values as a colored map or as a three-class sigma map. drawModernMap()
 * first takes a frame from modernMapFrame(), which holds the rectangles, the scale's ends and the
 * millimetre-to-canvas geometry, and stops if the plot is empty. One color function built from
 * those ends then serves both the field and the color bar, so the two agree. The parts are painted
 * back to front: wafer ground, field image, outline, site dots, axes, color bar, title. The field
 * is interpolated on a raster in mm and sampled again at the pixels of the image.
 */
#include "modern/modern_map.h"
#include "modern/color_bar.h"
#include "modern/figure_axis.h"
#include "modern/figure_layout.h"
#include "modern/map_field.h"
#include "modern/wafer_outline.h"
#include "render2d/map_raster.h"
#include <QuorvelPlots/figure_title.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/wafer.h>

#include <memory>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <tuple>

namespace quorvel {

namespace {

constexpr Color Ink = rgb(38, 38, 38);
constexpr Color WaferGround = rgb(246, 246, 246); // the wafer beyond the test circle
/*! \brief The room around the wafer inside the plot, as a share of its radius. */
constexpr double ViewMargin = 1.06;
/*! \brief The largest side of the field's image in pixels. */
constexpr double ImageSideMost = 4096.0;

/*! \brief The color scale's ends: the limits given, or the plot limits; never equal. */
std::pair<double, double> scaleEnds(const wafer &data, const ModernMapOptions &options)
{
    auto [lo, hi] = options.limits.value_or(
        std::pair<double, double>{double{data.minimal}, double{data.maximal}});
    if (lo > hi)
        std::swap(lo, hi);
    // Equal ends would leave the scale without a span to divide by. Two ends of 100 become 99.9
    // and 100.1; two ends of 0 move apart by the least step, 1e-6.
    if (!(hi > lo)) {
        const double d = std::max(std::fabs(lo) * 1e-3, 1e-6);
        lo -= d;
        hi += d;
    }
    return {lo, hi};
}

/*! \brief The color of a value on this map: the scale's, or the sigma class's. */
std::function<Color(double)> valueColors(const wafer &data, const ModernMapOptions &options,
                                         double lo, double hi)
{
    if (options.sigma) {
        const SigmaColors colors = modernSigmaColors();
        // With a mean of 50, a StdDev of 2 and a sigmaRange of 1 the bounds are 48 and 52; a value
        // exactly on a bound counts as within.
        const double below = data.mean - options.sigmaRange * data.StdDev;
        const double above = data.mean + options.sigmaRange * data.StdDev;
        // When the extremes are equal, each value takes the middle color, even if rounding puts
        // the mean slightly off them.
        const bool flat = data.maxi == data.mini;
        return [colors, below, above, flat](double v) {
            if (!flat && v < below)
                return colors.below;
            if (!flat && v > above)
                return colors.above;
            return colors.within;
        };
    }
    const ColorMap *map = options.colorMap ? options.colorMap : ColorMap::named("viridis");
    if (map->discrete()) {
        // The classic map is the data set's own ten interval colors.
        auto own = std::make_shared<const ColorMap>(ColorMap::classic(data));
        // ScaleColors is given a bare pointer, so the lambda below also captures own: the map then
        // lives as long as the returned function or a copy of it.
        const ScaleColors colors{own.get(), {lo, hi, options.centre}, options.bands};
        return [own, colors](double v) { return colors(v); };
    }
    return ScaleColors{map, {lo, hi, options.centre}, options.bands};
}

} // namespace

SigmaColors modernSigmaColors()
{
    const ColorMap &coolwarm = ColorMap::byName("coolwarm");
    return {coolwarm.at(0.0), coolwarm.at(0.5), coolwarm.at(1.0)};
}

CanvasFont mapFont(const ModernMapOptions &options)
{
    // A size of zero, a negative one or NaN falls back to 9 points.
    return {"sans", options.fontSize > 0.0 ? options.fontSize : 9.0, false};
}

ModernMapFrame modernMapFrame(const wafer &data, const FigureCanvas &canvas,
                              const ModernMapOptions &options, const CanvasRect &area)
{
    ModernMapFrame frame;
    const CanvasFont font = mapFont(options);
    std::tie(frame.lo, frame.hi) = scaleEnds(data, options);
    // The larger diameter counts, so neither circle is cut off: 200 mm gives a half view of 106
    // mm.
    frame.halfView = std::max(data.WafDiam, data.test_diam) / 2.0 * ViewMargin;
    // halfView is a divisor in the geometry below; the negated test also stops NaN.
    if (!(frame.halfView > 0.0))
        return frame;

    // Laid out once with estimated label widths, then again with the measured ones.
    FigureParts parts{options.showTitle, options.showAxes, options.showAxes, options.showColorBar,
                      true};
    FigureLayout layout = layoutFigure(area, parts, font);
    // The ticks depend on the axis length, which the first layout supplies; the second layout
    // changes the label widths but the ticks are not chosen again.
    const AxisTicks yTicks =
        axisTicks(-frame.halfView, frame.halfView, layout.plot.height, false, font);
    const AxisTicks barTicks =
        axisTicks(frame.lo, frame.hi, colorBarBody(layout.colorBar).height, false, font);
    parts.yLabelWidth = widestTickLabel(canvas, yTicks, font);
    parts.barLabelWidth = widestTickLabel(canvas, barTicks, font);
    frame.layout = layoutFigure(area, parts, font);
    const CanvasRect &plot = frame.layout.plot;
    // The wafer's centre goes to the middle of the plot. The scale comes from the width alone,
    // which relies on the plot being square: 424 units over 2 * 106 mm give 2 units per mm.
    frame.geometry = {{plot.left + plot.width / 2.0, plot.top + plot.height / 2.0},
                      plot.width / (2.0 * frame.halfView)};
    return frame;
}

FieldShape fieldShape(const wafer &data)
{
    const double testRadius = data.test_diam / 2.0;
    FieldShape shape{testRadius, {}};
    // With a test radius of 95 mm, a flat at y = -90 cuts the field, while one at -97 lies below
    // the circle and leaves flatY unset.
    if (waferMark(data.flat_ratio) == WaferMark::Flat && flatLineY(data) > -testRadius)
        shape.flatY = flatLineY(data);
    return shape;
}

MapField modernMapField(const wafer &data, const FigureCanvas &canvas, const MapGeometry &geometry,
                        double resolution)
{
    const double ratio = canvas.devicePixelRatio() > 0.0 ? canvas.devicePixelRatio() : 1.0;
    const double boxSide = data.test_diam * geometry.scale; // logical units
    // The raster's limit is counted in device pixels, hence the logical side times the ratio.
    const MapRaster raster = fitVisibleMapRaster(data.test_diam, resolution, boxSide * ratio);
    return interpolateField(data, raster);
}

void drawFieldImage(FigureCanvas &canvas, const wafer &data, const MapGeometry &geometry,
                    const MapField &field, const std::function<Color(double)> &colorOf)
{
    const double testRadius = data.test_diam / 2.0;
    if (!(testRadius > 0.0))
        return;
    const double ratio = canvas.devicePixelRatio() > 0.0 ? canvas.devicePixelRatio() : 1.0;
    // For a side of 3000 units at ratio 2, the density below becomes 4096 / 3002, about 1.36
    // pixels per unit instead of 2.
    const double boxSide = 2.0 * testRadius * geometry.scale; // logical units
    // The image covers the test circle's box on whole device pixels, drawn pixel for pixel;
    // a device too fine for the largest image takes coarser pixels.
    const double density = std::min(ratio, ImageSideMost / (boxSide + 2.0));
    const CanvasPoint corner = geometry.at(-testRadius, testRadius);
    const double left = std::floor(corner.x * density);
    const double top = std::floor(corner.y * density);
    // The extra pixel covers the vertical direction, whose fraction of a pixel can differ from the
    // horizontal one. With corner.x 10.5, boxSide 380 and density 1.5, left is 15 and side is 586
    // - 15 + 1 = 572.
    const double side = std::ceil((corner.x + boxSide) * density) - left + 1.0;
    const double mmPerPixel = 1.0 / (geometry.scale * density);
    // Rounding down moved the image's corner outwards, so the window starts that fraction of a
    // pixel outside the circle's box. In the same example, at 2 units per mm, 0.75 pixel of 1/3 mm
    // shifts the left edge from -95 to -95.25 mm; without this the field would sit off the
    // outline.
    const FieldWindow window{-testRadius - (corner.x * density - left) * mmPerPixel,
                             testRadius + (corner.y * density - top) * mmPerPixel, mmPerPixel,
                             toInt32(side), toInt32(side)};
    const CanvasRect rect{left / density, top / density, side / density, side / density};
    // On a picture of known pixels the field goes straight into them.
    const std::optional<CanvasPixelRows> pixels = canvas.pixelRows(rect);
    // Pixels of another size than the window, as with a reduced density, would not match it one to
    // one, so the field then goes through an image.
    if (pixels && pixels->width == window.columns && pixels->height == window.rows) {
        writeFieldPixels(field, window, fieldShape(data), colorOf, *pixels);
        return;
    }
    const CanvasImage image = fieldImage(field, window, fieldShape(data), colorOf);
    canvas.drawImage(image, rect, ImageSampling::Nearest);
}

void drawModernMap(const wafer &data, FigureCanvas &canvas, const ModernMapOptions &options,
                   CanvasRect area)
{
    const CanvasFont font = mapFont(options);
    const double em = fontEm(font);
    const ModernMapFrame frame = modernMapFrame(data, canvas, options, area);
    const CanvasRect &plot = frame.layout.plot;
    if (plot.width <= 0.0 || plot.height <= 0.0)
        return;
    const double lo = frame.lo;
    const double hi = frame.hi;
    const double halfView = frame.halfView;
    const FigureLayout &layout = frame.layout;
    const MapGeometry &geometry = frame.geometry;
    const std::function<Color(double)> colorOf = valueColors(data, options, lo, hi);

    const std::vector<CanvasPoint> outline = waferOutline(data, geometry);
    const bool field = data.GetNop() > 3.0f && data.test_diam > 0.0f;
    fillWafer(canvas, data, geometry, outline, {WaferGround}, field);

    if (field) {
        const MapField field = modernMapField(data, canvas, geometry, options.resolution);
        drawFieldImage(canvas, data, geometry, field, colorOf);
    }

    // Drawn after the field, so that the line covers the edge of the image.
    drawWaferOutline(canvas, data, geometry, {Ink, std::max(0.8, em / 12.0)});
    if (options.showSites)
        drawSiteDots(canvas, data, geometry, std::max(1.0, 0.17 * em));

    if (options.showAxes) {
        // Inside this block frame names the pen; the map's frame is reached through the references
        // taken above.
        const CanvasPen frame{Ink, std::max(0.8, em / 14.0)};
        canvas.strokeRect(plot, frame);
        // Both axes span the same halfView that set the geometry's scale, which keeps their ticks
        // true to the drawn wafer.
        drawAxis(canvas,
                 {AxisSide::Bottom, plot, -halfView, halfView, axisTitle("x", "mm"), font, Ink});
        drawAxis(canvas,
                 {AxisSide::Left, plot, -halfView, halfView, axisTitle("y", "mm"), font, Ink});
    }

    if (options.showColorBar) {
        ColorBarSpec bar;
        bar.rect = layout.colorBar;
        bar.lo = lo;
        bar.hi = hi;
        bar.colorOf = colorOf;
        bar.unit = options.unit;
        // The bar is marked as extended where data lie beyond its ends: with limits 10 and 20 and
        // a maxi of 23, extendHigh is set. Without sites, mini and maxi are not consulted.
        bar.extendLow = data.GetNop() > 0.0f && data.mini < lo;
        bar.extendHigh = data.GetNop() > 0.0f && data.maxi > hi;
        bar.font = font;
        bar.color = Ink;
        drawColorBar(canvas, bar);
    }

    if (options.showTitle && layout.title.width > 0.0) {
        const CanvasRect &t = layout.title;
        canvas.drawText(statisticsTitle(data, options.unit),
                        {t.left + t.width / 2.0, t.top + t.height / 2.0}, HAlign::Center,
                        VAlign::Center, font, Ink);
    }
}

} // namespace quorvel
