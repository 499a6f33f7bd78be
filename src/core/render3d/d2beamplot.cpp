#include "draw/color_scale.h"
#include "draw/target_area.h"
#include "model/steps.h"
#include "modern/modern_relief.h"
#include "render3d/relief.h"
#include <QuorvelPlots/figure_canvas.h>
#include <QuorvelPlots/plot_surface.h>
#include <QuorvelPlots/wafer.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace quorvel {

namespace {

/*! \brief Where the bars are drawn, in device pixels: left, top and width unrounded, the
 *         height a 16-bit integer. */
struct BeamArea {
    double left = 0, top = 0, width = 0;
    std::int16_t height = 0;
};

/*! \brief After a failed step the area is taken as on a 300-dot-per-inch printer and the
 *         drawing carries on. */
struct AreaFallback {
    BeamArea &area;
    float left, top, width, height;

    void operator()() const
    {
        area = {printerPixels(left), printerPixels(top), printerPixels(width),
                printerPixels16(height)};
    }
};

using Runner = StepRunner<AreaFallback>;

/*! \brief One site with its position turned by the wafer rotation, in mm. */
struct SiteRow {
    float x = 0, y = 0, value = 0;
};

/*!
 * \brief Sorts rows[lo .. hi] by turned y, ascending: a quicksort around the middle row that
 *        swaps whole rows. Rows with equal y end in the order this exact procedure leaves.
 *
 * The two parts of a partition are sorted independently of each other, so sorting the
 * smaller part by recursion and the larger one in the loop gives the same order as sorting
 * the lower part first, with a recursion depth of at most log2 of the row count.
 */
void sortByTurnedY(std::vector<SiteRow> &rows, std::int32_t lo, std::int32_t hi)
{
    while (lo < hi) {
        std::int32_t i = lo;
        std::int32_t j = hi;
        // Counted from 0, (lo + hi) / 2 is the same row as (lo + hi) div 2 counted from 1.
        const float pivot = rows[static_cast<std::size_t>((lo + hi) / 2)].y;
        while (i <= j) {
            while (i < hi && rows[static_cast<std::size_t>(i)].y < pivot)
                ++i;
            while (j > lo && pivot < rows[static_cast<std::size_t>(j)].y)
                --j;
            if (i <= j) {
                std::swap(rows[static_cast<std::size_t>(i)], rows[static_cast<std::size_t>(j)]);
                ++i;
                --j;
            }
        }
        if (j - lo < hi - i) {
            if (lo < j)
                sortByTurnedY(rows, lo, j);
            lo = i;
        } else {
            if (i < hi)
                sortByTurnedY(rows, i, hi);
            hi = j;
        }
    }
}

/*! \brief A point on the surface in device pixels, unrounded. */
struct Point {
    double x = 0, y = 0;
};

/*! \brief The eight corners of a bar in whole device pixels, as its faces are handed over. */
using DeviceCorners = std::array<DevicePoint, 8>;

/*! \brief A hash of \a corners for the table of bars drawn. */
std::size_t hashOf(const DeviceCorners &corners)
{
    std::uint64_t h = 0;
    for (const DevicePoint &p : corners) {
        h = h * 1000003u + static_cast<std::uint32_t>(p.x);
        h = h * 1000003u + static_cast<std::uint32_t>(p.y);
    }
    return static_cast<std::size_t>(h ^ (h >> 29));
}

/*!
 * \brief Marks the bars that a nearer bar (one sorted before) paints over pixel for pixel: the
 *        same corners in whole device pixels give the same faces, drawn later with the same
 *        pen and a solid fill.
 *
 * Bars closer together than a device pixel, as wide footprints shrink the wafer to a few
 * pixels, then cost one bar each instead of every hidden one. A bar whose corners do not all
 * convert is never marked.
 */
std::vector<bool> coveredBars(const std::vector<std::optional<DeviceCorners>> &corners)
{
    std::vector<bool> covered(corners.size(), false);
    // Open addressing over the bars drawn, at most half full.
    std::size_t capacity = 16;
    while (capacity < 2 * corners.size())
        capacity *= 2;
    constexpr std::size_t Empty = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> table(capacity, Empty);
    for (std::size_t k = 0; k < corners.size(); ++k) {
        if (!corners[k])
            continue;
        std::size_t slot = hashOf(*corners[k]) & (capacity - 1);
        while (table[slot] != Empty && *corners[table[slot]] != *corners[k])
            slot = (slot + 1) & (capacity - 1);
        if (table[slot] == Empty)
            table[slot] = k;
        else
            covered[k] = true;
    }
    return covered;
}

/*! \brief \a corners in whole device pixels, rounded as the faces are; nothing when one of
 *         them does not fit. */
std::optional<DeviceCorners> deviceCorners(const std::array<Point, 8> &corners)
{
    DeviceCorners pixels;
    try {
        for (std::size_t c = 0; c < corners.size(); ++c)
            pixels[c] = {toInt32(corners[c].x), toInt32(corners[c].y)};
    } catch (const OverflowError &) {
        return std::nullopt;
    }
    return pixels;
}

/*! \brief A face of a bar: four of its corners, base corners 0 .. 3 (P1 .. P4) and top
 *         corners 4 .. 7 (T1 .. T4). */
using Face = std::array<std::size_t, 4>;

constexpr Face TopFace = {4, 5, 6, 7};
constexpr Face FrontFace = {0, 1, 5, 4}; // P1 P2 T2 T1: facing the viewer at alpha 0
constexpr Face LeftFace = {0, 4, 7, 3};  // P1 T1 T4 P4
constexpr Face BackFace = {3, 7, 6, 2};  // P4 T4 T3 P3
constexpr Face RightFace = {2, 1, 5, 6}; // P3 P2 T2 T3

/*! \brief The faces every bar shows: the top unless seen from the side, and the side faces
 *         turned towards the viewer, chosen by the bar rotation in degrees. */
std::vector<Face> visibleFaces(float alpha, float theta)
{
    std::vector<Face> faces;
    if (theta > 0.0f)
        faces.push_back(TopFace);
    if (theta == 90.0f)
        return faces; // straight from above no side face shows
    if (alpha < 90.0f || alpha > 270.0f)
        faces.push_back(FrontFace);
    if (alpha > 0.0f && alpha < 180.0f)
        faces.push_back(LeftFace);
    if (alpha > 90.0f && alpha < 270.0f)
        faces.push_back(BackFace);
    if (alpha > 180.0f && alpha < 360.0f)
        faces.push_back(RightFace);
    return faces;
}

/*! \brief The trigonometry of the view: bar rotation alpha, wafer rotation phi, elevation
 *         theta. */
struct View {
    double cosA = 1, sinA = 0;
    double cosP = 1, sinP = 0;
    double cosT = 0, sinT = 1;
};

/*! \brief The half-axis vectors of a footprint on the surface: bx along the bar's own x and
 *         by along its own y, turned by alpha and foreshortened by sin theta; mm, then pixels
 *         once scaled. */
struct Footprint {
    double ax = 0, ay = 0, bxx = 0, byy = 0;

