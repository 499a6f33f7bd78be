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

constexpr std::int16_t Colored = 5;
constexpr std::int16_t Sigma = 4;

// Draws the map over a whole recording surface, as a control draws on its plot area.
void drawMap(wafer &w, RecordingSurface &surface, double resolution, std::int16_t style = Colored,
             Flag marks = FlagFalse, float sigmaRange = 1.0f)
{
    w.D2Plot(surface, resolution, style, sigmaRange, marks, 0, 0, 0, 0, 0);
}

TEST(D2Plot, RasterSizeFollowsResolutionWithinItsClamps)
{
    const struct {
        const char *name;
        float testDiameter;
        double resolution;
        std::size_t nodes; // 2n + 1 distinct columns
    } cases[] = {
        {"150 mm at 2 mm: 37.5 rounds to 38", 150, 2.0, 77},
        {"coarser than an eighth: n = 4", 150, 40.0, 9},
        {"finer than 1/200: n = 100", 194, 0.1, 201},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        wafer w = sampleWafer(200, c.testDiameter);
        RecordingSurface surface(806, 806);
        drawMap(w, surface, c.resolution);
        EXPECT_EQ(distinctX(surface.callsNamed("Polygon")).size(), c.nodes);
    }
}

TEST(D2Plot, ClearsDrawsTheTestDiscAndScalesToTheArea)
{
    wafer w = sampleWafer();
    RecordingSurface surface(406, 306);
    drawMap(w, surface, 5.0);
    ASSERT_GE(surface.calls().size(), 3u);
    EXPECT_EQ(surface.calls()[0].op, "Cls");
    EXPECT_EQ(surface.calls()[1].op, "Refresh");
    const RecordedCall disc = surface.callsNamed("Circle").at(0);
    // S = (306 - 6) / (2n · res) with n = round(97 / 5) = 19: 300 / 190 pixels per mm.
    const double scale = 300.0 / 190.0;
    EXPECT_FLOAT_EQ(static_cast<float>(disc.args[0]), 203.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(disc.args[1]), 153.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(disc.args[2]), static_cast<float>(scale * 97));
    EXPECT_EQ(disc.color, White);
    EXPECT_EQ(disc.state.fillColor, White);
    EXPECT_EQ(disc.state.fillStyle, FillSolid);
    for (const RecordedCall &cell : surface.callsNamed("Polygon")) {
        EXPECT_EQ(cell.state.drawStyle, DrawInvisible);
        EXPECT_EQ(cell.state.fillStyle, FillSolid);
    }
    // A picture area is refreshed after every row and once more at the end.
    EXPECT_EQ(surface.count("Refresh"), 1u + 38u + 1u);
}

TEST(D2Plot, CellColorsFollowTheIntervalOfTheirValues)
{
    // Left half 1, right half 11: away from the step every cell's four nearest sites share
    // one value, so the cell is exactly at the bottom (interval 10) or the top (interval 1).
    wafer w = makeWafer();
    loadSites(w, gridSites(9, 20.0f, [](float x, float) { return x < 0 ? 1.0f : 11.0f; }));
    RecordingSurface surface(406, 406);
    drawMap(w, surface, 4.0);
    const double xc = 203;
    int left = 0;
    int right = 0;
    for (const RecordedCall &cell : surface.callsNamed("Polygon")) {
        const double x = (cell.points[0].x + cell.points[1].x) / 2.0;
        if (x < xc - 60) {
            EXPECT_EQ(cell.state.fillColor, colorFromSingle(w.col10));
            ++left;
        } else if (x > xc + 60) {
            EXPECT_EQ(cell.state.fillColor, colorFromSingle(w.col1));
            ++right;
        }
    }
    EXPECT_GT(left, 100);
    EXPECT_GT(right, 100);
}

TEST(D2Plot, EqualValuesTakeTheMiddleColors)
{
    for (const std::int16_t style : {Colored, Sigma}) {
        SCOPED_TRACE(style);
        wafer w = makeWafer();
        loadSites(w, gridSites(7, 25.0f, [](float, float) { return 5.0f; }));
        RecordingSurface surface(206, 206);
        drawMap(w, surface, 5.0, style);
        const Color expected = colorFromSingle(style == Colored ? w.col6 : w.ColS2);
        const auto cells = surface.callsNamed("Polygon");
        ASSERT_FALSE(cells.empty());
        for (const RecordedCall &cell : cells)
            ASSERT_EQ(cell.state.fillColor, expected);
    }
}

TEST(D2Plot, SigmaStyleColorsBeyondTheRange)
{
    // Three bands: 0 at the left, 10 in the middle, 20 at the right; mean 10.
    wafer w = makeWafer();
    loadSites(w, gridSites(9, 20.0f, [](float x, float) {
                  return x < -30 ? 0.0f : (x > 30 ? 20.0f : 10.0f);
              }));
    RecordingSurface surface(406, 406);
    drawMap(w, surface, 4.0, Sigma, FlagFalse, 0.5f);
    std::set<Color> colors;
    for (const RecordedCall &cell : surface.callsNamed("Polygon"))
        colors.insert(cell.state.fillColor);
    EXPECT_EQ(colors, (std::set<Color>{colorFromSingle(w.ColS1), colorFromSingle(w.ColS2),
                                       colorFromSingle(w.ColS3)}));
}

