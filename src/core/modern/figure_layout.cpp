#include "modern/figure_layout.h"

#include <algorithm>

namespace quorvel {

namespace {

// The margins in em: the room around the figure, a title line, the x axis (tick, label line,
// title line), the y axis without its labels, and the color bar's gap, bar and ticks.
constexpr double PaddingEm = 0.6;
constexpr double TitleEm = 1.8;
constexpr double XAxisEm = 3.4;
constexpr double YAxisEm = 2.4;
constexpr double BarGapEm = 1.0;
constexpr double BarWidthEm = 1.1;
constexpr double BarTicksEm = 2.2; // tick, gap, and the unit's line beside the labels
constexpr double DefaultYLabelEm = 2.5;
constexpr double DefaultBarLabelEm = 3.0;

} // namespace

FigureLayout layoutFigure(const CanvasRect &area, const FigureParts &parts, const CanvasFont &font)
{
    const double em = fontEm(font);
    const double pad = PaddingEm * em;
    const double yLabels = parts.yLabelWidth > 0.0 ? parts.yLabelWidth : DefaultYLabelEm * em;
    const double barLabels =
        parts.barLabelWidth > 0.0 ? parts.barLabelWidth : DefaultBarLabelEm * em;

    // Half a label line above and beside the plot keeps the outer tick labels inside the area.
    const double left = pad + (parts.yAxis ? YAxisEm * em + yLabels : 0.0);
    const double right =
        pad + (parts.colorBar ? (BarGapEm + BarWidthEm + BarTicksEm) * em + barLabels
                              : (parts.xAxis ? 1.5 * em : 0.0));
    const double top = pad + (parts.title ? TitleEm * em : 0.0) + (parts.yAxis ? 0.6 * em : 0.0);
    const double bottom = pad + (parts.xAxis ? XAxisEm * em : (parts.yAxis ? 0.6 * em : 0.0));

    double width = std::max(0.0, area.width - left - right);
    double height = std::max(0.0, area.height - top - bottom);
    double extraX = 0.0;
    double extraY = 0.0;
    if (parts.square) {
        const double side = std::min(width, height);
        extraX = width - side;
        extraY = height - side;
        width = side;
        height = side;
    }

    FigureLayout layout;
    layout.plot = {area.left + left + extraX / 2.0, area.top + top + extraY / 2.0, width, height};
    if (width <= 0.0 || height <= 0.0) {
        layout.plot = {};
        return layout;
    }
    const CanvasRect &p = layout.plot;
    if (parts.title)
        layout.title = {area.left, p.top - top + pad, area.width, TitleEm * em};
    if (parts.xAxis)
        layout.xAxis = {p.left, p.top + p.height, p.width, XAxisEm * em};
    if (parts.yAxis)
        layout.yAxis = {p.left - (left - pad), p.top, left - pad, p.height};
    if (parts.colorBar)
        layout.colorBar = {p.left + p.width + BarGapEm * em, p.top, BarWidthEm * em, p.height};
    return layout;
}

} // namespace quorvel
