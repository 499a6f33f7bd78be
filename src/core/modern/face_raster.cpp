#include "modern/face_raster.h"
#include <QuorvelPlots/numeric.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace quorvel {

namespace {

/*! \brief \a v cut to lo .. hi as a whole number, NaN as lo. */
int clampedFloor(double v, int lo, int hi)
{
    if (!(v > lo))
        return lo;
    if (!(v < hi))
        return hi;
    return toInt32(std::floor(v));
}

int clampedCeil(double v, int lo, int hi)
{
    if (!(v > lo))
        return lo;
    if (!(v < hi))
        return hi;
    return toInt32(std::ceil(v));
}

/*! \brief The least whole number not below \a v, a value in 0 .. 2^31 - 1 (the caller
 *         clamps it there, so the truncation, which rounds down, cannot overflow). */
int wholeAbove(double v)
{
    const int below = static_cast<int>(v);
    return below + (v > below ? 1 : 0);
}

bool finite(std::span<const CanvasPoint> points)
{
    return std::all_of(points.begin(), points.end(), [](const CanvasPoint &p) {
        return std::isfinite(p.x) && std::isfinite(p.y);
    });
}

/*! \brief \a pixel over \a under by \a weight of 0 .. 256, premultiplied, channel by
 *         channel. */
std::uint32_t blend(std::uint32_t pixel, std::uint32_t under, std::uint32_t weight)
{
    const std::uint32_t rest = 256 - weight;
    const std::uint32_t rb = ((pixel & 0x00FF00FFu) * weight + (under & 0x00FF00FFu) * rest) >> 8;
    const std::uint32_t ag =
        ((pixel >> 8) & 0x00FF00FFu) * weight + ((under >> 8) & 0x00FF00FFu) * rest;
    return (rb & 0x00FF00FFu) | (ag & 0xFF00FF00u);
}

} // namespace

FaceRaster::FaceRaster(int left, int top, int width, int height)
    : FaceRaster(left, top, CanvasImage::filled(width, height))
{
}

FaceRaster::FaceRaster(int left, int top, CanvasImage image)
    : m_left(left)
    , m_top(top)
    , m_image(std::move(image))
    , m_pixels{m_image.pixels.data(), m_image.width, m_image.width, m_image.height}
{
}

FaceRaster::FaceRaster(int left, int top, const CanvasPixelRows &rows)
    : m_left(left)
    , m_top(top)
    , m_pixels(rows.first != nullptr && rows.width > 0 && rows.height > 0 ? rows
                                                                          : CanvasPixelRows{})
{
}

bool FaceRaster::span(std::span<const CanvasPoint> points, double y, double &from, double &to)
{
    bool found = false;
    const std::size_t n = points.size();
    for (std::size_t k = 0; k < n; ++k) {
        const CanvasPoint &p = points[k];
        const CanvasPoint &q = points[(k + 1) % n];
        // Each edge holds its upper end and not its lower one, so a corner counts once.
        if ((p.y <= y && y < q.y) || (q.y <= y && y < p.y)) {
            const double x = p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y);
            if (!found) {
                from = to = x;
                found = true;
            } else {
                from = std::min(from, x);
                to = std::max(to, x);
            }
        }
    }
    return found;
}

void FaceRaster::fillAliased(std::span<const CanvasPoint> points, std::uint32_t pixel)
{
    if (points.size() < 3 || m_pixels.width == 0 || !finite(points))
        return;
    // The edges that are not level, each as the x where it starts and its step per row.
    struct Edge {
        double top, bottom, x, slope;
    };
    std::array<Edge, 8> edges{};
    std::size_t count = 0;
    double y0 = std::numeric_limits<double>::infinity();
    double y1 = -y0;
    const std::size_t n = points.size();
    if (n > edges.size()) {
        // Longer polygons take the general way, row by row through span().
        const auto [low, high] = std::minmax_element(
            points.begin(), points.end(),
            [](const CanvasPoint &p, const CanvasPoint &q) { return p.y < q.y; });
        y0 = low->y;
        y1 = high->y;
    }
    for (std::size_t k = 0; k < n && n <= edges.size(); ++k) {
        const CanvasPoint &p = points[k];
        const CanvasPoint &q = points[(k + 1) % n];
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
        if (p.y == q.y)
            continue;
        const CanvasPoint &upper = p.y < q.y ? p : q;
        const CanvasPoint &lower = p.y < q.y ? q : p;
        const double slope = (lower.x - upper.x) / (lower.y - upper.y);
        edges[count++] = {upper.y, lower.y, upper.x, slope};
    }
    // The rows whose centres lie within the polygon's height.
    const int first = clampedCeil(y0 - m_top - 0.5, 0, m_pixels.height);
    const int last = clampedCeil(y1 - m_top - 0.5, 0, m_pixels.height);
    const double width = m_pixels.width;
    for (int row = first; row < last; ++row) {
        const double y = m_top + row + 0.5;
        double from = std::numeric_limits<double>::infinity();
        double to = -from;
        if (n <= edges.size()) {
            // Each edge holds its upper end and not its lower one, so a corner counts once.
            for (std::size_t k = 0; k < count; ++k) {
                const Edge &e = edges[k];
                if (e.top <= y && y < e.bottom) {
                    const double x = e.x + (y - e.top) * e.slope;
                    from = std::min(from, x);
                    to = std::max(to, x);
                }
            }
            if (!(to >= from))
                continue;
        } else if (!span(points, y, from, to)) {
            continue;
        }
        // The pixels whose centres lie in [from, to), cut to the box.
        const int x0 = wholeAbove(std::clamp(from - m_left - 0.5, 0.0, width));
        const int x1 = wholeAbove(std::clamp(to - m_left - 0.5, 0.0, width));
        if (x1 > x0) {
            std::uint32_t *line = &at(0, row);
            std::fill(line + x0, line + x1, pixel);
        }
    }
}

