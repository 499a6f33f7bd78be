#include "draw/color_scale.h"
#include "draw/grid_walk.h"
#include "draw/target_area.h"
#include "draw/visible_grid.h"
#include "model/steps.h"
#include "modern/modern_relief.h"
#include "render3d/relief.h"
#include <QuorvelPlots/figure_canvas.h>
#include <QuorvelPlots/plot_surface.h>
#include <QuorvelPlots/wafer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace quorvel {

namespace {

constexpr std::int16_t SigmaStyle = 4;

/*! \brief Where the relief is drawn, in device pixels, each value a 16-bit integer. */
struct Area {
    std::int16_t left = 0, top = 0, width = 0, height = 0;
};

/*! \brief After a failed step the area is taken as on a 300-dot-per-inch printer and the
 *         drawing carries on. */
struct AreaFallback {
    Area &area;
    float left, top, width, height;

    void operator()() const
    {
        area = {printerPixels16(left), printerPixels16(top), printerPixels16(width),
                printerPixels16(height)};
    }
};

using Runner = StepRunner<AreaFallback>;

/*! \brief What a plot style asks for: the cells in data colors or white, filled or
 *         transparent, and the sigma colors instead of the interval colors. */
struct StyleSwitches {
    bool colored = false;
    bool solid = false;
    bool sigma = false;
};

StyleSwitches switchesOf(std::int16_t style)
{
    StyleSwitches s;
    s.colored = style == 1 || style == SigmaStyle || style == 5;
    s.solid = s.colored || style == 3;
    s.sigma = style == SigmaStyle;
    return s;
}

/*! \brief The grid: 2nx × 2ny cells of resx × resy mm; node (i, j) lies at
 *         ((nx - i)·resx, (ny - j)·resy) in grid coordinates. */
struct Grid {
    std::int32_t nx = 0, ny = 0;
    float resx = 0, resy = 0;

