// Line scan: the section's chord, the value axis floor, the profile and its grid, the labels
// and the indicator on the wafer symbol.

#include "support/image_checks.h"
#include "support/recording_surface.h"
#include "support/wafer_fixtures.h"
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/line_scan_geometry.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/sample_data.h>
#include <QuorvelPlots/wafer.h>

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Drives a wafer's line scan through recorded drawing calls and, at the end, through real pixels.
// A Section carries one cut in either mode; chordOf and drawProfile turn it into the argument
// lists of SectionChord and D1Plot, while the label and indicator tests pass its fields directly.
// Drawing a profile also writes the wafer's Low, the bottom of the value axis, so tests that
// compute heights or compare value labels draw first and look at Low afterwards. Tests of failing
// or skipped calls preload recognisable values and check that these survive.
constexpr std::int16_t Segments = 88;
constexpr Color DarkRed = paletteColor(4);
constexpr Color DarkBlue = paletteColor(1);

/*! \brief Nine sites on a 20 mm grid, all with \a value. */
wafer constantWafer(float value)
{
    // Equal values leave the data without a range, which is the case where the axis floor has to
    // drop below the minimum.
    wafer w = makeWafer();
    loadSites(w, gridSites(3, 20.0f, [value](float, float) { return value; }));
    return w;
}

// Start and end are compared separately, so a chord with the right ends in the wrong order fails.
// The tolerance is in millimetres and leaves room for expected values rounded to four decimals.
void expectChord(const ScanChord &actual, const ScanChord &expected)
{
    EXPECT_NEAR(actual.xs, expected.xs, 1e-3);
    EXPECT_NEAR(actual.ys, expected.ys, 1e-3);
    EXPECT_NEAR(actual.xe, expected.xe, 1e-3);
    EXPECT_NEAR(actual.ye, expected.ye, 1e-3);
}

/*! \brief A section in the arguments every operation takes. */
struct Section {
    // The tests fill this struct by position, as in {vbAngle, 45} or {vbline, 0, 0, 0, x1, y1, x2,
    // y2}. Reordering the fields would change the meaning of those cases without a compile error.
    std::int16_t Plotopt = vbAngle;
    std::int16_t phi = 0;
    float x3 = 0, y3 = 0; // rotation point
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    // D1Plot takes the rotation point or the start point first.
    Flag angleFlag() const { return Plotopt == vbAngle ? FlagTrue : FlagFalse; }
    float firstX() const { return Plotopt == vbAngle ? x3 : x1; }
    float firstY() const { return Plotopt == vbAngle ? y3 : y1; }
};

// With the default showDisp of 0 the profile fills the whole surface and the rectangle has no
// effect; the rectangle counts when showDisp is 1.
void drawProfile(wafer &w, PlotSurface &surface, const Section &s, float left = 0, float top = 0,
                 float width = 0, float height = 0, std::int16_t showDisp = 0)
{
    w.D1Plot(surface, Segments, s.phi, s.angleFlag(), s.firstX(), s.firstY(), s.x2, s.y2, DarkRed,
             left, top, width, height, showDisp);
}

// SectionChord takes the mode and both pairs of points, so nothing has to be selected here as it
// is for D1Plot.
ScanChord chordOf(const wafer &w, const Section &s)
{
    return w.SectionChord(s.Plotopt, s.phi, s.x3, s.y3, s.x1, s.y1, s.x2, s.y2);
}

