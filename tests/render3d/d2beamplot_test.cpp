#include "draw/color_scale.h"
#include "support/image_checks.h"
#include "support/recording_surface.h"
#include "support/wafer_fixtures.h"
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/sample_data.h>
#include <QuorvelPlots/wafer.h>

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace quorvel;
using namespace quorvel::test;

namespace {

/*! \brief The arguments of a drawing; the default is the view of a newly placed control. */
struct Bars {
    float bx = 5, by = 5, fwscal = 1;
    float alp = 40, phi = 40, thet = 35;
    float left = 0, top = 0, width = 0, height = 0;
    std::int16_t showDispl = 0;

    void draw(wafer &w, PlotSurface &surface) const
    {
        w.D2BeamPlot(surface, bx, by, fwscal, alp, phi, thet, FlagFalse, left, top, width, height,
                     showDispl);
    }
};

constexpr std::size_t SampleSites = 121;

std::vector<RecordedCall> polygonsOf(const Bars &bars, wafer w = sampleWafer(), double width = 500,
                                     double height = 500)
{
    RecordingSurface surface(width, height, SurfaceKind::Other);
    bars.draw(w, surface);
    return surface.callsNamed("Polygon");
}

/*! \brief Sites on the line x = 0 at y = -50, -40, ... 50 mm with the values 0, 10, ... 100:
 *         seen straight from above (one face a bar) polygon k shows the value 100 - 10·k. */
wafer ladderWafer()
{
    wafer w = makeWafer();
    std::vector<Site> sites;
    for (int i = 0; i <= 10; ++i)
        sites.push_back({0.0f, -50.0f + 10.0f * i, 10.0f * i});
    loadSites(w, sites);
    return w;
}

struct Bounds {
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;

