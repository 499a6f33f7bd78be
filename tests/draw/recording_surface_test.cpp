/*
 * Checks the recording surface that tests draw on: it keeps drawing calls with their arguments and
 * colors, so expectations compare numbers instead of pixels. Calls on the surface go to one list
 * and calls on its figure canvas to another. The expectations pick entries by position or name, so
 * they depend on the order of the drawing calls before them.
 */
#include "support/recording_surface.h"

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// The current point carries over from call to call: a line leaves it at its end, and LineTo starts
// there, hence 30, 40 as the first two recorded arguments.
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
    // The recorded position is where the text started, not the point it left behind.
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
    // The radius is the larger half axis: aspect 0.5 gives 8 across and 8 * 0.5 = 4 down, aspect 2
    // gives 8 / 2 = 4 across and 8 down.
    EXPECT_EQ(circles[0].args, (std::vector<double>{10, 10, 8, 4}));
    EXPECT_EQ(circles[1].args, (std::vector<double>{10, 10, 4, 8}));
    EXPECT_EQ(circles[0].color, s.ForeColor());
}

TEST(PlotSurface, ScaleFollowsTheUnit)
{
    RecordingSurface s(400, 300, SurfaceKind::Printer, 2.4f);
    EXPECT_EQ(s.ScaleWidth(), 400.0f);
    s.setScaleMode(ScaleMode::Twips);
    // At 2.4 twips per pixel, 400 * 2.4 = 960 and 300 * 2.4 = 720.
    EXPECT_FLOAT_EQ(s.ScaleWidth(), 960.0f);
    EXPECT_FLOAT_EQ(s.ScaleHeight(), 720.0f);
    EXPECT_TRUE(s.isPrinter());
}

TEST(RecordingCanvas, RecordsCallsWithTheClipsAndAntialiasingInForce)
{
    RecordingSurface s(200, 100);
    FigureCanvas *canvas = s.figureCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->size(), (CanvasSize{200, 100}));
    {
        // Its destructor records the restore at the closing brace, so this block accounts for
        // calls 0 to 4.
        const CanvasStateSaver saved(*canvas);
        canvas->clipToCircle({50, 50}, 40);
        canvas->setAntialiased(false);
        canvas->drawImage(CanvasImage::filled(4, 3), {10, 10, 80, 80}, ImageSampling::Nearest);
    }
    canvas->fillCircle({5, 6}, 2, {Red, 128});
    canvas->drawText("nm", {7, 8}, HAlign::Right, VAlign::Baseline, CanvasFont{}, Red, 90);

    const std::vector<CanvasCall> &calls = s.canvas().calls();
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[0].op, "save");
    EXPECT_EQ(calls[1].op, "clipToCircle");
    EXPECT_EQ(calls[1].args, (std::vector<double>{40}));
    const CanvasCall &image = calls[3];
    EXPECT_EQ(image.op, "drawImage");
    EXPECT_EQ(image.clips, 1u);
    EXPECT_FALSE(image.antialiased);
    // The image's own pixel size, not the 80 x 80 target.
    EXPECT_EQ(image.args, (std::vector<double>{4, 3}));
    EXPECT_EQ(image.sampling, ImageSampling::Nearest);
    EXPECT_EQ(calls[4].op, "restore");
    const CanvasCall &disc = calls[5];
    EXPECT_EQ(disc.op, "fillEllipse") << "a circle is an ellipse of equal half axes";
    EXPECT_EQ(disc.args, (std::vector<double>{2, 2}));
    EXPECT_EQ(disc.brush, (CanvasBrush{Red, 128}));
    EXPECT_EQ(disc.clips, 0u) << "restored";
    EXPECT_TRUE(disc.antialiased);
    EXPECT_EQ(calls[6].text, "nm");
    EXPECT_EQ(calls[6].args, (std::vector<double>{90}));
    EXPECT_TRUE(s.calls().empty()) << "nothing went to the surface";

    // The size says 2 x 2 but there are no pixels to match it.
    EXPECT_THROW(canvas->drawImage({2, 2, {}}, {0, 0, 1, 1}), InvalidArgumentError);
}

} // namespace