    double u(std::int32_t i) const { return (nx - i) * double{resx}; }
    double v(std::int32_t j) const { return (ny - j) * double{resy}; }
};

/*! \brief The fewest nodes on each side of the centre, and the most a 16-bit count holds. */
constexpr std::int32_t FewestNodes = 6;
constexpr std::int32_t MostNodes = 32767;

/*! \brief Nodes on each side of the centre for spacing \a res: round(diameter / 2 / res + 2),
 *         at least 6 (the spacing then an eighth of the diameter). */
void fitAxis(Runner &step, float testDiameter, std::int32_t &n, float &res)
{
    step([&] { n = toInt16(checkedDivide(testDiameter / 2.0, res) + 2.0); });
    step([&] {
        if (n < FewestNodes) {
            n = FewestNodes;
            res = testDiameter / 8.0f;
        }
    });
}

/*! \brief One axis of a grid as fitAxis lays it out for a positive spacing, the node count as
 *         a real without the 16-bit limit. */
struct AxisLayout {
    double n = 0;
    float res = 0;
};

AxisLayout axisLayout(float testDiameter, float res)
{
    const double n = roundHalfEven(testDiameter / 2.0 / res + 2.0);
    if (n < FewestNodes)
        return {FewestNodes, testDiameter / 8.0f};
    return {n, res};
}

/*! \brief The spacing for which fitAxis lays out \a n nodes on each side of the centre. */
float spacingForNodes(float testDiameter, std::int32_t n)
{
    return toSingle(testDiameter / (2.0 * (n - 2)));
}

/*! \brief The view: the grid turned by alpha, the wafer by phi (delta = phi - alpha relative
 *         to the grid), seen from the elevation theta. */
struct View {
    double cosA = 1, sinA = 0;
    double cosD = 1, sinD = 0;
    double cosT = 0, sinT = 1;
};

/*! \brief Pixels per mm that fit the turned grid \a g (a Grid, or a grid whose node counts
 *         are reals) and the tallest value into \a area. */
template <typename AnyGrid>
double fitScale(const Area &area, const AnyGrid &g, const View &v, float fwscal)
{
    const double across = std::abs(g.resx * v.cosA) * g.nx + std::abs(g.resy * v.sinA) * g.ny;
    const double sw = checkedDivide((area.width - 6.0) / 2.0, across);
    if (v.sinT == 0.0 && fwscal == 0.0f)
        return sw;
    const double deep = std::abs(g.resx * v.sinA) * g.nx + std::abs(g.resy * v.cosA) * g.ny;
    const double sh = checkedDivide(area.height - 6.0, 2.0 * v.sinT * deep + fwscal * v.cosT);
    return sw < sh ? sw : sh;
}

/*! \brief A grid laid out from two spacings, its node counts as reals. */
struct GridLayout {
    double nx = 0, ny = 0;
    float resx = 0, resy = 0;
};

/*!
 * \brief Coarsens the spacings \a resx and \a resy so that no cell of the relief is smaller
 *        than a device pixel, before anything of the grid is computed.
 *
 * A cell is measured along its shorter side in the plane of the grid, at the scale the
 * drawing fits the grid into \a area with. When the wanted grid has smaller cells, both
 * spacings are raised to at least the spacing of the grid with the most nodes whose cells
 * still cover a device pixel (the fewest nodes when none does); a spacing already coarser
 * keeps its value. Spacings that are not positive numbers are left to fitAxis.
 */
void boundToDevicePixels(const Area &area, const View &view, float fwscal, float testDiameter,
                         float &resx, float &resy)
{
    if (!(resx > 0.0f && resy > 0.0f))
        return;
    const auto cellPixels = [&](float wantedX, float wantedY) {
        const AxisLayout x = axisLayout(testDiameter, wantedX);
        const AxisLayout y = axisLayout(testDiameter, wantedY);
        try {
            const double scale = fitScale(area, GridLayout{x.n, y.n, x.res, y.res}, view, fwscal);
            return std::min(x.res, y.res) * scale;
        } catch (const QuorvelError &) {
            return 0.0; // a grid the area cannot hold shows nothing
        }
    };
    if (showsCell(cellPixels(resx, resy)))
        return;
    const auto shows = [&](std::int32_t n) {
        const float spacing = spacingForNodes(testDiameter, n);
        return showsCell(cellPixels(std::max(resx, spacing), std::max(resy, spacing)));
    };
    // The most nodes that still show, by bisection: fewer nodes make larger cells.
    std::int32_t shown = FewestNodes;
    std::int32_t tooMany = MostNodes + 1;
    while (tooMany - shown > 1) {
        const std::int32_t middle = shown + (tooMany - shown) / 2;
        (shows(middle) ? shown : tooMany) = middle;
    }
    const float spacing = spacingForNodes(testDiameter, shown);
    resx = std::max(resx, spacing);
    resy = std::max(resy, spacing);
}

/*! \brief Values as heights in pixels: 0 at the floor, zs at the data maximum. */
struct HeightScale {
    double zs = 0;
    float floor = 0;
    float top = 0;

    float operator()(double value) const
    {
        return toSingle(checkedDivide((value - floor) * zs, double{top} - floor));
    }
};

/*! \brief The color bands on the height scale: ten intervals of step below upper, and the
 *         sigma bounds. */
struct Bands {
    float upper = 0, lower = 0, step = 0;
    float sigmaLow = 0, sigmaHigh = 0;

    bool flat() const { return upper == lower; }

    /*! \brief Interval 1 .. 10 of the mean height \a za; each bound is rounded to single
     *         before the comparison. */
    int interval(float za) const
    {
        if (flat())
            return 6;
        for (int k = 1; k <= 9; ++k) {
            if (za >= toSingle(double{upper} - k * double{step}))
                return k;
        }
        return 10;
    }

    SigmaClass sigmaClass(float za) const
    {
        if (sigmaLow > za && !flat())
            return SigmaClass::Below;
        if (sigmaHigh >= za || flat())
            return SigmaClass::Within;
        return SigmaClass::Above;
    }
};

/*! \brief Projects grid nodes with their heights onto the surface; the near corner
 *         (2nx, 2ny) at height 0 lands on the bottom edge yb. */
struct Projection {
    double cx = 0, yb = 0, scale = 0;

