#include "draw/color_scale.h"
#include "draw/grid_walk.h"
#include "model/parallel.h"
#include "model/steps.h"
#include "render2d/map_drawing.h"
#include "render2d/map_raster.h"
#include <QuorvelPlots/figure_canvas.h>
#include <QuorvelPlots/plot_surface.h>
#include <QuorvelPlots/wafer.h>

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace quorvel {

namespace {

/*! \brief Where and how large the map is drawn, in device pixels. */
struct MapFrame {
    double left = 0, top = 0, width = 0, height = 0; // the target area L, T, W, H
    double markLong = 6, markShort = 2, markArm = 3; // the site mark sizes a, b, c
    double scale = 0;                                // S, pixels per mm
    double xc = 0, yc = 0;                           // the wafer centre
};

/*! \brief After a failed step the target area is taken as on a 300-dot-per-inch printer
 *         (4.8 units per pixel) and the drawing carries on. */
struct AreaFallback {
    MapFrame &frame;
    float left, top, width, height;

    void operator()() const
    {
        frame.left = left / 4.8;
        frame.width = width / 4.8;
        frame.top = top / 4.8;
        frame.height = height / 4.8;
    }
};

using Runner = StepRunner<AreaFallback>;

/*! \brief Values on the map's normalized scale: 0 at the floor, S at the top of the range. */
struct NormalScale {
    double scale = 0;
    double floor = 0;
    double span = 1; // top of the range minus the floor; never 0

    double operator()(double v) const { return scale * (v - floor) / span; }
};

/*! \brief From this many nodes on, a raster's nodes are interpolated on all cores before the
 *         walk (the finest raster has 40,401); a smaller one is not worth the threads. */
constexpr std::size_t ParallelNodesFrom = 4096;

/*! \brief The value of every node of a raster, or the error its interpolation raised, row by
 *         row from node (0, 0). */
struct NodeTable {
    std::vector<double> values;
    std::vector<std::exception_ptr> errors;
};

/*!
 * \brief Paints the cells of the map: every node interpolated once (edge cells also
 *        extrapolate their outside corners), each cell filled in the color of the mean of its
 *        four normalized corner values.
 *
 * A large raster has its nodes interpolated ahead of the walk, in parallel; the walk then
 * takes their values from the table and raises a node's error inside its step when it reaches
 * the node, so that failures and fallbacks come in the same order as when each node is
 * interpolated where the walk needs it.
 */
class CellPainter {
public:
    CellPainter(const wafer &data, PlotSurface &plot, const MapFrame &frame,
                const MapRaster &raster, NormalScale normalized,
                std::function<Color(double)> colorOf, Runner &step)
        : m_data(data)
        , m_plot(plot)
        , m_frame(frame)
        , m_raster(raster)
        , m_normalized(normalized)
        , m_colorOf(std::move(colorOf))
        , m_step(step)
        , m_testRadius(data.test_diam / 2.0)
        , m_flatLine(-(double{data.flat_ratio} - 0.5) * data.WafDiam)
    {
    }

    void paint()
    {
        if (nodeCount() >= ParallelNodesFrom && parallelWidth() > 1)
            tabulateNodes();
        const std::int32_t cells = 2 * m_raster.n;
        walkGridCells<double>(
            cells, cells, [this](std::int32_t i, std::int32_t j) { return node(i, j); },
            [this](std::int32_t i, std::int32_t j, const std::array<double, 4> &corners) {
                m_step([&] { paintCell(i, j, corners); });
            },
            [this](std::int32_t) {
                if (m_plot.isPictureArea())
                    m_plot.Refresh(); // the map grows row by row
            });
        m_plot.Refresh();
    }

private:
    double interpolated(double x, double y) const
    {
        return m_normalized(m_data.Interpolation(toSingle(x), toSingle(y)));
    }

    bool isInside(std::int32_t j, double x, double y) const
    {
        const double r2 = x * x + y * y;
        const double limit = m_testRadius * m_testRadius;
        // The top row keeps off the circle itself; the other rows include it.
        return y > m_flatLine && (j == 0 ? r2 < limit : r2 <= limit);
    }

    /*! \brief The nodes along each side of the raster (at most 201). */
    std::int32_t nodesPerSide() const { return 2 * m_raster.n + 1; }

    std::size_t nodeCount() const
    {
        const auto side = static_cast<std::size_t>(nodesPerSide());
        return side * side;
    }

    std::size_t nodeIndex(std::int32_t i, std::int32_t j) const
    {
        return static_cast<std::size_t>(j) * static_cast<std::size_t>(nodesPerSide()) +
               static_cast<std::size_t>(i);
    }

    /*! \brief The normalized value of node (i, j) without the step: interpolated inside the
     *         test area, the floor (0) outside it. */
    double nodeValue(std::int32_t i, std::int32_t j) const
    {
        const double x = m_raster.x(i);
        const double y = m_raster.y(j);
        return isInside(j, x, y) ? interpolated(x, y) : 0.0;
    }

    /*! \brief Fills the node table, the rows spread over the cores. */
    void tabulateNodes()
    {
        const std::int32_t side = nodesPerSide();
        m_nodes.values.assign(nodeCount(), 0.0);
        m_nodes.errors.assign(nodeCount(), nullptr);
        parallelFor(static_cast<std::size_t>(side), [this, side](std::size_t row) {
            const auto j = static_cast<std::int32_t>(row); // below side, a 32-bit count
            for (std::int32_t i = 0; i < side; ++i) {
                const std::size_t k = nodeIndex(i, j);
                try {
                    m_nodes.values[k] = nodeValue(i, j);
                } catch (...) {
                    m_nodes.errors[k] = std::current_exception();
                }
            }
        });
    }

    /*! \brief The normalized value of node (i, j), from the table when there is one; a failed
     *         interpolation runs the fallback and leaves the floor (0). */
    double node(std::int32_t i, std::int32_t j)
    {
        double value = 0;
        if (m_nodes.values.empty()) {
            m_step([&] { value = nodeValue(i, j); });
            return value;
        }
        const std::size_t k = nodeIndex(i, j);
        if (const std::exception_ptr &error = m_nodes.errors[k])
            m_step([&] { std::rethrow_exception(error); });
        else
            value = m_nodes.values[k];
        return value;
    }

    /*! \brief Paints the cell between nodes i, i + 1 and j, j + 1; \a corners are the values at
     *         (i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1). */
    void paintCell(std::int32_t i, std::int32_t j, std::array<double, 4> corners)
    {
        const std::array<std::int32_t, 4> ci = {i, i + 1, i + 1, i};
        const std::array<std::int32_t, 4> cj = {j, j, j + 1, j + 1};
        const auto atFloor = std::count(corners.begin(), corners.end(), 0.0);
        if (atFloor == 1 || atFloor == 2) {
            // Cells across the edge take extrapolated values at their outside corners.
            for (std::size_t k = 0; k < 4; ++k) {
                if (corners[k] == 0.0)
                    corners[k] = interpolated(m_raster.x(ci[k]), m_raster.y(cj[k]));
            }
        }
        const double v = (corners[0] + corners[1] + corners[2] + corners[3]) / 4.0;
        // The corners share two pixel columns (nodes i, i + 1) and two rows (j, j + 1), each
        // converted once, in the order the corners take them: a coordinate out of range fails
        // at the same one.
        const std::int32_t column0 = toInt32(m_frame.xc + m_frame.scale * m_raster.x(i));
        const std::int32_t row0 = toInt32(m_frame.yc - m_frame.scale * m_raster.y(j));
        const std::int32_t column1 = toInt32(m_frame.xc + m_frame.scale * m_raster.x(i + 1));
        const std::int32_t row1 = toInt32(m_frame.yc - m_frame.scale * m_raster.y(j + 1));
        const std::array<DevicePoint, 4> pixels = {
            DevicePoint{column0, row0}, {column1, row0}, {column1, row1}, {column0, row1}};
        m_plot.setDrawStyle(DrawInvisible);
        if (v == 0.0 || atFloor > 2)
            return;
        m_plot.setFillColor(m_colorOf(v));
        m_plot.setFillStyle(FillSolid);
        m_plot.Polygon(pixels);
    }

    const wafer &m_data;
    PlotSurface &m_plot;
    const MapFrame &m_frame;
    const MapRaster &m_raster;
    NormalScale m_normalized;
    std::function<Color(double)> m_colorOf;
    Runner &m_step;
    double m_testRadius;
    double m_flatLine;
    NodeTable m_nodes; // empty: each node is interpolated where the walk needs it
};

/*! \brief "+" at a site above the mean, "-" at any other, on a white ground. */
void markSite(PlotSurface &plot, const MapFrame &f, float x, float y, bool aboveMean)
{
    const double px = f.xc + f.scale * x;
    const double py = f.yc - f.scale * y;
    const auto at = [](double v) { return toSingle(v); };
    plot.Line(at(px - f.markLong), at(py - f.markShort), at(px + f.markLong), at(py + f.markShort),
              White, LineShape::FilledBox);
    if (aboveMean)
        plot.Line(at(px - f.markShort), at(py - f.markLong), at(px + f.markShort),
                  at(py + f.markLong), White, LineShape::FilledBox);
    plot.Line(at(px - f.markArm), at(py), at(px + f.markArm), at(py), Black);
    if (aboveMean)
        plot.Line(at(px), at(py - f.markArm), at(px), at(py + f.markArm), Black);
}

/*! \brief The modern map on \a canvas, in the target area; a failed step leaves the rest out. */
void drawModern(const wafer &w, PlotSurface &plot, FigureCanvas &canvas, const MapOptions &options,
                const RenderTarget &target)
{
    // The modern map has no fallback area: a failed step is left out and the next follows.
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
        ModernMapOptions modern = options.modern;
        modern.resolution = options.resolution;
        modern.sigma = options.plotStyle != MapColoredStyle;
        modern.sigmaRange = options.sigmaRange;
        drawModernMap(w, canvas, modern,
                      {checkedDivide(area.left, ratio), checkedDivide(area.top, ratio),
                       checkedDivide(area.width, ratio), checkedDivide(area.height, ratio)});
    });
    plot.Refresh();
}

} // namespace

