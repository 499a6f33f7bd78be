#include "modern/modern_contour.h"
#include "modern/color_bar.h"
#include "modern/face_raster.h"
#include "modern/figure_axis.h"
#include "modern/figure_layout.h"
#include "modern/modern_map.h"
#include "modern/wafer_outline.h"
#include <QuorvelPlots/figure_title.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/wafer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace quorvel {

namespace {

constexpr Color Ink = rgb(38, 38, 38);
constexpr Color WaferGround = rgb(246, 246, 246);
/*! \brief The field under the lines: its colors this share of the way to white. */
constexpr double FieldLightness = 0.72;
/*! \brief Samples of the field per node spacing for the marching squares. */
constexpr int SamplesPerNode = 3;
constexpr int FewestLevels = 4;
constexpr int MostLevels = 40;

/*! \brief Steps of the light field's colors over the scale: a step changes a channel of the
 *         lightened colors by well under one level. */
constexpr int LightSteps = 1024;

Color towardsWhite(Color c, double share)
{
    const auto mix = [share](int component) {
        return static_cast<int>(std::lround(component + (255 - component) * share));
    };
    return rgb(mix(redOf(c)), mix(greenOf(c)), mix(blueOf(c)));
}

/*!
 * \brief The light colors of the field under the lines, from \a colorOf over \a lo .. \a hi
 *        sampled in LightSteps steps (the ends beyond): the field's image asks for thousands of
 *        colors, and the color map's blending was a good part of its cost.
 */
class LightColors {
public:
    LightColors(const ScaleColors &colorOf, double lo, double hi)
        : m_lo(lo)
        , m_scale(hi > lo ? (LightSteps - 1) / (hi - lo) : 0.0)
    {
        m_colors.reserve(LightSteps);
        for (int k = 0; k < LightSteps; ++k)
            m_colors.push_back(
                towardsWhite(colorOf(m_scale > 0.0 ? lo + k / m_scale : lo), FieldLightness));
    }

