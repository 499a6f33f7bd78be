#include "modern/modern_relief.h"
#include "draw/color_scale.h"
#include "model/parallel.h"
#include "modern/color_bar.h"
#include "modern/face_raster.h"
#include "modern/figure_axis.h"
#include "modern/modern_map.h"
#include <QuorvelPlots/figure_title.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/wafer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

namespace quorvel {

namespace {

constexpr Color Ink = rgb(38, 38, 38);
constexpr Color FloorColor = rgb(236, 236, 236); // the wafer under the relief and the bars
constexpr Color OutlineColor = rgb(70, 70, 70);  // the cells of the outlined relief
constexpr double Ambient = 0.35;                 // the light every face gets
constexpr double Pi = 3.14159265358979323846;
/*! \brief The fewest grid nodes on each side of the centre, and the most drawn. */
constexpr int FewestNodes = 6;
constexpr int MostNodes = 400;
/*! \brief The difference of two neighbouring cells' colors (the sum over the channels)
 *         from which the edge between them shows and is antialiased. */
constexpr int ContrastSeen = 60;
/*! \brief The largest image of device pixels the relief's faces go into (64 MB); a larger
 *         relief is drawn as shapes. */
constexpr double MostImagePixels = 16.0 * 1024 * 1024;
/*! \brief The shortest value axis in em: three labels with room between them. */
constexpr double ShortestValueAxisEm = 7.5;
/*! \brief Points of the floor's outline. */
constexpr int FloorPoints = 180;
/*! \brief The nodes from which the relief interpolates them on several threads. */
constexpr std::size_t ParallelNodes = 20000;

double radians(double degrees)
{
    return degrees * Pi / 180.0;
}

/*!
 * \brief The orthographic view of the tilted wafer in logical units. A point lies at a mm to
 *        the right, d mm into the picture and h mm above the floor; the viewer looks down on
 *        it at the inclination theta.
 */
struct Scene {
    double scale = 1.0; //!< logical units per mm
    double cx = 0.0;    //!< the canvas x of a = 0
    double base = 0.0;  //!< the canvas y of d = 0, h = 0
    double cosT = 0.0, sinT = 1.0;

    CanvasPoint at(double a, double d, double h) const
    {
        return {cx + scale * a, base - scale * (d * sinT + h * cosT)};
    }