    /*! \brief How far the footprint reaches up and down from its site. */
    double depth() const { return std::abs(ay) + std::abs(byy); }
};

/*! \brief Everything the bar loop reads, fixed before it starts. */
struct BarSetup {
    View view;
    Footprint foot;
    double scale = 0;
    double cx = 0, cy = 0; // wafer centre on the surface
    float fwscal = 0;
    float floorValue = 0;
    float bandTop = 0, bandWidth = 0; // the color bands hang from the data maximum
    std::array<Color, 10> colors{};
    std::vector<Face> faces;
    bool refreshEachBar = false;
};

/*! \brief Paints one bar per site from the back of the wafer to the front, so nearer bars
 *         cover farther ones. */
class BarPainter {
public:
    BarPainter(PlotSurface &plot, const BarSetup &setup, Runner &step)
        : m_plot(plot)
        , m_s(setup)
        , m_step(step)
    {
    }

    void paint(const std::vector<SiteRow> &rows)
    {
        std::vector<std::optional<DeviceCorners>> corners;
        corners.reserve(rows.size());
        for (const SiteRow &site : rows)
            corners.push_back(deviceCorners(cornersOf(site)));
        const std::vector<bool> covered = coveredBars(corners);
        for (auto k = rows.size(); k-- > 0;) {
            if (covered[k])
                continue;
            paintBar(rows[k], corners[k]);
            if (m_s.refreshEachBar)
                m_plot.Refresh(); // the plot builds up bar by bar
        }
    }

private:
    /*! \brief The corners of the bar of \a site on the surface, base P1 .. P4 then top
     *         T1 .. T4. */
    std::array<Point, 8> cornersOf(const SiteRow &site) const
    {
        const View &v = m_s.view;
        const Footprint &f = m_s.foot;
        const double dx = m_s.scale * site.x;
        const double dy = v.sinT * site.y * m_s.scale;
        const double h = m_s.fwscal * (double{site.value} - m_s.floorValue) * v.cosT * m_s.scale;
        const double x = m_s.cx + dx;
        std::array<Point, 8> corners = {{
            {x - f.ax - f.bxx, m_s.cy - (dy - f.ay - f.byy)},
            {x + f.ax - f.bxx, m_s.cy - (dy + f.ay - f.byy)},
            {x + f.ax + f.bxx, m_s.cy - (dy + f.ay + f.byy)},
            {x - f.ax + f.bxx, m_s.cy - (dy - f.ay + f.byy)},
        }};
        for (std::size_t c = 0; c < 4; ++c)
            corners[c + 4] = {corners[c].x, corners[c].y - h};
        return corners;
    }