TEST(D2Plot, ThreeSitesGetMarksOnly)
{
    wafer w = makeWafer();
    loadSites(w, {{-40, 0, 1}, {0, 0, 2}, {40, 0, 3}});
    RecordingSurface surface(206, 206);
    drawMap(w, surface, 5.0, Colored, FlagTrue);
    EXPECT_EQ(surface.count("Circle"), 0u);
    EXPECT_EQ(surface.count("Polygon"), 0u);
    EXPECT_GT(surface.count("FilledBox"), 0u);
}

TEST(D2Plot, SitesAboveTheMeanGetAPlusOthersAMinus)
{
    // Values 1, 2, 3: the middle site is exactly at the mean and shows "-" only.
    wafer w = makeWafer(200, 200);
    loadSites(w, {{-40, 0, 1}, {0, 0, 2}, {40, 0, 3}});
    RecordingSurface surface(206, 206);
    drawMap(w, surface, 100.0, Colored, FlagTrue);
    const auto boxes = surface.callsNamed("FilledBox");
    const auto lines = surface.callsNamed("Line");
    ASSERT_EQ(boxes.size(), 4u); // one per site, a second for the "+"
    ASSERT_EQ(lines.size(), 4u);
    // n = 4 cells of 25 mm each side: S = 200 / 200 = 1 px/mm around the centre (103, 103).
    EXPECT_EQ(boxes[0].args, (std::vector<double>{57, 101, 69, 105}));
    EXPECT_EQ(boxes[0].color, White);
    EXPECT_EQ(boxes[3].args, (std::vector<double>{141, 97, 145, 109})) << "upright of the plus";
    EXPECT_EQ(lines[1].args, (std::vector<double>{100, 103, 106, 103})) << "minus at the mean";
    EXPECT_EQ(lines[3].args, (std::vector<double>{143, 100, 143, 106})) << "vertical of the plus";
    EXPECT_EQ(lines[3].color, Black);
    EXPECT_EQ(lines[3].state.drawStyle, DrawSolid);
}

TEST(D2Plot, FlatCutsTheMapAndCellsAcrossItAreExtrapolated)
{
    const struct {
        float flatRatio;
        bool reachesBelowTheFlat;
    } cases[] = {{0.98f, false}, {1.0f, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.flatRatio);
        wafer w = sampleWafer(200, 200);
        w.flat_ratio = c.flatRatio;
        RecordingSurface surface(406, 406);
        drawMap(w, surface, 2.0);
        // S = 400 / 200 = 2 px/mm. The flat lies at y = -96 mm: the cells of the row from
        // -96 to -98 straddle it and are drawn from extrapolated values; the row from -98
        // to -100 (pixels 399 .. 403) lies wholly beyond it.
        bool straddling = false;
        bool below = false;
        for (const RecordedCall &cell : surface.callsNamed("Polygon")) {
            const auto top = std::min(cell.points[0].y, cell.points[2].y);
            straddling = straddling || top == 203 + 2 * 96;
            below = below || top >= 203 + 2 * 98;
        }
        EXPECT_TRUE(straddling);
        EXPECT_EQ(below, c.reachesBelowTheFlat);
    }
}

TEST(D2Plot, LowIsTheMapFloorOnlyWhileDrawing)
{
    wafer w = sampleWafer();
    RecordingSurface surface(206, 206);
    drawMap(w, surface, 5.0);
    EXPECT_EQ(w.Low, w.mini) << "the axis floor is restored at the end";
    w.setMaximalMinial(90, 88);
    drawMap(w, surface, 5.0);
    EXPECT_EQ(w.Low, 88.0f);
    EXPECT_EQ(w.maximal, 90.0f);
}

TEST(D2Plot, PrinterTakesTheRectangleAndLargerMarks)
{
    wafer w = sampleWafer();
    RecordingSurface printer(5000, 5000, SurfaceKind::Printer, 2.4f);
    w.D2Plot(printer, 5.0, Colored, 0, FlagTrue, 1440, 2880, 4800, 4800, 1);
    EXPECT_EQ(printer.count("Cls"), 0u);
    EXPECT_EQ(printer.count("Refresh"), 1u) << "a printer is not refreshed row by row";
    const RecordedCall disc = printer.callsNamed("Circle").at(0);
    EXPECT_FLOAT_EQ(static_cast<float>(disc.args[0]), 600.0f + 1000.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(disc.args[1]), 1200.0f + 1000.0f);
    // Marks: a = round(12 · 2.4) = 29, b = round(4 · 2.4) = 10.
    const RecordedCall centreMark = printer.callsNamed("FilledBox").at(0);
    EXPECT_FLOAT_EQ(static_cast<float>(centreMark.args[2] - centreMark.args[0]), 58.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(centreMark.args[3] - centreMark.args[1]), 20.0f);
}

TEST(D2Plot, AFailedStepFallsBackToAThreeHundredDpiArea)
{
    // A printer that reports no pixel size: the area becomes the rectangle at 4.8 units per
    // pixel and the drawing carries on.
    wafer w = sampleWafer();
    RecordingSurface printer(5000, 5000, SurfaceKind::Printer, 0.0f);
    w.D2Plot(printer, 5.0, Colored, 0, FlagFalse, 480, 480, 4800, 4800, 1);
    const RecordedCall disc = printer.callsNamed("Circle").at(0);
    EXPECT_FLOAT_EQ(static_cast<float>(disc.args[0]), 100.0f + 500.0f);
    EXPECT_GT(printer.count("Polygon"), 100u);
}

} // namespace