void drawMap(wafer &w, PlotSurface &plot, const MapOptions &options, const RenderTarget &target)
{
    if (options.style == FigureStyle::Modern) {
        if (FigureCanvas *canvas = plot.figureCanvas()) {
            drawModern(w, plot, *canvas, options, target);
            return;
        }
    }
    MapFrame f;
    MapRaster raster;
    PlotRange range;
    float floorValue = 0.0f;
    Runner step(AreaFallback{f, target.left, target.top, target.width, target.height});

    step([&] {
        if (!target.isRectangle()) {
            plot.Cls();
            plot.Refresh();
        }
    });
    step([&] { range = options.range ? *options.range : plotRange(w); });
    step([&] {
        floorValue = mapFloor(range.lo, range.hi);
        w.Low = floorValue;
    });
    step([&] {
        const PixelRect area = targetArea(plot, target);
        f.left = area.left;
        f.width = area.width;
        f.top = area.top;
        f.height = area.height;
    });
    step([&] {
        if (plot.isPrinter()) { // marks of the same physical size as on screen
            f.markLong = toInt16(12.0 * plot.PixelSizeX());
            f.markShort = toInt16(4.0 * plot.PixelSizeY());
            f.markArm = toInt16(6.0 * plot.PixelSizeX());
        }
    });
    step([&] {
        // The raster spans the smaller side of the area less the margins.
        const double pixels = std::min(f.width, f.height) - 6.0;
        raster = fitVisibleMapRaster(w.test_diam, options.resolution, pixels);
    });
    step([&] {
        const double span = raster.span();
        f.scale = std::min(checkedDivide(f.width - 6.0, span), checkedDivide(f.height - 6.0, span));
    });
    step([&] {
        f.xc = f.left + f.width / 2.0;
        f.yc = f.top + f.height / 2.0;
    });

    const NormalScale normalized{f.scale, floorValue, double{range.hi} - floorValue};
    if (w.GetNop() > 3.0f) {
        step([&] {
            plot.setFillColor(White);
            plot.setFillStyle(FillSolid);
            plot.Circle(toSingle(f.xc), toSingle(f.yc), toSingle(f.scale * w.test_diam / 2.0),
                        White);
        });
        std::function<Color(double)> colorOf;
        if (options.plotStyle == MapColoredStyle) {
            // Interval k begins at S - k·u on the normalized scale.
            const double u =
                f.scale *
                (1.0 - 0.1 * (double{range.hi} - range.lo) / (double{range.hi} - floorValue)) /
                10.0;
            colorOf = [&w, &range, &f, u](double v) {
                return intervalColor(w, range.isFlat() ? 6 : intervalIndex(v, f.scale, u));
            };
        } else {
            const double below = normalized(w.mean - options.sigmaRange * w.StdDev);
            const double above = normalized(w.mean + options.sigmaRange * w.StdDev);
            const bool flat = w.maxi == w.mini;
            colorOf = [&w, below, above, flat](double v) {
                if (!flat && v < below)
                    return sigmaColor(w, SigmaClass::Below);
                if (!flat && v > above)
                    return sigmaColor(w, SigmaClass::Above);
                return sigmaColor(w, SigmaClass::Within);
            };
        }
        CellPainter(w, plot, f, raster, normalized, colorOf, step).paint();
    }

    if (isSet(options.markSites)) {
        const float meanSingle = step.value(0.0f, [&] { return toSingle(w.mean); });
        // The cells leave the pen invisible; the signs of the marks need it back.
        plot.setDrawStyle(DrawSolid);
        for (std::int32_t s = 1; s <= wafer::siteCountFor(w.GetNop()); ++s) {
            step([&] {
                float x = 0.0f;
                float y = 0.0f;
                const float value = w.GetGridValue(toInt16(s), x, y);
                markSite(plot, f, x, y, value > meanSingle);
                if (plot.isPictureArea())
                    plot.Refresh();
            });
        }
    }

    step([&] { w.setMaximalMinial(w.maximal, w.minimal); });
}

void wafer::D2Plot(PlotSurface &Plot, double Resolution, std::int16_t PlotStyle, float SigmaRange,
                   Flag markSites, float left, float top, float width, float height,
                   std::int16_t ShowDispl)
{
    drawMap(*this, Plot, {Resolution, PlotStyle, SigmaRange, markSites, std::nullopt},
            RenderTarget::fromDisplaySwitch(ShowDispl, left, top, width, height));
}

} // namespace quorvel