void FaceRaster::fillSmooth(std::span<const CanvasPoint> points, std::uint32_t pixel)
{
    if (points.size() < 3 || m_pixels.width == 0 || !finite(points))
        return;
    const int width = m_pixels.width;
    const int height = m_pixels.height;
    double x0 = std::numeric_limits<double>::infinity();
    double x1 = -x0;
    double y0 = x0;
    double y1 = -x0;
    for (const CanvasPoint &p : points) {
        x0 = std::min(x0, p.x - m_left);
        x1 = std::max(x1, p.x - m_left);
        y0 = std::min(y0, p.y - m_top);
        y1 = std::max(y1, p.y - m_top);
    }
    // The cover of the polygon's box, a column more on the right for the last edge.
    Window window;
    window.left = clampedFloor(x0, 0, width);
    window.top = clampedFloor(y0, 0, height);
    const int right = clampedCeil(x1, 0, width);
    const int bottom = clampedCeil(y1, 0, height);
    if (bottom <= window.top || right < window.left)
        return;
    window.width = right - window.left + 2;
    window.height = bottom - window.top;
    const std::size_t cells =
        static_cast<std::size_t>(window.width) * static_cast<std::size_t>(window.height);
    // Kept zero between fills: each fill clears what it wrote.
    if (m_cover.size() < cells)
        m_cover.resize(cells, 0.0f);
    const auto rows = static_cast<std::size_t>(window.height);
    m_rowFrom.assign(rows, window.width);
    m_rowTo.assign(rows, -1);
    // Outside the box across, an edge runs along its border: what lies beyond adds nothing
    // inside.
    const std::size_t n = points.size();
    for (std::size_t k = 0; k < n; ++k) {
        const CanvasPoint &p = points[k];
        const CanvasPoint &q = points[(k + 1) % n];
        addEdge(
            window,
            {std::clamp(p.x - m_left, 0.0, double(width)) - window.left, p.y - m_top - window.top},
            {std::clamp(q.x - m_left, 0.0, double(width)) - window.left, q.y - m_top - window.top});
    }
    // Within 0 .. 256 after the clamp, so the conversion (which truncates) cannot overflow.
    const auto weightOf = [](float run) {
        return static_cast<std::uint32_t>(std::min(std::fabs(run), 1.0f) * 256.0f);
    };
    const bool opaque = pixel >> 24 == 0xFFu;
    const int columns = std::min(window.width, width - window.left);
    for (int row = 0; row < window.height; ++row) {
        const auto ur = static_cast<std::size_t>(row);
        float *cover = &m_cover[ur * static_cast<std::size_t>(window.width)];
        // The columns the edges wrote; before them nothing is covered, after them the
        // cover is back to nothing.
        const int from = m_rowFrom[ur];
        const int to = m_rowTo[ur];
        std::uint32_t *line = &at(window.left, window.top + row);
        float run = 0.0f;
        std::uint32_t weight = 0;
        const int end = std::min(to + 1, columns);
        int x = from;
        while (x < end) {
            const auto ux = static_cast<std::size_t>(x);
            if (cover[ux] != 0.0f) {
                run += cover[ux];
                cover[ux] = 0.0f;
                weight = weightOf(run);
                if (weight >= 256 && opaque)
                    line[x] = pixel;
                else if (weight > 0)
                    line[x] = blend(pixel, line[x], weight);
                ++x;
                continue;
            }
            // Between the edges the cover stays as it is: the pixels up to the next change
            // are painted alike.
            int next = x + 1;
            while (next < end && cover[static_cast<std::size_t>(next)] == 0.0f)
                ++next;
            if (weight >= 256 && opaque)
                std::fill(line + x, line + next, pixel);
            else if (weight > 0)
                for (int k = x; k < next; ++k)
                    line[k] = blend(pixel, line[k], weight);
            x = next;
        }
        // Past the box's right edge.
        for (int k = std::max(end, from); k <= to; ++k)
            cover[static_cast<std::size_t>(k)] = 0.0f;
    }
}