// The scan direction is (-sin phi, cos phi): 0 points up and growing angles turn counterclockwise,
// so 90 runs towards negative x.
TEST(LineScanChord, AngleModeScansInTheDirectionOfTheAngle)
{
    struct Case {
        const char *name;
        std::int16_t phi;
        float x, y;
        ScanChord expected;
    };
    // A 45 degree chord through the centre meets the circle where |x| = |y| = 97 / sqrt(2), about
    // 68.59. Off the centre the half chord is sqrt(r² - d²): at x = 30 that is sqrt(9409 - 900) =
    // 92.2443, and the y of the rotation point does not matter on a vertical cut.
    const float d45 = 97.0f / std::sqrt(2.0f);
    const Case cases[] = {
        {"0 upwards", 0, 0, 0, {0, -97, 0, 97}},
        {"360 as 0", 360, 0, 0, {0, -97, 0, 97}},
        {"180 downwards", 180, 0, 0, {0, 97, 0, -97}},
        {"90 from right to left", 90, 0, 0, {97, 0, -97, 0}},
        {"270 from left to right", 270, 0, 0, {-97, 0, 97, 0}},
        {"45 from the lower right", 45, 0, 0, {d45, -d45, -d45, d45}},
        {"225 from the upper left", 225, 0, 0, {-d45, d45, d45, -d45}},
        {"0 off the centre", 0, 30, 5, {30, -92.2443f, 30, 92.2443f}},
        {"90 above the centre", 90, 0, 50, {83.1204f, 50, -83.1204f, 50}},
    };
    const wafer w = makeWafer(200, 194);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expectChord(chordOf(w, {vbAngle, c.phi, c.x, c.y}), c.expected);
    }
}

// The two points give just the line and its direction; the chord extends to the circle on both
// sides. Equal points have no direction and count as a vertical cut running down, here at x = 20
// from sqrt(10000 - 400) = 97.9796 to its negative.
TEST(LineScanChord, LineModeRunsOverTheWholeChordFromTheStartSide)
{
    struct Case {
        const char *name;
        float x1, y1, x2, y2;
        ScanChord expected;
    };
    const float d45 = 100.0f / std::sqrt(2.0f);
    const Case cases[] = {
        {"diameter from left to right", -50, 0, 50, 0, {-100, 0, 100, 0}},
        {"swapped points from right to left", 50, 0, -50, 0, {100, 0, -100, 0}},
        {"equal points downwards", 20, 10, 20, 10, {20, 97.9796f, 20, -97.9796f}},
        {"vertical upwards", 20, -10, 20, 10, {20, -97.9796f, 20, 97.9796f}},
        {"short diagonal to the circle", 0, 0, 10, 10, {-d45, -d45, d45, d45}},
    };
    const wafer w = makeWafer(200, 200);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expectChord(chordOf(w, {vbline, 0, 0, 0, c.x1, c.y1, c.x2, c.y2}), c.expected);
    }
}

