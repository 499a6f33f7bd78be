#include "modern/map_field.h"
#include "model/parallel.h"
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/wafer.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace quorvel {

namespace {

constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();
/*! \brief The fewest nodes interpolated on every CPU (as the classic map does). */
constexpr std::size_t ParallelNodes = 4096;
/*! \brief The fewest pixels of a field's image worth another thread: a thousand-pixel figure's
 *         image is colored quicker on one thread than with a second one started for it. */
constexpr std::size_t PixelsPerThread = 1000000;

std::size_t indexOf(int column, int row, int side)
{
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(side) +
           static_cast<std::size_t>(column);
}

/*! \brief Gives every node without a value that has neighbours with one their mean. */
void fillGaps(std::vector<double> &values, int side)
{
    const std::vector<double> before = values;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            if (!std::isnan(before[indexOf(column, row, side)]))
                continue;
            double sum = 0.0;
            int count = 0;
            for (int dr = -1; dr <= 1; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) {
                    const int c = column + dc;
                    const int r = row + dr;
                    if (c < 0 || r < 0 || c >= side || r >= side)
                        continue;
                    const double v = before[indexOf(c, r, side)];
                    if (!std::isnan(v)) {
                        sum += v;
                        ++count;
                    }
                }
            }
            if (count > 0)
                values[indexOf(column, row, side)] = sum / count;
        }
    }
}

/*! \brief A place between nodes: the node before it and the share of the way to the next. */
struct NodeStep {
    int node = 0;
    double share = 0.0;
};

/*! \brief The step of \a t (in node spacings from the first node) on a side of \a side nodes;
 *         beyond the side the nearest edge node holds. */
NodeStep nodeStep(double t, int side)
{
    const double clamped = std::clamp(t, 0.0, side - 1.0);
    const int node = std::min(toInt32(std::floor(clamped)), side - 2);
    return {node, clamped - node};
}

/*! \brief The field between the four nodes from (\a c, \a r), bilinear; nodes without a
 *         value are left out. */
inline double blend(const std::vector<double> &values, int side, NodeStep c, NodeStep r)
{
    const std::size_t k = indexOf(c.node, r.node, side);
    const auto next = static_cast<std::size_t>(side);
    const double corners[4] = {values[k], values[k + 1], values[k + next], values[k + next + 1]};
    const double fx = c.share;
    const double fy = r.share;
    if (!std::isnan(corners[0] + corners[1] + corners[2] + corners[3])) { // the usual case
        const double upper = corners[0] + fx * (corners[1] - corners[0]);
        const double lower = corners[2] + fx * (corners[3] - corners[2]);
        return upper + fy * (lower - upper);
    }
    const double weights[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    double sum = 0.0;
    double weight = 0.0;
    for (int i = 0; i < 4; ++i) {
        if (!std::isnan(corners[i])) {
            sum += weights[i] * corners[i];
            weight += weights[i];
        }
    }
    if (weight > 0.0)
        return sum / weight;
    for (const double v : corners) // all the weight on nodes without a value
        if (!std::isnan(v))
            return v;
    return NoValue;
}

/*!
 * \brief The colors of a value range in a table of many steps, so that a pixel takes its
 *        color by one lookup: finer than any map's table, so no color level is lost.
 */
class ColorTable {
public:
    ColorTable(double lo, double hi, const std::function<Color(double)> &colorOf)
        : m_lo(lo)
        , m_scale(hi > lo ? (Steps - 1) / (hi - lo) : 0.0)
    {
        m_pixels.resize(Steps);
        for (int k = 0; k < Steps; ++k) {
            const double value = m_scale > 0.0 ? lo + k / m_scale : lo;
            m_pixels[static_cast<std::size_t>(k)] = canvasPixel(colorOf(value));
        }
    }

    /*! \brief The table step of \a value, fractional and unbounded; NaN for NaN. */
    double step(double value) const { return (value - m_lo) * m_scale + 0.5; }

    /*! \brief The color at table step \a step (from step()), which is not NaN. */
    std::uint32_t at(double step) const
    {
        // The nearest step, kept within the table, so the conversion is in range.
        const double k = std::clamp(step, 0.0, Steps - 1.0);
        return m_pixels[static_cast<std::size_t>(k)];
    }

    /*! \brief Table step \a step (from step(), not NaN) kept within the table, in fixed point
     *         of FixedBits fractional bits: its color is fixedAt() of it. */
    static std::int32_t fixedStep(double step)
    {
        return toInt32(std::clamp(step, 0.0, Steps - 1.0) * FixedOne);
    }

    /*! \brief The color at the fixed-point step \a fixed, which lies within the table. */
    std::uint32_t fixedAt(std::int32_t fixed) const
    {
        return m_pixels[static_cast<std::size_t>(fixed >> FixedBits)];
    }

private:
    // 16 KB: the table stays in the first-level cache while the pixels are colored.
    static constexpr int Steps = 4096;
    // 12 bits of steps and 16 of fraction fit a 32-bit integer.
    static constexpr int FixedBits = 16;
    static constexpr double FixedOne = 65536.0;
    double m_lo;
    double m_scale;
    std::vector<std::uint32_t> m_pixels;
};

/*! \brief The premultiplied pixel \a src drawn over \a dst. */
std::uint32_t over(std::uint32_t src, std::uint32_t dst)
{
    const std::uint32_t keep = 255u - (src >> 24);
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t part =
            ((src >> shift) & 0xFFu) + (((dst >> shift) & 0xFFu) * keep + 127u) / 255u;
        result |= std::min(part, 255u) << shift;
    }
    return result;
}

} // namespace

