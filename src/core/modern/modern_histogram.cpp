#include "modern/modern_histogram.h"
#include "modern/figure_axis.h"
#include "modern/figure_layout.h"
#include <QuorvelPlots/figure_title.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/wafer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace quorvel {

namespace {

constexpr Color Ink = rgb(38, 38, 38);
constexpr Color GridColor = rgb(228, 228, 228);
constexpr Color MarkerColor = rgb(96, 96, 96);

/*! \brief The labels of the markers at mean + k sigma, k = -3 .. 3. */
constexpr std::array<std::string_view, 7> MarkerLabels = {"\xE2\x88\x92"
                                                          "3\xCF\x83",
                                                          "\xE2\x88\x92"
                                                          "2\xCF\x83",
                                                          "\xE2\x88\x92"
                                                          "1\xCF\x83",
                                                          "mean",
                                                          "+1\xCF\x83",
                                                          "+2\xCF\x83",
                                                          "+3\xCF\x83"};

CanvasFont histogramFont(const ModernHistogramOptions &options)
{
    return {"sans", options.fontSize > 0.0 ? options.fontSize : 9.0, false};
}

/*! \brief \a centre moved so that [centre - halfExtent, centre + halfExtent] lies within
 *         [lo, hi] where it fits; \a centre of a wider extent stays. */
double keptWithin(double centre, double halfExtent, double lo, double hi)
{
    if (hi - lo < 2.0 * halfExtent)
        return centre;
    return std::clamp(centre, lo + halfExtent, hi - halfExtent);
}

bool isTurnedForm(PlotTyEnum form)
{
    return form == vbLeft || form == vbRight;
}

/*! \brief The orientations other than the four draw standing, as the classic one does. */
PlotTyEnum knownForm(PlotTyEnum form)
{
    switch (form) {
    case vbTop:
    case vbLeft:
    case vbRight:
        return form;
    case vbbottom:
        break;
    }
    return vbbottom;
}

/*! \brief The count axis's far end: the tallest of the bars and the Gauss curve's peak
 *         within \a classLo .. \a classHi, and room beyond it for the marker labels,
 *         \a room of the axis's \a length. */
double countTopFor(const HistogramCounts &counts, double classLo, double classHi, double length,
                   double room)
{
    const double tallest = std::max(curvePeak(counts, classLo, classHi), 1.0);
    if (!(length > 0.0) || length - room < length / 2.0)
        return 2.0 * tallest;
    return tallest * length / (length - room);
}

/*! \brief The room the marker labels take beyond the tallest bar along the count axis. */
double labelRoom(const FigureCanvas &canvas, const CanvasFont &font, bool turned)
{
    const double em = fontEm(font);
    if (!turned)
        return canvas.textHeight(font) + 0.6 * em;
    double widest = 0.0;
    for (const std::string_view label : MarkerLabels)
        widest = std::max(widest, canvas.textWidth(label, font));
    return widest + 0.8 * em;
}

/*! \brief The count axis's ticks, on whole numbers, as drawAxis draws them. */
AxisTicks countTicks(const ModernHistogramFrame &frame, const CanvasFont &font)
{
    const CanvasRect &p = frame.layout.plot;
    const double length = frame.turned ? p.width : p.height;
    return wholeTicks(axisTicks(0.0, frame.countTop, length, frame.turned, font), 0.0,
                      frame.countTop);
}

} // namespace

double curvePeak(const HistogramCounts &counts, double classLo, double classHi)
{
    double peak = counts.maxHauf;
    if (counts.hasGaussScale() && classLo <= classHi) {
        // The density falls away from the mean: the highest point within the range lies at
        // the mean, or at the end nearer to it.
        const double at = std::clamp(counts.mean, classLo, classHi);
        peak = std::max(peak, counts.relativeHeight(at) * counts.maxHauf);
    }
    return peak;
}

