#include <QuorvelPlots/contour.h>

#include "draw/visible_grid.h"
#include "model/steps.h"
#include "render2d/contour_drawing.h"
#include <QuorvelPlots/figure_canvas.h>
#include <QuorvelPlots/plot_surface.h>
#include <QuorvelPlots/wafer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace quorvel {

const char *contourDistanceMessage()
{
    return "Difference of Mean, Maximum, and Minimum too small";
}

const char *contourDistanceTitle()
{
    return "No Contour Plot possible";
}

namespace {

constexpr std::int32_t MaxRings = 10;

/*!
 * \brief The ring count of the conversion grid: 5 for low, 10 for high quality, otherwise
 *        the smallest grid with at least as many points as there are sites (2 to 10 rings).
 *
 * A size outside the three named ones is taken as automatic: it is the one choice that fits
 * the data set, and the control stores the size unchecked.
 */
std::int32_t ringCount(std::int16_t reso, float sites)
{
    if (reso == LowQuality)
        return 5;
    if (reso == HighQuality)
        return MaxRings;
    for (std::int32_t r = 2; r < MaxRings; ++r) {
        if (sites <= static_cast<float>((2 * r + 1) * (2 * r + 1)))
            return r;
    }
    return MaxRings;
}

/*!
 * \brief The line distance traced for the distance \a d: \a d itself while the levels between
 *        \a low and \a high are no more than the device pixels across the disc of \a radius
 *        surface units, otherwise the multiple of \a d that brings them down to that.
 *
 * Denser lines merge on the device; every k-th of them (up to the rounding of their sums)
 * shows the same picture for a fraction of the work.
 */
float visibleDistance(const PlotSurface &plot, std::int16_t radius, float d, float low, float high)
{
    const double span = double{high} - low;
    const double levels = span / d;
    const double pixels = plot.devicePixelsX(2.0 * radius);
    const std::int32_t merged = cellsPerVisibleCell(pixels / levels);
    if (merged == 1)
        return d;
    // A distance beyond the span draws the mean and at most a level on either side.
    const double distance =
        std::fmin(std::fabs(double{d}) * merged, std::fmax(std::fabs(span), std::fabs(double{d})));
    return toSingle(std::copysign(distance, double{d}));
}

/*! \brief The most rings a conversion grid over a test circle of \a radiusPixels device
 *         pixels shows: its outer ring of 8 points per ring keeps them a device pixel apart. */
std::int32_t visibleRings(double radiusPixels)
{
    const double eighthTurn = std::numbers::pi / 4.0;
    return std::max(visibleCells(eighthTurn * radiusPixels), std::int32_t{1});
}

/*! \brief Where the grid lands on the surface: the centre (xm, ym) and s units per mm. */
struct Placement {
    double xm = 0, ym = 0, s = 0;

