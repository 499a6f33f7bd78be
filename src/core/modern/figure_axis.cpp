/*
 * Chooses tick values for one straight axis and draws its line, ticks, labels and title on a
 * canvas. The shorter drawAxis() picks ticks from the axis length and font, optionally moves them
 * to whole numbers, and hands them to the longer one, which does all the drawing. A caller that
 * needs the label width for its layout first can measure its ticks with widestTickLabel() and pass
 * the same ticks on. Distances scale with the font's em.
 */
#include "modern/figure_axis.h"
#include "modern/figure_layout.h"
#include <QuorvelPlots/numeric.h>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

constexpr double TickEm = 0.35;
constexpr double LabelGapEm = 0.25;
constexpr double TitleGapEm = 0.5;
// The length of a vertical axis, in em, from which it shows three ticks or more.
constexpr double MinTicksEm = 2.5;

bool horizontal(AxisSide side)
{
    return side == AxisSide::Bottom || side == AxisSide::Top;
}

} // namespace

std::string axisTitle(const std::string &quantity, const std::string &unit)
{
    return unit.empty() ? quantity : quantity + " (" + unit + ")";
}

AxisTicks axisTicks(double lo, double hi, double length, bool across, const CanvasFont &font)
{
    const double spacing = (across ? 4.0 : 2.5) * fontEm(font);
    // With an em of 12, a 200 unit axis fits floor(200 / 48) = 4 ticks across but floor(200 / 30)
    // = 6 upwards, as labels side by side need more room than stacked ones. An em of zero falls
    // back to 2.
    const double fit = spacing > 0.0 ? std::floor(length / spacing) : 2.0;
    const int maxTicks = toInt32(std::clamp(std::isfinite(fit) ? fit : 2.0, 2.0, 10.0));
    // A vertical axis tall enough for three labels shows at least three, whose step tells
    // the scale; a lone tick says nothing of it.
    const int minTicks = !across && length >= MinTicksEm * fontEm(font) ? 3 : 1;
    return niceTicks(lo, hi, maxTicks, minTicks);
}

AxisTicks wholeTicks(const AxisTicks &ticks, double lo, double hi)
{
    if (ticks.decimals == 0 && ticks.step >= 1.0)
        return ticks;
    // A step of 2.5 becomes 2 and one of 0.5 becomes 1, so multiples of it are whole.
    const double step = std::max(1.0, std::floor(ticks.step));
    AxisTicks whole;
    whole.step = step;
    // The first multiple of the step inside the range, whichever end is smaller: 0.3 to 7.9 with
    // step 2 starts at 2 and counts floor(2.95) + 1 = 3 ticks, 2, 4 and 6.
    const double from = std::ceil(std::min(lo, hi) / step) * step;
    const double to = std::max(lo, hi);
    // Counted, not stepped: a sum of steps drifts; more ticks than an axis shows keep the nice
    // ones.
    const double count = std::floor((to - from) / step + 1e-9) + 1.0;
    // Written negated so that a NaN count is also turned away. A count of 0 passes: a range such
    // as 0.2 to 0.8 holds no whole number and gets no ticks.
    if (!(count >= 0.0 && count <= 1000.0))
        return ticks;
    const std::int32_t n = toInt32(count);
    for (std::int32_t i = 0; i < n; ++i)
        whole.values.push_back(from + i * step);
    return whole;
}

// Without ticks this returns 0, which layoutFigure() takes as a request for its default label
// width.
double widestTickLabel(const FigureCanvas &canvas, const AxisTicks &ticks, const CanvasFont &font)
{
    double widest = 0.0;
    for (const double value : ticks.values)
        widest = std::max(widest, canvas.textWidth(tickLabel(value, ticks.decimals), font));
    return widest;
}

void drawAxis(FigureCanvas &canvas, const AxisSpec &axis)
{
    const CanvasRect &p = axis.plot;
    if (!(axis.hi != axis.lo) || p.width <= 0.0 || p.height <= 0.0)
        return;
    const bool across = horizontal(axis.side);
    const double length = across ? p.width : p.height;
    AxisTicks ticks = axisTicks(axis.lo, axis.hi, length, across, axis.font);
    if (axis.wholeNumbers)
        ticks = wholeTicks(ticks, axis.lo, axis.hi);
    drawAxis(canvas, axis, ticks);
}