void FaceRaster::strokeSegment(CanvasPoint from, CanvasPoint to, double width, std::uint32_t pixel)
{
    if (width > 0.0)
        band(from, to, width > 1.0 ? width : 0.0, width > 1.0 ? width / 2.0 : 0.5, pixel);
}

void FaceRaster::smoothEdges(std::span<const CanvasPoint> points, std::uint32_t pixel)
{
    const std::size_t n = points.size();
    if (n < 3)
        return;
    // A polygon without area (a relief's side seen edge on) has no edges to show.
    double area = 0.0;
    for (std::size_t k = 0; k < n; ++k)
        area += points[k].x * points[(k + 1) % n].y - points[(k + 1) % n].x * points[k].y;
    if (!(std::fabs(area) > 1e-12))
        return;
    for (std::size_t k = 0; k < n; ++k)
        band(points[k], points[(k + 1) % n], 1.0, 0.0, pixel);
}

void FaceRaster::band(CanvasPoint from, CanvasPoint to, double width, double reachOn,
                      std::uint32_t pixel)
{
    if (m_pixels.width == 0)
        return;
    // Walked along the axis the line runs more along (the major one), a pixel at a time; at
    // each step the line covers a stretch of the other axis, split over the pixels there.
    const bool steep = std::fabs(to.y - from.y) > std::fabs(to.x - from.x);
    double u0 = (steep ? from.y : from.x) - (steep ? m_top : m_left);
    double v0 = (steep ? from.x : from.y) - (steep ? m_left : m_top);
    double u1 = (steep ? to.y : to.x) - (steep ? m_top : m_left);
    double v1 = (steep ? to.x : to.y) - (steep ? m_left : m_top);
    if (u0 > u1) {
        std::swap(u0, u1);
        std::swap(v0, v1);
    }
    const double major = u1 - u0;
    const double length = std::hypot(major, v1 - v0);
    if (!(length > 0.0) || !std::isfinite(length))
        return;
    const double slope = major > 0.0 ? (v1 - v0) / major : 0.0;
    // A hairline covers one pixel across the major axis; a band its width measured there.
    const double half = width > 0.0 ? width / 2.0 * length / std::max(major, 1e-9) : 0.5;
    const double reach = reachOn * major / length;
    const double start = u0 - reach;
    const double end = u1 + reach;
    const int majorSize = steep ? m_pixels.height : m_pixels.width;
    const int minorSize = steep ? m_pixels.width : m_pixels.height;
    const int first = clampedFloor(start, 0, majorSize);
    const int last = clampedCeil(end, 0, majorSize);
    const double minorEnd = minorSize;
    for (int step = first; step < last; ++step) {
        // The part of this column (or row) the line's length covers.
        const double along = std::min(end, step + 1.0) - std::max(start, double(step));
        if (!(along > 0.0))
            continue;
        const double centre = v0 + (std::clamp(step + 0.5, u0, u1) - u0) * slope;
        const double low = std::clamp(centre - half, 0.0, minorEnd);
        const double high = std::clamp(centre + half, 0.0, minorEnd);
        // Within 0 .. minorSize after the clamps: the truncation floors them, in range.
        const int q0 = static_cast<int>(low);
        const int q1 = wholeAbove(high);
        for (int q = q0; q < q1; ++q) {
            const double across = std::min(high, q + 1.0) - std::max(low, double(q));
            // Within 0 .. 256 after the clamp, so the conversion (which truncates) is in range.
            const auto weight =
                static_cast<std::uint32_t>(std::clamp(across * along, 0.0, 1.0) * 256.0);
            if (weight == 0)
                continue;
            std::uint32_t &target = steep ? at(q, step) : at(step, q);
            target = weight >= 256 && pixel >> 24 == 0xFFu ? pixel : blend(pixel, target, weight);
        }
    }
}