    Color operator()(double value) const
    {
        // Kept within the table before the conversion, so it is in range; NaN takes the low end.
        const double k = std::clamp((value - m_lo) * m_scale + 0.5, 0.0, LightSteps - 1.0);
        return m_colors[static_cast<std::size_t>(std::isnan(k) ? 0.0 : k)];
    }

private:
    double m_lo;
    double m_scale;
    std::vector<Color> m_colors;
};

/*! \brief The largest side of the field's image in device pixels, as the map draws it. */
constexpr double ImageSideMost = 4096.0;

/*! \brief The field's image of device pixels over the test circle's box, as drawFieldImage()
 *         lays it out, with the rectangle it is drawn into: the lines go into it before it is
 *         drawn, so their pixels are blended once, without Qt's stroker. */
struct FieldPixels {
    FaceRaster raster;
    CanvasRect rect;
};

/*! \brief The pixels drawFieldImage() would draw of \a field, to draw the lines into: written
 *         straight into the canvas's own pixels where it offers them (its image then empty),
 *         else an image not yet drawn; none where that image would be coarser than the
 *         canvas's pixels. */
std::unique_ptr<FieldPixels> fieldPixels(FigureCanvas &canvas, const wafer &data,
                                         const MapGeometry &geometry, const MapField &field,
                                         const std::function<Color(double)> &colorOf)
{
    const double testRadius = data.test_diam / 2.0;
    const double ratio = canvas.devicePixelRatio() > 0.0 ? canvas.devicePixelRatio() : 1.0;
    const double boxSide = 2.0 * testRadius * geometry.scale; // logical units
    if (!(testRadius > 0.0) || std::min(ratio, ImageSideMost / (boxSide + 2.0)) < ratio)
        return nullptr;
    const CanvasPoint corner = geometry.at(-testRadius, testRadius);
    const double left = std::floor(corner.x * ratio);
    const double top = std::floor(corner.y * ratio);
    const double side = std::ceil((corner.x + boxSide) * ratio) - left + 1.0;
    const double mmPerPixel = 1.0 / (geometry.scale * ratio);
    const FieldWindow window{-testRadius - (corner.x * ratio - left) * mmPerPixel,
                             testRadius + (corner.y * ratio - top) * mmPerPixel, mmPerPixel,
                             toInt32(side), toInt32(side)};
    const CanvasRect rect{left / ratio, top / ratio, side / ratio, side / ratio};
    // On a picture of known pixels the field and the lines go straight into them.
    const std::optional<CanvasPixelRows> rows = canvas.pixelRows(rect);
    if (rows && rows->width == window.columns && rows->height == window.rows) {
        writeFieldPixels(field, window, fieldShape(data), colorOf, *rows);
        return std::make_unique<FieldPixels>(
            FieldPixels{FaceRaster(toInt32(left), toInt32(top), *rows), rect});
    }
    return std::make_unique<FieldPixels>(
        FieldPixels{FaceRaster(toInt32(left), toInt32(top),
                               fieldImage(field, window, fieldShape(data), colorOf)),
                    rect});
}

/*! \brief The crossing of \a level between the samples \a a (value \a va) and \a b: always
 *         computed from the same end for an edge, so neighbouring cells share the point. */
CanvasPoint crossing(CanvasPoint a, double va, CanvasPoint b, double vb, double level)
{
    const double t = (level - va) / (vb - va);
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

/*! \brief The part 0 .. 1 of the segment from \a p to \a q that lies in \a shape; false
 *         where none does. */
bool clipToShape(CanvasPoint &p, CanvasPoint &q, const FieldShape &shape)
{
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    // Inside the disc: |p + t d|² <= r².
    const double a = dx * dx + dy * dy;
    const double b = 2.0 * (p.x * dx + p.y * dy);
    const double c = p.x * p.x + p.y * p.y - shape.radius * shape.radius;
    if (a > 0.0) {
        const double disc = b * b - 4.0 * a * c;
        if (disc < 0.0)
            return false;
        const double root = std::sqrt(disc);
        t0 = std::max(t0, (-b - root) / (2.0 * a));
        t1 = std::min(t1, (-b + root) / (2.0 * a));
    } else if (c > 0.0) {
        return false;
    }
    // Above the flat: p.y + t dy >= flatY.
    if (shape.flatY) {
        const double f = *shape.flatY;
        if (dy == 0.0) {
            if (p.y < f)
                return false;
        } else if (dy > 0.0) {
            t0 = std::max(t0, (f - p.y) / dy);
        } else {
            t1 = std::min(t1, (f - p.y) / dy);
        }
    }
    if (!(t1 > t0))
        return false;
    const CanvasPoint from{p.x + t0 * dx, p.y + t0 * dy};
    const CanvasPoint to{p.x + t1 * dx, p.y + t1 * dy};
    p = from;
    q = to;
    return true;
}

/*! \brief The field sampled on a square grid finer than its nodes, row by row from the top
 *         left; NaN where the field has no value. */
struct Samples {
    double left = 0.0; // x of the first column, mm
    double top = 0.0;  // y of the first row, mm
    double step = 1.0; // mm between samples
    int side = 0;
    std::vector<double> values;

    double at(int column, int row) const
    {
        return values[static_cast<std::size_t>(row) * static_cast<std::size_t>(side) +
                      static_cast<std::size_t>(column)];
    }
    CanvasPoint point(int column, int row) const
    {
        return {left + column * step, top - row * step};
    }
};

Samples sampleField(const MapField &field)
{
    Samples s;
    const double half = field.raster.n * field.raster.res;
    const int cells = std::max(1, field.side() - 1) * SamplesPerNode;
    s.side = cells + 1;
    s.step = cells > 0 ? 2.0 * half / cells : 1.0;
    s.left = -half;
    s.top = half;
    s.values.reserve(static_cast<std::size_t>(s.side) * static_cast<std::size_t>(s.side));
    for (int row = 0; row < s.side; ++row)
        for (int column = 0; column < s.side; ++column) {
            const CanvasPoint p = s.point(column, row);
            s.values.push_back(field.at(p.x, p.y));
        }
    return s;
}

/*! \brief The number of an end of a traced segment that no other segment shares: an end cut
 *         at the edge of the shape. */
constexpr std::uint32_t LoneEnd = std::numeric_limits<std::uint32_t>::max();

/*!
 * \brief The pieces of \a level's lines in the cells of \a s, clipped to \a shape, into
 *        \a out; with \a ends, also the number of the sample edge each segment's ends lie on
 *        (two per segment, from and to; LoneEnd for an end cut by the shape): segments that
 *        meet share the number.
 */
void traceLevel(const Samples &s, double level, const FieldShape &shape,
                std::vector<ContourSegment> &out, std::vector<std::uint32_t> *ends = nullptr)
{
    const auto side = static_cast<std::uint32_t>(s.side);
    for (int row = 0; row + 1 < s.side; ++row) {
        for (int column = 0; column + 1 < s.side; ++column) {
            // Corners clockwise from the top left; edge k runs from corner k to corner k + 1.
            const std::array<double, 4> v = {s.at(column, row), s.at(column + 1, row),
                                             s.at(column + 1, row + 1), s.at(column, row + 1)};
            // Most cells lie wholly on one side of the level.
            const double least = std::min(std::min(v[0], v[1]), std::min(v[2], v[3]));
            const double most = std::max(std::max(v[0], v[1]), std::max(v[2], v[3]));
            if (!(least < level && most >= level))
                continue;
            if (std::any_of(v.begin(), v.end(), [](double x) { return std::isnan(x); }))
                continue;
            const std::array<CanvasPoint, 4> p = {s.point(column, row), s.point(column + 1, row),
                                                  s.point(column + 1, row + 1),
                                                  s.point(column, row + 1)};
            // The edges' numbers: the rows' edges first, then the columns'.
            const auto c = static_cast<std::uint32_t>(column);
            const auto r = static_cast<std::uint32_t>(row);
            const std::array<std::uint32_t, 4> edge = {r * side + c, side * side + r * side + c + 1,
                                                       (r + 1) * side + c,
                                                       side * side + r * side + c};
            std::array<bool, 4> above{};
            for (std::size_t k = 0; k < 4; ++k)
                above[k] = v[k] >= level;
            std::array<CanvasPoint, 4> cross{};
            std::array<bool, 4> crossed{};
            int count = 0;
            for (std::size_t k = 0; k < 4; ++k) {
                const std::size_t j = (k + 1) % 4;
                if (above[k] == above[j])
                    continue;
                // Top and right edges from their first corner, bottom and left from their
                // second: the shared edges of neighbours are then computed alike.
                cross[k] = k < 2 ? crossing(p[k], v[k], p[j], v[j], level)
                                 : crossing(p[j], v[j], p[k], v[k], level);
                crossed[k] = true;
                ++count;
            }
            const auto emit = [&](std::size_t e, std::size_t f) {
                CanvasPoint a = cross[e];
                CanvasPoint b = cross[f];
                if (!clipToShape(a, b, shape))
                    return;
                out.push_back({a, b});
                if (ends) {
                    ends->push_back(a == cross[e] ? edge[e] : LoneEnd);
                    ends->push_back(b == cross[f] ? edge[f] : LoneEnd);
                }
            };
            if (count == 2) {
                std::array<std::size_t, 2> crossedEdges{};
                std::size_t n = 0;
                for (std::size_t k = 0; k < 4; ++k)
                    if (crossed[k])
                        crossedEdges[n++] = k;
                emit(crossedEdges[0], crossedEdges[1]);
            } else if (count == 4) {
                // A saddle: the centre's side joins two opposite corners.
                const bool centreAbove = (v[0] + v[1] + v[2] + v[3]) / 4.0 >= level;
                if (centreAbove == above[0]) {
                    emit(0, 1); // corner 1 cut off
                    emit(2, 3); // corner 3 cut off
                } else {
                    emit(3, 0); // corner 0 cut off
                    emit(1, 2); // corner 2 cut off
                }
            }
        }
    }
}

/*!
 * \brief Joins traced segments where they share an end into polylines, so that each line is
 *        drawn through its points rather than piece by piece.
 *
 * An edge of the samples holds at most one crossing, which the two cells beside it share:
 * each edge number names at most two segment ends. The tables are kept between levels.
 */
class SegmentJoiner {
public:
    explicit SegmentJoiner(int side)
        : m_first(2 * static_cast<std::size_t>(side) * static_cast<std::size_t>(side), None)
        , m_second(m_first.size(), None)
    {
    }

    /*! \brief The polylines of \a segments with the end numbers \a ends (traceLevel's). */
    std::vector<std::vector<CanvasPoint>> join(const std::vector<ContourSegment> &segments,
                                               const std::vector<std::uint32_t> &ends)
    {
        for (std::size_t end = 0; end < ends.size(); ++end) {
            const std::uint32_t edge = ends[end];
            if (edge == LoneEnd || edge >= m_first.size())
                continue;
            (m_first[edge] == None ? m_first[edge] : m_second[edge]) = end;
        }
        const auto pointOf = [&segments](std::size_t end) {
            const ContourSegment &s = segments[end / 2];
            return end % 2 == 0 ? s.from : s.to;
        };
        std::vector<bool> used(segments.size(), false);
        // From the end \a at, the far end of the unused segment that meets it, if any.
        const auto next = [&](std::size_t at) -> std::optional<std::size_t> {
            const std::uint32_t edge = ends[at];
            if (edge == LoneEnd || edge >= m_first.size())
                return std::nullopt;
            for (const std::size_t other : {m_first[edge], m_second[edge]}) {
                if (other == None || other == at || used[other / 2])
                    continue;
                used[other / 2] = true;
                return other ^ 1U;
            }
            return std::nullopt;
        };
        std::vector<std::vector<CanvasPoint>> lines;
        for (std::size_t k = 0; k < segments.size(); ++k) {
            if (used[k])
                continue;
            used[k] = true;
            std::vector<CanvasPoint> forward{segments[k].from, segments[k].to};
            for (std::optional<std::size_t> at = next(2 * k + 1); at; at = next(*at))
                forward.push_back(pointOf(*at));
            std::vector<CanvasPoint> backward;
            for (std::optional<std::size_t> at = next(2 * k); at; at = next(*at))
                backward.push_back(pointOf(*at));
            std::reverse(backward.begin(), backward.end());
            backward.insert(backward.end(), forward.begin(), forward.end());
            lines.push_back(std::move(backward));
        }
        for (const std::uint32_t edge : ends)
            if (edge != LoneEnd && edge < m_first.size())
                m_first[edge] = m_second[edge] = None;
        return lines;
    }

private:
    static constexpr std::size_t None = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> m_first;  // per edge: the first segment end on it, or None
    std::vector<std::size_t> m_second; // the second
};

/*! \brief \a line with the points left out that lie within \a tolerance of the chord that
 *         replaces them (Douglas-Peucker): the stroke then has far fewer joins to compute. */
std::vector<CanvasPoint> simplified(const std::vector<CanvasPoint> &line, double tolerance)
{
    if (line.size() < 3)
        return line;
    std::vector<bool> keep(line.size(), false);
    keep.front() = true;
    keep.back() = true;
    std::vector<std::pair<std::size_t, std::size_t>> spans{{0, line.size() - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        const CanvasPoint a = line[first];
        const CanvasPoint b = line[last];
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double length = std::hypot(dx, dy);
        double farthest = -1.0;
        std::size_t at = first;
        for (std::size_t k = first + 1; k < last; ++k) {
            const CanvasPoint p = line[k];
            const double d = length > 0.0 ? std::fabs(dx * (p.y - a.y) - dy * (p.x - a.x)) / length
                                          : std::hypot(p.x - a.x, p.y - a.y);
            if (d > farthest) {
                farthest = d;
                at = k;
            }
        }
        if (farthest > tolerance) {
            keep[at] = true;
            if (at - first > 1)
                spans.emplace_back(first, at);
            if (last - at > 1)
                spans.emplace_back(at, last);
        }
    }
    std::vector<CanvasPoint> out;
    for (std::size_t k = 0; k < line.size(); ++k)
        if (keep[k])
            out.push_back(line[k]);
    return out;
}

/*! \brief The radius of the site dots for text of \a em. */
double siteDotRadius(double em)
{
    return std::max(1.0, 0.15 * em);
}

/*! \brief Where a level's label may go: points along one of its lines, on the canvas, the
 *         line's middle first. */
struct LabelPlace {
    std::vector<CanvasPoint> candidates;
    double level = 0.0;
    double length = 0.0; // the line's length: longer lines are labelled first
};

/*! \brief The shares of a line's length where its label may sit, the most favoured first. */
constexpr std::array<double, 5> LabelShares = {0.5, 0.35, 0.65, 0.2, 0.8};

/*! \brief Places along \a line (canvas units) for \a level's label, where the line is at
 *         least \a shortest long. */
void addLabelPlace(std::vector<LabelPlace> &places, const std::vector<CanvasPoint> &line,
                   double level, double shortest)
{
    double length = 0.0;
    for (std::size_t k = 1; k < line.size(); ++k)
        length += std::hypot(line[k].x - line[k - 1].x, line[k].y - line[k - 1].y);
    if (length < shortest)
        return;
    LabelPlace place{{}, level, length};
    for (const double share : LabelShares) {
        const double wanted = share * length;
        double walked = 0.0;
        for (std::size_t k = 1; k < line.size(); ++k) {
            const double piece = std::hypot(line[k].x - line[k - 1].x, line[k].y - line[k - 1].y);
            if (walked + piece >= wanted && piece > 0.0) {
                const double t = (wanted - walked) / piece;
                place.candidates.push_back({line[k - 1].x + t * (line[k].x - line[k - 1].x),
                                            line[k - 1].y + t * (line[k].y - line[k - 1].y)});
                break;
            }
            walked += piece;
        }
    }
    if (!place.candidates.empty())
        places.push_back(std::move(place));
}

/*! \brief Whether \a box, grown by \a margin on every side, holds a point of \a points. */
bool coversAny(const CanvasRect &box, std::span<const CanvasPoint> points, double margin)
{
    return std::any_of(points.begin(), points.end(), [&](const CanvasPoint &p) {
        return p.x > box.left - margin && p.x < box.left + box.width + margin &&
               p.y > box.top - margin && p.y < box.top + box.height + margin;
    });
}

/*! \brief The labels of \a places, the longest lines first, on a light chip over the line,
 *         each at the first of its places where the chip keeps clear of the labels placed
 *         before and of the site dots at \a dots (of \a dotRadius), and stays within the
 *         test circle of \a testRadius mm; a label with no such place is left out. */
void drawLevelLabels(FigureCanvas &canvas, std::vector<LabelPlace> &places, int decimals,
                     double testRadius, const MapGeometry &geometry, const CanvasFont &font,
                     std::span<const CanvasPoint> dots, double dotRadius)
{
    std::stable_sort(places.begin(), places.end(),
                     [](const LabelPlace &a, const LabelPlace &b) { return a.length > b.length; });
    const CanvasFont small{font.family, font.size * 0.85, false};
    const double em = fontEm(small);
    const double gap = 0.6 * em;
    const double radius = testRadius * geometry.scale;
    std::vector<CanvasRect> placed;
    for (const LabelPlace &place : places) {
        const std::string text = tickLabel(place.level, decimals);
        const double width = canvas.textWidth(text, small) + 0.4 * em;
        const double height = canvas.textHeight(small);
        for (const CanvasPoint &at : place.candidates) {
            const CanvasRect box{at.x - width / 2.0, at.y - height / 2.0, width, height};
            const double farthest =
                std::hypot(std::max(std::fabs(box.left - geometry.centre.x),
                                    std::fabs(box.left + width - geometry.centre.x)),
                           std::max(std::fabs(box.top - geometry.centre.y),
                                    std::fabs(box.top + height - geometry.centre.y)));
            if (farthest > radius)
                continue;
            const bool crowded =
                std::any_of(placed.begin(), placed.end(), [&](const CanvasRect &r) {
                    return box.left < r.left + r.width + gap && r.left < box.left + width + gap &&
                           box.top < r.top + r.height + gap && r.top < box.top + height + gap;
                });
            if (crowded || coversAny(box, dots, dotRadius))
                continue;
            placed.push_back(box);
            canvas.fillRect(box, {White, 215});
            canvas.drawText(text, at, HAlign::Center, VAlign::Center, small, Ink);
            break;
        }
    }
}

/*! \brief The canvas points of \a data's sites. */
std::vector<CanvasPoint> siteDotPoints(const wafer &data, const MapGeometry &geometry)
{
    const std::int32_t sites = wafer::siteCountFor(data.GetNop());
    std::vector<CanvasPoint> points;
    points.reserve(static_cast<std::size_t>(std::max(sites, 0)));
    for (std::int32_t s = 1; s <= sites; ++s) {
        float x = 0.0f;
        float y = 0.0f;
        data.GetGridValue(toInt16(s), x, y);
        points.push_back(geometry.at(x, y));
    }
    return points;
}

} // namespace

AxisTicks contourLevels(double lo, double hi, double distance)
{
    const double count = distance > 0.0 ? std::fabs(hi - lo) / distance + 1.0 : 0.0;
    const double bounded = std::clamp(std::isfinite(count) ? std::round(count) : 0.0,
                                      double{FewestLevels}, double{MostLevels});
    // niceTicks gives at most as many as asked: ask for more until there are enough.
    AxisTicks levels = niceTicks(lo, hi, toInt32(bounded));
    for (int asked = toInt32(bounded) + 1;
         levels.values.size() < FewestLevels && asked <= MostLevels; ++asked)
        levels = niceTicks(lo, hi, asked);
    return levels;
}

std::optional<double> contourDistance(const wafer &data, double percent)
{
    const double p = percent / 100.0;
    const double mean = data.mean;
    const double range = data.range;
    double d = std::fabs(mean) * p;
    if (range / 10000.0 > d)
        d = p * range;
    else if (std::fabs(mean) < std::fabs(data.maxi))
        d = std::fabs(data.maxi) * p;
    else if (std::fabs(mean) < std::fabs(data.mini))
        d = std::fabs(data.mini) * p;
    if (range / 10000.0 > d || std::isnan(d))
        return std::nullopt;
    return d;
}

std::vector<ContourSegment> contourSegments(const MapField &field, double level,
                                            const FieldShape &shape)
{
    std::vector<ContourSegment> out;
    if (field.side() < 2 || field.values.empty())
        return out;
    traceLevel(sampleField(field), level, shape, out);
    return out;
}

ContourResult drawModernContour(const wafer &data, FigureCanvas &canvas,
                                const ModernContourOptions &options, CanvasRect area)
{
    ModernMapOptions frameOptions;
    frameOptions.colorMap = options.colorMap;
    frameOptions.limits = options.limits;
    frameOptions.unit = options.unit;
    frameOptions.showTitle = options.showTitle;
    frameOptions.showAxes = options.showAxes;
    frameOptions.fontSize = options.fontSize;
    const CanvasFont font{"sans", options.fontSize > 0.0 ? options.fontSize : 9.0, false};
    const double em = fontEm(font);
    const ModernMapFrame frame = modernMapFrame(data, canvas, frameOptions, area);
    const CanvasRect &plot = frame.layout.plot;
    if (plot.width <= 0.0 || plot.height <= 0.0)
        return ContourResult::Drawn;
    const MapGeometry &geometry = frame.geometry;
    const ColorMap *map = options.colorMap ? options.colorMap : ColorMap::named("viridis");
    const ScaleColors colorOf{map, {frame.lo, frame.hi, std::nullopt}, 0};

    const std::optional<double> distance = contourDistance(data, options.distance);
    const AxisTicks levels = contourLevels(frame.lo, frame.hi, distance.value_or(0.0));

    canvas.fillPolygon(waferOutline(data, geometry), {options.showField ? WaferGround : White});
    if (!options.showField && data.test_diam > 0.0f && data.test_diam < data.WafDiam)
        canvas.strokeCircle(geometry.at(0.0, 0.0), data.test_diam / 2.0 * geometry.scale,
                            {rgb(170, 170, 170), std::max(0.6, em / 18.0), 255, CanvasDash::Dash});
    if (data.GetNop() > 3.0f && data.test_diam > 0.0f) {
        const MapField field = modernMapField(data, canvas, geometry, options.resolution);
        // On an image the lines are drawn into the field's image, which is drawn after them.
        std::unique_ptr<FieldPixels> pixels;
        if (options.showField) {
            // A discrete map's bands keep their exact borders.
            std::function<Color(double)> light;
            if (map->discrete())
                light = [&colorOf](double v) { return towardsWhite(colorOf(v), FieldLightness); };
            else
                light = LightColors(colorOf, frame.lo, frame.hi);
            if (canvas.isPixelImage())
                pixels = fieldPixels(canvas, data, geometry, field, light);
            if (!pixels)
                drawFieldImage(canvas, data, geometry, field, light);
        }
        const auto drawPixels = [&canvas, &pixels] {
            if (pixels && pixels->raster.image().width > 0)
                canvas.drawImage(pixels->raster.image(), pixels->rect, ImageSampling::Nearest);
            pixels.reset();
        };
        if (distance) {
            const FieldShape shape = fieldShape(data);
            const Samples samples = sampleField(field);
            std::vector<ContourSegment> segments;
            std::vector<std::uint32_t> ends;
            SegmentJoiner joiner(samples.side);
            std::vector<std::vector<CanvasPoint>> onCanvas;
            // A fifth of a device pixel, in mm.
            const double ratio = canvas.devicePixelRatio() > 0.0 ? canvas.devicePixelRatio() : 1.0;
            const double tolerance = 0.2 / (geometry.scale * ratio);
            // The lines turn a little at each of their many points: bevelled joins look as
            // round ones do there, at a fraction of their cost.
            const CanvasPen dark{Ink, std::max(0.8, em / 11.0), 255, CanvasDash::Solid,
                                 CanvasJoin::Bevel};
            std::vector<LabelPlace> places;
            for (const double level : levels.values) {
                if (level < data.mini || level > data.maxi)
                    continue;
                const CanvasPen pen = options.colored
                                          ? CanvasPen{colorOf(level), std::max(1.0, em / 8.0), 255,
                                                      CanvasDash::Solid, CanvasJoin::Bevel}
                                          : dark;
                segments.clear();
                ends.clear();
                traceLevel(samples, level, shape, segments, &ends);
                onCanvas.clear();
                for (const std::vector<CanvasPoint> &line : joiner.join(segments, ends)) {
                    std::vector<CanvasPoint> &points = onCanvas.emplace_back();
                    for (const CanvasPoint &p : simplified(line, tolerance))
                        points.push_back(geometry.at(p.x, p.y));
                    if (options.labelLevels)
                        addLabelPlace(places, points, level, 12.0 * em);
                }
                if (pixels) {
                    const std::uint32_t ink = canvasPixel(pen.color);
                    for (const std::vector<CanvasPoint> &points : onCanvas)
                        for (std::size_t k = 1; k < points.size(); ++k)
                            pixels->raster.strokeSegment(
                                {points[k - 1].x * ratio, points[k - 1].y * ratio},
                                {points[k].x * ratio, points[k].y * ratio}, pen.width * ratio, ink);
                } else {
                    // A level's lines in one go.
                    canvas.strokePolylines(onCanvas, pen);
                }
            }
            drawPixels();
            if (options.labelLevels) {
                const std::vector<CanvasPoint> dots =
                    options.showSites ? siteDotPoints(data, geometry) : std::vector<CanvasPoint>{};
                drawLevelLabels(canvas, places, levels.decimals, data.test_diam / 2.0, geometry,
                                font, dots, siteDotRadius(em) * SiteDotSprites::RimShare);
            }
        }
        drawPixels();
    }

    drawWaferOutline(canvas, data, geometry, {Ink, std::max(0.8, em / 12.0)});
    if (options.showSites)
        drawSiteDots(canvas, data, geometry, siteDotRadius(em));

    if (options.showAxes) {
        canvas.strokeRect(plot, {Ink, std::max(0.8, em / 14.0)});
        drawAxis(canvas, {AxisSide::Bottom, plot, -frame.halfView, frame.halfView,
                          axisTitle("x", "mm"), font, Ink});
        drawAxis(canvas, {AxisSide::Left, plot, -frame.halfView, frame.halfView,
                          axisTitle("y", "mm"), font, Ink});
    }

    // The bar is labelled at the levels, every k-th where all of them would crowd it, and
    // carries a line across at each level.
    const CanvasRect body = colorBarBody(frame.layout.colorBar);
    const std::size_t room = axisTicks(frame.lo, frame.hi, body.height, false, font).values.size();
    const std::size_t every = levels.values.empty()
                                  ? 1
                                  : (levels.values.size() + std::max<std::size_t>(room, 1) - 1) /
                                        std::max<std::size_t>(room, 1);
    AxisTicks labelled{{}, levels.step * static_cast<double>(every), levels.decimals};
    for (const double level : levels.values) {
        const double index = levels.step > 0.0 ? std::round(level / levels.step) : 0.0;
        if (std::fmod(std::fabs(index), static_cast<double>(every)) == 0.0)
            labelled.values.push_back(level);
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
    bar.ticks = labelled;
    drawColorBar(canvas, bar);
    if (body.width > 0.0 && body.height > 0.0 && frame.hi > frame.lo) {
        const CanvasPen across{Ink, std::max(0.6, em / 18.0)};
        for (const double level : levels.values) {
            const double y = body.top + body.height * (frame.hi - level) / (frame.hi - frame.lo);
            canvas.strokeLine({body.left, y}, {body.left + body.width, y}, across);
        }
    }

    if (options.showTitle && frame.layout.title.width > 0.0) {
        const CanvasRect &t = frame.layout.title;
        canvas.drawText(statisticsTitle(data, options.unit),
                        {t.left + t.width / 2.0, t.top + t.height / 2.0}, HAlign::Center,
                        VAlign::Center, font, Ink);
    }
    return distance ? ContourResult::Drawn : ContourResult::DistanceTooSmall;
}

} // namespace quorvel
