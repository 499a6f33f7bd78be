/*
 * Draws a vertical color scale with optional end triangles, an axis and a unit. ScaleColors turns
 * a value into a position on the scale and looks that up in a map, while drawColorBar() gets its
 * colors only through the spec's colorOf, so any callable will do. colorBarBody() fixes the
 * geometry that the strip, triangles and ticks share.
 */
#include "modern/color_bar.h"
#include "modern/figure_axis.h"
#include "modern/figure_layout.h"
#include <QuorvelPlots/numeric.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace quorvel {

Color ScaleColors::operator()(double value) const
{
    const ColorMap &colors = map ? *map : ColorMap::byName("viridis");
    const double t = mapping.position(value);
    if (bands > 0 && !colors.discrete())
        return colors.band(t, bands);
    return colors.at(t);
}

CanvasRect colorBarBody(const CanvasRect &rect)
{
    // The ends shrink on a short bar so that at least half the height is left for the body: a 20
    // by 60 rectangle gives ends of 15 and a body of 30.
    const double end = std::min(rect.width, rect.height / 4.0);
    return {rect.left, rect.top + end, rect.width, std::max(0.0, rect.height - 2.0 * end)};
}

void drawColorBar(FigureCanvas &canvas, const ColorBarSpec &bar)
{
    const CanvasRect body = colorBarBody(bar.rect);
    // Written as a negation so that a NaN limit is rejected too.
    if (body.width <= 0.0 || body.height <= 0.0 || !bar.colorOf || !(bar.hi > bar.lo))
        return;
    const double em = fontEm(bar.font);
    const CanvasPen pen{bar.color, std::max(0.6, em / 18.0)};

    // One row per device pixel, the top row the highest value.
    const double ratio = canvas.devicePixelRatio() > 0.0 ? canvas.devicePixelRatio() : 1.0;
    const int rows = toInt32(std::clamp(std::ceil(body.height * ratio), 1.0, 8192.0));
    CanvasImage strip = CanvasImage::filled(1, rows);
    for (int r = 0; r < rows; ++r) {
        // Sampled at the row's centre: five rows over 0 .. 10 take 9, 7, 5, 3 and 1.
        const double value = bar.hi - (r + 0.5) / rows * (bar.hi - bar.lo);
        strip.at(0, r) = canvasPixel(bar.colorOf(value));
    }
    canvas.drawImage(strip, body, ImageSampling::Nearest);

    const double end = body.top - bar.rect.top;
    const double right = body.left + body.width;
    const double bottom = body.top + body.height;
    if (bar.extendHigh) {
        const std::array<CanvasPoint, 3> tip = {CanvasPoint{body.left, body.top},
                                                {right, body.top},
                                                {body.left + body.width / 2.0, body.top - end}};
        // Asks for a value one full range above hi, so that colorOf answers with its color for
        // data beyond the scale; for 0 .. 10 that is 20, and -10 at the low end.
        canvas.fillPolygon(tip, {bar.colorOf(bar.hi + (bar.hi - bar.lo))});
        canvas.strokePolygon(tip, pen);
    }
    if (bar.extendLow) {
        const std::array<CanvasPoint, 3> tip = {CanvasPoint{body.left, bottom},
                                                {right, bottom},
                                                {body.left + body.width / 2.0, bottom + end}};
        canvas.fillPolygon(tip, {bar.colorOf(bar.lo - (bar.hi - bar.lo))});
        canvas.strokePolygon(tip, pen);
    }
    canvas.strokeRect(body, pen);

    // The ticks: a right-hand axis of the body, untitled; the unit goes beyond the labels.
    const AxisSpec axis{AxisSide::Right, body, bar.lo, bar.hi, {}, bar.font, bar.color};
    if (bar.ticks)
        drawAxis(canvas, axis, *bar.ticks);
    else
        drawAxis(canvas, axis);
    if (bar.unit.empty())
        return;
    // The ticks are needed again here, because the widest label decides how far right the unit
    // goes.
    const AxisTicks ticks =
        bar.ticks ? *bar.ticks : axisTicks(bar.lo, bar.hi, body.height, false, bar.font);
    const double labels = widestTickLabel(canvas, ticks, bar.font);
    const CanvasPoint anchor{right + 0.6 * em + labels + 0.5 * em, body.top + body.height / 2.0};
    canvas.drawText(bar.unit, anchor, HAlign::Center, VAlign::Top, bar.font, bar.color, 90.0);
}

} // namespace quorvel
