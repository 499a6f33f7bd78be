#include "surface/polygon_raster.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace quorvel {

namespace {

// The raster engine works in fixed point: positions in 16.16 along a scan line, and the
// outline's ends in 26.6. Corners on whole pixels make both exact; what remains are the
// truncated slopes, reproduced here step for step.
constexpr int fixedShift = 16;
constexpr std::int64_t fixedHalf = std::int64_t{1} << (fixedShift - 1);
constexpr std::int64_t subpixels = 64; // 26.6 units per pixel
constexpr std::int64_t halfSubpixel = subpixels / 2;

struct Pixel {
    std::int64_t x = 0;
    std::int64_t y = 0;

    friend bool operator==(const Pixel &, const Pixel &) = default;
};

/*! \brief The pixel rows of a 32-bit image; writes outside the image are dropped. */
class Pixels {
public:
    explicit Pixels(QImage &image)
        : m_bits(image.bits())
        , m_bytesPerLine(image.bytesPerLine())
        , m_width(image.width())
        , m_height(image.height())
    {
    }

    void span(std::int64_t y, std::int64_t from, std::int64_t to, QRgb color)
    {
        from = std::max<std::int64_t>(from, 0);
        to = std::min<std::int64_t>(to, m_width);
        if (y < 0 || y >= m_height || from >= to)
            return;
        // A plain loop: the spans are short, too short for memset-like filling to pay.
        QRgb *line = row(y);
        for (std::int64_t x = from; x < to; ++x)
            line[x] = color;
    }

    /*! \brief Fills columns from .. to - 1 of rows top .. bottom - 1, as far as they lie on the
     *         image. */
    void rectangle(std::int64_t from, std::int64_t to, std::int64_t top, std::int64_t bottom,
                   QRgb color)
    {
        bottom = std::min(bottom, m_height);
        for (std::int64_t y = std::max<std::int64_t>(top, 0); y < bottom; ++y)
            span(y, from, to, color);
    }

    void set(Pixel p, QRgb color)
    {
        if (static_cast<std::uint64_t>(p.x) < static_cast<std::uint64_t>(m_width) &&
            static_cast<std::uint64_t>(p.y) < static_cast<std::uint64_t>(m_height))
            row(p.y)[p.x] = color;
    }

private:
    QRgb *row(std::int64_t y)
    {
        // The rows of a 32-bit image are 4-byte aligned arrays of QRgb.
        return reinterpret_cast<QRgb *>(m_bits + y * m_bytesPerLine);
    }

    uchar *m_bits;
    qsizetype m_bytesPerLine;
    std::int64_t m_width;
    std::int64_t m_height;
};

// ---- Fill ------------------------------------------------------------------------------------

// An edge crossing the rows top .. bottom. Rows are sampled at their pixel centres: x is the
// crossing in the centre of row top plus half a pixel, so that the pixel holding a crossing
// is x >> 16; step is the truncated slope added per row.
struct Edge {
    std::int64_t x = 0;
    std::int64_t step = 0;
    std::int64_t top = 0;
    std::int64_t bottom = 0;
};

// Sorts a handful of values, mostly in order already.
void insertionSort(std::int64_t *values, std::size_t count)
{
    for (std::size_t i = 1; i < count; ++i) {
        const std::int64_t v = values[i];
        std::size_t j = i;
        for (; j > 0 && values[j - 1] > v; --j)
            values[j] = values[j - 1];
        values[j] = v;
    }
}

void fillPolygon(Pixels &pixels, std::span<const DevicePoint> points, QRgb color)
{
    std::array<Edge, rasterPolygonMaxPoints> edges;
    std::size_t edgeCount = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        DevicePoint a = points[i];
        DevicePoint b = points[(i + 1) % points.size()];
        if (a.y == b.y)
            continue; // crosses no row centre
        if (a.y > b.y)
            std::swap(a, b);
        const std::int64_t step = (std::int64_t{b.x - a.x} << fixedShift) / (b.y - a.y);
        // Half a row down from the corner (the shift floors, as the engine's product does).
        const std::int64_t x = (std::int64_t{a.x} << fixedShift) + fixedHalf + (step >> 1);
        edges[edgeCount++] = {x, step, a.y, std::int64_t{b.y} - 1};
    }

    // The rows where edges begin and end cut the polygon into bands crossed by the same edges.
    std::array<std::int64_t, 2 * rasterPolygonMaxPoints> cuts;
    std::size_t cutCount = 0;
    for (std::size_t i = 0; i < edgeCount; ++i) {
        cuts[cutCount++] = edges[i].top;
        cuts[cutCount++] = edges[i].bottom + 1;
    }
    insertionSort(cuts.data(), cutCount);