double MapField::at(double x, double y) const
{
    const int n = side();
    if (n < 2 || !(raster.res > 0.0))
        return NoValue;
    return blend(values, n, nodeStep(x / raster.res + raster.n, n),
                 nodeStep(raster.n - y / raster.res, n));
}

MapField interpolateField(const wafer &data, const MapRaster &raster)
{
    MapField field{raster, {}};
    const int side = field.side();
    field.values.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), NoValue);
    // The nodes within one and a half cells beyond the test circle are needed for the pixels
    // at its edge.
    const double reach = data.test_diam / 2.0 + 1.5 * raster.res;
    const auto interpolateRow = [&](std::size_t r) {
        const int row = static_cast<int>(r); // below side, an int
        const double y = (raster.n - row) * raster.res;
        for (int column = 0; column < side; ++column) {
            const double x = (column - raster.n) * raster.res;
            if (x * x + y * y > reach * reach)
                continue;
            try {
                field.values[indexOf(column, row, side)] =
                    data.Interpolation(toSingle(x), toSingle(y));
            } catch (const QuorvelError &) {
                // left without a value; filled from the neighbours below
            }
        }
    };
    // Starting threads costs more than a coarse raster (a contour plot's) takes on one.
    const auto rows = static_cast<std::size_t>(side);
    if (rows * rows < ParallelNodes) {
        for (std::size_t r = 0; r < rows; ++r)
            interpolateRow(r);
    } else {
        parallelFor(rows, interpolateRow);
    }
    fillGaps(field.values, side);
    fillGaps(field.values, side);
    return field;
}

CanvasImage fieldImage(const MapField &field, const FieldWindow &window, const FieldShape &shape,
                       const std::function<Color(double)> &colorOf)
{
    CanvasImage image = CanvasImage::filled(window.columns, window.rows);
    if (image.width > 0)
        writeFieldPixels(field, window, shape, colorOf,
                         {image.pixels.data(), image.width, image.width, image.height});
    return image;
}

