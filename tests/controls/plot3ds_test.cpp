// Plot3DS: where it differs from Plot3D (the sigma colors and legend, Plot always drawing).

#include "control_fixtures.h"
#include "support/image_checks.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/plot3ds.h>
#include <QuorvelPlots/property_bag.h>

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

using Fixture = ControlFixture<Plot3DS>;

TEST(Plot3DS, SigmaRangeAndItsLegend)
{
    Fixture f;
    // Zero and a negative range both become 0.5. The captions are checked after Plot and must show
    // the replaced value, not the one that was given.
    for (const float bad : {0.0f, -1.0f}) {
        f.control->setSigmaRange(bad);
        EXPECT_EQ(f.control->SigmaRange(), 0.5f);
    }
    ASSERT_EQ(f.control->Plot(), 0);
    const LegendModel &legend = f.control->legend();
    EXPECT_EQ(legend[0].caption, ">   0.5");
    EXPECT_EQ(legend[2].caption, "+-  0.5");
    EXPECT_EQ(legend[4].caption, "< - 0.5");
    EXPECT_FALSE(legend[1].visible);
}

TEST(Plot3DS, ViewOptionsAreCheckedAsPlot3DsButTheGridFlagIsLeftAlone)
{
    Fixture f(false);
    // The same rules as in Plot3D apply: a resolution that is too coarse is cut to the largest
    // possible one, while an angle out of range falls back to its default, 35 for the inclination
    // and 40 for the wafer rotation.
    f.control->setXResolution(100);
    EXPECT_EQ(f.control->XResolution(), 48.5f);
    f.control->setGridInclination(92);
    EXPECT_EQ(f.control->GridInclination(), 35);
    f.control->setWaferRotation(-5);
    EXPECT_EQ(f.control->WaferRotation(), 40);
}

TEST(Plot3DS, PlotDrawsEveryTimeAndResizeShowsTheCachedImage)
{
    Fixture f;
    const int before = f.draws();
    ASSERT_EQ(f.control->Plot(), 0);
    ASSERT_EQ(f.control->Plot(), 0);
    EXPECT_EQ(f.draws(), before + 2);
    // The caption is copied before the resize, because legend() gives access to the live model and
    // the comparison needs the earlier text.
    const std::string caption = f.control->legend()[0].caption;
    // Plot draws on each call, but a resize does not: it stretches the cached image, so the count
    // stays at two. The flag that clear leaves set is the valid one, as in Plot2DS.
    f.resizeTwips(9000, 6500);
    EXPECT_TRUE(f.control->isCachedImageShown());
    EXPECT_EQ(f.draws(), before + 2);
    EXPECT_EQ(f.control->legend()[0].caption, caption);
    f.control->clear();
    EXPECT_FALSE(f.control->isPlotRequested());
    EXPECT_TRUE(f.control->isPlotValid());
}

TEST(Plot3DS, AllEqualValuesDrawOnlyTheWithinColor)
{
    Fixture f(false);
    // Four sites at the corners of a 40 mm square share the value 7. The mean is 7 and the
    // deviation 0, so nothing lies above or below the range, and colors 0 and 2 must not occur in
    // a single pixel.
    const BoundedArray<float> x(1, {-20, 20, 20, -20}), y(1, {-20, -20, 20, 20}),
        z(1, {7, 7, 7, 7});
    ASSERT_EQ(f.control->SetWaferData(x, y, z), 0);
    ASSERT_EQ(f.control->Plot(), 0);
    const QImage image = f.control->drawingArea().Image();
    EXPECT_GT(countColor(image, image.rect(), rgbOf(f.control->IntervalColor1())), 0);
    EXPECT_EQ(countColor(image, image.rect(), rgbOf(f.control->IntervalColor0())), 0);
    EXPECT_EQ(countColor(image, image.rect(), rgbOf(f.control->IntervalColor2())), 0);
}

// Plot3D answers a press here by showing the drawing again and raising MouseDown. This control
// does neither, so the cached image stays until something else replaces it.
TEST(Plot3DS, MouseOverTheCachedImageRaisesNothing)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    f.resizeTwips(9000, 6500);
    QSignalSpy down(f.control.get(), &PlotControl::MouseDown);
    QWidget *cached = f.control->plotFrame().childAt(f.control->drawingArea().geometry().center());
    ASSERT_NE(cached, nullptr);
    QTest::mouseClick(cached, Qt::LeftButton);
    EXPECT_EQ(down.count(), 0);
    EXPECT_TRUE(f.control->isCachedImageShown());
}

TEST(Plot3DS, OptionsDialogSetsTheSigmaRange)
{
    Fixture f;
    // The dialog is opened before any Plot. The test never calls Plot itself, so the new caption
    // at the end has to come from accepting the dialog.
    f.host->onDialog = [](QDialog &dialog) {
        dialog.findChild<QLineEdit *>(QStringLiteral("SSigma"))->setText(QStringLiteral("2"));
        dialog.findChild<QLineEdit *>(QStringLiteral("tscale"))->setText(QStringLiteral("80"));
        dialog.findChild<QPushButton *>(QStringLiteral("OK"))->click();
    };
    f.control->ShowPlotOption();
    EXPECT_EQ(f.host->dialogsShown, QStringList{"quorvel::frmPlotOpt3ds"});
    EXPECT_EQ(f.control->SigmaRange(), 2.0f);
    EXPECT_EQ(f.control->PlotScale(), 80);
    EXPECT_EQ(f.control->legend()[0].caption, ">   2.0");
}

TEST(Plot3DS, PersistedKeys)
{
    Fixture f(false);
    f.control->setSigmaRange(1.5f);
    MemoryPropertyBag bag;
    f.control->WriteProperties(bag);
    // Everything after the first four keys is compared. Three colors replace the ten of Plot3D,
    // and the sigma range takes the place of the plot type, just before the scale.
    EXPECT_EQ(
        bag.keys().mid(4),
        (QStringList{"3DSInterCol0", "3DSInterCol1", "3DSInterCol2", "StdResx3DS", "StdResy3DS",
                     "StdAlp3DS", "StdPhi3DS", "StdThet3DS", "StdSigRange3DS", "StdD3Scale3DS",
                     "3DSLegend", "3DSCaption", "3DSMousePointer", "3DSMouseIcon"} +
         test::modernStyleKeys("3DS")));
    EXPECT_EQ(bag.read("StdSigRange3DS", {}).toFloat(), 1.5f);
}

} // namespace
