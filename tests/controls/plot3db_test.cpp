// Plot3DB: options stored as given, its defaults at Plot and in the store, its dialog.

#include "control_fixtures.h"
#include "support/image_checks.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/plot3db.h>
#include <QuorvelPlots/property_bag.h>

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace quorvel;
using namespace quorvel::test;

namespace {

using Fixture = ControlFixture<Plot3DB>;

// In contrast to Plot3D, which turns a rotation of -1 or 92 into 40, the setters keep -30 and 400
// as they are. Code that reads these properties has to expect values outside the usual range,
// including negative widths and diameters.
TEST(Plot3DB, OptionsAreStoredAsGiven)
{
    Fixture f(false);
    f.control->setGridRotation(-30);
    EXPECT_EQ(f.control->GridRotation(), -30);
    f.control->setGridRotation(400);
    EXPECT_EQ(f.control->GridRotation(), 400);
    f.control->setBeamWidth(-2);
    EXPECT_EQ(f.control->BeamWidth(), -2.0f);
    f.control->setTestDiameter(-5);
    EXPECT_EQ(f.control->TestDiameter(), -5.0f);
    f.control->setWaferDiameter(-7);
    EXPECT_EQ(f.control->WaferDiameter(), -7.0f);
}

// The setters keep the zeros; Plot replaces them and writes the 5 back, so the properties differ
// before and after the call.
TEST(Plot3DB, ZeroFootprintBecomesFiveAtPlot)
{
    Fixture f;
    f.control->setBeamWidth(0);
    f.control->setBeamHeight(0);
    ASSERT_EQ(f.control->Plot(), 0);
    EXPECT_EQ(f.control->BeamWidth(), 5.0f);
    EXPECT_EQ(f.control->BeamHeight(), 5.0f);
}

TEST(Plot3DB, DrawsBarsInTheIntervalColors)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    const QImage image = f.control->drawingArea().Image();
    EXPECT_GT(countColor(image, image.rect(), rgbOf(f.control->IntervalColor0())), 0);
    EXPECT_GT(countColor(image, image.rect(), rgbOf(f.control->IntervalColor9())), 0);
    EXPECT_EQ(f.control->legend()[0].color, f.control->IntervalColor0());
}

TEST(Plot3DB, WaferDiameterMakesThePlotStale)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    ASSERT_TRUE(f.control->isPlotValid());
    f.control->setWaferDiameter(200);
    EXPECT_FALSE(f.control->isPlotValid());
}

TEST(Plot3DB, OptionsDialogHandsBackTheClampedGridRotation)
{
    Fixture f;
    // The setter keeps 200, and the handler below changes just the scale. The 90 read at the end
    // therefore comes from the dialog, which limits the rotation and hands it back on OK although
    // nobody edited it.
    f.control->setGridRotation(200);
    f.host->onDialog = [](QDialog &dialog) {
        dialog.findChild<QLineEdit *>(QStringLiteral("tscale"))->setText(QStringLiteral("0.5"));
        dialog.findChild<QPushButton *>(QStringLiteral("OK"))->click();
    };
    f.control->ShowPlotOption();
    EXPECT_EQ(f.host->dialogsShown, QStringList{"quorvel::frmPlotOpt3DB"});
    EXPECT_EQ(f.control->GridRotation(), 90);
    EXPECT_EQ(f.control->BeamScale(), 0.5f);
}

TEST(Plot3DB, StoreDefaultOfTheScaleIsTenWhileANewControlHasOne)
{
    Fixture f(false);
    EXPECT_EQ(f.control->BeamScale(), 1.0f);
    MemoryPropertyBag bag;
    f.control->WriteProperties(bag);
    // Four general keys and ten colors come first, 4 + 10 = 14, so the six options start at index
    // 14. The keys say 2DB although the class is Plot3DB; changing them would cut off values
    // already stored.
    EXPECT_EQ(bag.keys().mid(14, 6), (QStringList{"Stdbx2DB", "Stdby2DB", "StdAlp2DB", "StdPhi2DB",
                                                  "StdThet2DB", "StdD3Scale2DB"}));
    EXPECT_EQ(bag.keys().first(), "2DBBackColor");
    EXPECT_EQ(bag.read("StdD3Scale2DB", {}).toFloat(), 1.0f);
    // A store without the scale key gives 10, not the 1 of a new control, so reading an empty
    // store changes the scale.
    MemoryPropertyBag empty;
    f.control->ReadProperties(empty);
    EXPECT_EQ(f.control->BeamScale(), 10.0f);
}

} // namespace