    void paintBar(const SiteRow &site, const std::optional<DeviceCorners> &pixels)
    {
        const int band = intervalIndex(site.value, m_s.bandTop, m_s.bandWidth);
        const Color color = m_s.colors[static_cast<std::size_t>(band - 1)];
        if (pixels) {
            for (const Face &face : m_s.faces)
                m_step([&] { paintFace(*pixels, face, color); });
            return;
        }
        // A corner beyond 32 bits fails the faces that use it, one by one.
        const std::array<Point, 8> corners = cornersOf(site);
        for (const Face &face : m_s.faces) {
            m_step([&] {
                DeviceCorners converted{};
                for (const std::size_t c : face)
                    converted[c] = {toInt32(corners[c].x), toInt32(corners[c].y)};
                paintFace(converted, face, color);
            });
        }
    }

    void paintFace(const DeviceCorners &pixels, const Face &face, Color color)
    {
        std::array<DevicePoint, 4> points;
        for (std::size_t k = 0; k < 4; ++k)
            points[k] = pixels[face[k]];
        m_plot.setFillColor(color);
        m_plot.setFillStyle(FillSolid);
        m_plot.Polygon(points);
    }

    PlotSurface &m_plot;
    const BarSetup &m_s;
    Runner &m_step;
};

/*! \brief Runs \a draw (the modern figure) on \a canvas into the target area in logical units,
 *         the own area cleared first; a failed step is left out and the next follows. */
template <typename Draw>
void drawModernFigure(PlotSurface &plot, FigureCanvas &canvas, const RenderTarget &target,
                      const Draw &draw)
{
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
        draw(CanvasRect{checkedDivide(area.left, ratio), checkedDivide(area.top, ratio),
                        checkedDivide(area.width, ratio), checkedDivide(area.height, ratio)});
    });
    plot.Refresh();
}

} // namespace