    /*! \brief The direction (a, d, h) in the viewer's space; the turn keeps lengths. */
    ViewVector direction(double a, double d, double h) const
    {
        return {a, d * sinT + h * cosT, -d * cosT + h * sinT};
    }
};

struct ScenePoint {
    double a = 0.0, d = 0.0, h = 0.0;
};

ViewVector cross(const ScenePoint &p, const ScenePoint &q)
{
    return {p.d * q.h - p.h * q.d, p.h * q.a - p.a * q.h, p.a * q.d - p.d * q.a};
}

ScenePoint minus(const ScenePoint &p, const ScenePoint &q)
{
    return {p.a - q.a, p.d - q.d, p.h - q.h};
}

CanvasFont figureFont(const ModernReliefOptions &options)
{
    return {"sans", options.fontSize > 0.0 ? options.fontSize : 9.0, false};
}

/*! \brief The color scale's ends: the limits given, or the plot limits; never equal. */
std::pair<double, double> scaleEnds(const wafer &data, const ModernReliefOptions &options)
{
    auto [lo, hi] = options.limits.value_or(
        std::pair<double, double>{double{data.minimal}, double{data.maximal}});
    if (lo > hi)
        std::swap(lo, hi);
    if (!(hi > lo)) {
        const double d = std::max(std::fabs(lo) * 1e-3, 1e-6);
        lo -= d;
        hi += d;
    }
    return {lo, hi};
}

/*! \brief The unshaded color of a value: the scale's, the sigma class's or white. */
std::function<Color(double)> valueColors(const wafer &data, const ModernReliefOptions &options,
                                         ReliefFaces faces, float sigmaRange, double lo, double hi)
{
    if (faces == ReliefFaces::Sigma) {
        const SigmaColors colors = modernSigmaColors();
        const double below = data.mean - sigmaRange * data.StdDev;
        const double above = data.mean + sigmaRange * data.StdDev;
        const bool flat = data.maxi == data.mini;
        return [colors, below, above, flat](double v) {
            if (!flat && v < below)
                return colors.below;
            if (!flat && v > above)
                return colors.above;
            return colors.within;
        };
    }
    if (faces == ReliefFaces::White) // light enough to read as white, dark enough to light up
        return [](double) { return rgb(226, 226, 226); };
    if (faces != ReliefFaces::Colored)
        return [](double) { return White; };
    const ColorMap *map = options.colorMap ? options.colorMap : ColorMap::named("viridis");
    return ScaleColors{map, {lo, hi, options.centre}, options.bands};
}

/*! \brief The heights of a figure: the floor and the top value, with the value axis's and
 *         the color bar's widest labels measured. */
struct Frame {
    FigureLayout layout;
    double lo = 0.0, hi = 1.0; // the color scale
    double floor = 0.0, top = 1.0;
};

Frame figureFrame(const wafer &data, const FigureCanvas &canvas, const ModernReliefOptions &options,
                  bool colorBar, const CanvasRect &area)
{
    Frame frame;
    const CanvasFont font = figureFont(options);
    std::tie(frame.lo, frame.hi) = scaleEnds(data, options);
    frame.floor = mapFloor(data.mini, data.maxi);
    frame.top = data.maxi > frame.floor ? double{data.maxi} : frame.floor + 1.0;
    FigureParts parts{options.showTitle, false, options.showValueAxis, colorBar, false};
    const FigureLayout first = layoutFigure(area, parts, font);
    if (options.showValueAxis) {
        const AxisTicks ticks =
            axisTicks(frame.floor, frame.top, first.plot.height / 2.0, false, font);
        parts.yLabelWidth = widestTickLabel(canvas, ticks, font);
    }
    if (colorBar) {
        const AxisTicks ticks =
            axisTicks(frame.lo, frame.hi, colorBarBody(first.colorBar).height, false, font);
        parts.barLabelWidth = widestTickLabel(canvas, ticks, font);
    }
    frame.layout = layoutFigure(area, parts, font);
    return frame;
}

/*! \brief The parts around the plot: the value axis standing at \a axisX (kept inside the
 *         plot) from the canvas y \a floorY up by \a span, the color bar and the title. */
void drawFrame(FigureCanvas &canvas, const wafer &data, const ModernReliefOptions &options,
               const Frame &frame, const std::function<Color(double)> &colorOf, bool colorBar,
               double axisX, double floorY, double span)
{
    const CanvasFont font = figureFont(options);
    const FigureLayout &layout = frame.layout;
    if (options.showValueAxis && span > 0.0) {
        const double x = std::clamp(axisX, layout.plot.left, layout.plot.left + layout.plot.width);
        // A low relief's axis reaches on above it, to a length that holds three labels apart;
        // its scale stays the relief's.
        const double length =
            std::max(span, std::min(ShortestValueAxisEm * fontEm(font), floorY - layout.plot.top));
        const double top = frame.floor + (frame.top - frame.floor) * length / span;
        const CanvasRect scale{x, floorY - length, layout.plot.left + layout.plot.width - x,
                               length};
        drawAxis(canvas, {AxisSide::Left, scale, frame.floor, top, axisTitle("z", options.unit),
                          font, Ink});
    }
    if (colorBar) {
        ColorBarSpec bar;
        bar.rect = layout.colorBar;
        bar.lo = frame.lo;
        bar.hi = frame.hi;
        bar.colorOf = colorOf;
        bar.unit = options.unit;
        bar.extendLow = data.GetNop() > 0.0f && data.mini < frame.lo;
        bar.extendHigh = data.GetNop() > 0.0f && data.maxi > frame.hi;
        bar.font = font;
        bar.color = Ink;
        drawColorBar(canvas, bar);
    }
    if (options.showTitle && layout.title.width > 0.0) {
        const CanvasRect &t = layout.title;
        canvas.drawText(statisticsTitle(data, options.unit),
                        {t.left + t.width / 2.0, t.top + t.height / 2.0}, HAlign::Center,
                        VAlign::Center, font, Ink);
    }
}

/*! \brief The wafer's disc of \a radius mm lying on the floor. */
void drawFloor(FigureCanvas &canvas, const Scene &scene, double radius)
{
    if (!(radius > 0.0))
        return;
    std::vector<CanvasPoint> outline;
    outline.reserve(FloorPoints);
    for (int k = 0; k < FloorPoints; ++k) {
        const double t = 2.0 * Pi * k / FloorPoints;
        outline.push_back(scene.at(radius * std::cos(t), radius * std::sin(t), 0.0));
    }
    canvas.fillPolygon(outline, {FloorColor});
    canvas.strokePolygon(outline, {rgb(150, 150, 150), 0.6});
}

/*! \brief Fills \a points in \a color, without antialiasing if \a aliasedFill, and strokes
 *         it thinly in \a edge. */
void fillFace(FigureCanvas &canvas, std::span<const CanvasPoint> points, Color color, Color edge,
              double edgeWidth, bool aliasedFill = false)
{
    const bool antialiased = canvas.isAntialiased();
    if (aliasedFill)
        canvas.setAntialiased(false);
    canvas.fillPolygon(points, {color});
    canvas.setAntialiased(antialiased);
    canvas.strokePolygon(points, {edge, edgeWidth});
}

/*! \brief The quadrilateral \a points grown by \a grow units away from its middle, so that
 *         faces meeting edge to edge leave no antialiased seam between them (the nearer
 *         face, drawn later, covers the overlap). */
std::array<CanvasPoint, 4> grownQuad(const std::array<CanvasPoint, 4> &points, double grow)
{
    CanvasPoint middle;
    for (const CanvasPoint &p : points) {
        middle.x += p.x / 4.0;
        middle.y += p.y / 4.0;
    }
    std::array<CanvasPoint, 4> grown = points;
    for (CanvasPoint &p : grown) {
        const double length = std::hypot(p.x - middle.x, p.y - middle.y);
        if (length > 0.0) {
            p.x += (p.x - middle.x) * grow / length;
            p.y += (p.y - middle.y) * grow / length;
        }
    }
    return grown;
}

/*! \brief The grid of the relief: 2nx × 2ny cells of resx × resy mm. */
struct Grid {
    int nx = FewestNodes, ny = FewestNodes;
    double resx = 1.0, resy = 1.0;
};

/*! \brief Nodes on each side of the centre for spacing \a res, as the classic relief lays
 *         them out: round(diameter / 2 / res + 2), at least 6 (the spacing then an eighth of
 *         the diameter), at most MostNodes. */
void fitAxis(double diameter, double &res, int &n)
{
    if (!(res > 0.0) || !std::isfinite(res))
        res = diameter / 8.0;
    const double nodes = std::round(diameter / 2.0 / res + 2.0);
    if (nodes < FewestNodes) {
        n = FewestNodes;
        res = diameter / 8.0;
    } else if (nodes > MostNodes) {
        n = MostNodes;
        res = diameter / (2.0 * (MostNodes - 2));
    } else {
        n = toInt32(nodes);
    }
}

/*! \brief Logical units per mm that fit \a g turned by alpha and the tallest value into
 *         \a plot. */
double fitScale(const CanvasRect &plot, const Grid &g, double cosA, double sinA, double cosT,
                double sinT, double heightScale)
{
    const double across = std::abs(g.resx * cosA) * g.nx + std::abs(g.resy * sinA) * g.ny;
    const double deep = std::abs(g.resx * sinA) * g.nx + std::abs(g.resy * cosA) * g.ny;
    const double tall = 2.0 * sinT * deep + std::abs(heightScale) * cosT;
    double scale = across > 0.0 ? plot.width / (2.0 * across) : 0.0;
    if (tall > 0.0)
        scale = std::min(scale, plot.height / tall);
    return scale;
}

/*! \brief A face of the relief ready to draw: its corners, its depth, its color and whether
 *         its edges show (on the outside of the relief, against the floor, or beside a cell of
 *         another color). */
struct Cell {
    std::array<CanvasPoint, 4> points;
    double depth = 0.0;
    Color color = White;
    bool smooth = true;
};

/*! \brief The device pixel box around \a cells within \a area and \a canvas. */
struct PixelBox {
    int left = 0, top = 0, width = 0, height = 0;
};

PixelBox pixelBox(const FigureCanvas &canvas, std::span<const Cell> cells, const CanvasRect &area,
                  double ratio)
{
    double x0 = std::numeric_limits<double>::infinity();
    double y0 = x0;
    double x1 = -x0;
    double y1 = -x0;
    for (const Cell &cell : cells)
        for (const CanvasPoint &p : cell.points) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    const CanvasSize size = canvas.size();
    // Two pixels more on each side for the antialiased edges.
    const double left = std::max({x0 * ratio - 2.0, area.left * ratio, 0.0});
    const double top = std::max({y0 * ratio - 2.0, area.top * ratio, 0.0});
    const double right =
        std::min({x1 * ratio + 2.0, (area.left + area.width) * ratio, size.width * ratio});
    const double bottom =
        std::min({y1 * ratio + 2.0, (area.top + area.height) * ratio, size.height * ratio});
    if (!(right > left && bottom > top))
        return {};
    PixelBox box;
    box.left = toInt32(std::floor(left));
    box.top = toInt32(std::floor(top));
    box.width = toInt32(std::ceil(right)) - box.left;
    box.height = toInt32(std::ceil(bottom)) - box.top;
    return box;
}

/*! \brief The corners of \a cell in device pixels. */
std::array<CanvasPoint, 4> devicePoints(const Cell &cell, double ratio)
{
    std::array<CanvasPoint, 4> points = cell.points;
    for (CanvasPoint &p : points)
        p = {p.x * ratio, p.y * ratio};
    return points;
}

/*! \brief Draws the relief's shaded \a cells, far to near, as one image of device pixels:
 *         the cells inside the surface aliased (they tile it), those whose edges show
 *         antialiased, their edges moved half a pixel out over their neighbours. False,
 *         drawing nothing, where that image would be larger than MostImagePixels. */
bool drawCellsOnPixels(FigureCanvas &canvas, std::span<const Cell> cells, const CanvasRect &area,
                       double ratio)
{
    const PixelBox box = pixelBox(canvas, cells, area, ratio);
    if (box.width <= 0 || box.height <= 0)
        return true;
    if (static_cast<double>(box.width) * box.height > MostImagePixels)
        return false;
    const CanvasRect rect{box.left / ratio, box.top / ratio, box.width / ratio, box.height / ratio};
    // The cells are opaque: on a picture of known pixels they go straight into them.
    const std::optional<CanvasPixelRows> rows = canvas.pixelRows(rect);
    const bool direct = rows && rows->width == box.width && rows->height == box.height;
    FaceRaster raster = direct ? FaceRaster(box.left, box.top, *rows)
                               : FaceRaster(box.left, box.top, box.width, box.height);
    for (const Cell &cell : cells) {
        const std::array<CanvasPoint, 4> points = devicePoints(cell, ratio);
        const std::uint32_t pixel = canvasPixel(cell.color);
        raster.fillAliased(points, pixel);
        if (cell.smooth)
            raster.smoothEdges(points, pixel);
    }
    if (!direct)
        canvas.drawImage(raster.image(), rect, ImageSampling::Nearest);
    return true;
}

} // namespace

ReliefFaces reliefFaces(std::int16_t plotStyle)
{
    switch (plotStyle) {
    case 1:
    case 5:
        return ReliefFaces::Colored;
    case 3:
        return ReliefFaces::White;
    case 4:
        return ReliefFaces::Sigma;
    default:
        return ReliefFaces::Outlines;
    }
}

FaceLight::FaceLight(double inclination)
{
    const double theta = radians(inclination);
    m_level = brightness({0.0, std::cos(theta), std::sin(theta)});
}

double FaceLight::brightness(const ViewVector &n)
{
    // From the upper left, somewhat in front of the picture.
    const double k = 1.0 / std::sqrt(3.0);
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (!(length > 0.0))
        return Ambient;
    return Ambient + (1.0 - Ambient) * std::max(0.0, (-n.x + n.y + n.z) * k / length);
}

double faceLight(const ViewVector &normal, double inclination)
{
    return FaceLight(inclination)(normal);
}

Color shadedColor(Color color, double light)
{
    const auto channel = [light](int c) {
        const double v = light <= 1.0 ? c * light : c + (255.0 - c) * std::min(1.0, light - 1.0);
        return std::clamp(toInt32(v), 0, 255);
    };
    return rgb(channel(redOf(color)), channel(greenOf(color)), channel(blueOf(color)));
}

void drawModernRelief(const wafer &data, FigureCanvas &canvas, const ReliefOptions &options,
                      const CanvasRect &area)
{
    const ModernReliefOptions &modern = options.modern;
    const ReliefFaces faces = reliefFaces(options.plotStyle);
    const bool colorBar = faces == ReliefFaces::Colored || faces == ReliefFaces::Sigma;
    const Frame frame = figureFrame(data, canvas, modern, colorBar, area);
    const CanvasRect &plot = frame.layout.plot;
    const double diameter = data.test_diam;
    if (plot.width <= 0.0 || plot.height <= 0.0 || !(diameter > 0.0))
        return;
    const CanvasStateSaver saver(canvas);
    canvas.clipToRect(area);

    const double alpha = radians(options.gridRotation);
    const double delta = radians(options.waferRotation) - alpha;
    const double theta = radians(options.inclination);
    const double cosA = std::cos(alpha), sinA = std::sin(alpha);
    const double cosD = std::cos(delta), sinD = std::sin(delta);
    Scene scene;
    scene.cosT = std::cos(theta);
    scene.sinT = std::sin(theta);
    const double heightScale = options.heightScale;

    // The grid as the classic relief lays it out, coarsened until a cell covers a device pixel.
    Grid g;
    g.resx = options.resolutionX;
    g.resy = options.resolutionY;
    fitAxis(diameter, g.resx, g.nx);
    fitAxis(diameter, g.resy, g.ny);
    const double ratio = canvas.devicePixelRatio() > 0.0 ? canvas.devicePixelRatio() : 1.0;
    for (int pass = 0; pass < 2; ++pass) {
        const double cellPixels =
            std::min(g.resx, g.resy) *
            fitScale(plot, g, cosA, sinA, scene.cosT, scene.sinT, heightScale) * ratio;
        if (cellPixels >= 1.0 || !(cellPixels > 0.0))
            break;
        const double wanted = std::min(g.resx, g.resy) / cellPixels;
        g.resx = std::max(g.resx, wanted);
        g.resy = std::max(g.resy, wanted);
        fitAxis(diameter, g.resx, g.nx);
        fitAxis(diameter, g.resy, g.ny);
    }
    scene.scale = fitScale(plot, g, cosA, sinA, scene.cosT, scene.sinT, heightScale);
    if (!(scene.scale > 0.0))
        return;
    const double deep = std::abs(g.resx * sinA) * g.nx + std::abs(g.resy * cosA) * g.ny;
    const double tall =
        scene.scale * (2.0 * scene.sinT * deep + std::abs(heightScale) * scene.cosT);
    scene.cx = plot.left + plot.width / 2.0;
    scene.base =
        plot.top + plot.height - (plot.height - tall) / 2.0 - scene.scale * deep * scene.sinT;

    drawFloor(canvas, scene, std::max(data.WafDiam, data.test_diam) / 2.0);

    const std::function<Color(double)> colorOf =
        valueColors(data, modern, faces, options.sigmaRange, frame.lo, frame.hi);
    const double span = frame.top - frame.floor;
    const auto heightOf = [&](double value) { return heightScale * (value - frame.floor) / span; };

    if (data.GetNop() > 3.0f) {
        const int columns = 2 * g.nx + 1;
        const int rows = 2 * g.ny + 1;
        const auto index = [columns](int i, int j) {
            return static_cast<std::size_t>(j) * static_cast<std::size_t>(columns) +
                   static_cast<std::size_t>(i);
        };
        const double radius = diameter / 2.0;
        const double flatLine = -(double{data.flat_ratio} - 0.5) * data.WafDiam;
        const auto inside = [&](double wx, double wy) {
            return wx * wx + wy * wy < radius * radius && wy > flatLine;
        };
        const auto onWafer = [&](int i, int j) {
            const double u = (g.nx - i) * g.resx;
            const double v = (g.ny - j) * g.resy;
            return std::array{u * cosD + v * sinD, v * cosD - u * sinD};
        };
        // The nodes with their values: those inside the test circle and above the flat's line
        // where they lie, those next to one moved onto the edge, so the relief ends on it.
        std::vector<ScenePoint> nodes(static_cast<std::size_t>(columns) *
                                      static_cast<std::size_t>(rows));
        std::vector<double> values(nodes.size(), std::numeric_limits<double>::quiet_NaN());
        const auto nodeRow = [&](std::size_t r) {
            const int j = static_cast<int>(r); // below rows, an int
            for (int i = 0; i < columns; ++i) {
                auto [wx, wy] = onWafer(i, j);
                if (!inside(wx, wy)) {
                    bool edge = false;
                    for (int dj = -1; dj <= 1 && !edge; ++dj)
                        for (int di = -1; di <= 1 && !edge; ++di) {
                            const int ni = i + di;
                            const int nj = j + dj;
                            if (ni >= 0 && nj >= 0 && ni < columns && nj < rows) {
                                const auto [nx, ny] = onWafer(ni, nj);
                                edge = inside(nx, ny);
                            }
                        }
                    if (!edge)
                        continue;
                    const double within = radius * (1.0 - 1e-6);
                    if (const double r0 = std::hypot(wx, wy); r0 > within) {
                        wx *= within / r0;
                        wy *= within / r0;
                    }
                    if (wy <= flatLine) {
                        wy = flatLine + 1e-6 * radius;
                        const double half = std::sqrt(std::max(0.0, within * within - wy * wy));
                        wx = std::clamp(wx, -half, half);
                    }
                }
                const double u = wx * cosD - wy * sinD;
                const double v = wx * sinD + wy * cosD;
                nodes[index(i, j)] = {u * cosA - v * sinA, u * sinA + v * cosA, 0.0};
                try {
                    const double value = data.Interpolation(toSingle(wx), toSingle(wy));
                    values[index(i, j)] = value;
                    nodes[index(i, j)].h = heightOf(value);
                } catch (const QuorvelError &) {
                    // left without a value: the cells around it are not drawn
                }
            }
        };
        // Threads pay off only for many nodes; the default grid is done sooner on one.
        const auto count = static_cast<std::size_t>(rows);
        if (nodes.size() >= ParallelNodes)
            parallelFor(count, nodeRow);
        else
            for (std::size_t r = 0; r < count; ++r)
                nodeRow(r);

        const auto known = [&](int i, int j) {
            return i >= 0 && j >= 0 && i + 1 < columns && j + 1 < rows &&
                   !std::isnan(values[index(i, j)]) && !std::isnan(values[index(i + 1, j)]) &&
                   !std::isnan(values[index(i + 1, j + 1)]) && !std::isnan(values[index(i, j + 1)]);
        };
        const bool shaded = faces != ReliefFaces::Outlines;
        const FaceLight light(options.inclination);
        const auto lit = [&](Color color, ViewVector n) {
            if (!shaded)
                return color;
            if (n.z < 0.0) // the side facing up, or out
                n = {-n.x, -n.y, -n.z};
            return shadedColor(color, light(scene.direction(n.x, n.y, n.z)));
        };
        std::vector<Cell> cells;
        cells.reserve(nodes.size());
        // Where each cell of the surface went in cells, to compare it with its neighbours.
        std::vector<std::size_t> cellAt(nodes.size(), std::numeric_limits<std::size_t>::max());
        for (int j = 0; j + 1 < rows; ++j) {
            for (int i = 0; i + 1 < columns; ++i) {
                if (!known(i, j))
                    continue;
                const std::array<std::size_t, 4> corner = {index(i, j), index(i + 1, j),
                                                           index(i + 1, j + 1), index(i, j + 1)};
                std::array<ScenePoint, 4> p;
                Cell cell;
                double sum = 0.0;
                for (std::size_t k = 0; k < 4; ++k) {
                    p[k] = nodes[corner[k]];
                    sum += values[corner[k]];
                    cell.points[k] = scene.at(p[k].a, p[k].d, p[k].h);
                    cell.depth += p[k].d / 4.0;
                }
                const Color color = colorOf(sum / 4.0);
                cell.color = lit(color, cross(minus(p[2], p[0]), minus(p[3], p[1])));
                // The side of the relief down to the floor, where no cell lies beyond an edge.
                const std::array<std::array<int, 2>, 4> beyond = {
                    {{i, j - 1}, {i + 1, j}, {i, j + 1}, {i - 1, j}}};
                cell.smooth = !std::all_of(beyond.begin(), beyond.end(),
                                           [&](const auto &b) { return known(b[0], b[1]); });
                cellAt[index(i, j)] = cells.size();
                cells.push_back(cell);
                for (std::size_t k = 0; k < 4; ++k) {
                    if (known(beyond[k][0], beyond[k][1]))
                        continue;
                    const ScenePoint &e0 = p[k];
                    const ScenePoint &e1 = p[(k + 1) % 4];
                    const ScenePoint out = {e1.d - e0.d, e0.a - e1.a, 0.0};
                    const ScenePoint mid = {(e0.a + e1.a) / 2.0, (e0.d + e1.d) / 2.0, 0.0};
                    const double centreA = (p[0].a + p[1].a + p[2].a + p[3].a) / 4.0;
                    const double centreD = (p[0].d + p[1].d + p[2].d + p[3].d) / 4.0;
                    const double sign =
                        out.a * (mid.a - centreA) + out.d * (mid.d - centreD) < 0.0 ? -1.0 : 1.0;
                    const ViewVector facing = scene.direction(sign * out.a, sign * out.d, 0.0);
                    if (!(facing.z > 0.0))
                        continue; // turned away, hidden by the relief
                    Cell side;
                    side.points = {scene.at(e0.a, e0.d, e0.h), scene.at(e1.a, e1.d, e1.h),
                                   scene.at(e1.a, e1.d, 0.0), scene.at(e0.a, e0.d, 0.0)};
                    side.depth = mid.d;
                    const Color wall = faces == ReliefFaces::Outlines ? White : color;
                    side.color = shaded ? shadedColor(wall, light(facing)) : wall;
                    cells.push_back(side);
                }
            }
        }
        // A cell beside one of a clearly other color (a sigma class's border, a steep
        // slope) shows its edge: both are antialiased.
        const auto apart = [](Color p, Color q) {
            return std::abs(redOf(p) - redOf(q)) + std::abs(greenOf(p) - greenOf(q)) +
                       std::abs(blueOf(p) - blueOf(q)) >
                   ContrastSeen;
        };
        for (int j = 0; j + 1 < rows; ++j)
            for (int i = 0; i + 1 < columns; ++i) {
                const std::size_t here = cellAt[index(i, j)];
                if (here == std::numeric_limits<std::size_t>::max())
                    continue;
                for (const std::size_t there : {cellAt[index(i + 1, j)], cellAt[index(i, j + 1)]})
                    if (there != std::numeric_limits<std::size_t>::max() &&
                        apart(cells[here].color, cells[there].color))
                        cells[here].smooth = cells[there].smooth = true;
            }
        // Far faces first, so nearer ones cover them.
        std::stable_sort(cells.begin(), cells.end(),
                         [](const Cell &p, const Cell &q) { return p.depth > q.depth; });
        const double seam = 0.4 / ratio;
        if (!shaded || !canvas.isPixelImage() || !drawCellsOnPixels(canvas, cells, area, ratio)) {
            for (const Cell &cell : cells) {
                if (shaded)
                    canvas.fillPolygon(grownQuad(cell.points, seam), {cell.color});
                else
                    fillFace(canvas, cell.points, White, OutlineColor, std::max(0.5, 0.6 / ratio));
            }
        }
    }

    const double em = fontEm(figureFont(modern));
    drawFrame(canvas, data, modern, frame, colorOf, colorBar,
              scene.cx - scene.scale * std::max(data.WafDiam, data.test_diam) / 2.0 - em,
              scene.base, scene.scale * std::abs(heightScale) * scene.cosT);
}

void drawModernBars(const wafer &data, FigureCanvas &canvas, const BarOptions &options,
                    const CanvasRect &area)
{
    const ModernReliefOptions &modern = options.modern;
    const Frame frame = figureFrame(data, canvas, modern, true, area);
    const CanvasRect &plot = frame.layout.plot;
    const double diameter = data.WafDiam;
    if (plot.width <= 0.0 || plot.height <= 0.0 || !(diameter > 0.0))
        return;
    const CanvasStateSaver saver(canvas);
    canvas.clipToRect(area);

    const double alpha = radians(options.barRotation);
    const double phi = radians(options.waferRotation);
    const double theta = radians(options.inclination);
    const double cosA = std::cos(alpha), sinA = std::sin(alpha);
    const double cosP = std::cos(phi), sinP = std::sin(phi);
    Scene scene;
    scene.cosT = std::cos(theta);
    scene.sinT = std::sin(theta);
    const double bx = options.halfWidth;
    const double by = options.halfDepth;
    const double heightScale = options.heightScale;

    // The tilted wafer with the footprints reaching beyond it and the tallest bar the data
    // or the upper plot limit ask for.
    const double reach = std::abs(bx * sinA) + std::abs(by * cosA); // into the picture
    const double wide = diameter + 2.0 * (std::abs(bx * cosA) + std::abs(by * sinA));
    const double highest = std::max(double{data.maxi}, double{data.maximal}) - frame.floor;
    const double tall = scene.sinT * (diameter + 2.0 * reach) +
                        std::abs(heightScale) * std::max(0.0, highest) * scene.cosT;
    scene.scale = wide > 0.0 ? plot.width / wide : 0.0;
    if (tall > 0.0)
        scene.scale = std::min(scene.scale, plot.height / tall);
    if (!(scene.scale > 0.0))
        return;
    const double radius = diameter / 2.0;
    scene.cx = plot.left + plot.width / 2.0;
    scene.base = plot.top + plot.height - (plot.height - scene.scale * tall) / 2.0 -
                 scene.scale * (radius + reach) * scene.sinT;

    drawFloor(canvas, scene, radius);
    const FaceLight light(options.inclination);
    const std::function<Color(double)> colorOf =
        valueColors(data, modern, ReliefFaces::Colored, 0.0f, frame.lo, frame.hi);

    struct Bar {
        double a = 0.0, d = 0.0, value = 0.0;
    };
    std::vector<Bar> bars;
    const std::int32_t sites = data.GetNop() > 0.0f ? toInt32(data.GetNop()) : 0;
    bars.reserve(static_cast<std::size_t>(sites));
    for (std::int32_t k = 1; k <= sites; ++k) {
        float x = 0;
        float y = 0;
        const float value = data.GetGridValue(toInt16(k), x, y);
        bars.push_back({x * cosP - y * sinP, x * sinP + y * cosP, value});
    }
    // Far bars first, so nearer ones cover them.
    std::stable_sort(bars.begin(), bars.end(),
                     [](const Bar &p, const Bar &q) { return p.d > q.d; });

    // The footprint's corners P1 .. P4 around the site and the side faces' outward normals.
    const ScenePoint ex{bx * cosA, bx * sinA, 0.0};
    const ScenePoint ey{-by * sinA, by * cosA, 0.0};
    const std::array<std::array<double, 2>, 4> signs = {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    const std::array<ScenePoint, 4> normals = {
        ScenePoint{-ey.a, -ey.d, 0.0}, ScenePoint{ex.a, ex.d, 0.0}, ScenePoint{ey.a, ey.d, 0.0},
        ScenePoint{-ex.a, -ex.d, 0.0}};
    const double edgeWidth =
        std::max(0.35, 0.5 / (canvas.devicePixelRatio() > 0.0 ? canvas.devicePixelRatio() : 1.0));
    // On an image the faces are filled without antialiasing: the antialiased outline over
    // every edge smooths them, and such fills cost a third of antialiased ones.
    const bool aliasedFills = canvas.isPixelImage();
    const auto face = [&](std::span<const CanvasPoint> points, Color shade) {
        fillFace(canvas, points, shade, shadedColor(shade, 0.8), edgeWidth, aliasedFills);
    };
    for (const Bar &bar : bars) {
        const Color color = colorOf(bar.value);
        const double h = heightScale * (bar.value - frame.floor);
        std::array<ScenePoint, 4> foot;
        for (std::size_t c = 0; c < 4; ++c)
            foot[c] = {bar.a + signs[c][0] * ex.a + signs[c][1] * ey.a,
                       bar.d + signs[c][0] * ex.d + signs[c][1] * ey.d, 0.0};
        if (h > 0.0) {
            for (std::size_t s = 0; s < 4; ++s) {
                const ViewVector n = scene.direction(normals[s].a, normals[s].d, 0.0);
                if (!(n.z > 1e-9))
                    continue; // turned away from the viewer
                const ScenePoint &p = foot[s];
                const ScenePoint &q = foot[(s + 1) % 4];
                const std::array<CanvasPoint, 4> side = {
                    scene.at(p.a, p.d, 0.0), scene.at(q.a, q.d, 0.0), scene.at(q.a, q.d, h),
                    scene.at(p.a, p.d, h)};
                face(side, shadedColor(color, light(n)));
            }
        }
        if (scene.sinT > 0.0) {
            std::array<CanvasPoint, 4> top;
            for (std::size_t c = 0; c < 4; ++c)
                top[c] = scene.at(foot[c].a, foot[c].d, std::max(0.0, h));
            face(top, shadedColor(color, light(scene.direction(0, 0, 1))));
        }
    }

    const double em = fontEm(figureFont(modern));
    drawFrame(canvas, data, modern, frame, colorOf, true,
              scene.cx - scene.scale * (wide / 2.0) - em, scene.base,
              scene.scale * std::abs(heightScale) * (frame.top - frame.floor) * scene.cosT);
}

} // namespace quorvel
