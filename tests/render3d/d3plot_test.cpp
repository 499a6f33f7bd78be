/*
 * Checks the relief drawing by its recorded calls instead of its pixels. A Relief holds the
 * arguments of one D3Plot call with defaults for an oblique view; a test changes a few of them,
 * draws a wafer on a recording surface and reads back the polygons with the state they were drawn
 * in. Polygons arrive row by row, so cell i of row j has index j · cells per row + i, and the last
 * polygon is the cell nearest the viewer. The expected numbers follow from the grid size, the
 * scale s in pixels per mm and a margin of 3 pixels at each side.
 */
#include "draw/color_scale.h"
#include "support/recording_surface.h"
#include "support/wafer_fixtures.h"
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/sample_data.h>
#include <QuorvelPlots/wafer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Style numbers as D3Plot takes them. The tests expect style 1 to color by ten value intervals and
// style 4 by three sigma classes; style 5 is checked against the interval colors too.
constexpr std::int16_t Interval = 1;
constexpr std::int16_t Sigma = 4;

/*! \brief The angles and switches of a drawing; the default is an oblique view. */
struct Relief {
    // Spacing 5 gives the 42 × 42 cells on the sample that many tests below assert, so a new
    // default here would break their counts and cell indices.
    float resx = 5, resy = 5, fwscal = 30;
    float alp = 30, phi = 0, thet = 30;
    std::int16_t style = Interval;
    float sigmaRange = 1;
    Flag fprint = FlagFalse;
    // Used for the printer and for a given rectangle, in surface units and not pixels; the tests
    // that draw on a whole surface leave them at 0.
    float left = 0, top = 0, width = 0, height = 0;
    std::int16_t showDispl = 0;

    // The wafer is not const because D3Plot may change its members while drawing;
    // PlotLimitsAndFloorAreRestored checks that three of them come back.
    void draw(wafer &w, PlotSurface &surface) const
    {
        w.D3Plot(surface, resx, resy, fwscal, alp, phi, thet, style, sigmaRange, fprint, left, top,
                 width, height, showDispl);
    }
};

/*! \brief The sample in makeWafer()'s data set with the flat ratio \a flatRatio. */
wafer sampleWaferWithFlatRatio(float flatRatio)
{
    // The ratio is set before the sample is filled in, so fillSample() already works on a wafer
    // with its final flat.
    wafer w = makeWafer();
    w.flat_ratio = flatRatio;
    fillSample(w);
    return w;
}

// Takes the wafer by value, so a const wafer can be passed and the caller's object is untouched by
// the drawing. The default 500 × 400 surface leaves 494 × 394 pixels inside the margins.
std::vector<RecordedCall> polygonsOf(const Relief &relief, wafer w = sampleWafer(),
                                     double width = 500, double height = 400)
{
    RecordingSurface surface(width, height, SurfaceKind::Other);
    relief.draw(w, surface);
    return surface.callsNamed("Polygon");
}