    void add(double x, double y)
    {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
};

/*! \brief The extent of every polygon and of the wafer ellipse. */
Bounds boundsOf(const RecordingSurface &surface)
{
    Bounds b;
    for (const RecordedCall &c : surface.calls()) {
        if (c.op == "Polygon") {
            for (const DevicePoint &p : c.points)
                b.add(p.x, p.y);
        } else if (c.op == "Circle") {
            b.add(c.args[0] - c.args[2], c.args[1] - c.args[3]);
            b.add(c.args[0] + c.args[2], c.args[1] + c.args[3]);
        }
    }
    return b;
}

/*! \brief Which side of a bar a face is, told by the corners it shares with the top face
 *         T1 .. T4 of the same bar: front P1 P2 T2 T1, left P1 T1 T4 P4, back P4 T4 T3 P3,
 *         right P3 P2 T2 T3. Its base corners must lie straight below the shared ones. */
std::string sideOf(const std::vector<DevicePoint> &top, const std::vector<DevicePoint> &face)
{
    const auto hangs = [&](std::size_t base, std::size_t topCorner) {
        return face[base].x == top[topCorner].x && face[base].y > top[topCorner].y;
    };
    if (face[2] == top[1] && face[3] == top[0] && hangs(0, 0) && hangs(1, 1))
        return "front";
    if (face[1] == top[0] && face[2] == top[3] && hangs(0, 0) && hangs(3, 3))
        return "left";
    if (face[1] == top[3] && face[2] == top[2] && hangs(0, 3) && hangs(3, 2))
        return "back";
    if (face[2] == top[1] && face[3] == top[2] && hangs(0, 2) && hangs(1, 1))
        return "right";
    return "?";
}

TEST(D2BeamPlot, SideFacesFollowTheBarRotation)
{
    const struct {
        const char *name;
        float alp;
        std::vector<std::string> sides;
    } cases[] = {
        {"0: the front only", 0, {"front"}},
        {"45: front and left", 45, {"front", "left"}},
        {"90: the left only", 90, {"left"}},
        {"200: back and right", 200, {"back", "right"}},
        {"300: front and right", 300, {"front", "right"}},
        {"negative: the front only, the control does not limit the angle", -30, {"front"}},
        {"beyond a turn: the front only", 400, {"front"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Bars bars;
        bars.alp = c.alp;
        bars.bx = 8;
        bars.by = 5; // a footprint that is no square tells the sides apart
        bars.fwscal = 5;
        const std::vector<RecordedCall> polygons = polygonsOf(bars);
        const std::size_t perBar = 1 + c.sides.size();
        ASSERT_EQ(polygons.size(), SampleSites * perBar);
        for (std::size_t k = 0; k < polygons.size(); k += perBar) {
            const std::vector<DevicePoint> &top = polygons[k].points;
            std::vector<std::string> sides;
            for (std::size_t f = 1; f < perBar; ++f) {
                sides.push_back(sideOf(top, polygons[k + f].points));
                if (c.alp < 0 || c.alp >= 360)
                    continue;
                // A shown side hangs from an edge of the top nearer to the viewer (lower on
                // the surface) than the top's centre.
                const std::vector<DevicePoint> &face = polygons[k + f].points;
                const double centreY = (top[0].y + top[1].y + top[2].y + top[3].y) / 4.0;
                double edgeY = 0;
                for (const DevicePoint &p : face)
                    edgeY += std::count(top.begin(), top.end(), p) > 0 ? p.y / 2.0 : 0.0;
                EXPECT_GT(edgeY, centreY + 1) << "bar " << k / perBar;
            }
            ASSERT_EQ(sides, c.sides) << "bar " << k / perBar;
        }
    }
}

TEST(D2BeamPlot, InclinationChoosesTopsAndWaferShape)
{
    const struct {
        const char *name;
        float thet;
        std::size_t facesPerBar;
        double aspect; // of the wafer ellipse
    } cases[] = {
        {"from above: tops only on a circular wafer", 90, 1, 1.0},
        {"from the side: no tops, the wafer a flat line", 0, 2, 0.0},
        {"oblique: top and two sides", 35, 3, std::sin(35.0 * std::acos(-1.0) / 180.0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        wafer w = sampleWafer();
        RecordingSurface surface(500, 500, SurfaceKind::Other);
        Bars bars;
        bars.thet = c.thet;
        bars.draw(w, surface);
        EXPECT_EQ(surface.count("Polygon"), SampleSites * c.facesPerBar);
        const std::vector<RecordedCall> circles = surface.callsNamed("Circle");
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_NEAR(circles[0].args[3] / circles[0].args[2], c.aspect, 1e-6);
    }
}

TEST(D2BeamPlot, TopsSeenFromAboveAreTurnedRectangles)
{
    Bars bars;
    bars.thet = 90;
    bars.bx = 10;
    bars.by = 5;
    for (const RecordedCall &p : polygonsOf(bars, sampleWafer(), 1000, 1000)) {
        // Opposite sides equal and diagonals equal, within the rounding of the corners.
        const auto length = [&](std::size_t a, std::size_t b) {
            return std::hypot(p.points[a].x - p.points[b].x, p.points[a].y - p.points[b].y);
        };
        EXPECT_NEAR(length(0, 1) / length(2, 3), 1.0, 0.05);
        EXPECT_NEAR(length(1, 2) / length(3, 0), 1.0, 0.05);
        EXPECT_NEAR(length(0, 2) / length(1, 3), 1.0, 0.05);
        EXPECT_NEAR(length(0, 1) / length(1, 2), 2.0, 0.1) << "2·bx by 2·by";
    }
}

TEST(D2BeamPlot, EqualValuesStandAsTallFirstColorBars)
{
    // Horizontal fit on a tall area: s = (510 - 10) / (200 + 2·5) pixels per mm. The floor lies
    // 0.1·|v| + 0.001 below the value, so the bars of 50 and -50 are equally tall.
    const double s = 500.0 / 210.0;
    const double ct = std::cos(30.0 * std::acos(-1.0) / 180.0);
    for (const float value : {50.0f, -50.0f}) {
        SCOPED_TRACE(value);
        wafer w = makeWafer();
        loadSites(w, gridSites(5, 30.0f, [&](float, float) { return value; }));
        Bars bars;
        bars.alp = 0;
        bars.phi = 0;
        bars.thet = 30;
        bars.fwscal = 4;
        const std::vector<RecordedCall> polygons = polygonsOf(bars, w, 510, 2000);
        ASSERT_EQ(polygons.size(), 25u * 2u);
        for (std::size_t k = 0; k < polygons.size(); ++k) {
            EXPECT_EQ(polygons[k].state.fillColor, colorFromSingle(w.col1));
            if (k % 2 == 1) {
                // The front face P1 P2 T2 T1: P1 lies h below T1.
                const auto &face = polygons[k].points;
                EXPECT_NEAR(face[0].y - face[3].y, 4 * 5.001 * ct * s, 1.0);
            }
        }
    }
}

TEST(D2BeamPlot, BandsHangFromTheDataMaximum)
{
    // The ladder's values 100, 90, ... 0 in drawing order; bands a tenth of the limit range
    // wide, downwards from the data maximum 100, each band's lower bound included.
    const struct {
        const char *name;
        float lower, upper;
        bool viaControl;
        std::vector<int> bands;
    } cases[] = {
        {"no limits: ten bands over 0 .. 100", 0, 100, false, {1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"limits 20 .. 60: bands of 4 below 100",
         20,
         60,
         false,
         {1, 3, 5, 8, 10, 10, 10, 10, 10, 10, 10}},
        {"limits 0 .. 200 set as a host does: bands of 20",
         0,
         200,
         true,
         {1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        wafer w = ladderWafer();
        if (c.viaControl)
            ASSERT_TRUE(isSet(ApplyPlotLimit(w, c.lower, c.upper)));
        else
            w.setMaximalMinial(c.upper, c.lower);
        const float low = w.Low;
        Bars bars;
        bars.thet = 90;
        bars.phi = 0;
        const std::vector<RecordedCall> polygons = polygonsOf(bars, w);
        ASSERT_EQ(polygons.size(), c.bands.size());
        for (std::size_t k = 0; k < polygons.size(); ++k)
            EXPECT_EQ(polygons[k].state.fillColor, intervalColor(w, c.bands[k]))
                << "value " << 100 - 10 * k;
        EXPECT_EQ(w.maximal, c.upper);
        EXPECT_EQ(w.minimal, c.lower);
        EXPECT_EQ(w.Low, low) << "the floor of the limits again";
    }
}

/*! \brief The x of the first corner of each polygon, in drawing order. */
std::vector<std::int32_t> firstX(const std::vector<RecordedCall> &polygons)
{
    std::vector<std::int32_t> xs;
    for (const RecordedCall &p : polygons)
        xs.push_back(p.points[0].x);
    return xs;
}

TEST(D2BeamPlot, EqualTurnedYKeepTheQuicksortOrder)
{
    // Sites 1 .. n at x = 20·i mm; their y is given. The quicksort over the middle row leaves
    // equal y in an order no stable sort gives; bars are drawn from the last row back.
    const struct {
        const char *name;
        std::vector<float> y;
        std::vector<int> drawn; // site numbers
    } cases[] = {
        {"all equal: 1 2 3 4 5 sort to 4 5 3 1 2", {0, 0, 0, 0, 0}, {2, 1, 3, 5, 4}},
        {"pairs: 1 2 3 4 sort to 4 2 1 3", {20, 10, 20, 10}, {3, 1, 2, 4}},
        {"distinct: back to front", {-30, 40, 0, 10}, {2, 4, 3, 1}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        wafer w = makeWafer();
        std::vector<Site> sites;
        for (std::size_t i = 0; i < c.y.size(); ++i)
            sites.push_back(
                {20.0f * static_cast<float>(i) - 40.0f, c.y[i], 1.0f + static_cast<float>(i)});
        loadSites(w, sites);
        Bars bars;
        bars.alp = 0;
        bars.phi = 0;
        bars.thet = 90;
        const std::vector<std::int32_t> xs = firstX(polygonsOf(bars, w));
        ASSERT_EQ(xs.size(), c.drawn.size());
        // x grows with the site number: rank the drawn bars by x.
        std::vector<std::int32_t> sorted = xs;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> drawn;
        for (const std::int32_t x : xs)
            drawn.push_back(
                static_cast<int>(std::find(sorted.begin(), sorted.end(), x) - sorted.begin()) + 1);
        EXPECT_EQ(drawn, c.drawn);
    }
}

TEST(D2BeamPlot, TurnedWaferIsDrawnFromBackToFront)
{
    Bars bars;
    bars.thet = 90;
    bars.phi = 40;
    bars.bx = bars.by = 1;
    const std::vector<RecordedCall> polygons = polygonsOf(bars);
    ASSERT_EQ(polygons.size(), SampleSites);
    double previous = -1e9;
    for (const RecordedCall &p : polygons) {
        const double centreY =
            (p.points[0].y + p.points[1].y + p.points[2].y + p.points[3].y) / 4.0;
        EXPECT_GE(centreY, previous - 1.0);
        previous = centreY;
    }
}

TEST(D2BeamPlot, ClearsAndRefreshesOnlyItsOwnArea)
{
    const struct {
        const char *name;
        SurfaceKind kind;
        std::int16_t showDispl;
        std::vector<std::string> start; // the calls up to the wafer ellipse
        std::size_t refreshes;
    } cases[] = {
        {"picture area: cleared twice, refreshed after every bar",
         SurfaceKind::PictureArea,
         0,
         {"Cls", "Refresh", "Cls", "Circle"},
         1 + SampleSites},
        {"image", SurfaceKind::Other, 0, {"Cls", "Refresh", "Circle"}, 1},
        {"printer on its own", SurfaceKind::Printer, 0, {"Cls", "Refresh", "Circle"}, 1},
        {"printer into a rectangle: never cleared", SurfaceKind::Printer, 1, {"Circle"}, 0},
        {"picture area into a rectangle", SurfaceKind::PictureArea, 1, {"Circle"}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        wafer w = sampleWafer();
        RecordingSurface surface(2000, 2000, c.kind);
        surface.setForeColor(Red);
        surface.setFillStyle(FillTransparent);
        Bars bars;
        bars.left = bars.top = 1500;
        bars.width = bars.height = 6000;
        bars.showDispl = c.showDispl;
        bars.draw(w, surface);
        std::vector<std::string> start;
        for (const RecordedCall &call : surface.calls()) {
            start.push_back(call.op);
            if (call.op == "Circle") {
                EXPECT_EQ(call.state.foreColor, Black);
                EXPECT_EQ(call.state.fillColor, White);
                EXPECT_EQ(call.state.fillStyle, FillTransparent) << "the caller's fill style";
                break;
            }
        }
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(surface.count("Refresh"), c.refreshes);
        EXPECT_EQ(surface.count("Polygon"), SampleSites * 3);
        for (const RecordedCall &p : surface.callsNamed("Polygon")) {
            EXPECT_EQ(p.state.foreColor, Black);
            EXPECT_EQ(p.state.fillStyle, FillSolid);
        }
        if (c.kind == SurfaceKind::PictureArea && c.showDispl == 0) {
            EXPECT_EQ(surface.calls().back().op, "Refresh");
        }
    }
}

TEST(D2BeamPlot, WaferWithoutSitesShowsItsOutlineOnly)
{
    wafer w = makeWafer();
    RecordingSurface surface(500, 500, SurfaceKind::PictureArea);
    Bars{}.draw(w, surface);
    EXPECT_EQ(surface.count("Circle"), 1u);
    EXPECT_EQ(surface.count("Polygon"), 0u);
    EXPECT_EQ(surface.count("Refresh"), 1u);
}

/*! \brief Four sites on the rim of the 200 mm wafer: the tallest (10) at the back, the lowest
 *         (0) at the front, 5 on the left and right. Unturned they reach the extent the fit
 *         reserves. */
wafer rimWafer()
{
    wafer w = makeWafer();
    loadSites(w, {{0, 100, 10}, {0, -100, 0}, {-100, 0, 5}, {100, 0, 5}});
    return w;
}

TEST(D2BeamPlot, PlotFitsTheAreaWithAFivePixelMargin)
{
    const struct {
        const char *name;
        float alp, thet, fwscal;
        double width, height;
        float lower, upper; // plot limits; equal: none
    } cases[] = {
        {"default view, wide area", 40, 35, 1, 800, 400, 0, 0},
        {"default view, tall area", 40, 35, 1, 400, 800, 0, 0},
        {"tall bars", 40, 35, 20, 500, 500, 0, 0},
        {"from above", 0, 90, 1, 500, 500, 0, 0},
        {"from the side", 30, 0, 10, 500, 300, 0, 0},
        {"turned far", 200, 60, 5, 500, 500, 0, 0},
        {"lower limit below the floor", 40, 35, 20, 500, 500, -50, 10},
        {"upper limit above the data: room above the bars", 40, 35, 20, 500, 500, 2, 20},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        wafer w = rimWafer();
        if (c.lower != c.upper)
            w.setMaximalMinial(c.upper, c.lower);
        RecordingSurface surface(c.width, c.height, SurfaceKind::Other);
        Bars bars;
        bars.alp = c.alp;
        bars.phi = 0;
        bars.thet = c.thet;
        bars.fwscal = c.fwscal;
        bars.draw(w, surface);
        const Bounds b = boundsOf(surface);
        EXPECT_GE(b.minX, 4.5);
        EXPECT_LE(b.maxX, c.width - 4.5);
        EXPECT_GE(b.minY, 4.5);
        EXPECT_NEAR(b.maxY, c.height - 5, 1.0) << "the front footprint";
        // Either the width is used up or the tallest bar reaches the top margin.
        const bool wideFit = b.minX < 6 && b.maxX > c.width - 6;
        const bool tallFit = b.minY < 6 || c.upper > w.maxi;
        EXPECT_TRUE(wideFit || tallFit) << b.minX << " " << b.maxX << " " << b.minY;
    }
}

TEST(D2BeamPlot, LowerLimitBelowTheFloorLeavesThePlotInPlace)
{
    // No bar reaches below the floor, so such a limit reserves no height: the bars stand
    // where they stand without limits, only their colors change.
    wafer limited = sampleWafer();
    limited.setMaximalMinial(limited.maxi, 20);
    Bars bars;
    bars.fwscal = 10;
    const std::vector<RecordedCall> without = polygonsOf(bars);
    const std::vector<RecordedCall> with = polygonsOf(bars, limited);
    ASSERT_EQ(with.size(), without.size());
    for (std::size_t k = 0; k < with.size(); ++k)
        EXPECT_EQ(with[k].points, without[k].points);
}

TEST(D2BeamPlot, RectangleOnThePrinterAndItsFallback)
{
    const struct {
        const char *name;
        float pixelSize;
        float left, top, width, height;
        double l, t, w, h; // the area expected, device pixels
    } cases[] = {
        {"printer at 2.4 units per pixel, left unrounded", 2.4f, 241, 480, 2400, 1920, 241 / 2.4,
         200, 1000, 800},
        {"pixel size 0: 4.8 units per pixel", 0.0f, 1440, 960, 4800, 3840, 300, 200, 1000, 800},
        {"height beyond 16 bits: every side at 4.8 units per pixel", 1.0f, 1440, 960, 4800, 40000,
         300, 200, 1000, 8333},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        wafer w = sampleWafer();
        RecordingSurface surface(2550, 3300, SurfaceKind::Printer, c.pixelSize);
        Bars bars;
        bars.showDispl = 1;
        bars.left = c.left;
        bars.top = c.top;
        bars.width = c.width;
        bars.height = c.height;
        bars.draw(w, surface);
        const std::vector<RecordedCall> circles = surface.callsNamed("Circle");
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_NEAR(circles[0].args[0], c.l + c.w / 2, 1e-3) << "centred across the area";
        const Bounds b = boundsOf(surface);
        EXPECT_GE(b.minX, c.l + 4.5);
        EXPECT_LE(b.maxX, c.l + c.w - 4.5);
        EXPECT_GE(b.minY, c.t + 4.5);
        EXPECT_LE(b.maxY, c.t + c.h - 4.5);
        EXPECT_GT(b.maxY, c.t + c.h - 40) << "the front of the plot near the bottom";
    }
}

TEST(D2BeamPlotRendered, SampleReadsAsColoredBarsInsideTheArea)
{
    constexpr int Side = 500;
    Bars bars;
    RecordingSurface recorded(Side, Side, SurfaceKind::Other);
    wafer w = sampleWafer();
    bars.draw(w, recorded);

    QImage image(Side, Side, QImage::Format_RGB32);
    {
        PainterSurface surface(&image);
        surface.setFillStyle(FillSolid);
        bars.draw(w, surface);
        surface.flush();
    }
    const QRect painted = paintedBounds(image);
    EXPECT_GE(painted.left(), 4);
    EXPECT_LE(painted.right(), Side - 5);
    EXPECT_LE(painted.bottom(), Side - 5);

    // Most interval colors show in sizeable patches, and the outlines in black.
    int colorsShown = 0;
    for (int k = 1; k <= 10; ++k)
        colorsShown += countColor(image, painted, rgbOf(intervalColor(w, k))) > 100 ? 1 : 0;
    EXPECT_GE(colorsShown, 7);
    EXPECT_GT(countColor(image, painted, rgbOf(Black)), 2000);

    // The front bar is drawn last: the middle of its top shows its color.
    const std::vector<RecordedCall> polygons = recorded.callsNamed("Polygon");
    ASSERT_EQ(polygons.size(), SampleSites * 3);
    const RecordedCall &top = polygons[polygons.size() - 3];
    const auto &p = top.points;
    const QPoint centre((p[0].x + p[1].x + p[2].x + p[3].x) / 4,
                        (p[0].y + p[1].y + p[2].y + p[3].y) / 4);
    EXPECT_EQ(image.pixel(centre), rgbOf(top.state.fillColor));
}

} // namespace
