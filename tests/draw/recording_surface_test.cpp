#include "support/recording_surface.h"

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

TEST(PlotSurface, CurrentPointFollowsLinesTextAndCls)
{
    RecordingSurface s(200, 100);
    s.Line(1, 2, 30, 40);
    EXPECT_EQ(s.CurrentX(), 30.0f);
    EXPECT_EQ(s.CurrentY(), 40.0f);
    s.LineTo(50, 60, Red);
    const RecordedCall second = s.calls().back();
    EXPECT_EQ(second.args, (std::vector<double>{30, 40, 50, 60}));
    EXPECT_EQ(second.color, Red);

    s.setCurrentX(20);
    s.setCurrentY(10);
    s.PrintText("abc");
    EXPECT_EQ(s.calls().back().args, (std::vector<double>{20, 10}));
    EXPECT_EQ(s.CurrentX(), 0.0f) << "text moves the current point to the left edge";
    EXPECT_EQ(s.CurrentY(), 10.0f + s.TextHeight("abc"));

    s.Cls();
    EXPECT_EQ(s.CurrentX(), 0.0f);
    EXPECT_EQ(s.CurrentY(), 0.0f);
}

TEST(PlotSurface, CircleAspectSelectsTheHalfAxes)
{
    RecordingSurface s;
    s.Circle(10, 10, 8, {}, {}, {}, 0.5f);
    s.Circle(10, 10, 8, {}, {}, {}, 2.0f);
    const auto circles = s.callsNamed("Circle");
    EXPECT_EQ(circles[0].args, (std::vector<double>{10, 10, 8, 4}));
    EXPECT_EQ(circles[1].args, (std::vector<double>{10, 10, 4, 8}));
    EXPECT_EQ(circles[0].color, s.ForeColor());
}

TEST(PlotSurface, ScaleFollowsTheUnit)
{
    RecordingSurface s(400, 300, SurfaceKind::Printer, 2.4f);
    EXPECT_EQ(s.ScaleWidth(), 400.0f);
    s.setScaleMode(ScaleMode::Twips);
    EXPECT_FLOAT_EQ(s.ScaleWidth(), 960.0f);
    EXPECT_FLOAT_EQ(s.ScaleHeight(), 720.0f);
    EXPECT_TRUE(s.isPrinter());
}

} // namespace