void drawAxis(FigureCanvas &canvas, const AxisSpec &axis, const AxisTicks &ticks)
{
    const CanvasRect &p = axis.plot;
    // Checked here too, since callers may come with their own ticks; equal ends would divide by
    // zero in at().
    if (!(axis.hi != axis.lo) || p.width <= 0.0 || p.height <= 0.0)
        return;
    const bool across = horizontal(axis.side);
    const double em = fontEm(axis.font);
    // The range may run downwards (hi below lo), so the tick filter needs its ends in order.
    const double least = std::min(axis.lo, axis.hi);
    const double most = std::max(axis.lo, axis.hi);
    // Straight lines: bevelled joins draw them quickest and look the same.
    const CanvasPen pen{axis.color, std::max(0.8, em / 14.0), 255, CanvasDash::Solid,
                        CanvasJoin::Bevel};
    const double tick = TickEm * em;
    const double gap = LabelGapEm * em;

    // The axis line and the outward direction of its ticks.
    CanvasPoint from{p.left, p.top + p.height};
    CanvasPoint to{p.left + p.width, p.top + p.height};
    double outX = 0.0;
    double outY = 1.0;
    // Each case keeps from at the lo end and to at the hi end, which at() relies on. Vertical axes
    // therefore start at the larger y, as y grows downwards.
    switch (axis.side) {
    case AxisSide::Bottom:
        break;
    case AxisSide::Top:
        from = {p.left, p.top};
        to = {p.left + p.width, p.top};
        outY = -1.0;
        break;
    case AxisSide::Left:
        from = {p.left, p.top + p.height};
        to = {p.left, p.top};
        outX = -1.0;
        outY = 0.0;
        break;
    case AxisSide::Right:
        from = {p.left + p.width, p.top + p.height};
        to = {p.left + p.width, p.top};
        outX = 1.0;
        outY = 0.0;
        break;
    }
    canvas.strokeLine(from, to, pen);

    // A reversed range works unchanged: for lo 10 and hi 0, the value 2.5 gives t = -7.5 / -10 =
    // 0.75.
    const auto at = [&](double value) {
        const double t = (value - axis.lo) / (axis.hi - axis.lo);
        return CanvasPoint{from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)};
    };
    // The label's edge nearest the axis sits on the anchor, so longer labels grow away from the
    // plot.
    const HAlign h = across ? HAlign::Center : (outX < 0.0 ? HAlign::Right : HAlign::Left);
    const VAlign v = across ? (outY > 0.0 ? VAlign::Top : VAlign::Bottom) : VAlign::Center;
    double labelExtent = 0.0;
    for (const double value : ticks.values) {
        if (value < least || value > most)
            continue;
        const CanvasPoint base = at(value);
        canvas.strokeLine(base, {base.x + outX * tick, base.y + outY * tick}, pen);
        const std::string label = tickLabel(value, ticks.decimals);
        const CanvasPoint anchor{base.x + outX * (tick + gap), base.y + outY * (tick + gap)};
        canvas.drawText(label, anchor, h, v, axis.font, axis.color);
        // The labels' depth away from the axis, which pushes the title out: one text height
        // across, the widest drawn label on a vertical axis.
        labelExtent = std::max(labelExtent, across ? canvas.textHeight(axis.font)
                                                   : canvas.textWidth(label, axis.font));
    }

    if (axis.title.empty())
        return;
    const double offset = tick + gap + labelExtent + TitleGapEm * em;
    const CanvasPoint middle = at((axis.lo + axis.hi) / 2.0);
    const CanvasPoint anchor{middle.x + outX * offset, middle.y + outY * offset};
    if (across)
        canvas.drawText(axis.title, anchor, HAlign::Center,
                        outY > 0.0 ? VAlign::Top : VAlign::Bottom, axis.font, axis.color);
    else // turned to read from the bottom up, so its top faces left
        canvas.drawText(axis.title, anchor, HAlign::Center,
                        outX < 0.0 ? VAlign::Bottom : VAlign::Top, axis.font, axis.color, 90.0);
}

} // namespace quorvel
