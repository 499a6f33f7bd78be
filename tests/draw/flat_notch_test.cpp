/*
 * Checks the small wafer symbol that FlatNotchShow draws into a picture box. The drawing goes to a
 * RecordingSurface, whose recorded calls give the circle, the polygon that cuts the marker out and
 * the red lines along the cut. The wafer's flat_ratio selects the marker: 1.0 gives a notch, 0.98
 * a flat. The centre is handed back through the two float references.
 */
#include "draw/caption_frame.h"
#include "support/recording_surface.h"
#include <QuorvelPlots/wafer.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Starts with a text that is no caption, so a call that sets nothing is noticed.
class Frame : public CaptionFrame {
public:
    void setCaption(const std::string &caption) override { text = caption; }
    std::string text = "unset";
};

wafer withFlatRatio(float ratio)
{
    wafer w;
    w.flat_ratio = ratio;
    return w;
}

// Polygon points are rounded to whole pixels: each coordinate within half a pixel.
bool isRoundedFrom(DevicePoint p, double x, double y)
{
    return std::fabs(p.x - x) <= 0.5 && std::fabs(p.y - y) <= 0.5;
}

TEST(FlatNotchShow, CentreAndRadiusComeFromTheBox)
{
    RecordingSurface box(73, 73);
    Frame frame;
    // Start values that differ from the result: the centre must be overwritten with 73 / 2 = 36.5.
    // The radius is 29.5, which is 7 less than half the box, and not the 30 passed in.
    float cx = 34;
    float cy = 34;
    withFlatRatio(1.0f).FlatNotchShow(&frame, box, cx, cy, 30, 0, 90);
    EXPECT_EQ(cx, 36.5f);
    EXPECT_EQ(cy, 36.5f);
    ASSERT_EQ(box.count("Cls"), 1u);
    const auto circles = box.callsNamed("Circle");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].args, (std::vector<double>{36.5, 36.5, 29.5, 29.5}));
    EXPECT_EQ(circles[0].color, Black);
    EXPECT_EQ(circles[0].state.fillColor, White);
    EXPECT_EQ(circles[0].state.fillStyle, FillSolid);
    EXPECT_EQ(box.calls().back().op, "Refresh");
    EXPECT_EQ(box.ForeColor(), box.BackColor());
}

TEST(FlatNotchShow, MarkerSitsAtTheRotation)
{
    // The notch tip lies 0.8 r from the centre: at the bottom for 0, the right for 90, the
    // top for 180.
    const struct {
        float rotation;
        double tipX, tipY;
    } cases[] = {{0, 36.5, 36.5 + 0.8 * 29.5},
                 {90, 36.5 + 0.8 * 29.5, 36.5},
                 {180, 36.5, 36.5 - 0.8 * 29.5}};
    // At rotation 0 the tip is at y = 36.5 + 0.8 * 29.5 = 60.1. The polygon holds it as a whole
    // pixel, hence the half pixel of tolerance, while the lines keep the fraction and are compared
    // to 1e-4.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rotation);
        RecordingSurface box(73, 73);
        float cx = 0;
        float cy = 0;
        withFlatRatio(1.0f).FlatNotchShow(nullptr, box, cx, cy, 30, c.rotation, 90);
        const auto cut = box.callsNamed("Polygon");
        ASSERT_EQ(cut.size(), 1u);
        ASSERT_EQ(cut[0].points.size(), 5u);
        EXPECT_TRUE(isRoundedFrom(cut[0].points[1], c.tipX, c.tipY));
        // The outline is closed by repeating its first point, so five points describe four
        // corners. Filled with the background colour, it removes the notch from the white disc.
        EXPECT_EQ(cut[0].points.front(), cut[0].points.back());
        EXPECT_EQ(cut[0].state.fillColor, box.BackColor());
        const auto lines = box.callsNamed("Line");
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].color, Red);
        EXPECT_NEAR(lines[0].args[2], c.tipX, 1e-4);
        EXPECT_NEAR(lines[0].args[3], c.tipY, 1e-4);
        EXPECT_EQ(lines[1].args[0], lines[0].args[2]) << "the second edge starts at the tip";
    }
}

TEST(FlatNotchShow, TiltMakesAnEllipseWithTheMarkerOnIt)
{
    RecordingSurface box(73, 73);
    float cx = 0;
    float cy = 0;
    // The last argument is the tilt: 90 shows a full circle, as in the tests above, and 30 halves
    // the height because sin(30°) = 0.5.
    withFlatRatio(0.98f).FlatNotchShow(nullptr, box, cx, cy, 30, 0, 30);
    const auto circle = box.callsNamed("Circle").at(0);
    EXPECT_NEAR(circle.args[3], circle.args[2] / 2, 1e-4) << "height is sin(30°) of the width";
    // The flat's chord ends lie on the ellipse.
    const auto chord = box.callsNamed("Line").at(0);
    // The index picks the x of one chord end, at 0 or 2, and the y follows it. Scaled by the two
    // radii, a point on the ellipse satisfies u² + v² = 1.
    for (const int end : {0, 2}) {
        const double u = (chord.args[end] - cx) / circle.args[2];
        const double v = (chord.args[end + 1] - cy) / circle.args[3];
        EXPECT_NEAR(u * u + v * v, 1.0, 1e-4);
    }
    EXPECT_EQ(box.callsNamed("Polygon").at(0).points.size(), 4u);
}

TEST(FlatNotchShow, CaptionFollowsTheWaferStyleAndNeedsNoFrame)
{
    // Box and frame are used for both styles in turn, so the second caption has to replace the
    // first.
    RecordingSurface box(73, 73);
    Frame frame;
    float cx = 0;
    float cy = 0;
    withFlatRatio(1.0f).FlatNotchShow(&frame, box, cx, cy, 30, 0, 90);
    EXPECT_EQ(frame.text, "Notch");
    withFlatRatio(0.98f).FlatNotchShow(&frame, box, cx, cy, 30, 0, 90);
    EXPECT_EQ(frame.text, "Flat");
    EXPECT_NO_THROW(withFlatRatio(0.98f).FlatNotchShow(nullptr, box, cx, cy, 30, 0, 90));
}

TEST(FlatNotchShow, ABoxTooSmallForTheSymbolIsOnlyCleared)
{
    // Half of this box is 6, less than the 7 by which the radius stayed below half the box above,
    // so no radius would remain.
    RecordingSurface box(12, 12);
    float cx = 0;
    float cy = 0;
    withFlatRatio(0.98f).FlatNotchShow(nullptr, box, cx, cy, 30, 0, 90);
    EXPECT_EQ(box.count("Cls"), 1u);
    EXPECT_EQ(box.count("Circle"), 0u);
    EXPECT_EQ(box.count("Polygon"), 0u);
}

} // namespace