ModernHistogramFrame modernHistogramFrame(const HistogramCounts &counts, const FigureCanvas &canvas,
                                          const ModernHistogramOptions &options, PlotTyEnum form,
                                          const CanvasRect &area)
{
    ModernHistogramFrame frame;
    const CanvasFont font = histogramFont(options);
    frame.form = knownForm(form);
    frame.turned = isTurnedForm(frame.form);
    frame.classLo = counts.floor;
    frame.classHi = counts.maximal;
    if (!(frame.classHi > frame.classLo)) {
        const double d = std::max(std::fabs(frame.classLo) * 1e-3, 1e-6);
        frame.classLo -= d;
        frame.classHi += d;
    }
    const double room = labelRoom(canvas, font, frame.turned);

    // Laid out once with an estimated label width, then again with the measured one.
    FigureParts parts{options.showTitle, true, true, false, false};
    frame.layout = layoutFigure(area, parts, font);
    const auto countLength = [&] {
        return frame.turned ? frame.layout.plot.width : frame.layout.plot.height;
    };
    frame.countTop = countTopFor(counts, frame.classLo, frame.classHi, countLength(), room);
    const AxisTicks yTicks = frame.turned ? axisTicks(frame.classLo, frame.classHi,
                                                      frame.layout.plot.height, false, font)
                                          : countTicks(frame, font);
    parts.yLabelWidth = widestTickLabel(canvas, yTicks, font);
    frame.layout = layoutFigure(area, parts, font);
    frame.countTop = countTopFor(counts, frame.classLo, frame.classHi, countLength(), room);
    return frame;
}

CanvasPoint histogramPoint(const ModernHistogramFrame &frame, double value, double count)
{
    const CanvasRect &p = frame.layout.plot;
    const double c = (value - frame.classLo) / (frame.classHi - frame.classLo);
    const double n = count / frame.countTop;
    switch (frame.form) {
    case vbTop:
        return {p.left + c * p.width, p.top + n * p.height};
    case vbLeft:
        return {p.left + n * p.width, p.top + p.height - c * p.height};
    case vbRight:
        return {p.left + p.width - n * p.width, p.top + p.height - c * p.height};
    case vbbottom:
        break;
    }
    return {p.left + c * p.width, p.top + p.height - n * p.height};
}