    float x(float mm) const { return toSingle(xm + s * mm); }
    float y(float mm) const { return toSingle(ym - s * mm); }
};

/*! \brief True when \a level lies on the edge between the values \a vj and \a vk, both ends
 *         included; an edge with equal values carries no crossing. */
bool crosses(float vj, float vk, float level)
{
    return vj != vk && ((vj >= level && level >= vk) || (vj <= level && level <= vk));
}

/*! \brief One coordinate of the crossing on the edge from vertex j to vertex k, in single
 *         precision in the order written: c_j + (c_k - c_j)·(L - v_j) / (v_k - v_j). */
float along(float cj, float ck, float vj, float vk, float level)
{
    return cj + (ck - cj) * (level - vj) / (vk - vj);
}

/*!
 * \brief Draws the contour line of \a level in the surface's ForeColor and DrawWidth: in every
 *        triangle the segment between the crossings of two of its edges.
 *
 * The first edge is (1, 2) if crossed, else (1, 3); the second is (2, 3), or (1, 3) after
 * (1, 2). A level through a vertex therefore ends its segments at that vertex.
 */
void drawLevel(PlotSurface &plot, const ConversionGrid &grid, const Placement &at, float level)
{
    for (const auto &t : grid.triangles) {
        const auto p1 = static_cast<std::size_t>(t[0]);
        const auto p2 = static_cast<std::size_t>(t[1]);
        const auto p3 = static_cast<std::size_t>(t[2]);
        const float v1 = grid.value[p1], v2 = grid.value[p2], v3 = grid.value[p3];
        const bool e12 = crosses(v1, v2, level);
        const bool e13 = crosses(v1, v3, level);
        const bool e23 = crosses(v2, v3, level);
        if (!e12 && !e13)
            continue;
        if (!e23 && !(e12 && e13))
            continue;
        // The first crossing: on (1, 2), else on (1, 3).
        const std::size_t firstTo = e12 ? p2 : p3;
        const float firstV = e12 ? v2 : v3;
        const float x1 = along(grid.x[p1], grid.x[firstTo], v1, firstV, level);
        const float y1 = along(grid.y[p1], grid.y[firstTo], v1, firstV, level);
        // The second: on (2, 3), else on (1, 3) after a first crossing on (1, 2).
        float x2 = 0, y2 = 0;
        if (e23) {
            x2 = along(grid.x[p2], grid.x[p3], v2, v3, level);
            y2 = along(grid.y[p2], grid.y[p3], v2, v3, level);
        } else {
            x2 = along(grid.x[p1], grid.x[p3], v1, v3, level);
            y2 = along(grid.y[p1], grid.y[p3], v1, v3, level);
        }
        plot.Line(at.x(x1), at.y(y1), at.x(x2), at.y(y2));
    }
}

/*!
 * \brief The most levels a loop from \a first towards \a bound in steps of \a d can draw.
 *
 * A step that still moves a level in single precision moves it by at least d / 2 (the sum
 * is rounded to the nearest single), so twice the whole steps in the span, and the first
 * level, bound the loop. Infinite when d is 0 or not a number: the loop's own check that
 * every level moves towards its bound ends it then.
 */
double levelLimit(float first, float bound, float d)
{
    const double steps = 2.0 * std::fabs(double{bound} - first) / std::fabs(double{d});
    return std::isnan(steps) ? std::numeric_limits<double>::infinity() : steps + 1.0;
}

/*! \brief The modern plot on \a canvas, in the target area; a failed step leaves the rest out. */
ContourResult drawModern(const wafer &data, PlotSurface &plot, FigureCanvas &canvas,
                         const ContourOptions &options, const RenderTarget &target)
{
    ContourResult result = ContourResult::Drawn;
    StepRunner step([] {});
    step([&] {
        if (!target.isRectangle()) {
            plot.Cls();
            plot.Refresh();
        }
    });
    step([&] {
        const PixelRect area = targetArea(plot, target);
        const double ratio = canvas.devicePixelRatio();
        ModernContourOptions modern = options.modern;
        modern.distance = options.distance;
        modern.colored = options.colored == ColorPlot;
        modern.showSites = options.markedSites == Exact;
        result = drawModernContour(data, canvas, modern,
                                   {checkedDivide(area.left, ratio), checkedDivide(area.top, ratio),
                                    checkedDivide(area.width, ratio),
                                    checkedDivide(area.height, ratio)});
    });
    plot.Refresh();
    return result;
}

} // namespace