    std::array<const Edge *, rasterPolygonMaxPoints> crossing;
    std::array<std::int64_t, rasterPolygonMaxPoints> xs;
    for (std::size_t band = 0; band + 1 < cutCount; ++band) {
        const std::int64_t first = cuts[band];
        const std::int64_t end = cuts[band + 1];
        std::size_t count = 0;
        for (std::size_t i = 0; i < edgeCount; ++i) {
            if (first >= edges[i].top && first <= edges[i].bottom)
                crossing[count++] = &edges[i];
        }
        if (first == end || count == 0)
            continue;
        if (count == 2) {
            // The common case, every band of a convex polygon: one span between two edges.
            const Edge &p = *crossing[0];
            const Edge &q = *crossing[1];
            std::int64_t xp = p.x + p.step * (first - p.top);
            std::int64_t xq = q.x + q.step * (first - q.top);
            for (std::int64_t y = first; y < end; ++y, xp += p.step, xq += q.step)
                pixels.span(y, std::min(xp, xq) >> fixedShift, std::max(xp, xq) >> fixedShift,
                            color);
            continue;
        }
        for (std::int64_t y = first; y < end; ++y) {
            for (std::size_t i = 0; i < count; ++i)
                xs[i] = crossing[i]->x + crossing[i]->step * (y - crossing[i]->top);
            insertionSort(xs.data(), count);
            // Odd-even: inside from the first crossing to the second, the third to the fourth...
            for (std::size_t i = 0; i + 1 < count; i += 2)
                pixels.span(y, xs[i] >> fixedShift, xs[i + 1] >> fixedShift, color);
        }
    }
}

// ---- Outline ---------------------------------------------------------------------------------

// Directions a segment runs in, along its major axis; the masks pick one axis.
enum Direction : unsigned {
    NoDirection = 0,
    Down = 1,
    Up = 2,
    Right = 4,
    Left = 8,
    VerticalMask = Down | Up,
    HorizontalMask = Right | Left,
};

/*!
 * \brief Traces a closed outline one pixel wide: each segment steps along its major axis from
 *        its start to just before its end, with the minor coordinate in 16.16. Where segments
 *        meet, a pixel both would draw is drawn once, a diagonal gap gets the missing pixel,
 *        and a segment doubling back on the axis of the previous one reaches half a pixel
 *        further at the shared corner.
 */
class OutlineTracer {
public:
    OutlineTracer(Pixels &pixels, QRgb color)
        : m_pixels(pixels)
        , m_color(color)
    {
    }

    void trace(std::span<const DevicePoint> points)
    {
        const std::size_t n = points.size();
        // The joins of the first segment look back at the closing one; when the last point
        // repeats the first, the closing segment is empty and the one before it counts.
        const DevicePoint closingStart = points[n - 1] == points[0] ? points[n - 2] : points[n - 1];
        startAfter(closingStart, points[0]);
        for (std::size_t i = 0; i + 1 < n; ++i)
            segment(points[i], points[i + 1]);
        segment(points[n - 1], points[0]);
    }

private:
    /*! \brief A segment laid out along its major axis u (pixels from..end, end excluded), with
     *         the minor coordinate v of pixel from and its step per pixel, both 16.16. */
    struct Run {
        bool vertical = false;
        bool reversed = false; // runs towards smaller u
        Direction direction = NoDirection;
        std::int64_t from = 0;
        std::int64_t end = 0;
        std::int64_t v = 0;
        std::int64_t step = 0;

        Pixel at(std::int64_t u, std::int64_t fixedV) const
        {
            const std::int64_t minor = fixedV >> fixedShift;
            return vertical ? Pixel{minor, u} : Pixel{u, minor};
        }
        bool axisAligned() const { return std::abs(step) < (std::int64_t{1} << 14); }
        Pixel firstPixel() const { return at(from, v); }
        Pixel lastPixel() const { return at(end - 1, v + (end - from - 1) * step); }
    };

    /*! \brief The run from \a a to \a b, or nothing when it covers no pixel. \a joined
     *         applies the half-pixel extension where it doubles back on the previous run. */
    std::optional<Run> layOut(DevicePoint a, DevicePoint b, bool joined) const
    {
        const std::int64_t dx = std::abs(std::int64_t{b.x} - a.x);
        const std::int64_t dy = std::abs(std::int64_t{b.y} - a.y);
        Run run;
        run.vertical = dx < dy;
        if (!run.vertical && dx == 0)
            return std::nullopt;
        std::int64_t u1 = run.vertical ? a.y : a.x;
        std::int64_t v1 = run.vertical ? a.x : a.y;
        std::int64_t u2 = run.vertical ? b.y : b.x;
        std::int64_t v2 = run.vertical ? b.x : b.y;
        run.reversed = u1 > u2;
        if (run.reversed) {
            std::swap(u1, u2);
            std::swap(v1, v2);
        }
        if (run.vertical)
            run.direction = run.reversed ? Up : Down;
        else
            run.direction = run.reversed ? Left : Right;
        run.step = ((v2 - v1) << fixedShift) / (u2 - u1);

        // Ends along the major axis in 26.6.
        std::int64_t start = u1 * subpixels;
        std::int64_t stop = u2 * subpixels;
        std::int64_t v = v1 << fixedShift;
        const unsigned axis = run.vertical ? VerticalMask : HorizontalMask;
        if (joined && (m_lastDirection ^ axis) == run.direction) {
            if (run.reversed) {
                stop += halfSubpixel;
            } else {
                start -= halfSubpixel;
                v -= run.step >> 1;
            }
        }
        run.from = (start + halfSubpixel) >> 6;
        run.end = (stop + halfSubpixel) >> 6;
        if (run.from == run.end)
            return std::nullopt;
        // The minor coordinate at the first pixel: half a pixel on for rising slopes.
        const std::int64_t rounding = run.step > 0 ? halfSubpixel : 0;
        run.v = v + ((((run.from * subpixels) + rounding - start) * run.step) >> 6);
        return run;
    }

