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
/*! \brief The smallest label size in points: still legible on screen and paper. */
constexpr double SmallestLabelSize = 6.0;
/*! \brief How many chip sizes a crowded chip may move off its site. */
constexpr int MoveSteps = 1;
/*! \brief Room around a chip's text, in em. */
constexpr double ChipPadEm = 0.2;
/*! \brief Each retry while chips moved in from the edges meet takes this share of the size. */
constexpr double RetryShare = 0.95;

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

/*! \brief \a at moved so that [at, at + extent] lies within [lo, hi]; centred where the
 *         room is smaller than the extent. */
double keptIn(double at, double extent, double lo, double hi)
{
    if (hi - lo < extent)
        return lo + (hi - lo - extent) / 2.0;
    return std::clamp(at, lo, hi - extent);
}

/*! \brief The texts' widths in \a size points, measured once: text widths scale with the
 *         size closely enough for the chips around them. */
struct TextWidths {
    std::vector<double> widths; //!< logical units, in size points
    double size = 0.0;
};

/*! \brief The chips of texts \a measured at \a size points, centred on \a centres and moved
 *         inside \a bounds. */
std::vector<CanvasRect> chipsAt(const FigureCanvas &canvas, const TextWidths &measured,
                                const std::vector<CanvasPoint> &centres, double size,
                                const CanvasRect &bounds)
{
    const CanvasFont font{"sans", size, false};
    const double pad = ChipPadEm * fontEm(font);
    const double height = canvas.textHeight(font);
    const double share = size / measured.size;
    std::vector<CanvasRect> chips;
    chips.reserve(centres.size());
    for (std::size_t k = 0; k < centres.size(); ++k) {
        const double width = measured.widths[k] * share + 2.0 * pad;
        chips.push_back(
            {keptIn(centres[k].x - width / 2.0, width, bounds.left, bounds.left + bounds.width),
             keptIn(centres[k].y - height / 2.0, height, bounds.top, bounds.top + bounds.height),
             width, height});
    }
    return chips;
}

/*! \brief The indices of \a chips sorted by their left edges. */
std::vector<std::size_t> byLeftEdge(const std::vector<CanvasRect> &chips)
{
    std::vector<std::size_t> order(chips.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    std::sort(order.begin(), order.end(),
              [&chips](std::size_t a, std::size_t b) { return chips[a].left < chips[b].left; });
    return order;
}

bool anyOverlap(const std::vector<CanvasRect> &chips)
{
    const std::vector<std::size_t> order = byLeftEdge(chips);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const CanvasRect &a = chips[order[i]];
        for (std::size_t j = i + 1; j < order.size(); ++j) {
            const CanvasRect &b = chips[order[j]];
            if (b.left >= a.left + a.width)
                break;
            if (overlaps(a, b))
                return true;
        }
    }
    return false;
}

/*! \brief The largest share of their size at which \a chips, centred where they are and
 *         shrunk about their centres, overlap none another (at most 1). */
double fittingShare(const std::vector<CanvasRect> &chips)
{
    double widest = 0.0;
    for (const CanvasRect &c : chips)
        widest = std::max(widest, c.width);
    const std::vector<std::size_t> order = byLeftEdge(chips);
    double share = 1.0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const CanvasRect &a = chips[order[i]];
        const double ax = a.left + a.width / 2.0;
        const double ay = a.top + a.height / 2.0;
        for (std::size_t j = i + 1; j < order.size(); ++j) {
            const CanvasRect &b = chips[order[j]];
            // Chips whose left edges lie a widest chip apart or more cannot meet at full size.
            if (b.left - a.left >= widest)
                break;
            const double dx = std::fabs(b.left + b.width / 2.0 - ax);
            const double dy = std::fabs(b.top + b.height / 2.0 - ay);
            share = std::min(
                share, std::max(2.0 * dx / (a.width + b.width), 2.0 * dy / (a.height + b.height)));
        }
    }
    return share;
}

bool holds(const CanvasRect &r, CanvasPoint p)
{
    return p.x >= r.left && p.x <= r.left + r.width && p.y >= r.top && p.y <= r.top + r.height;
}

/*!
 * \brief Moves chips that overlap others off their sites, where a place nearby is free.
 *
 * The chips that overlap none stay. Each of the others, in site order, keeps its place if
 * that overlaps no chip kept so far, else takes the nearest of a few places around its site
 * (up to three chip heights or widths away) that overlaps no kept chip and covers no other
 * site, else stays where it overlaps.
 */