ConversionGrid wafer::BuildConversionGrid(std::int16_t reso, std::int32_t mostRings) const
{
    ConversionGrid grid;
    const std::int32_t r = std::max(std::min(ringCount(reso, Nop), mostRings), std::int32_t{1});
    grid.rings = r;
    const std::size_t side = 2 * static_cast<std::size_t>(r) + 1;
    const std::size_t points = side * side;
    grid.x.reserve(points);
    grid.y.reserve(points);

    grid.x.push_back(0.0f);
    grid.y.push_back(0.0f);
    for (std::int32_t i = 1; i <= r; ++i) {
        const double rho = i * double{test_diam} / (2.0 * r);
        // The angle grows by pi / (4i) per point, summed in single precision; point 0 lies
        // at 6 o'clock and the points run counterclockwise.
        const float step = toSingle(double{pi} / (4.0 * i));
        float a = 0.0f;
        for (std::int32_t s = 0; s < 8 * i; ++s) {
            const double angle = a;
            grid.x.push_back(toSingle(rho * std::sin(angle)));
            grid.y.push_back(toSingle(-rho * std::cos(angle)));
            a += step;
        }
    }

    // Band i lies between ring i - 1 (the centre for i = 1) and ring i; both rings are walked
    // octant by octant, ring i - 1 with i - 1 points and ring i with i points per octant.
    grid.triangles.reserve(8 * static_cast<std::size_t>(r) * static_cast<std::size_t>(r));
    for (std::int32_t i = 1; i <= r; ++i) {
        const std::int32_t innerFirst = i == 1 ? 0 : (2 * i - 3) * (2 * i - 3);
        const std::int32_t innerCount = 8 * (i - 1);
        const std::int32_t outerFirst = (2 * i - 1) * (2 * i - 1);
        const std::int32_t outerCount = 8 * i;
        const auto in = [&](std::int32_t u) { return i == 1 ? 0 : innerFirst + u % innerCount; };
        const auto out = [&](std::int32_t v) { return outerFirst + v % outerCount; };
        for (std::int32_t o = 0; o < 8; ++o) {
            for (std::int32_t k = 0; k < i; ++k) {
                const std::int32_t u = o * (i - 1) + k;
                const std::int32_t v = o * i + k;
                if (k > 0)
                    grid.triangles.push_back({in(u - 1), in(u), out(v)});
                grid.triangles.push_back({in(u), out(v), out(v + 1)});
            }
        }
    }

    // The estimate is a weighted mean of site values, but its single-precision sums can carry
    // it a unit in the last place beyond them; kept within their range, a flat data set gives
    // a flat grid that no level crosses. Below four sites there is no estimate (0).
    grid.value.reserve(points);
    const bool estimated = siteCount() >= 4;
    const auto [lowest, highest] = std::minmax_element(SiteValue.begin(), SiteValue.end());
    for (std::size_t k = 0; k < grid.x.size(); ++k) {
        const float value = Interpolation(grid.x[k], grid.y[k]);
        grid.value.push_back(estimated ? std::clamp(value, *lowest, *highest) : value);
    }
    return grid;
}