void FaceRaster::addEdge(const Window &window, CanvasPoint from, CanvasPoint to)
{
    // The signed area the edge adds to each pixel it crosses and the cover it passes on to
    // the pixels right of it, summed along the row afterwards.
    if (from.y == to.y)
        return;
    const float sign = from.y < to.y ? 1.0f : -1.0f;
    if (from.y > to.y)
        std::swap(from, to);
    const double slope = (to.x - from.x) / (to.y - from.y);
    const int first = clampedFloor(from.y, 0, window.height);
    const int last = clampedCeil(to.y, 0, window.height);
    const auto stride = static_cast<std::size_t>(window.width);
    double x = from.x + (std::max(from.y, double(first)) - from.y) * slope;
    for (int row = first; row < last; ++row) {
        const double top = std::max(double(row), from.y);
        const double bottom = std::min(double(row + 1), to.y);
        if (!(bottom > top))
            continue;
        const double next = x + (bottom - top) * slope;
        const auto d = static_cast<float>(bottom - top) * sign;
        // Both within 0 .. window.width - 2: the points were clamped across; a rounding
        // beyond is cut off.
        const double left = std::clamp(std::min(x, next), 0.0, window.width - 2.0);
        const double right = std::clamp(std::max(x, next), 0.0, window.width - 2.0);
        // Truncation floors these non-negative values.
        const int l = static_cast<int>(left);
        const auto leftFloor = static_cast<double>(l);
        const int r = wholeAbove(right);
        float *line = &m_cover[static_cast<std::size_t>(row) * stride];
        const auto ur = static_cast<std::size_t>(row);
        m_rowFrom[ur] = std::min(m_rowFrom[ur], l);
        m_rowTo[ur] = std::max(m_rowTo[ur], std::max(r, l + 1));
        if (r <= l + 1) {
            // Within one pixel: its part right of the edge's middle.
            const auto part = static_cast<float>((left + right) / 2.0 - leftFloor);
            line[l] += d - d * part;
            line[l + 1] += d * part;
        } else {
            const double s = 1.0 / (right - left);
            const double f0 = left - leftFloor;
            const auto a0 = static_cast<float>(0.5 * s * (1.0 - f0) * (1.0 - f0));
            const double f1 = right - r + 1.0;
            const auto am = static_cast<float>(0.5 * s * f1 * f1);
            line[l] += d * a0;
            if (r == l + 2) {
                line[l + 1] += d * (1.0f - a0 - am);
            } else {
                const auto a1 = static_cast<float>(s * (1.5 - f0));
                line[l + 1] += d * (a1 - a0);
                for (int c = l + 2; c < r - 1; ++c)
                    line[c] += d * static_cast<float>(s);
                const float a2 = a1 + static_cast<float>((r - l - 3) * s);
                line[r - 1] += d * (1.0f - a2 - am);
            }
            line[r] += d * am;
        }
        x = next;
    }
}

std::vector<CanvasPoint> offsetConvex(std::span<const CanvasPoint> points, double distance)
{
    std::vector<CanvasPoint> moved(points.begin(), points.end());
    const std::size_t n = points.size();
    if (n < 3)
        return moved;
    double area = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
        const CanvasPoint &p = points[k];
        const CanvasPoint &q = points[(k + 1) % n];
        area += p.x * q.y - q.x * p.y;
    }
    if (!(std::fabs(area) > 1e-12))
        return moved;
    // The outward normal of edge k, for either winding.
    const double turn = area > 0.0 ? 1.0 : -1.0;
    const auto normal = [&](std::size_t k, double &nx, double &ny) {
        const CanvasPoint &p = points[k];
        const CanvasPoint &q = points[(k + 1) % n];
        const double length = std::hypot(q.x - p.x, q.y - p.y);
        nx = length > 0.0 ? turn * (q.y - p.y) / length : 0.0;
        ny = length > 0.0 ? -turn * (q.x - p.x) / length : 0.0;
    };
    const double most = 3.0 * std::fabs(distance);
    for (std::size_t k = 0; k < n; ++k) {
        double ax = 0.0;
        double ay = 0.0;
        double bx = 0.0;
        double by = 0.0;
        normal((k + n - 1) % n, ax, ay);
        normal(k, bx, by);
        // The corner moves along the bisector of the two normals, by distance / cos(half the
        // angle between them), so both edges move by distance.
        const double sx = ax + bx;
        const double sy = ay + by;
        const double dot = sx * sx + sy * sy;
        if (!(dot > 1e-12))
            continue;
        double mx = 2.0 * distance * sx / dot;
        double my = 2.0 * distance * sy / dot;
        if (const double length = std::hypot(mx, my); length > most) {
            mx *= most / length;
            my *= most / length;
        }
        moved[k].x += mx;
        moved[k].y += my;
    }
    // Moved inwards past its middle, an edge runs backwards: the polygon turned over.
    for (std::size_t k = 0; k < n; ++k) {
        const CanvasPoint &p = points[k];
        const CanvasPoint &q = points[(k + 1) % n];
        const CanvasPoint &mp = moved[k];
        const CanvasPoint &mq = moved[(k + 1) % n];
        if ((mq.x - mp.x) * (q.x - p.x) + (mq.y - mp.y) * (q.y - p.y) < 0.0) {
            moved.clear();
            break;
        }
    }
    return moved;
}

} // namespace quorvel
