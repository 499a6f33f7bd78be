// The modern figure frame: the layout of its parts, the axes' labels and the wafer outline.

#include "modern/figure_axis.h"
#include "modern/figure_layout.h"
#include "modern/wafer_outline.h"
#include "support/recording_canvas.h"
#include "support/wafer_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace quorvel;
using namespace quorvel::test;

namespace {

double right(const CanvasRect &r)
{
    return r.left + r.width;
}
// Canvas y grows downwards, so the bottom is the larger y and a part above another has its bottom
// at or below the other's top in value.
double bottom(const CanvasRect &r)
{
    return r.top + r.height;
}

TEST(FigureLayout, MapPartsSitAroundASquarePlot)
{
    // The origin is off zero so that a layout ignoring the area's offset fails the title and y
    // axis checks. The area is wider than tall, so the square plot cannot simply take its full
    // width.
    const CanvasRect area{10, 20, 600, 400};
    const FigureParts parts{true, true, true, true, true};
    const FigureLayout l = layoutFigure(area, parts, CanvasFont{});
    EXPECT_DOUBLE_EQ(l.plot.width, l.plot.height);
    EXPECT_GT(l.plot.width, 200.0);
    EXPECT_LE(bottom(l.title), l.plot.top);
    EXPECT_GE(l.title.top, area.top);
    // The axis strips must touch the plot exactly, while the color bar further down needs a gap to
    // it.
    EXPECT_DOUBLE_EQ(l.xAxis.top, bottom(l.plot));
    EXPECT_LE(bottom(l.xAxis), bottom(area));
    EXPECT_DOUBLE_EQ(right(l.yAxis), l.plot.left);
    EXPECT_GE(l.yAxis.left, area.left);
    EXPECT_GT(l.colorBar.left, right(l.plot));
    EXPECT_LE(right(l.colorBar), right(area));
    EXPECT_DOUBLE_EQ(l.colorBar.height, l.plot.height);
}

TEST(FigureLayout, MarginsFollowTheFontAndHiddenPartsTakeNoRoom)
{
    const CanvasRect area{0, 0, 600, 600};
    const FigureParts all{true, true, true, true, false};
    CanvasFont large;
    large.size = 18.0;
    const FigureLayout normal = layoutFigure(area, all, CanvasFont{});
    const FigureLayout big = layoutFigure(area, all, large);
    EXPECT_LT(big.plot.width, normal.plot.width);
    EXPECT_LT(big.plot.height, normal.plot.height);

    const FigureLayout bare = layoutFigure(area, FigureParts{}, CanvasFont{});
    EXPECT_GT(bare.plot.width, normal.plot.width);
    EXPECT_EQ(bare.title, CanvasRect{});
    EXPECT_EQ(bare.colorBar, CanvasRect{});
    EXPECT_EQ(bare.xAxis, CanvasRect{});

    // Margins at the default font use up 30 by 30 pixels. The plot then has to be the empty
    // rectangle, not one of negative size.
    const FigureLayout none = layoutFigure({0, 0, 30, 30}, all, CanvasFont{});
    EXPECT_EQ(none.plot, CanvasRect{}) << "no room left";
}

TEST(FigureAxis, LabelsShareOneFormatAndTheTitleHasTheUnit)
{
    RecordingCanvas canvas(400, 300);
    const CanvasRect plot{50, 20, 300, 200};
    drawAxis(canvas, {AxisSide::Bottom, plot, 0.0, 1.0, axisTitle("x", "mm"), {}, Black});
    drawAxis(canvas, {AxisSide::Left, plot, -100.0, 100.0, axisTitle("y", ""), {}, Black});
    // The texts are kept in drawing order over both axes, so the comparison also fixes that an
    // axis draws its labels before its title.
    std::vector<std::string> texts;
    for (const CanvasCall &call : canvas.callsNamed("drawText"))
        texts.push_back(call.text);
    // A step of 0.2 needs one decimal, which the ends take too: "0.0" and "1.0". A step of 50
    // needs none. An empty unit leaves the title without parentheses.
    const std::vector<std::string> expected = {"0.0",  "0.2", "0.4", "0.6", "0.8", "1.0", "x (mm)",
                                               "-100", "-50", "0",   "50",  "100", "y"};
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(canvas.callsNamed("drawText").back().args.at(0), 90.0) << "y title reads upwards";
}

TEST(FigureAxis, AShortValueAxisOfASmallRangeShowsThreeTicksInOneFormat)
{
    // A relief's value axis: three em high, a range between two multiples of the step its
    // height alone would take.
    const struct {
        double lo, hi;
        std::vector<std::string> labels;
    } cases[] = {
        {88.4, 91.3, {"89", "90", "91"}},
        {0.31, 0.52, {"0.35", "0.40", "0.45", "0.50"}},
        {5855.187, 5903.0562, {"5860", "5880", "5900"}},
    };
    const double em = fontEm(CanvasFont{});
    for (const auto &c : cases) {
        RecordingCanvas canvas(400, 300);
        // The title is empty, so the texts recorded are expected to be tick labels alone.
        drawAxis(canvas, {AxisSide::Left, {100, 100, 200, 3.0 * em}, c.lo, c.hi, "", {}, Black});
        std::vector<std::string> labels;
        for (const CanvasCall &call : canvas.callsNamed("drawText"))
            labels.push_back(call.text);
        // Labels are the multiples of the step inside the range: for 0.31 to 0.52 a step of 0.05
        // gives 0.35 up to 0.50, all with two decimals.
        EXPECT_EQ(labels, c.labels) << c.lo << " .. " << c.hi;
    }
}

struct OutlineCase {
    float flatRatio;
    double lowest; // the outline's lowest point below the centre, in wafer radii
    double middle; // the outline at x = 0 at the bottom, in radii
};

TEST(WaferOutline, FlatOrNotchLieAtTheBottom)
{
    const OutlineCase cases[] = {
        {0.98f, 0.96, 0.96}, // the flat's chord at 0.48 diameters below the centre
        {1.0f, 1.0, 0.96},   // the notch's tip inside the circle
        {0.0f, 1.0, 1.0},    // a plain circle
    };
    for (const OutlineCase &c : cases) {
        SCOPED_TRACE(c.flatRatio);
        wafer w = makeWafer(200.0f, 190.0f);
        // The ratio is the height from the wafer's top to the flat in diameters: 0.98 less the
        // upper half's 0.5 leaves 0.48 diameters, or 0.96 radii, below the centre.
        w.flat_ratio = c.flatRatio;
        // At 2 pixels per mm the 100 mm radius spans 200 pixels, the divisor in the checks below.
        const MapGeometry g{{300, 300}, 2.0};
        const std::vector<CanvasPoint> outline = waferOutline(w, g);
        // Stops the test before front() and back() could be called on an empty outline.
        ASSERT_GT(outline.size(), 100u);
        EXPECT_EQ(outline.front(), outline.back()) << "closed";
        double lowest = 0.0;
        double top = 1e9;
        double middle = 0.0;
        for (const CanvasPoint p : outline) {
            lowest = std::max(lowest, p.y);
            top = std::min(top, p.y);
            // The second condition keeps out the outline's top point, which also lies at x = 0. If
            // no point matches, middle stays 0 and the check below fails at -1.5 radii.
            if (std::abs(p.x - 300.0) < 1e-6 && p.y > 300.0)
                middle = p.y;
        }
        EXPECT_NEAR((lowest - 300.0) / 200.0, c.lowest, 1e-3);
        EXPECT_NEAR((300.0 - top) / 200.0, 1.0, 1e-3) << "the top is round";
        if (c.flatRatio != 0.98f) { // a flat has no point at x = 0
            EXPECT_NEAR((middle - 300.0) / 200.0, c.middle, 1e-3);
        }
    }
}

} // namespace