void moveCrowdedChips(std::vector<CanvasRect> &chips, const std::vector<CanvasPoint> &sites,
                      const CanvasRect &bounds)
{
    std::vector<bool> crowded(chips.size(), false);
    const std::vector<std::size_t> order = byLeftEdge(chips);
    for (std::size_t i = 0; i < order.size(); ++i)
        for (std::size_t j = i + 1; j < order.size(); ++j) {
            if (chips[order[j]].left >= chips[order[i]].left + chips[order[i]].width)
                break;
            if (overlaps(chips[order[i]], chips[order[j]]))
                crowded[order[i]] = crowded[order[j]] = true;
        }
    std::vector<CanvasRect> kept;
    kept.reserve(chips.size());
    for (std::size_t k = 0; k < chips.size(); ++k)
        if (!crowded[k])
            kept.push_back(chips[k]);

    const auto free = [&](const CanvasRect &chip, std::size_t self) {
        if (std::any_of(kept.begin(), kept.end(),
                        [&chip](const CanvasRect &c) { return overlaps(c, chip); }))
            return false;
        for (std::size_t k = 0; k < sites.size(); ++k)
            if (k != self && holds(chip, sites[k]))
                return false;
        return true;
    };
    for (std::size_t k = 0; k < chips.size(); ++k) {
        if (!crowded[k])
            continue;
        const CanvasRect home = chips[k];
        if (!std::none_of(kept.begin(), kept.end(),
                          [&home](const CanvasRect &c) { return overlaps(c, home); })) {
            std::vector<CanvasPoint> places;
            for (int step = 1; step <= MoveSteps; ++step)
                for (int ux = -1; ux <= 1; ++ux)
                    for (int uy = -1; uy <= 1; ++uy)
                        if (ux != 0 || uy != 0)
                            places.push_back(
                                {ux * step * 0.75 * home.width, uy * step * 1.1 * home.height});
            std::stable_sort(places.begin(), places.end(), [](CanvasPoint a, CanvasPoint b) {
                return std::hypot(a.x, a.y) < std::hypot(b.x, b.y);
            });
            for (const CanvasPoint &offset : places) {
                const CanvasRect chip{sites[k].x + offset.x - home.width / 2.0,
                                      sites[k].y + offset.y - home.height / 2.0, home.width,
                                      home.height};
                // A place beyond the bounds is no place: moved in, the chip would go farther.
                const bool within = chip.left >= bounds.left && chip.top >= bounds.top &&
                                    chip.left + chip.width <= bounds.left + bounds.width &&
                                    chip.top + chip.height <= bounds.top + bounds.height;
                if (within && free(chip, k)) {
                    chips[k] = chip;
                    break;
                }
            }
        }
        kept.push_back(chips[k]);
    }
}

} // namespace

int valueDecimals(double lo, double hi)
{
    return niceTicks(lo, hi, 30).decimals;
}

std::vector<ValueLabel> placeValueLabels(const FigureCanvas &canvas, const wafer &data,
                                         const MapGeometry &geometry, const CanvasRect &bounds,
                                         const ValueLabelSizes &sizes, int decimals)
{
    const std::vector<float> &values = data.siteValue();
    std::vector<std::string> texts;
    std::vector<CanvasPoint> centres;
    texts.reserve(values.size());
    centres.reserve(values.size());
    for (std::size_t k = 0; k < values.size(); ++k) {
        texts.push_back(tickLabel(values[k], decimals));
        centres.push_back(geometry.at(data.siteX()[k], data.siteY()[k]));
    }
    const double largest = std::max(sizes.largest, 0.5);
    const double smallest = std::clamp(sizes.smallest, 0.5, largest);
    TextWidths measured{{}, largest};
    measured.widths.reserve(texts.size());
    const CanvasFont font{"sans", largest, false};
    for (const std::string &text : texts)
        measured.widths.push_back(canvas.textWidth(text, font));

    // The size at which the chips about their sites just clear each other, then smaller
    // while those moved in from the plot's edges still meet.
    const auto unbounded = CanvasRect{-1e12, -1e12, 2e12, 2e12};
    double size = std::max(
        smallest, largest * fittingShare(chipsAt(canvas, measured, centres, largest, unbounded)));
    std::vector<CanvasRect> chips = chipsAt(canvas, measured, centres, size, bounds);
    bool crowded = anyOverlap(chips);
    while (size > smallest && crowded) {
        size = std::max(smallest, size * RetryShare);
        chips = chipsAt(canvas, measured, centres, size, bounds);
        crowded = anyOverlap(chips);
    }
    if (crowded)
        moveCrowdedChips(chips, centres, bounds);

    std::vector<ValueLabel> labels;
    labels.reserve(values.size());
    for (std::size_t k = 0; k < values.size(); ++k)
        labels.push_back({k, std::move(texts[k]), chips[k], size, centres[k]});
    return labels;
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
    // Inside the frame's line, so no chip covers it or the axes beyond.
    const double frameLine = std::max(0.8, em / 14.0);
    const CanvasRect inside{plot.left + frameLine, plot.top + frameLine,
                            plot.width - 2.0 * frameLine, plot.height - 2.0 * frameLine};
    const ValueLabelSizes sizes{fontSize, std::min(fontSize, SmallestLabelSize)};
    const std::vector<ValueLabel> labels =
        placeValueLabels(canvas, data, geometry, inside, sizes, decimals);
    // A chip moved off its site is tied to it by a thin line to its nearest edge.
    for (const ValueLabel &label : labels) {
        const CanvasRect &b = label.box;
        if (holds(b, label.at))
            continue;
        const CanvasPoint edge{std::clamp(label.at.x, b.left, b.left + b.width),
                               std::clamp(label.at.y, b.top, b.top + b.height)};
        canvas.strokeLine(label.at, edge, {Ink, std::max(0.5, em / 20.0), 200});
    }
    for (const ValueLabel &label : labels) {
        const Color chip = colorOf(values[label.site]);
        canvas.fillRect(label.box, {chip});
        canvas.drawText(
            label.text,
            {label.box.left + label.box.width / 2.0, label.box.top + label.box.height / 2.0},
            HAlign::Center, VAlign::Center, {"sans", label.fontSize, false}, textOn(chip));
    }

    if (options.showAxes) {
        canvas.strokeRect(plot, {Ink, frameLine});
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