TEST(D3Plot, GridSizeFollowsTheSpacingWithAMinimumOfTwelveCells)
{
    // The count per axis is 2 · nx with nx = round(194 / (2 · res) + 2). At 5 mm that is
    // round(21.4) = 21, so 42 cells; at 48.5 mm it is 4, which is raised to 6, so 12 cells.
    const struct {
        const char *name;
        float resx, resy;
        std::size_t polygons;
    } cases[] = {
        {"194 mm at 5 mm: nx = round(19.4 + 2) = 21", 5, 5, 42 * 42},
        {"a quarter of the diameter: raised to 6", 194.0f / 4, 194.0f / 4, 12 * 12},
        {"each axis on its own", 5, 194.0f / 4, 42 * 12},
        {"spacing 0: the division fails, the minimum holds", 0, 0, 12 * 12},
        {"negative spacing: the minimum holds", -5, -5, 12 * 12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Relief r;
        r.resx = c.resx;
        r.resy = c.resy;
        EXPECT_EQ(polygonsOf(r).size(), c.polygons);
    }
}

TEST(D3Plot, MinimumGridHasAnEighthOfTheDiameterAsSpacing)
{
    // Seen from above without turning, the 13 node columns are evenly spaced over the width:
    // s = (406 - 6) / 2 / (6 · 24.25), so neighbouring columns lie 400 / 12 pixels apart.
    Relief r;
    // The surface is 1000 pixels high, so the width of 406 sets the scale. The set yields its x
    // values in ascending order: the first column is expected at 3 and the thirteenth at 3 + 12 ·
    // 400 / 12 = 403, which leaves 3 pixels on both sides.
    r.alp = 0;
    r.thet = 90;
    r.resx = r.resy = 194.0f / 4;
    const std::set<std::int32_t> xs = distinctX(polygonsOf(r, sampleWafer(), 406, 1000));
    ASSERT_EQ(xs.size(), 13u);
    std::int32_t k = 0;
    for (const std::int32_t x : xs)
        EXPECT_EQ(x, toInt32(3 + k++ * 400.0 / 12));
}

TEST(D3Plot, TopViewFillsTheAreaLessAThreePixelMargin)
{
    // 406 × 306: the height limits, s = 300 / (2 · 21 · 5); x spans 203 ± 150 and y 300
    // pixels.
    Relief r;
    r.alp = 0;
    r.thet = 90;
    // The width alone would allow s = 400 / 210 = 1.90, the height 300 / 210 = 1.43, and the
    // smaller one must win. Across, the 6 spare pixels are shared by both sides; in height they
    // all stay at the top.
    const PointExtent b = extentOf(polygonsOf(r, sampleWafer(), 406, 306));
    EXPECT_EQ(b.minX, 53);
    EXPECT_EQ(b.maxX, 353);
    // The near edge lies on the bottom (T + H), the far edge H - 6 above it.
    EXPECT_EQ(b.minY, 6);
    EXPECT_EQ(b.maxY, 306);
}

TEST(D3Plot, NearCornerLiesOnTheBottomEdge)
{
    // Covers the oblique default, the top view, both angles turned at once, a quarter turn seen
    // from low down, and a pure side view.
    const struct {
        float alp, phi, thet;
    } views[] = {{30, 0, 30}, {0, 0, 90}, {45, 20, 60}, {90, 0, 10}, {10, 0, 0}};
    for (const auto &v : views) {
        SCOPED_TRACE(testing::Message() << v.alp << " " << v.phi << " " << v.thet);
        Relief r;
        r.alp = v.alp;
        r.phi = v.phi;
        r.thet = v.thet;
        const std::vector<RecordedCall> polygons = polygonsOf(r);
        // Must be an ASSERT: it ends the test on a wrong count, so back() below is not called on
        // an empty vector.
        ASSERT_EQ(polygons.size(), 42u * 42u);
        // Node (2nx, 2ny) is the third corner of the last cell; it lies outside the wafer, so
        // at height 0.
        const DevicePoint corner = polygons.back().points[2];
        EXPECT_EQ(corner.y, 400);
        // No other node may lie below the near corner, and the sides keep the 3 pixel margin: 3 on
        // the left, 500 - 3 = 497 on the right.
        const PointExtent b = extentOf(polygons);
        EXPECT_LE(b.maxY, 400);
        EXPECT_GE(b.minX, 3);
        EXPECT_LE(b.maxX, 497);
    }
}

TEST(D3Plot, HeightsRiseAboveTheBaseInASideView)
{
    // Seen from the side (thet 0) the y of a node is yb minus its height: the sample's
    // relief reaches at most fwscal · s, and well above half of it, over the bottom edge.
    Relief r;
    r.alp = 0;
    r.thet = 0;
    // With the default of 30 the relief could rise about 70 pixels at this scale; 100 allows about
    // 235, so the bounds below separate right from wrong heights clearly. The top must then lie
    // between y of about 165 and 282.
    r.fwscal = 100;
    const PointExtent b = extentOf(polygonsOf(r));
    // s = min(494 / 2 / 105, 394 / 100) = 2.352...
    const double s = 494.0 / 2 / 105;
    EXPECT_EQ(b.maxY, 400);
    EXPECT_LE(b.minY, toInt32(400 - 0.5 * 100 * s));
    EXPECT_GE(b.minY, toInt32(400 - 100 * s));
}

TEST(D3Plot, StylesSetFillAndPenPerCell)
{
    // Styles 1, 4 and 5 fill with colors and 3 with plain white. Style 2 leaves the cells
    // transparent, and numbers outside 1 .. 5 must behave like 2.
    const struct {
        std::int16_t style;
        std::int16_t fillStyle;
        bool whiteOnly;
    } cases[] = {{1, FillSolid, false},      {2, FillTransparent, true}, {3, FillSolid, true},
                 {4, FillSolid, false},      {5, FillSolid, false},      {0, FillTransparent, true},
                 {6, FillTransparent, true}, {-7, FillTransparent, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.style);
        wafer w = sampleWafer();
        RecordingSurface surface(500, 400, SurfaceKind::Other);
        // The renderer sets neither the fore color nor the line width.
        surface.setForeColor(Red);
        surface.setDrawWidth(3);
        // An invisible pen is set first, so the DrawSolid check below passes only if the drawing
        // sets the pen style itself.
        surface.setDrawStyle(DrawInvisible);
        Relief r;
        r.style = c.style;
        r.draw(w, surface);
        const std::vector<RecordedCall> polygons = surface.callsNamed("Polygon");
        ASSERT_EQ(polygons.size(), 42u * 42u) << "every cell outlined";
        std::set<Color> fills;
        for (const RecordedCall &p : polygons) {
            EXPECT_EQ(p.state.fillStyle, c.fillStyle);
            EXPECT_EQ(p.state.drawStyle, DrawSolid);
            EXPECT_EQ(p.state.foreColor, Red);
            EXPECT_EQ(p.state.drawWidth, 3);
            fills.insert(p.state.fillColor);
        }
        // Three different fills mean at least two colors besides the white of blank cells, so a
        // drawing in one single color fails.
        if (c.whiteOnly)
            EXPECT_EQ(fills, std::set<Color>{White});
        else
            EXPECT_GE(fills.size(), 3u);
    }
}

TEST(D3Plot, ColoredStylesUseTheirOwnPalette)
{
    const wafer w = sampleWafer();
    // White belongs to both palettes because cells outside the wafer stay blank in the colored
    // styles as well.
    std::set<Color> intervals = {White};
    for (int k = 1; k <= 10; ++k)
        intervals.insert(intervalColor(w, k));
    const std::set<Color> sigmas = {White, sigmaColor(w, SigmaClass::Above),
                                    sigmaColor(w, SigmaClass::Within),
                                    sigmaColor(w, SigmaClass::Below)};
    for (const std::int16_t style : {Interval, Sigma, std::int16_t{5}}) {
        SCOPED_TRACE(style);
        const std::set<Color> &palette = style == Sigma ? sigmas : intervals;
        Relief r;
        r.style = style;
        std::set<Color> used;
        for (const RecordedCall &p : polygonsOf(r))
            used.insert(p.state.fillColor);
        // A subset is enough, since the sample need not reach all the colors. std::includes needs
        // both ranges sorted, which std::set guarantees.
        EXPECT_TRUE(std::includes(palette.begin(), palette.end(), used.begin(), used.end()));
        EXPECT_TRUE(used.count(White)) << "blank cells at the rim";
    }
}

/*! \brief Sites 15 mm apart, 10 on the left half and 20 on the right half. */
wafer halvesWafer()
{
    wafer w = makeWafer();
    // The test is x < 0, so a site at x = 0 would count to the right half with 20.
    loadSites(w, gridSites(10, 15.0f, [](float x, float) { return x < 0 ? 10.0f : 20.0f; }));
    return w;
}

TEST(D3Plot, HighAndLowCellsTakeTheOuterColors)
{
    // Top view, resolution 5 (nx = 21): in cell row 20 (the centre line), cell 11 spans
    // x = 50 .. 45 mm (all 20) and cell 31 spans x = -50 .. -55 mm (all 10).
    const wafer w = halvesWafer();
    // Color 1 stands for the highest interval and color 10 for the lowest, so the interval numbers
    // run against the values.
    const struct {
        std::int16_t style;
        Color high, low;
    } cases[] = {
        {Interval, intervalColor(w, 1), intervalColor(w, 10)},
        {Sigma, sigmaColor(w, SigmaClass::Above), sigmaColor(w, SigmaClass::Below)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.style);
        Relief r;
        r.alp = 0;
        r.thet = 90;
        r.style = c.style;
        // Two values in equal numbers lie about one standard deviation from their mean, right at
        // the edge of a range of 1. Half of that puts 10 and 20 clearly outside the middle class.
        r.sigmaRange = 0.5f;
        const std::vector<RecordedCall> polygons = polygonsOf(r, w);
        ASSERT_EQ(polygons.size(), 42u * 42u);
        // Node column i has x = (21 - i) · 5 mm, so x falls as the index grows: the high half
        // comes first in a row, at index 851, and the low half later, at 871.
        EXPECT_EQ(polygons[20 * 42 + 11].state.fillColor, c.high);
        EXPECT_EQ(polygons[20 * 42 + 31].state.fillColor, c.low);
    }
}

TEST(D3Plot, EqualValuesTakeTheMiddleColor)
{
    // All sites equal means a value range and a deviation of 0, the case where dividing by either
    // would fail.
    wafer w = makeWafer();
    loadSites(w, gridSites(10, 15.0f, [](float, float) { return 7.0f; }));
    const struct {
        std::int16_t style;
        Color middle;
    } cases[] = {{Interval, intervalColor(w, 6)},
                 {5, intervalColor(w, 6)},
                 {Sigma, sigmaColor(w, SigmaClass::Within)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.style);
        Relief r;
        r.style = c.style;
        // Counting the colored cells keeps the test from passing when all 1764 cells are blank.
        std::size_t colored = 0;
        for (const RecordedCall &p : polygonsOf(r, w)) {
            if (p.state.fillColor != White) {
                EXPECT_EQ(p.state.fillColor, c.middle);
                ++colored;
            }
        }
        EXPECT_GT(colored, 1000u);
    }
}

TEST(D3Plot, BlankCellsInTheTopViewTakeTheFirstSystemColor)
{
    // The first case meets all the conditions of the top view; each of the others breaks exactly
    // one of them and must fall back to white.
    const struct {
        const char *name;
        float alp, phi, thet;
        Flag fprint;
        Color blank;
    } cases[] = {
        {"top view", 0, 0, 90, FlagFalse, systemColor(0)},
        {"printing: no top view", 0, 0, 90, FlagTrue, White},
        {"tilted a little", 0, 0, 89, FlagFalse, White},
        {"grid turned", 1, 0, 90, FlagFalse, White},
        {"wafer turned", 0, 1, 90, FlagFalse, White},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Relief r;
        r.alp = c.alp;
        r.phi = c.phi;
        r.thet = c.thet;
        r.fprint = c.fprint;
        const std::vector<RecordedCall> polygons = polygonsOf(r);
        // Cell (0, 0) lies outside the wafer.
        EXPECT_EQ(polygons.front().state.fillColor, c.blank);
        // The color that does not apply must be absent from the whole drawing, not just from cell
        // (0, 0).
        const Color other = c.blank == White ? systemColor(0) : White;
        EXPECT_TRUE(std::none_of(polygons.begin(), polygons.end(), [&](const RecordedCall &p) {
            return p.state.fillColor == other;
        }));
    }
}

TEST(D3Plot, FlatCutsTheNodesOnAndBeyondItsLine)
{
    // Top view, so blank cells show the system color. The flat line lies at
    // y = -(flat_ratio - 0.5) · 200 mm; node row j has y = (ny - j) · res.
    const struct {
        // At ratio 0.98 the line is at -96 mm. Spacing 3.1 gives ny = 33, so cell row 63 reaches
        // from -93 to (33 - 64) · 3.1 = -96.1 mm, and its cut lower nodes blank the whole row. At
        // 0.875 the line is at exactly -75 mm, where row 35 ends; row 34 ends at -70 mm and stays.
        const char *name;
        float flatRatio, res;
        std::int32_t cellRow, cellsPerRow;
        bool allBlank;
    } cases[] = {
        {"0.98: nodes at -96.1 mm are cut", 0.98f, 3.1f, 63, 66, true},
        {"notch: the same nodes are inside", 1.0f, 3.1f, 63, 66, false},
        {"flat line at -75 mm: a node exactly on it is cut", 0.875f, 5, 35, 42, true},
        {"the row above the flat line is kept", 0.875f, 5, 34, 42, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Relief r;
        r.alp = 0;
        r.thet = 90;
        r.resx = r.resy = c.res;
        const std::vector<RecordedCall> polygons =
            polygonsOf(r, sampleWaferWithFlatRatio(c.flatRatio));
        ASSERT_EQ(polygons.size(), static_cast<std::size_t>(c.cellsPerRow * c.cellsPerRow));
        std::int32_t blank = 0;
        for (std::int32_t i = 0; i < c.cellsPerRow; ++i) {
            const auto k = static_cast<std::size_t>(c.cellRow * c.cellsPerRow + i);
            blank += polygons[k].state.fillColor == systemColor(0) ? 1 : 0;
        }
        // A kept row may still have blank cells at its ends, where it leaves the round wafer, so
        // the test asks for fewer than a full row and not for none.
        if (c.allBlank)
            EXPECT_EQ(blank, c.cellsPerRow);
        else
            EXPECT_LT(blank, c.cellsPerRow);
    }
}

TEST(D3Plot, FewSitesDrawNothing)
{
    // Three sites are too few for a relief. The rectangle is given in both rounds, so the
    // different outcome comes from showDispl alone: 0 still clears and refreshes the surface, 1
    // leaves it untouched.
    for (const std::int16_t showDispl : {0, 1}) {
        SCOPED_TRACE(showDispl);
        wafer w = makeWafer();
        loadSites(w, {{0, 0, 1}, {10, 0, 2}, {0, 10, 3}});
        RecordingSurface surface(500, 400, SurfaceKind::PictureArea);
        Relief r;
        r.showDispl = showDispl;
        r.left = r.top = 1440;
        r.width = r.height = 4800;
        r.draw(w, surface);
        std::vector<std::string> ops;
        for (const RecordedCall &c : surface.calls())
            ops.push_back(c.op);
        if (showDispl == 0)
            EXPECT_EQ(ops, (std::vector<std::string>{"Cls", "Refresh"}));
        else
            EXPECT_TRUE(ops.empty());
    }
}

TEST(D3Plot, PictureAreaRefreshesAfterEveryRow)
{
    // The picture area shows the relief growing: one refresh per row of cells for 42 rows, plus
    // one more. Other surfaces get the single refresh.
    const struct {
        SurfaceKind kind;
        std::size_t refreshes;
    } cases[] = {{SurfaceKind::PictureArea, 1 + 42}, {SurfaceKind::Other, 1}};
    for (const auto &c : cases) {
        wafer w = sampleWafer();
        RecordingSurface surface(500, 400, c.kind);
        Relief{}.draw(w, surface);
        EXPECT_EQ(surface.count("Refresh"), c.refreshes);
        EXPECT_EQ(surface.calls().front().op, "Cls");
    }
}

TEST(D3Plot, PlotLimitsAndFloorAreRestored)
{
    for (const bool limits : {false, true}) {
        SCOPED_TRACE(limits);
        wafer w = sampleWafer();
        if (limits)
            w.setMaximalMinial(90, 50);
        // Read after the limits are set and before drawing. The comparison is exact, so the
        // members must be put back from saved values, not computed anew.
        const float low = w.Low;
        const float maximal = w.maximal;
        const float minimal = w.minimal;
        RecordingSurface surface(500, 400, SurfaceKind::Other);
        Relief{}.draw(w, surface);
        EXPECT_EQ(w.Low, low);
        EXPECT_EQ(w.maximal, maximal);
        EXPECT_EQ(w.minimal, minimal);
    }
}

TEST(D3Plot, PlotLimitsWidenTheColorBands)
{
    // Limits at the middle of the data: more cells fall into the outer bands than without.
    const auto outer = [](wafer w) {
        // Counts the cells in the highest and lowest interval. Both wafers give the same grid, so
        // the two counts can be compared directly.
        std::size_t n = 0;
        for (const RecordedCall &p : polygonsOf(Relief{}, w))
            n += p.state.fillColor == intervalColor(w, 1) ||
                         p.state.fillColor == intervalColor(w, 10)
                     ? 1
                     : 0;
        return n;
    };
    wafer limited = sampleWafer();
    const float middle = (limited.maxi + limited.mini) / 2;
    // The maximum comes first. The limits are just 2 units apart around the middle of the data,
    // which leaves little room for the inner intervals.
    limited.setMaximalMinial(middle + 1, middle - 1);
    EXPECT_GT(outer(limited), outer(sampleWafer()));
}

TEST(D3Plot, RectangleOnThePrinterAndItsFallback)
{
    // Pixels are units divided by the pixel size: 240 / 2.4 = 100 and 1500 / 15 = 100. With size 0
    // the divisor is 4.8, so 1440 becomes 300. In the last case 1e6 / 4.8 is about 208333; that
    // left edge becomes 0 while the other three values are kept.
    const struct {
        const char *name;
        float pixelSize;
        std::int16_t showDispl;
        float left, top, width, height;
        std::int32_t l, t, w, h;
    } cases[] = {
        {"printer at 2.4 units per pixel", 2.4f, 0, 240, 480, 2400, 1920, 100, 200, 1000, 800},
        {"rectangle on a picture area", 15.0f, 1, 1500, 3000, 6000, 4500, 100, 200, 400, 300},
        {"pixel size 0: 4.8 units per pixel", 0.0f, 0, 1440, 960, 4800, 3840, 300, 200, 1000, 800},
        {"fallback out of range: 0", 0.0f, 0, 1e6f, 960, 4800, 3840, 0, 200, 1000, 800},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        wafer w = sampleWafer();
        const SurfaceKind kind = c.showDispl == 1 ? SurfaceKind::PictureArea : SurfaceKind::Printer;
        // The surface is larger than each expected rectangle, so a drawing scaled to the whole
        // surface would miss the bounds checked below.
        RecordingSurface surface(2550, 3300, kind, c.pixelSize);
        Relief r;
        r.showDispl = c.showDispl;
        r.left = c.left;
        r.top = c.top;
        r.width = c.width;
        r.height = c.height;
        r.draw(w, surface);
        EXPECT_EQ(surface.count("Cls"), c.showDispl == 1 ? 0u : 1u)
            << "only a drawing into a given rectangle leaves the surface uncleared";
        const std::vector<RecordedCall> polygons = surface.callsNamed("Polygon");
        ASSERT_EQ(polygons.size(), 42u * 42u);
        // The near corner sits on the bottom edge of the rectangle as it does on a full surface,
        // for the first case at 200 + 800 = 1000.
        EXPECT_EQ(polygons.back().points[2].y, c.t + c.h);
        const PointExtent b = extentOf(polygons);
        EXPECT_GE(b.minX, c.l + 3);
        EXPECT_LE(b.maxX, c.l + c.w - 3);
        EXPECT_GE(b.minY, c.t);
        EXPECT_EQ(b.maxY, c.t + c.h);
    }
}

} // namespace
