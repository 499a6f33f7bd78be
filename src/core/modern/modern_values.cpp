#include "modern/modern_values.h"
#include "modern/color_bar.h"
#include "modern/figure_axis.h"
#include "modern/figure_layout.h"
#include "modern/modern_map.h"
#include <QuorvelPlots/axis_ticks.h>
#include <QuorvelPlots/figure_title.h>
#include <QuorvelPlots/wafer.h>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

constexpr Color Ink = rgb(38, 38, 38);
constexpr Color WaferGround = rgb(250, 250, 250);
/*! \brief The size a crowded label is tried at, as a share of the full size. */
constexpr double ShrunkSize = 0.75;
/*! \brief Room around a chip's text, in em. */
constexpr double ChipPadEm = 0.2;

bool overlaps(const CanvasRect &a, const CanvasRect &b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

/*! \brief Dark text on a light chip, white on a dark one (by the chip's luminance). */
Color textOn(Color chip)
{
    const double luminance = 0.299 * redOf(chip) + 0.587 * greenOf(chip) + 0.114 * blueOf(chip);
    return luminance > 140.0 ? Ink : White;
}

} // namespace

int valueDecimals(double lo, double hi)
{
    return niceTicks(lo, hi, 30).decimals;
}

std::vector<ValueLabel> placeValueLabels(const FigureCanvas &canvas, const wafer &data,
                                         const MapGeometry &geometry, double fontSize, int decimals)
{
    const std::vector<float> &values = data.siteValue();
    std::vector<std::size_t> order;
    order.reserve(values.size());
    if (!values.empty()) {
        const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
        order.push_back(static_cast<std::size_t>(highest - values.begin()));
        if (lowest != highest)
            order.push_back(static_cast<std::size_t>(lowest - values.begin()));
    }
    for (std::size_t k = 0; k < values.size(); ++k)
        if (std::find(order.begin(), order.end(), k) == order.end())
            order.push_back(k);

    std::vector<ValueLabel> placed;
    for (const std::size_t k : order) {
        const std::string text = tickLabel(values[k], decimals);
        const CanvasPoint at = geometry.at(data.siteX()[k], data.siteY()[k]);
        for (const double size : {fontSize, fontSize * ShrunkSize}) {
            const CanvasFont font{"sans", size, false};
            const double pad = ChipPadEm * fontEm(font);
            const double width = canvas.textWidth(text, font) + 2.0 * pad;
            const double height = canvas.textHeight(font);
            const CanvasRect box{at.x - width / 2.0, at.y - height / 2.0, width, height};
            if (std::none_of(placed.begin(), placed.end(),
                             [&box](const ValueLabel &l) { return overlaps(l.box, box); })) {
                placed.push_back({k, text, box, size});
                break;
            }
        }
    }
    return placed;
}

void drawModernValuePlot(const wafer &data, FigureCanvas &canvas, const ModernValueOptions &options,
                         CanvasRect area)
{
    ModernMapOptions frameOptions;
    frameOptions.colorMap = options.colorMap;
    frameOptions.limits = options.limits;
    frameOptions.unit = options.unit;
    frameOptions.showTitle = options.showTitle;
    frameOptions.showAxes = options.showAxes;
    frameOptions.fontSize = options.fontSize;
    const double fontSize = options.fontSize > 0.0 ? options.fontSize : 9.0;
    const CanvasFont font{"sans", fontSize, false};
    const double em = fontEm(font);
    const ModernMapFrame frame = modernMapFrame(data, canvas, frameOptions, area);
    const CanvasRect &plot = frame.layout.plot;
    if (plot.width <= 0.0 || plot.height <= 0.0)
        return;
    const MapGeometry &geometry = frame.geometry;
    const ColorMap *map = options.colorMap ? options.colorMap : ColorMap::named("viridis");
    const ScaleColors colorOf{map, {frame.lo, frame.hi, std::nullopt}, 0};

    canvas.fillPolygon(waferOutline(data, geometry), {WaferGround});
    if (data.test_diam > 0.0f && data.test_diam < data.WafDiam)
        canvas.strokeCircle(geometry.at(0.0, 0.0), data.test_diam / 2.0 * geometry.scale,
                            {rgb(170, 170, 170), std::max(0.6, em / 18.0), 255, CanvasDash::Dash});
    drawWaferOutline(canvas, data, geometry, {Ink, std::max(0.8, em / 12.0)});

    const std::vector<float> &values = data.siteValue();
    const double dot = std::max(1.0, 0.18 * em);
    for (std::size_t k = 0; k < values.size(); ++k)
        canvas.fillCircle(geometry.at(data.siteX()[k], data.siteY()[k]), dot, {colorOf(values[k])});
    const int decimals = valueDecimals(frame.lo, frame.hi);
    for (const ValueLabel &label : placeValueLabels(canvas, data, geometry, fontSize, decimals)) {
        const Color chip = colorOf(values[label.site]);
        canvas.fillRect(label.box, {chip});
        canvas.drawText(
            label.text,
            {label.box.left + label.box.width / 2.0, label.box.top + label.box.height / 2.0},
            HAlign::Center, VAlign::Center, {"sans", label.fontSize, false}, textOn(chip));
    }

    if (options.showAxes) {
        canvas.strokeRect(plot, {Ink, std::max(0.8, em / 14.0)});
        drawAxis(canvas, {AxisSide::Bottom, plot, -frame.halfView, frame.halfView,
                          axisTitle("x", "mm"), font, Ink});
        drawAxis(canvas, {AxisSide::Left, plot, -frame.halfView, frame.halfView,
                          axisTitle("y", "mm"), font, Ink});
    }

    ColorBarSpec bar;
    bar.rect = frame.layout.colorBar;
    bar.lo = frame.lo;
    bar.hi = frame.hi;
    bar.colorOf = colorOf;
    bar.unit = options.unit;
    bar.extendLow = data.GetNop() > 0.0f && data.mini < frame.lo;
    bar.extendHigh = data.GetNop() > 0.0f && data.maxi > frame.hi;
    bar.font = font;
    bar.color = Ink;
    drawColorBar(canvas, bar);

    if (options.showTitle && frame.layout.title.width > 0.0) {
        const CanvasRect &t = frame.layout.title;
        canvas.drawText(statisticsTitle(data, options.unit),
                        {t.left + t.width / 2.0, t.top + t.height / 2.0}, HAlign::Center,
                        VAlign::Center, font, Ink);
    }
}

} // namespace quorvel