    void startAfter(DevicePoint a, DevicePoint b)
    {
        m_last = {-1, -1};
        if (const std::optional<Run> run = layOut(a, b, false)) {
            m_last = run->reversed ? run->firstPixel() : run->lastPixel();
            m_lastDirection = run->direction;
            m_lastAxisAligned = run->axisAligned();
        }
    }

    void segment(DevicePoint a, DevicePoint b)
    {
        std::optional<Run> run = layOut(a, b, true);
        if (!run)
            return;
        Pixel first = run->firstPixel();
        Pixel last = run->lastPixel();
        if (run->reversed)
            std::swap(first, last);
        const bool axisAligned = run->axisAligned();
        if (m_last.x >= 0) {
            const bool turns = m_lastDirection != run->direction;
            const bool apart = std::abs(m_last.x - first.x) > 1 || std::abs(m_last.y - first.y) > 1;
            const bool diagonal =
                axisAligned && m_lastAxisAligned && m_last.x != first.x && m_last.y != first.y;
            if (first == m_last) {
                // Drawn already by the previous segment.
                if (run->reversed) {
                    --run->end;
                } else {
                    ++run->from;
                    run->v += run->step;
                }
            } else if (turns && (diagonal || apart)) {
                // A gap at the corner: one pixel more towards it.
                if (run->reversed) {
                    ++run->end;
                } else {
                    --run->from;
                    run->v -= run->step;
                }
            }
        }
        m_lastDirection = run->direction;
        m_lastAxisAligned = axisAligned;

        // At least one pixel, even where the joins above left the run empty.
        std::int64_t u = run->from;
        std::int64_t v = run->v;
        if (run->vertical) {
            do {
                m_pixels.set({v >> fixedShift, u}, m_color);
                v += run->step;
            } while (++u < run->end);
        } else {
            do {
                m_pixels.set({u, v >> fixedShift}, m_color);
                v += run->step;
            } while (++u < run->end);
        }
        m_last = last;
    }

    Pixels &m_pixels;
    QRgb m_color;
    Pixel m_last{INT_MIN, INT_MIN}; // last pixel of the previous segment; x < 0: none
    Direction m_lastDirection = NoDirection;
    bool m_lastAxisAligned = false;
};

bool supportedFormat(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

// A shared image would be copied by bits(), and an active painter keep drawing on the old
// pixels.
bool writableInPlace(const QImage &image)
{
    return supportedFormat(image.format()) && image.isDetached();
}

} // namespace

bool rasterizePolygon(QImage &image, std::span<const DevicePoint> points, std::optional<QRgb> fill,
                      std::optional<QRgb> outline)
{
    if (points.size() < 3 || points.size() > rasterPolygonMaxPoints)
        return false;
    const int width = image.width();
    const int height = image.height();
    if (width > rasterPolygonMaxSide || height > rasterPolygonMaxSide || !writableInPlace(image))
        return false;
    const bool inside = std::all_of(points.begin(), points.end(), [&](const DevicePoint &p) {
        return p.x >= 0 && p.x < width && p.y >= 0 && p.y < height;
    });
    if (!inside)
        return false;

    Pixels pixels(image);
    if (fill)
        fillPolygon(pixels, points, *fill);
    if (outline)
        OutlineTracer(pixels, *outline).trace(points);
    return true;
}

bool fillRectangle(QImage &image, const QRect &rect, QRgb color)
{
    // The rectangle covers columns left to right and rows top to bottom, both included; an
    // empty one ends one before it begins.
    const std::int64_t left = rect.left();
    const std::int64_t end = std::int64_t{rect.right()} + 1;
    const std::int64_t top = rect.top();
    const std::int64_t bottom = std::int64_t{rect.bottom()} + 1;
    if (end < left || bottom < top || !writableInPlace(image))
        return false;
    Pixels(image).rectangle(left, end, top, bottom, color);
    return true;
}

} // namespace quorvel