ReliefResult drawBars(const wafer &data, PlotSurface &plot, const BarOptions &options,
                      const RenderTarget &target)
{
    if (options.style == FigureStyle::Modern) {
        if (FigureCanvas *canvas = plot.figureCanvas()) {
            drawModernFigure(plot, *canvas, target, [&](const CanvasRect &area) {
                drawModernBars(data, *canvas, options, area);
            });
            return {};
        }
    }
    const float pi = static_cast<float>(4.0 * std::atan(1.0));
    BeamArea area;
    BarSetup r;
    ReliefResult result;
    Runner step(AreaFallback{area, target.left, target.top, target.width, target.height});

    step([&] {
        // A given rectangle keeps what is drawn around it; otherwise the surface is cleared.
        if (!target.isRectangle()) {
            plot.Cls();
            plot.Refresh();
        }
    });
    step([&] {
        r.floorValue = mapFloor(data.mini, data.maxi);
        result.floor = r.floorValue;
    });
    step([&] {
        const PixelRect pixels = targetArea(plot, target);
        area = {pixels.left, pixels.top, pixels.width, toInt16(pixels.height)};
    });
    {
        const auto cosSin = [pi](float degrees) {
            const float radians = degrees * pi / 180.0f;
            return std::array{std::cos(double{radians}), std::sin(double{radians})};
        };
        const auto [cosA, sinA] = cosSin(options.barRotation);
        const auto [cosP, sinP] = cosSin(options.waferRotation);
        const auto [cosT, sinT] = cosSin(options.inclination);
        r.view = {cosA, sinA, cosP, sinP, cosT, sinT};
    }
    const View &v = r.view;
    const float diameter = data.WafDiam;
    const float fwscal = options.heightScale;
    const float bx = options.halfWidth;
    const float by = options.halfDepth;

    std::vector<SiteRow> rows;
    step([&] { rows.resize(static_cast<std::size_t>(toInt32(data.GetNop()))); });
    for (std::size_t k = 0; k < rows.size(); ++k) {
        step([&] {
            float x = 0;
            float y = 0;
            const float value = data.GetGridValue(toInt16(static_cast<double>(k) + 1), x, y);
            rows[k] = {toSingle(x * v.cosP - y * v.sinP), toSingle(x * v.sinP + y * v.cosP), value};
        });
    }
    if (!rows.empty())
        sortByTurnedY(rows, 0, static_cast<std::int32_t>(rows.size()) - 1);

    Footprint &foot = r.foot;
    foot = {bx * v.cosA, bx * v.sinA * v.sinT, -by * v.sinA, by * v.cosA * v.sinT};

    // Extent in mm: the tilted wafer and the footprints reaching beyond it, and the tallest
    // bar the upper plot limit allows. A lower plot limit below the floor reserves nothing:
    // no bar reaches below the floor, so the plot keeps the size and place it has without
    // limits and stays inside the area (moving the wafer down by that height instead would
    // push the front of the plot out of the area).
    double tall = v.sinT * diameter + 2.0 * foot.depth();
    if (const float above = toSingle(double{data.maximal} - r.floorValue); above > 0.0f)
        tall += fwscal * double{above} * v.cosT;
    const double wide = 2.0 * (std::abs(foot.ax) + std::abs(foot.bxx)) + diameter;
    const double sV = tall != 0.0 ? (area.height - 10.0) / tall : 0.0;
    const double sH = wide != 0.0 ? (area.width - 10.0) / wide : 0.0;
    r.scale = sV < sH ? sV : sH;
    foot = {foot.ax * r.scale, foot.ay * r.scale, foot.bxx * r.scale, foot.byy * r.scale};

    // The bands keep their top at the data maximum; plot limits set only their width.
    r.bandTop = data.maxi;
    r.bandWidth = (data.maximal - data.minimal) / 10.0f;

    plot.setForeColor(Black);
    plot.setFillColor(White);
    const bool onPictureArea = plot.isPictureArea() && !target.isRectangle();
    step([&] {
        if (onPictureArea)
            plot.Cls();
    });

    // The front of the wafer with its footprints ends 5 pixels above the bottom.
    r.cx = area.left + area.width / 2.0;
    r.cy = area.top + area.height - (diameter / 2.0 * v.sinT * r.scale + foot.depth()) - 5.0;
    step([&] {
        plot.Circle(toSingle(r.cx), toSingle(r.cy), toSingle(r.scale * diameter / 2.0), {}, {}, {},
                    toSingle(v.sinT));
    });

    // A color field that holds no color value paints its band black.
    for (std::size_t k = 0; k < r.colors.size(); ++k) {
        r.colors[k] =
            step.value(Black, [&] { return intervalColor(data, static_cast<int>(k) + 1); });
    }
    r.fwscal = fwscal;
    r.faces = visibleFaces(options.barRotation, options.inclination);
    r.refreshEachBar = onPictureArea;
    BarPainter(plot, r, step).paint(rows);
    return result;
}

void wafer::D2BeamPlot(PlotSurface &Plot, float bx, float by, float fwscal, float alp2, float phi2,
                       float thet2, Flag fprint, float left, float top, float width, float height,
                       std::int16_t ShowDispl)
{
    (void)fprint; // printed bars look as on screen
    const BarOptions options{.halfWidth = bx,
                             .halfDepth = by,
                             .heightScale = fwscal,
                             .barRotation = alp2,
                             .waferRotation = phi2,
                             .inclination = thet2};
    keepReliefResult(
        *this, drawBars(*this, Plot, options,
                        RenderTarget::fromDisplaySwitch(ShowDispl, left, top, width, height)));
}

} // namespace quorvel