void writeFieldPixels(const MapField &field, const FieldWindow &window, const FieldShape &shape,
                      const std::function<Color(double)> &colorOf, const CanvasPixelRows &target)
{
    const int side = field.side();
    const int width = target.width;
    const int height = target.height;
    if (width <= 0 || height <= 0 || target.first == nullptr || !(window.pixel > 0.0) ||
        !(shape.radius > 0.0) || side < 2 || !(field.raster.res > 0.0))
        return;
    double lo = 0.0;
    double hi = 0.0;
    bool any = false;
    for (const double v : field.values) {
        if (std::isnan(v))
            continue;
        lo = any ? std::min(lo, v) : v;
        hi = any ? std::max(hi, v) : v;
        any = true;
    }
    if (!any)
        return;
    const ColorTable colors(lo, hi, colorOf);

    const double s = window.pixel;
    const double res = field.raster.res;
    const double n = field.raster.n;
    // Pixels whose centre lies this far inside the circle are covered whole, this far outside
    // not at all; between, the coverage falls linearly with the distance.
    const double inner = std::max(0.0, shape.radius - s / 2.0);
    const double outer = shape.radius + s / 2.0;
    std::vector<NodeStep> columns(static_cast<std::size_t>(width));
    // Columns beyond the raster's first or last node, where the edge node holds.
    std::vector<bool> beyond(static_cast<std::size_t>(width));
    for (int column = 0; column < width; ++column) {
        const double t = (window.left + (column + 0.5) * s) / res + n;
        columns[static_cast<std::size_t>(column)] = nodeStep(t, side);
        beyond[static_cast<std::size_t>(column)] = !(t >= 0.0 && t <= side - 1.0);
    }
    // For each column the last one of the run of columns between the same two node columns,
    // along which the share of the way grows linearly.
    std::vector<int> runEnd(static_cast<std::size_t>(width));
    for (int column = width - 1; column >= 0; --column) {
        const auto k = static_cast<std::size_t>(column);
        const bool joins = column + 1 < width && !beyond[k] && !beyond[k + 1] &&
                           columns[k + 1].node == columns[k].node;
        runEnd[k] = joins ? runEnd[k + 1] : column;
    }
    const auto sideCount = static_cast<std::size_t>(side);

    // One row: the covered pixels whose centres lie inside the inner circle take their color
    // from the field along the row in table steps (one multiply-add and a lookup each); only
    // the pixels at the row's ends work out their coverage.
    const auto drawRow = [&](int row, std::vector<double> &down, std::vector<double> &slope) {
        const double y = window.top - (row + 0.5) * s;
        const double flatCover =
            shape.flatY ? std::clamp(0.5 + (y - *shape.flatY) / s, 0.0, 1.0) : 1.0;
        if (flatCover <= 0.0 || std::fabs(y) >= outer)
            return;
        const NodeStep rowStep = nodeStep(n - y / res, side);
        // Only the columns whose pixels reach into the circle.
        const double reach = std::sqrt(outer * outer - y * y);
        const int first = std::max(0, toInt32(std::floor((-reach - window.left) / s - 0.5)));
        const int last = std::min(width - 1, toInt32(std::ceil((reach - window.left) / s - 0.5)));
        if (first > last)
            return;
        std::uint32_t *out = target.first + static_cast<std::ptrdiff_t>(row) * target.stride;
        // The field along this row at the node columns these pixels use, blended between the
        // two node rows, as a (fractional) table step, and its rise to the next node column.
        const std::size_t nodeFirst =
            static_cast<std::size_t>(columns[static_cast<std::size_t>(first)].node);
        const std::size_t nodeLast =
            static_cast<std::size_t>(columns[static_cast<std::size_t>(last)].node) + 1;
        const std::size_t upper = indexOf(0, rowStep.node, side);
        bool holes = false;
        for (std::size_t k = nodeFirst; k <= nodeLast; ++k) {
            const double a = field.values[upper + k];
            down[k] = colors.step(a + rowStep.share * (field.values[upper + sideCount + k] - a));
            holes = holes || std::isnan(down[k]);
        }
        for (std::size_t k = nodeFirst; k < nodeLast; ++k)
            slope[k] = down[k + 1] - down[k];

        const auto edgePixel = [&](int column) {
            const double x = window.left + (column + 0.5) * s;
            const double d2 = x * x + y * y;
            if (d2 >= outer * outer)
                return;
            const NodeStep c = columns[static_cast<std::size_t>(column)];
            const auto node = static_cast<std::size_t>(c.node);
            double step = down[node] + c.share * slope[node];
            if (std::isnan(step))
                step = colors.step(blend(field.values, side, c, rowStep));
            if (std::isnan(step))
                return;
            const double cover =
                flatCover * (d2 <= inner * inner
                                 ? 1.0
                                 : std::clamp(0.5 + (shape.radius - std::sqrt(d2)) / s, 0.0, 1.0));
            const std::uint32_t pixel = colors.at(step);
            if (cover < 1.0) {
                const auto alpha = static_cast<std::uint8_t>(toInt32(cover * 255.0));
                out[column] = over(canvasPixel(rgb(static_cast<int>((pixel >> 16) & 0xFFu),
                                                   static_cast<int>((pixel >> 8) & 0xFFu),
                                                   static_cast<int>(pixel & 0xFFu)),
                                               alpha),
                                   out[column]);
            } else {
                out[column] = pixel;
            }
        };

        // The whole pixels: centres inside the inner circle, on a row the flat leaves whole.
        int wholeFirst = last + 1;
        int wholeLast = last;
        if (!holes && flatCover >= 1.0 && std::fabs(y) < inner) {
            const double within = std::sqrt(inner * inner - y * y);
            wholeFirst = std::max(first, toInt32(std::ceil((-within - window.left) / s - 0.5)));
            wholeLast = std::min(last, toInt32(std::floor((within - window.left) / s - 0.5)));
            if (wholeFirst > wholeLast) {
                wholeFirst = last + 1;
                wholeLast = last;
            }
        }
        for (int column = first; column < wholeFirst; ++column)
            edgePixel(column);
        // Between two node columns the step grows linearly from pixel to pixel: counted in
        // fixed point from the run's first pixel to its last, both kept within the table, so
        // every pixel between lies within it too.
        for (int column = wholeFirst; column <= wholeLast;) {
            const NodeStep c = columns[static_cast<std::size_t>(column)];
            const auto node = static_cast<std::size_t>(c.node);
            const int end = std::min(wholeLast, runEnd[static_cast<std::size_t>(column)]);
            const double endShare = columns[static_cast<std::size_t>(end)].share;
            std::int32_t fixed = ColorTable::fixedStep(down[node] + c.share * slope[node]);
            const std::int32_t fixedEnd =
                ColorTable::fixedStep(down[node] + endShare * slope[node]);
            const std::int32_t rise = end > column ? (fixedEnd - fixed) / (end - column) : 0;
            for (; column <= end; ++column, fixed += rise)
                out[column] = colors.fixedAt(fixed);
        }
        for (int column = wholeLast + 1; column <= last; ++column)
            edgePixel(column);
    };

    // Bands of interleaved rows (so each holds as much of the circle as the next), as many as
    // the pixels are worth threads.
    const auto rows = static_cast<std::size_t>(height);
    const std::size_t pixels = static_cast<std::size_t>(width) * rows;
    const std::size_t bands = std::clamp<std::size_t>(pixels / PixelsPerThread, 1, rows);
    const auto drawBand = [&](std::size_t band) {
        std::vector<double> down(sideCount);
        std::vector<double> slope(sideCount);
        for (std::size_t r = band; r < rows; r += bands)
            drawRow(static_cast<int>(r), down, slope); // below the image's height, an int
    };
    if (bands == 1)
        drawBand(0);
    else
        parallelFor(bands, drawBand);
}

} // namespace quorvel