void drawModernHistogram(const wafer &data, const HistogramCounts &counts, FigureCanvas &canvas,
                         const ModernHistogramOptions &options, PlotTyEnum form, CanvasRect area)
{
    const CanvasFont font = histogramFont(options);
    const double em = fontEm(font);
    const ModernHistogramFrame frame = modernHistogramFrame(counts, canvas, options, form, area);
    const CanvasRect &plot = frame.layout.plot;
    if (plot.width <= 0.0 || plot.height <= 0.0)
        return;
    const bool turned = frame.turned;
    const double thin = std::max(0.8, em / 14.0);
    const auto corner = [](CanvasPoint a, CanvasPoint b) {
        return CanvasRect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                          std::fabs(b.y - a.y)};
    };

    // A light grid across the plot at the count ticks, as thin rectangles.
    for (const double v : countTicks(frame, font).values) {
        if (v <= 0.0)
            continue;
        const CanvasPoint a = histogramPoint(frame, frame.classLo, v);
        canvas.fillRect(turned ? CanvasRect{a.x - thin / 2.0, plot.top, thin, plot.height}
                               : CanvasRect{plot.left, a.y - thin / 2.0, plot.width, thin},
                        {GridColor});
    }

    // The bars, a thin gap between neighbours.
    const std::int32_t total = counts.classTotal();
    if (counts.counted && counts.maxHauf > 0 && total > 0) {
        const double width = counts.classWidth > 0.0f ? double{counts.classWidth}
                                                      : (frame.classHi - frame.classLo) / total;
        const double classLength = turned ? plot.height : plot.width;
        const double barLength = classLength * width / (frame.classHi - frame.classLo);
        const double gap = barLength < 4.0 ? 0.0 : std::clamp(0.12 * barLength, 1.0, 3.0);
        const double inset = gap / 2.0 * (frame.classHi - frame.classLo) / classLength;
        for (std::int32_t i = 1; i <= total; ++i) {
            const std::int16_t count = counts.countOf(i);
            if (count < 1)
                continue;
            const double from = frame.classLo + (i - 1) * width;
            const double to = from + width;
            Color color = options.barColor;
            if (options.colorMap)
                color = options.colorMap->at(std::clamp(((from + to) / 2.0 - frame.classLo) /
                                                            (frame.classHi - frame.classLo),
                                                        0.0, 1.0));
            canvas.fillRect(corner(histogramPoint(frame, from + inset, 0.0),
                                   histogramPoint(frame, to - inset, count)),
                            {color});
        }
    }

    // The baseline, where the bars stand or hang.
    canvas.strokeLine(histogramPoint(frame, frame.classLo, 0.0),
                      histogramPoint(frame, frame.classHi, 0.0), {Ink, thin});

    if (counts.hasGaussScale()) {
        CanvasStateSaver keep(canvas);
        canvas.clipToRect(plot);
        // The markers reach from the baseline to the labels beyond the bars and the curve.
        const double markerEnd = std::max(curvePeak(counts, frame.classLo, frame.classHi), 1.0);
        for (int k = -3; k <= 3; ++k) {
            const double value = counts.sigmaValue(k);
            if (!(frame.classLo < value && value < frame.classHi))
                continue;
            canvas.strokeLine(histogramPoint(frame, value, 0.0),
                              histogramPoint(frame, value, markerEnd),
                              {MarkerColor, thin, 220, CanvasDash::Dash});
            const CanvasPoint end = histogramPoint(frame, value, frame.countTop);
            const int index = k + 3; // k runs from -3 to 3
            const std::string_view label = MarkerLabels[static_cast<std::size_t>(index)];
            const double inside = 0.3 * em;
            // A label centred on a marker near the plot's edge is moved inwards, not cut.
            const double halfWidth = 0.5 * canvas.textWidth(label, font);
            const double halfHeight = 0.5 * canvas.textHeight(font);
            const double x =
                keptWithin(end.x, halfWidth + inside, plot.left, plot.left + plot.width);
            const double y =
                keptWithin(end.y, halfHeight + inside, plot.top, plot.top + plot.height);
            switch (frame.form) {
            case vbTop:
                canvas.drawText(label, {x, end.y - inside}, HAlign::Center, VAlign::Bottom, font,
                                MarkerColor);
                break;
            case vbLeft:
                canvas.drawText(label, {end.x - inside, y}, HAlign::Right, VAlign::Center, font,
                                MarkerColor);
                break;
            case vbRight:
                canvas.drawText(label, {end.x + inside, y}, HAlign::Left, VAlign::Center, font,
                                MarkerColor);
                break;
            case vbbottom:
                canvas.drawText(label, {x, end.y + inside}, HAlign::Center, VAlign::Top, font,
                                MarkerColor);
                break;
            }
        }

        // The Gauss curve, a point every 4 device pixels along the class axis: its chords
        // then stay within a tenth of a pixel of the curve.
        const double classLength = turned ? plot.height : plot.width;
        const double ratio = canvas.devicePixelRatio() > 0.0 ? canvas.devicePixelRatio() : 1.0;
        const int samples = toInt32(std::clamp(
            std::ceil(std::isfinite(classLength) ? classLength * ratio / 4.0 : 0.0), 48.0, 2048.0));
        std::vector<CanvasPoint> curve;
        curve.reserve(static_cast<std::size_t>(samples) + 1);
        for (int i = 0; i <= samples; ++i) {
            const double x = frame.classLo + (frame.classHi - frame.classLo) * i / samples;
            curve.push_back(histogramPoint(frame, x, counts.relativeHeight(x) * counts.maxHauf));
        }
        canvas.strokePolyline(curve, {options.curveColor, std::max(1.5, em / 7.0)});
    }

    const std::string valueTitle = axisTitle("value", options.unit);
    const double countLo = frame.form == vbTop || frame.form == vbRight ? frame.countTop : 0.0;
    const double countHi = frame.form == vbTop || frame.form == vbRight ? 0.0 : frame.countTop;
    AxisSpec classAxis{turned ? AxisSide::Left : AxisSide::Bottom,
                       plot,
                       frame.classLo,
                       frame.classHi,
                       valueTitle,
                       font,
                       Ink};
    AxisSpec countAxis{
        turned ? AxisSide::Bottom : AxisSide::Left, plot, countLo, countHi, "count", font, Ink};
    countAxis.wholeNumbers = true;
    drawAxis(canvas, classAxis);
    drawAxis(canvas, countAxis);

    if (options.showTitle && frame.layout.title.width > 0.0) {
        const CanvasRect &t = frame.layout.title;
        canvas.drawText(statisticsTitle(data, options.unit),
                        {t.left + t.width / 2.0, t.top + t.height / 2.0}, HAlign::Center,
                        VAlign::Center, font, Ink);
    }
}

} // namespace quorvel