TEST(LineScanChord, MissedTestCircleRaisesBeforeAnythingChanges)
{
    struct Case {
        const char *name;
        Section section;
    };
    // In the slanted case the cut through (100, 100) is the line x + y = 200, which passes the
    // centre at about 141 mm.
    const Case cases[] = {
        {"vertical beside the circle", {vbAngle, 0, 98, 0}},
        {"180 beside the circle", {vbAngle, 180, -120, 0}},
        {"slanted past the circle", {vbAngle, 45, 100, 100}},
        {"line mode vertical beside", {vbline, 0, 0, 0, 150, 0, 150, 10}},
        {"line mode above the circle", {vbline, 0, 0, 0, -10, 120, 10, 120}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Section &s = c.section;
        wafer w = sampleWafer();
        w.Low = 123.0f;
        // draw_indicator replaces a wafer diameter of 0 by 200 when it succeeds. Starting from 0
        // therefore shows whether that replacement happens before the chord is known to exist.
        w.WafDiam = 0.0f;

        RecordingSurface surface;
        EXPECT_THROW(drawProfile(w, surface, s), InvalidArgumentError);
        EXPECT_TRUE(surface.calls().empty());
        EXPECT_EQ(w.Low, 123.0f);

        // Filled, distinct texts make even a partly written or cleared label set visible.
        const ScanLabels before = {"a", "b", "c", "d", "e"};
        ScanLabels lblX = before;
        ScanLabels lblY = before;
        EXPECT_THROW(
            w.D1Plot_Show_lblXY(lblX, lblY, s.Plotopt, s.phi, s.x3, s.y3, s.x1, s.y1, s.x2, s.y2),
            InvalidArgumentError);
        EXPECT_EQ(lblX, before);
        EXPECT_EQ(lblY, before);

        ScanLine line{1, 2, 3, 4};
        ScanCross cross{10, 20, 90, 90, false};
        const ScanPicture pic{100, 200, 690, 690, 0, 0, 46, 46};
        EXPECT_THROW(w.draw_indicator(line, cross, s.Plotopt, s.phi, s.x3, s.y3, s.x1, s.y1, s.x2,
                                      s.y2, pic),
                     InvalidArgumentError);
        EXPECT_EQ(line.X1, 1);
        EXPECT_EQ(line.Y2, 4);
        EXPECT_EQ(cross.Left, 10.0f);
        EXPECT_FALSE(cross.Visible);
        EXPECT_EQ(w.WafDiam, 0.0f);
    }
}

TEST(LineScanFloor, LowFollowsTheLimitsAndDropsBelowAConstantValue)
{
    struct Case {
        const char *name;
        wafer data;
        float expectedLow;
    };
    wafer limited = sampleWafer();
    limited.setMaximalMinial(100.0f, 85.0f);
    // The constant cases follow Low = v - 0.1·|v| - 0.001: 5 gives 5 - 0.5 - 0.001 = 4.499 and -5
    // gives -5.501. The fixed 0.001 matters at v = 0, where a tenth of the value is 0 and the axis
    // would otherwise have no height to divide by.
    const Case cases[] = {
        {"constant 5", constantWafer(5.0f), 4.499f},
        {"constant -5", constantWafer(-5.0f), -5.501f},
        {"constant 0", constantWafer(0.0f), -0.001f},
        {"sample: its minimum", sampleWafer(), sampleWafer().mini},
        {"plot limits: the lower limit", limited, 85.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Drawing changes Low, so each case works on its own copy of the constant table entry.
        wafer w = c.data;
        w.Low = 123.0f; // as another renderer may have left it
        RecordingSurface surface;
        drawProfile(w, surface, {vbAngle, 0});
        EXPECT_FLOAT_EQ(w.Low, c.expectedLow);
    }
}

TEST(LineScanProfile, ThreeSitesDrawNothingAndKeepLow)
{
    wafer w = makeWafer();
    // Three sites are too few for a profile, and the call returns quietly instead of raising. As
    // the section at x = 500 misses the circle, this holds only if the site count is tested before
    // the chord.
    loadSites(w, {{0, 0, 1}, {10, 0, 2}, {0, 10, 3}});
    w.Low = 123.0f;
    RecordingSurface surface;
    drawProfile(w, surface, {vbAngle, 0, 500, 0}); // even a section off the wafer
    EXPECT_TRUE(surface.calls().empty());
    EXPECT_EQ(w.Low, 123.0f);
}

TEST(LineScanProfile, SampleProfileIsOnePolylineOfInterpolatedValues)
{
    wafer w = sampleWafer();
    // 880 units over 88 segments put the samples exactly 10 units apart.
    RecordingSurface surface(880, 400);
    const Section s{vbAngle, 45};
    drawProfile(w, surface, s);

    const std::vector<RecordedCall> &calls = surface.calls();
    ASSERT_EQ(calls.size(), 88u);

    // The values the profile must show: 89 samples from the chord's start in equal steps.
    const ScanChord c = chordOf(w, s);
    const float dx = (c.xe - c.xs) / 88.0f;
    const float dy = (c.ye - c.ys) / 88.0f;
    float x = c.xs;
    float y = c.ys;
    std::vector<double> heights = {w.Interpolation(x, y)};
    for (int i = 1; i <= 88; ++i) {
        x += dx;
        y += dy;
        heights.push_back(w.Interpolation(x, y));
    }
    // Turns the values into y positions in place. Surface y grows downwards, so Low lands on 400
    // and the maximal value on 0; on an axis from 0 to 10 a value of 5 lands on 200. This needs
    // the Low that drawProfile has just set.
    for (double &v : heights)
        v = 400.0 - (v - w.Low) * 400.0 / (double{w.maximal} - w.Low);

    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordedCall &line = calls[i];
        EXPECT_EQ(line.op, "Line");
        EXPECT_EQ(line.color, DarkRed);
        EXPECT_NEAR(line.args[0], 10.0 * static_cast<double>(i), 1e-3);
        EXPECT_NEAR(line.args[2], 10.0 * static_cast<double>(i + 1), 1e-3);
        // Segment i ends on the height where segment i + 1 starts, so these two checks together
        // also prove the polyline has no gaps.
        EXPECT_NEAR(line.args[1], heights[i], 1e-3);
        EXPECT_NEAR(line.args[3], heights[i + 1], 1e-3);
    }
    // An inverse-distance estimate stays within the data, so the profile within the area.
    const auto [lowest, highest] = std::minmax_element(heights.begin(), heights.end());
    EXPECT_GE(*lowest, 0.0);
    EXPECT_LE(*highest, 400.0);
    // Keeps the comparison meaningful: a nearly flat sample profile would hide mistakes in the
    // scaling.
    EXPECT_GT(*highest - *lowest, 100.0);
}

TEST(LineScanProfile, ValueAxisSpansLowToTheUpperLimitWithoutClipping)
{
    struct Case {
        const char *name;
        float upper, lower; // plot limits; equal: none set
        double expectedY;   // of the constant profile, on an area 400 high
    };
    // The y is 400 - (5 - Low) · 400 / (upper - Low). Limits 0 .. 10 give 400 - 200 = 200; an
    // upper limit of 4 gives 400 - 500 = -100, and that line is still drawn above the area.
    const Case cases[] = {
        {"no limits: at the top line", 5, 5, 0},
        {"limits 0 .. 10: halfway", 10, 0, 200},
        {"upper limit 4: above the area", 4, 0, -100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        wafer w = constantWafer(5.0f);
        // Without limits the upper end is the data maximum, 5, and Low falls to 4.499, which puts
        // the profile on the top line.
        if (c.upper != c.lower)
            w.setMaximalMinial(c.upper, c.lower);
        RecordingSurface surface(880, 400);
        drawProfile(w, surface, {vbAngle, 90});
        ASSERT_EQ(surface.count("Line"), 88u);
        for (const RecordedCall &line : surface.calls()) {
            EXPECT_NEAR(line.args[1], c.expectedY, 1e-3);
            EXPECT_NEAR(line.args[3], c.expectedY, 1e-3);
        }
    }
}

TEST(LineScanProfile, DrawsIntoTheGivenAreaOrTheWholeSurfaceWithoutClearing)
{
    struct Case {
        const char *name;
        std::int16_t showDisp;
        double left, right, y; // of the profile at value 5 on limits 0 .. 10
    };
    // Value 5 is halfway up limits 0 .. 10. In the given area that is 500 + 2000 / 2 = 1500 with x
    // from 1000 to 1000 + 4400; on the whole surface it is 400 / 2 = 200. A showDisp of 2 ignores
    // the rectangle just as 0 does.
    const Case cases[] = {
        {"1: the given area", 1, 1000, 5400, 1500},
        {"0: the whole surface", 0, 0, 880, 200},
        {"2: the whole surface", 2, 0, 880, 200},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        wafer w = constantWafer(5.0f);
        w.setMaximalMinial(10.0f, 0.0f);
        RecordingSurface printer(880, 400, SurfaceKind::Printer);
        drawProfile(w, printer, {vbAngle, 270}, 1000, 500, 4400, 2000, c.showDisp);
        const std::vector<RecordedCall> &calls = printer.calls();
        ASSERT_EQ(calls.size(), 88u);
        EXPECT_EQ(printer.count("Cls"), 0u);
        EXPECT_NEAR(calls.front().args[0], c.left, 1e-2);
        EXPECT_NEAR(calls.back().args[2], c.right, 1e-2);
        EXPECT_NEAR(calls.front().args[1], c.y, 1e-2);
    }
}

TEST(LineScanGrid, FiveLinesEachWayKeepingInsideAPictureArea)
{
    struct Case {
        const char *name;
        SurfaceKind kind;
        ScaleMode unit;
        float left, top, width, height;
        double stepX, stepY;
        std::size_t refreshes;
    };
    // Four steps separate five lines. A picture area loses one pixel first so that the last line
    // stays visible: (6210 - 15) / 4 = 1548.75 at 15 twips per pixel, and (600 - 1) / 4 = 149.75
    // in pixels. The printer divides the full size, 4000 / 4 = 1000.
    const Case cases[] = {
        {"picture area in twips: one pixel in", SurfaceKind::PictureArea, ScaleMode::Twips, 0, 0,
         6210, 3750, 1548.75, 933.75, 1},
        {"picture area in pixels: one pixel in", SurfaceKind::PictureArea, ScaleMode::Pixels, 0, 0,
         600, 400, 149.75, 99.75, 1},
        {"printer: the whole area", SurfaceKind::Printer, ScaleMode::Twips, 1000, 500, 4000, 2000,
         1000, 500, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface surface(600, 400, c.kind, 15.0f);
        surface.setScaleMode(c.unit);
        // A width other than 1 shows that the grid keeps the caller's pen width.
        surface.setDrawWidth(3);
        makeWafer().D1Plot_AdjustLines(surface, c.left, c.top, c.width, c.height);

        const std::vector<RecordedCall> lines = surface.callsNamed("Line");
        ASSERT_EQ(lines.size(), 10u);
        for (std::size_t k = 0; k < 5; ++k) {
            const double x = c.left + static_cast<double>(k) * c.stepX;
            const double y = c.top + static_cast<double>(k) * c.stepY;
            // The five vertical lines come first, then the horizontal ones. Only their spacing is
            // reduced by the pixel; their length still covers the full height or width. The steps
            // are exact binary fractions, so exact comparison is possible.
            EXPECT_EQ(lines[k].args, (std::vector<double>{x, c.top, x, c.top + c.height}));
            EXPECT_EQ(lines[k + 5].args, (std::vector<double>{c.left, y, c.left + c.width, y}));
        }
        for (const RecordedCall &line : lines) {
            EXPECT_EQ(line.color, DarkBlue);
            EXPECT_EQ(line.state.drawWidth, 3);
        }
        EXPECT_EQ(surface.count("Refresh"), c.refreshes);
        EXPECT_EQ(surface.count("Cls"), 0u);
    }
}

TEST(LineScanLabels, PositionsAlongTheChordAndValuesFromLowToTheTop)
{
    struct Case {
        const char *name;
        Section section;
        ScanLabels expected;
    };
    // At 270 degrees the single-precision slope is not quite 0: the start lies a hair below
    // the axis and keeps its minus sign.
    const Case cases[] = {
        {"270 degrees on 194 mm",
         {vbAngle, 270},
         {"X=-97.00\nY=-0.00", "X=-48.50\nY=-0.00", "X=0.00\nY=0.00", "X=48.50\nY=0.00",
          "X=97.00\nY=0.00"}},
        {"line mode from right to left",
         {vbline, 0, 0, 0, 40, 0, -40, 0},
         {"X=97.00\nY=0.00", "X=48.50\nY=0.00", "X=0.00\nY=0.00", "X=-48.50\nY=0.00",
          "X=-97.00\nY=0.00"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Section &s = c.section;
        wafer w = constantWafer(5.0f);
        RecordingSurface surface;
        // Drawing first sets Low to 4.499, the value the lowest label shows.
        drawProfile(w, surface, s);
        ScanLabels lblX, lblY;
        w.D1Plot_Show_lblXY(lblX, lblY, s.Plotopt, s.phi, s.x3, s.y3, s.x1, s.y1, s.x2, s.y2);
        EXPECT_EQ(lblX, c.expected);
        // The labels climb from Low to the upper limit in quarters of 0.501, that is 0.12525:
        // 4.499, 4.62425, 4.7495, 4.87475 and 5, rounded to four decimals.
        EXPECT_EQ(lblY, (ScanLabels{"4.499", "4.6243", "4.7495", "4.8748", "5.0"}));
    }
}

TEST(LineScanIndicator, LinePlacedOnTheSymbolAndCrossAtTheStart)
{
    struct Case {
        const char *name;
        float waferDiameter;
        Section section;
        ScanLine line;
        float crossLeft, crossTop;
        float waferDiameterAfter;
    };
    // A 690-unit picture at (100, 200) drawing in 46 pixels: the wafer's 97 mm test radius is
    // 19.92 pixels on it, the cross's 110 mm 449.33 units in the container.
    const Case cases[] = {
        {"0 degrees: start below", 200, {vbAngle, 0}, {23, 43, 23, 3}, 400, 949, 200},
        {"90 degrees: start on the right", 200, {vbAngle, 90}, {43, 23, 3, 23}, 849, 500, 200},
        {"one line-mode point: start on top",
         200,
         {vbline, 0, 0, 0, 0, 0, 0, 0},
         {23, 3, 23, 43},
         400,
         51,
         200},
        {"wafer diameter 0 taken as 200", 0, {vbAngle, 0}, {23, 43, 23, 3}, 400, 949, 200},
        {"negative wafer diameter upright", -200, {vbAngle, 0}, {23, 43, 23, 3}, 400, 949, -200},
    };
    const ScanPicture pic{100, 200, 690, 690, 0, 0, 46, 46};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        wafer w = makeWafer(c.waferDiameter, 194);
        const Section &s = c.section;
        ScanLine line;
        // Starts hidden so that the call has to show it; its size must come through unchanged.
        ScanCross cross{0, 0, 90, 90, false};
        w.draw_indicator(line, cross, s.Plotopt, s.phi, s.x3, s.y3, s.x1, s.y1, s.x2, s.y2, pic);
        EXPECT_EQ(line.X1, c.line.X1);
        EXPECT_EQ(line.Y1, c.line.Y1);
        EXPECT_EQ(line.X2, c.line.X2);
        EXPECT_EQ(line.Y2, c.line.Y2);
        EXPECT_EQ(cross.Left, c.crossLeft);
        EXPECT_EQ(cross.Top, c.crossTop);
        EXPECT_EQ(cross.Width, 90.0f);
        EXPECT_TRUE(cross.Visible);
        EXPECT_EQ(w.WafDiam, c.waferDiameterAfter);
    }
}

TEST(LineScanIndicator, StartCrossOutsideTheOutlineWhateverUnitThePictureDrawsIn)
{
    // The cross is placed in container units; taking the picture's pixel scale for its size
    // would pull the cross to within half the wafer radius of the centre.
    const ScanPicture inPixels{100, 200, 690, 690, 0, 0, 46, 46};
    const ScanPicture inTwips{100, 200, 690, 690, 0, 0, 690, 690};
    ScanCross crossPixels{0, 0, 90, 90, false};
    ScanCross crossTwips = crossPixels;
    ScanLine line;
    wafer w = makeWafer();
    w.draw_indicator(line, crossPixels, vbAngle, 0, 0, 0, 0, 0, 0, 0, inPixels);
    w.draw_indicator(line, crossTwips, vbAngle, 0, 0, 0, 0, 0, 0, 0, inTwips);
    EXPECT_EQ(crossPixels.Top, crossTwips.Top);
    // Top plus half the cross is its centre, and 200 + 345 is the picture's centre; a Top of 949
    // gives a distance of 449.
    const float crossCentreBelow = crossPixels.Top + 45.0f - (200.0f + 345.0f);
    // About 308 units. Adding the cross's half height of 45 demands that the whole cross, not just
    // its centre, lies outside the outline.
    const float outlineRadius = 690.0f * 25.0f / 56.0f;
    EXPECT_GT(crossCentreBelow, outlineRadius + 45.0f);
}

TEST(LineScanIndicator, MissingOnlyTheCrossCircleChangesNothing)
{
    // The test circle is wider than the circle the cross is placed on.
    wafer w = makeWafer(200, 300);
    ScanLine line{1, 2, 3, 4};
    ScanCross cross{10, 20, 90, 90, false};
    EXPECT_THROW(w.draw_indicator(line, cross, vbAngle, 0, 120, 0, 0, 0, 0, 0,
                                  {100, 200, 690, 690, 0, 0, 46, 46}),
                 InvalidArgumentError);
    EXPECT_EQ(line.X1, 1);
    EXPECT_FALSE(cross.Visible);
}

TEST(LineScanRendered, ProfileOverTheGridOnAnImage)
{
    constexpr int Width = 600;
    constexpr int Height = 400;
    // The grid goes first so that the profile lies on top of it; the recorded grid calls then take
    // indices 0 to 9.
    const auto draw = [](wafer &w, PlotSurface &surface) {
        w.D1Plot_AdjustLines(surface, 0, 0, Width, Height);
        drawProfile(w, surface, {vbAngle, 45});
    };
    // Recording and image use separate wafers, because drawing writes Low. Equal data and equal
    // surface sizes make the recorded coordinates valid for the image.
    wafer recordedData = sampleWafer();
    RecordingSurface recorded(Width, Height);
    draw(recordedData, recorded);

    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    wafer w = sampleWafer();
    {
        PainterSurface surface(&image, SurfaceKind::PictureArea);
        draw(w, surface);
        surface.flush();
    }

    // The grid: the outer lines on the edge pixels, the middle ones at the quarters.
    const QRgb grid = rgbOf(DarkBlue);
    // Steps of 149.75 put lines at 149.75 and 449.25, hence columns 150 and 449. Row 77 lies
    // between the horizontal lines at 0 and 100, so a match there comes from a vertical line.
    for (const int x : {0, 150, 449, 599})
        EXPECT_EQ(image.pixel(x, 77), grid) << "column " << x;
    for (const int y : {0, 100, 200, 399})
        EXPECT_EQ(image.pixel(37, y), grid) << "row " << y;

    // The profile: every recorded segment's middle shows up in dark red (within a pixel).
    const QRgb profile = rgbOf(DarkRed);
    const std::vector<RecordedCall> segments = recorded.callsNamed("Line");
    ASSERT_EQ(segments.size(), 10u + 88u);
    for (std::size_t i = 10; i < segments.size(); ++i) {
        const auto &a = segments[i].args;
        // A segment is about 6.8 pixels wide, so its middle lies clear of the joints with its
        // neighbours, and the 3 × 3 block allows for rounding.
        const QPoint middle(toInt32((a[0] + a[2]) / 2), toInt32((a[1] + a[3]) / 2));
        EXPECT_GT(countColor(image, QRect(middle - QPoint(1, 1), QSize(3, 3)), profile), 0)
            << "segment " << i - 10;
    }
    // The middles alone could match a dotted curve; a connected one colours at least about one
    // pixel per column.
    EXPECT_GT(countColor(image, image.rect(), profile), Width - 10);
}

} // namespace