    DevicePoint operator()(const Grid &g, const View &v, std::int32_t i, std::int32_t j,
                           float z) const
    {
        const double x = cx + scale * (g.u(i) * v.cosA - g.v(j) * v.sinA);
        const double y = yb -
                         scale * v.sinT *
                             ((2 * g.nx - i) * double{g.resx} * v.sinA +
                              (2 * g.ny - j) * double{g.resy} * v.cosA) -
                         z * v.cosT;
        return {toInt32(x), toInt32(y)};
    }
};

/*! \brief Everything the cell loop reads, fixed before it starts. */
struct ReliefSetup {
    Grid grid;
    View view;
    Projection projection;
    HeightScale height;
    Bands bands;
    StyleSwitches style;
    bool topView = false;
    float floorValue = 0;
    double flatLine = 0;
    double testRadius = 0;
};

/*!
 * \brief Paints the cells row by row from the far side to the near side, so nearer cells
 *        cover farther ones. Every node is sampled once through a buffer of the last row.
 */
class ReliefPainter {
public:
    ReliefPainter(const wafer &data, PlotSurface &plot, const ReliefSetup &setup, Runner &step)
        : m_data(data)
        , m_plot(plot)
        , m_s(setup)
        , m_step(step)
    {
    }

    void paint()
    {
        walkGridCells<float>(
            2 * m_s.grid.nx, 2 * m_s.grid.ny,
            [this](std::int32_t i, std::int32_t j) { return node(i, j); },
            [this](std::int32_t i, std::int32_t j, const std::array<float, 4> &corners) {
                m_step([&] { paintCell(i, j, corners); });
            },
            [this](std::int32_t) {
                if (m_plot.isPictureArea())
                    m_plot.Refresh(); // the relief grows row by row
            });
    }

private:
    /*! \brief The height of node (i, j): the interpolated value inside the test circle and
     *         above the flat line, the floor (height 0) elsewhere or when sampling fails. */
    float node(std::int32_t i, std::int32_t j)
    {
        float z = 0;
        m_step([&] {
            const double u = m_s.grid.u(i);
            const double v = m_s.grid.v(j);
            const double wx = u * m_s.view.cosD + v * m_s.view.sinD;
            const double wy = v * m_s.view.cosD - u * m_s.view.sinD;
            float value = m_s.floorValue;
            if (wx * wx + wy * wy < m_s.testRadius * m_s.testRadius && wy > m_s.flatLine)
                value = m_data.Interpolation(toSingle(wx), toSingle(wy));
            z = m_s.height(value);
        });
        return z;
    }

    /*! \brief The fill of a cell with mean height \a za; a cell touching the floor is blank. */
    Color fillOf(float za, bool blank) const
    {
        if (!m_s.style.colored)
            return White;
        const Color color = m_s.style.sigma ? sigmaColor(m_data, m_s.bands.sigmaClass(za))
                                            : intervalColor(m_data, m_s.bands.interval(za));
        if (za == 0.0f || blank)
            return m_s.topView ? systemColor(0) : White;
        return color;
    }

    /*! \brief Paints the cell between nodes i, i + 1 and j, j + 1; \a z are the heights at
     *         (i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1). */
    void paintCell(std::int32_t i, std::int32_t j, const std::array<float, 4> &z)
    {
        const bool blank = z[0] == 0.0f || z[1] == 0.0f || z[2] == 0.0f || z[3] == 0.0f;
        const float za = toSingle((double{z[0]} + z[1] + z[2] + z[3]) / 4.0);
        const std::array<std::int32_t, 4> ci = {i, i + 1, i + 1, i};
        const std::array<std::int32_t, 4> cj = {j, j, j + 1, j + 1};
        std::array<DevicePoint, 4> points;
        for (std::size_t k = 0; k < 4; ++k)
            points[k] = m_s.projection(m_s.grid, m_s.view, ci[k], cj[k], z[k]);
        m_plot.setDrawStyle(DrawSolid);
        m_plot.setFillColor(fillOf(za, blank));
        m_plot.setFillStyle(m_s.style.solid ? FillSolid : FillTransparent);
        m_plot.Polygon(points);
    }