ContourResult drawContour(const wafer &data, PlotSurface &plot, const ContourOptions &options,
                          const RenderTarget &target)
{
    const std::int16_t radius = options.radius;
    // Without a wafer diameter the scale is infinite: fail before the surface is touched.
    Placement at;
    at.s = checkedDivide(radius, data.WafDiam / 2.0f);
    if (options.style == FigureStyle::Modern) {
        if (FigureCanvas *canvas = plot.figureCanvas())
            return drawModern(data, plot, *canvas, options, target);
    }

    float a = 3.0f;      // half size of a mark
    std::int16_t hb = 0; // bottom of the area: where the flat cut ends
    if (target.isRectangle()) {
        a = 45.0f;
        const PixelRect r = targetArea(plot, target);
        at.xm = toInt16(r.width / 2.0 + r.left);
        at.ym = toInt16(r.height / 2.0 + r.top);
        // The bottom of the rectangle; its height alone would reach above the flat whenever
        // the rectangle does not start at the top.
        hb = toInt16(r.top + r.height);
    } else {
        plot.Cls();
        plot.Refresh();
        hb = toInt16(plot.ScaleHeight());
        const std::int16_t wd = toInt16(plot.ScaleWidth());
        at.xm = toInt16(wd / 2.0);
        at.ym = toInt16(hb / 2.0);
    }

    // The grid is no finer than the test circle's device pixels.
    const double testRadius = at.s * data.test_diam / 2.0;
    const ConversionGrid grid =
        data.BuildConversionGrid(options.resolution, visibleRings(plot.devicePixelsX(testRadius)));

    plot.setFillColor(White);
    plot.setDrawStyle(DrawSolid);
    plot.Circle(toSingle(at.xm), toSingle(at.ym), radius, Black);
    plot.setForeColor(Black);

    // The flat: the disc below its chord is erased and the chord drawn in red. Only a ratio
    // below 1 and above 0 describes a chord across the disc.
    if (plot.isPictureArea() && data.flat_ratio != 1.0f) {
        const double q = 2.0 * data.flat_ratio - 1.0;
        if (q > -1.0 && q < 1.0) {
            const double w = std::sqrt(1.0 - q * q);
            const float x1 = toSingle(at.xm - radius * w);
            const float x2 = toSingle(at.xm + radius * w);
            const float chord = toSingle(at.ym + q * radius);
            plot.Line(x1, chord, x2, hb, plot.BackColor(), LineShape::FilledBox);
            plot.Line(x1, chord, x2, chord, Red);
        }
    }
    if (!target.isRectangle())
        plot.Refresh();

    if (data.GetNop() <= 3.0f)
        return ContourResult::Drawn;

    // The line distance: a percentage of the mean, of the extreme farther from zero, or of
    // the range when the mean is too close to zero for it.
    const float p = options.distance / 100.0f;
    const float meanSingle = toSingle(data.mean);
    float d = toSingle(std::fabs(data.mean) * p);
    if (data.range / 10000.0f > d)
        d = p * data.range;
    else if (std::fabs(meanSingle) < std::fabs(data.maxi))
        d = std::fabs(data.maxi) * p;
    else if (std::fabs(meanSingle) < std::fabs(data.mini))
        d = std::fabs(data.mini) * p;
    if (data.range / 10000.0f > d)
        return ContourResult::DistanceTooSmall;
    d = visibleDistance(plot, radius, d, data.mini, data.maximal);

    const bool colored = options.colored == ColorPlot;
    if (colored)
        plot.setForeColor(colorFromSingle(data.ColS2));
    plot.setDrawWidth(2);
    drawLevel(plot, grid, at, meanSingle);
    if (plot.isPictureArea())
        plot.Refresh();
    plot.setDrawWidth(1);

    // Each loop ends at its bound, at a level that a step of d no longer moves towards it,
    // or after as many levels as the span can hold.
    if (colored)
        plot.setForeColor(colorFromSingle(data.ColS1));
    float level = toSingle(d + data.mean);
    const double upperLimit = levelLimit(level, data.maximal, d);
    for (double n = 0; level < data.maximal && n < upperLimit; ++n) {
        drawLevel(plot, grid, at, level);
        const float next = level + d;
        if (plot.isPictureArea())
            plot.Refresh();
        if (!(next > level))
            break;
        level = next;
    }

    if (colored)
        plot.setForeColor(colorFromSingle(data.ColS3));
    level = toSingle(data.mean - d);
    const double lowerLimit = levelLimit(level, data.mini, d);
    for (double n = 0; level > data.mini && n < lowerLimit; ++n) {
        drawLevel(plot, grid, at, level);
        const float next = level - d;
        if (!target.isRectangle())
            plot.Refresh();
        if (!(next < level))
            break;
        level = next;
    }

    plot.setForeColor(Black);
    plot.setDrawWidth(1);
    const auto mark = [&](float x, float y, float value) {
        const float cx = toInt16(at.s * x + at.xm);
        const float cy = toInt16(at.ym - at.s * y);
        plot.Line(cx - a, cy, cx + a, cy, Black);
        if (value > meanSingle)
            plot.Line(cx, cy - a, cx, cy + a, Black);
    };
    if (options.markedSites == Converted) {
        for (std::size_t k = 0; k < grid.x.size(); ++k)
            mark(grid.x[k], grid.y[k], grid.value[k]);
    } else if (options.markedSites == Exact) {
        for (std::size_t k = 0; k < data.siteValue().size(); ++k)
            mark(data.siteX()[k], data.siteY()[k], data.siteValue()[k]);
    }
    return ContourResult::Drawn;
}

ContourResult wafer::D2Contour(PlotSurface &Plot, std::int16_t Radius, float distance,
                               std::int16_t marked_sites, std::int16_t reso, Flag colored,
                               float left, float top, float width, float height,
                               std::int16_t ShowDispl)
{
    return drawContour(*this, Plot, {Radius, distance, marked_sites, reso, colored},
                       RenderTarget::fromDisplaySwitch(ShowDispl, left, top, width, height,
                                                       TargetUnit::SurfaceUnits));
}

} // namespace quorvel
