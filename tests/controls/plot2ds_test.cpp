// Plot2DS differs from the frame in a few points; only those are tested here.

#include "control_fixtures.h"
#include "frame/legend_panel.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/plot2ds.h>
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

using Fixture = ControlFixture<Plot2DS>;

TEST(Plot2DS, SigmaRangeAndItsLegend)
{
    Fixture f;
    // Zero is replaced by 0.5 instead of being kept. The later 1.5 is taken as given and reaches
    // the captions after Plot: entry 0 stands for above, 2 for within and 4 for below the range,
    // while entry 1 stays hidden.
    f.control->setSigmaRange(0);
    EXPECT_EQ(f.control->SigmaRange(), 0.5f);
    f.control->setSigmaRange(1.5f);
    ASSERT_EQ(f.control->Plot(), 0);
    const LegendModel &legend = f.control->legend();
    EXPECT_EQ(legend[0].caption, ">   1.5");
    EXPECT_EQ(legend[2].caption, "+-  1.5");
    EXPECT_EQ(legend[4].caption, "< - 1.5");
    EXPECT_FALSE(legend[1].visible);
    EXPECT_EQ(legend[0].color, 0x000080u);
}

// Two calls in a row add two draws although nothing changed between them. After clear the valid
// flag stays set, where Plot2D drops both flags, so callers must not read it as a sign that a plot
// is requested.
TEST(Plot2DS, PlotDrawsEveryTimeAndClearKeepsTheValidFlag)
{
    Fixture f;
    const int before = f.draws();
    ASSERT_EQ(f.control->Plot(), 0);
    ASSERT_EQ(f.control->Plot(), 0);
    EXPECT_EQ(f.draws(), before + 2);
    f.control->clear();
    EXPECT_FALSE(f.control->isPlotRequested());
    EXPECT_TRUE(f.control->isPlotValid());
}

TEST(Plot2DS, ColorsAreTheSigmaColorsOfTheDataSet)
{
    Fixture f(false);
    f.control->setIntervalColor1(0x00FF00);
    // The data set holds the color as a float under a name counted from one: 0x00FF00 is 255 * 256
    // = 65280, which a float represents exactly.
    EXPECT_EQ(f.control->data().ColS2, 65280.0f);
    EXPECT_EQ(f.control->IntervalColor2(), 0x800000u);
}

TEST(Plot2DS, DialogValuesAreTakenAsTheyAre)
{
    Fixture f;
    f.control->takeDialogOptions(100, 2, ShowSite);
    EXPECT_EQ(f.control->Resolution(), 100.0f);
    // Plot still returns 0 with the oversized resolution; the objection reaches the host as a
    // message and not as a result code.
    ASSERT_EQ(f.control->Plot(), 0);
    ASSERT_EQ(f.host->messages.size(), 1u) << "the too-coarse resolution is caught at drawing";
    EXPECT_EQ(f.host->messages[0].text, "Maximal possible resolution is 48.5 mm");
}

TEST(Plot2DS, OptionsDialogSetsResolutionSigmaRangeAndSites)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    // The handler plays the user and must be set before ShowPlotOption. It finds the fields by
    // object name, so renaming one in the dialog would make findChild return null here.
    f.host->onDialog = [](QDialog &dialog) {
        dialog.findChild<QLineEdit *>(QStringLiteral("tresx"))->setText(QStringLiteral("3"));
        dialog.findChild<QLineEdit *>(QStringLiteral("SSigma"))->setText(QStringLiteral("2"));
        dialog.findChild<QPushButton *>(QStringLiteral("OK"))->click();
    };
    f.control->ShowPlotOption();
    EXPECT_EQ(f.host->dialogsShown, QStringList{"quorvel::frmPlotOpt2ds"});
    EXPECT_EQ(f.control->Resolution(), 3.0f);
    EXPECT_EQ(f.control->SigmaRange(), 2.0f);
    EXPECT_EQ(f.control->legend()[0].caption, ">   2.0");
}

TEST(Plot2DS, TheDrawingAreaTakesTheMouseItself)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    QSignalSpy down(f.control.get(), &PlotControl::MouseDown);
    QTest::mouseClick(&f.control->drawingArea(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(down.count(), 0);
    // This second click shows that the frame still raises MouseDown, so the zero above comes from
    // the drawing area keeping its own press.
    QTest::mouseClick(&f.control->plotFrame(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(down.count(), 1);
}

TEST(Plot2DS, PersistedKeys)
{
    Fixture f(false);
    f.control->setSigmaRange(2.5f);
    MemoryPropertyBag bag;
    f.control->WriteProperties(bag);
    // Skips the first four keys and compares the next six: three colors instead of ten, then
    // resolution, site mark and sigma range.
    EXPECT_EQ(bag.keys().mid(4, 6), (QStringList{"2DSInterCol0", "2DSInterCol1", "2DSInterCol2",
                                                 "StdResx2DS", "StdMark2DS", "StdSigRange2DS"}));
    EXPECT_EQ(bag.read("StdSigRange2DS", {}).toFloat(), 2.5f);
}

} // namespace