    const wafer &m_data;
    PlotSurface &m_plot;
    const ReliefSetup &m_s;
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

ReliefResult drawRelief(const wafer &data, PlotSurface &plot, const ReliefOptions &options,
                        const RenderTarget &target)
{
    if (options.style == FigureStyle::Modern) {
        if (FigureCanvas *canvas = plot.figureCanvas()) {
            drawModernFigure(plot, *canvas, target, [&](const CanvasRect &area) {
                drawModernRelief(data, *canvas, options, area);
            });
            return {};
        }
    }
    const float pi = static_cast<float>(4.0 * std::atan(1.0));
    Area area;
    ReliefSetup r;
    PlotRange colorRange;
    ReliefResult result;
    Runner step(AreaFallback{area, target.left, target.top, target.width, target.height});

    step([&] {
        // A given rectangle keeps what is drawn around it; otherwise the surface is cleared.
        if (!target.isRectangle()) {
            plot.Cls();
            plot.Refresh();
        }
    });
    r.style = switchesOf(options.plotStyle);
    step([&] { colorRange = plotRange(data); });
    step([&] {
        r.floorValue = mapFloor(data.mini, data.maxi);
        result.floor = r.floorValue;
    });
    step([&] {
        const PixelRect pixels = targetArea(plot, target);
        area = {toInt16(pixels.left), toInt16(pixels.top), toInt16(pixels.width),
                toInt16(pixels.height)};
    });
    r.topView = options.gridRotation == 0.0f && options.waferRotation == 0.0f &&
                options.inclination == 90.0f && !options.printing;
    step([&] {
        const float alpha = options.gridRotation * pi / 180.0f;
        const float delta = options.waferRotation * pi / 180.0f - alpha;
        const float theta = options.inclination * pi / 180.0f;
        const auto cosSin = [](double angle) {
            return std::array{std::cos(angle), std::sin(angle)};
        };
        const auto [cosA, sinA] = cosSin(alpha);
        const auto [cosD, sinD] = cosSin(delta);
        const auto [cosT, sinT] = cosSin(theta);
        r.view = {cosA, sinA, cosD, sinD, cosT, sinT};
    });
    const float fwscal = options.heightScale;
    r.grid.resx = options.resolutionX;
    r.grid.resy = options.resolutionY;
    boundToDevicePixels(area, r.view, fwscal, data.test_diam, r.grid.resx, r.grid.resy);
    fitAxis(step, data.test_diam, r.grid.nx, r.grid.resx);
    fitAxis(step, data.test_diam, r.grid.ny, r.grid.resy);
    step([&] { r.projection.scale = fitScale(area, r.grid, r.view, fwscal); });
    step([&] {
        r.projection.cx = area.left + area.width / 2.0;
        r.projection.yb = static_cast<double>(area.top) + area.height;
    });
    step([&] { r.height = {fwscal * r.projection.scale, r.floorValue, data.maxi}; });
    step([&] {
        r.bands.upper = r.height(colorRange.hi);
        r.bands.lower = r.height(colorRange.lo);
        r.bands.step = (r.bands.upper - r.bands.lower) / 10.0f;
    });
    if (r.style.sigma) {
        step([&] {
            r.bands.sigmaLow = r.height(data.mean - options.sigmaRange * data.StdDev);
            r.bands.sigmaHigh = r.height(data.mean + options.sigmaRange * data.StdDev);
        });
    }
    r.flatLine = -(double{data.flat_ratio} - 0.5) * data.WafDiam;
    r.testRadius = data.test_diam / 2.0;

    if (data.GetNop() > 3.0f)
        ReliefPainter(data, plot, r, step).paint();
    return result;
}

void keepReliefResult(wafer &data, const ReliefResult &result)
{
    if (result.floor)
        data.Low = *result.floor;
    try {
        data.setMaximalMinial(data.maximal, data.minimal);
    } catch (const QuorvelError &) {
        // A floor beyond single precision: Low keeps the drawing's floor.
    }
}

void wafer::D3Plot(PlotSurface &Plot, float resx, float resy, float fwscal, float alp2, float phi2,
                   float thet2, std::int16_t PlotStyle, float SigmaRange, Flag fprint, float left,
                   float top, float width, float height, std::int16_t ShowDispl)
{
    const ReliefOptions options{.resolutionX = resx,
                                .resolutionY = resy,
                                .heightScale = fwscal,
                                .gridRotation = alp2,
                                .waferRotation = phi2,
                                .inclination = thet2,
                                .plotStyle = PlotStyle,
                                .sigmaRange = SigmaRange,
                                .printing = isSet(fprint)};
    keepReliefResult(
        *this, drawRelief(*this, Plot, options,
                          RenderTarget::fromDisplaySwitch(ShowDispl, left, top, width, height)));
}

} // namespace quorvel
