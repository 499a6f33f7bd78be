#include "modern/modern_profile.h"
#include "modern/figure_axis.h"
#include "modern/figure_layout.h"
#include <QuorvelPlots/axis_ticks.h>
#include <QuorvelPlots/figure_title.h>
#include <QuorvelPlots/wafer.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace quorvel {

namespace {

constexpr Color Ink = rgb(38, 38, 38);
constexpr Color GridColor = rgb(228, 228, 228);
/*! \brief The room beyond each end of the value range, as a share of its span. */
constexpr double ValueMargin = 0.05;

CanvasFont profileFont(const ModernProfileOptions &options)
{
    return {"sans", options.fontSize > 0.0 ? options.fontSize : 9.0, false};
}

/*! \brief \a mm rounded to a tenth, without a trailing ".0": "-97", "12.5". */
std::string millimetres(double mm)
{
    std::string text = tickLabel(std::round(mm * 10.0) / 10.0, 1);
    if (text.ends_with(".0"))
        text.resize(text.size() - 2);
    return text;
}

/*! \brief The position axis's title: the distance in mm and, when known, where the section
 *         runs on the wafer, so that a reader sees its direction. */
std::string positionTitle(const ProfileSamples &samples)
{
    std::string title = axisTitle("distance", "mm");
    if (const std::optional<ProfileSamples::Ends> &e = samples.ends)
        title += " from (" + millimetres(e->x1) + ", " + millimetres(e->y1) + ") to (" +
                 millimetres(e->x2) + ", " + millimetres(e->y2) + ")";
    return title;
}

} // namespace

CanvasPoint ModernProfileFrame::at(double distance, double value) const
{
    const CanvasRect &p = layout.plot;
    return {p.left + p.width * distance / length,
            p.top + p.height - p.height * (value - lo) / (hi - lo)};
}

ModernProfileFrame modernProfileFrame(const wafer &data, const ProfileSamples &samples,
                                      const FigureCanvas &canvas,
                                      const ModernProfileOptions &options, const CanvasRect &area)
{
    ModernProfileFrame frame;
    const CanvasFont font = profileFont(options);
    if (!samples.distance.empty() && samples.distance.back() > 0.0)
        frame.length = samples.distance.back();
    double lo = std::min(data.minimal, data.maximal);
    double hi = std::max(data.minimal, data.maximal);
    if (!(hi > lo)) {
        const double d = std::max(std::fabs(lo) * 0.05, 1e-6);
        lo -= d;
        hi += d;
    }
    const double margin = (hi - lo) * ValueMargin;
    frame.lo = lo - margin;
    frame.hi = hi + margin;

    // Laid out once with an estimated label width, then again with the measured one.
    FigureParts parts{options.showTitle, true, true, false, false};
    FigureLayout layout = layoutFigure(area, parts, font);
    parts.yLabelWidth = widestTickLabel(
        canvas, axisTicks(frame.lo, frame.hi, layout.plot.height, false, font), font);
    frame.layout = layoutFigure(area, parts, font);
    return frame;
}

void drawModernProfile(const wafer &data, const ProfileSamples &samples, FigureCanvas &canvas,
                       const ModernProfileOptions &options, CanvasRect area)
{
    const CanvasFont font = profileFont(options);
    const double em = fontEm(font);
    const ModernProfileFrame frame = modernProfileFrame(data, samples, canvas, options, area);
    const CanvasRect &plot = frame.layout.plot;
    if (plot.width <= 0.0 || plot.height <= 0.0)
        return;
    const double thin = std::max(0.8, em / 14.0);

    // The grid at the ticks the axes show, as thin rectangles (which fill faster than lines
    // are stroked).
    const CanvasBrush grid{GridColor};
    for (const double x : axisTicks(0.0, frame.length, plot.width, true, font).values)
        canvas.fillRect({frame.at(x, frame.lo).x - thin / 2.0, plot.top, thin, plot.height}, grid);
    for (const double v : axisTicks(frame.lo, frame.hi, plot.height, false, font).values)
        canvas.fillRect({plot.left, frame.at(0.0, v).y - thin / 2.0, plot.width, thin}, grid);

    const std::size_t n = std::min(samples.distance.size(), samples.value.size());
    if (n >= 2) {
        std::vector<CanvasPoint> line;
        line.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            line.push_back(frame.at(samples.distance[i], samples.value[i]));
        CanvasStateSaver keep(canvas);
        canvas.clipToRect(plot);
        // A point every few device pixels that turns little at each: bevelled joins look
        // as round ones do.
        canvas.strokePolyline(line, {options.lineColor, std::max(1.5, em / 7.0), 255,
                                     CanvasDash::Solid, CanvasJoin::Bevel});
    }

    canvas.strokeRect(plot, {Ink, thin});
    drawAxis(canvas,
             {AxisSide::Bottom, plot, 0.0, frame.length, positionTitle(samples), font, Ink});
    drawAxis(canvas, {AxisSide::Left, plot, frame.lo, frame.hi, axisTitle("value", options.unit),
                      font, Ink});

    if (options.showTitle && frame.layout.title.width > 0.0) {
        const CanvasRect &t = frame.layout.title;
        canvas.drawText(statisticsTitle(data, options.unit),
                        {t.left + t.width / 2.0, t.top + t.height / 2.0}, HAlign::Center,
                        VAlign::Center, font, Ink);
    }
}

} // namespace quorvel
