// LineScan: the angle entry and its spinner, the section modes, layout, labels and profile,
// persistence.

#include "control_fixtures.h"
#include "forms/line_overlay.h"
#include "plots/up_down.h"
#include "support/image_checks.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/line_scan.h>
#include <QuorvelPlots/number_format.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/property_bag.h>

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace quorvel;
using namespace quorvel::test;

namespace {

using Fixture = ControlFixture<LineScan>;

// Red 0x80 with no green or blue; the grid is counted by its own colour, blue 0x80, so neither
// count takes in the other.
constexpr QRgb ProfileRed = qRgb(0x80, 0, 0);

// Takes a fresh image from the drawing area on each call, so calls before and after a change can
// be compared. Zero means that no profile is drawn; a drawn one is only asked for more than 100
// pixels, which leaves its exact shape open.
int profilePixels(const LineScan &c)
{
    const QImage image = c.drawingArea().Image();
    return countColor(image, image.rect(), ProfileRed);
}

// A refused value must leave the angle and the entry as they were, raise no propertyChanged and
// give one message through the host.
TEST(LineScanAngle, PropertyAcceptsZeroTo360AndRefusesTheRest)
{
    Fixture f(false);
    QSignalSpy changed(f.control.get(), &PlotControl::propertyChanged);
    f.control->setAngle(120);
    EXPECT_EQ(f.control->angle(), 120);
    EXPECT_EQ(f.control->angleEntry().text(), "120");
    EXPECT_EQ(f.control->angleSpinner().value(), 120);
    // Only the newest signal is looked at, so the check holds however many signals one setAngle
    // raises.
    EXPECT_EQ(changed.takeLast().at(0).toString(), "Angle");

    // 360 is accepted but folded to 0, so the stored angle stays within 0 to 359.
    f.control->setAngle(360);
    EXPECT_EQ(f.control->angle(), 0);
    EXPECT_EQ(f.control->angleEntry().text(), "0");

    // Starting from 45 rather than 0 tells a refusal from a reset to 0.
    f.control->setAngle(45);
    for (const qint16 bad : {qint16{-1}, qint16{361}}) {
        // Drops the signals of earlier calls, so that whatever is left comes from the refused
        // value.
        changed.clear();
        f.control->setAngle(bad);
        EXPECT_EQ(f.control->angle(), 45);
        EXPECT_EQ(f.control->angleEntry().text(), "45");
        EXPECT_TRUE(changed.isEmpty());
    }
    // One message for each of -1 and 361, and none for 360. The size is asserted first because the
    // lines below index into the list.
    ASSERT_EQ(f.host->messages.size(), 2u);
    EXPECT_EQ(f.host->messages[0].text, "Angle value must be between 0 and 359");
    EXPECT_EQ(f.host->messages[0].title, "Input Error");
    EXPECT_EQ(f.host->messages[0].icon, MessageIcon::Error);
}

// setText raises textChanged just as typing does, so it runs the entry's check without key events.
TEST(LineScanAngle, TypedTextsAreCheckedAsTheyChange)
{
    struct Case {
        const char *typed;
        const char *shown;
        qint16 angle;
    };
    // Text that is not a plain whole number from 0 to 359 is replaced by "0": "1e2" falls although
    // it could be read as 100. Empty text is the exception: it stays empty, so that a new number
    // can be typed, and counts as angle 0.
    const Case cases[] = {
        {"45", "45", 45}, {"359", "359", 359}, {"45.5", "0", 0}, {"400", "0", 0},
        {"360", "0", 0},  {"-1", "0", 0},      {"1e2", "0", 0},  {"", "", 0},
    };
    Fixture f(false);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from 90, so an expected 0 must come from the case itself: "400" has to
        // bring the angle down from 90 and cannot pass on a 0 left by the case before.
        f.control->angleEntry().setText("90");
        f.control->angleEntry().setText(c.typed);
        EXPECT_EQ(f.control->angleEntry().text(), c.shown);
        EXPECT_EQ(f.control->angle(), c.angle);
        EXPECT_EQ(f.control->angleSpinner().value(), c.angle);
    }
    // Unlike setAngle, the entry corrects bad text without a message.
    EXPECT_TRUE(f.host->messages.empty());
}

// Steps are taken modulo 360: 350 + 10 gives 0, and 0 - 10 gives 350 again.
TEST(LineScanAngle, ArrowKeysAndSpinnerStepByTenAndWrap)
{
    Fixture f(false);
    QLineEdit &entry = f.control->angleEntry();
    entry.setText("350");
    QTest::keyClick(&entry, Qt::Key_Up);
    EXPECT_EQ(entry.text(), "0");
    QTest::keyClick(&entry, Qt::Key_Down);
    EXPECT_EQ(entry.text(), "350");
    QTest::keyClick(&entry, Qt::Key_Down);
    EXPECT_EQ(f.control->angle(), 340);

    // The spinner goes on from the 340 that the arrow keys left, which shows that both work on one
    // angle: up to 350, up to 0, down to 350.
    f.control->angleSpinner().upButton().click();
    EXPECT_EQ(entry.text(), "350");
    f.control->angleSpinner().upButton().click();
    EXPECT_EQ(f.control->angle(), 0);
    f.control->angleSpinner().downButton().click();
    EXPECT_EQ(f.control->angle(), 350);
}

TEST(LineScanLayout, GrowsToItsMinimum)
{
    // The width of 3000 is below the minimum and is raised to 4000. The tolerance of 15 twips is
    // one pixel at 96 dpi, for rounding to whole pixels.
    Fixture f(false, 3000, 6120);
    EXPECT_NEAR(f.control->innerWidth(), 4000, 15);
    f.control->setHideLegend(FlagTrue);
    f.resizeTwips(5000, 1000);
    EXPECT_NEAR(f.control->innerHeight(), 1770, 15);
    // Showing the legend again raises the minimum height from 1770 to 2850, and the control has to
    // grow at once, without another resize.
    f.control->setHideLegend(FlagFalse);
    EXPECT_NEAR(f.control->innerHeight(), 2850, 15);
}

TEST(LineScanLayout, LabelsFrameTheDrawingArea)
{
    Fixture f;
    // At 270 the section runs horizontally from left to right, so label 0 holds the X=-97 end and
    // label 4 the X=97 end. The sign in "Y=-0.00" belongs to a negative value that rounds to zero.
    f.control->setAngle(270);
    ASSERT_EQ(f.control->Plot(), 0);
    const QRect plota = f.control->drawingArea().geometry();
    const QLabel &top = f.control->valueLabel(4);
    EXPECT_EQ(top.text(), QString::fromStdString(FormatLbl(f.control->data().maximal)));
    EXPECT_GE(plota.left(), top.geometry().right());
    EXPECT_EQ(f.control->positionLabel(0).text(), "X=-97.00\nY=-0.00");
    EXPECT_EQ(f.control->positionLabel(4).text(), "X=97.00\nY=0.00");
    EXPECT_EQ(f.control->positionLabel(4).geometry().right(), plota.right());
    EXPECT_NEAR(f.control->positionLabel(2).geometry().center().x(), plota.center().x(), 2);
    for (int k = 0; k < 5; ++k)
        EXPECT_GT(f.control->positionLabel(k).y(), plota.bottom());
    // Value labels are numbered from the bottom up, while widget y grows downwards, so a higher
    // number has a smaller y.
    EXPECT_LT(f.control->valueLabel(1).y(), f.control->valueLabel(0).y());
    // The symbol frames sit under the plot, the button at the bottom right.
    const QWidget &frame = f.control->symbolFrame(0);
    // QRect::bottom() and right() name the last pixel inside the rectangle, hence the - 1 against
    // height and width.
    EXPECT_EQ(frame.geometry().bottom(), f.control->height() - 1);
    EXPECT_EQ(f.control->optionsButton().geometry().right(), f.control->width() - 1);
    EXPECT_EQ(f.control->optionsButton().geometry().bottom(), frame.geometry().bottom());
}

TEST(LineScanPlot, DrawsTheProfileOverTheGridInEitherMode)
{
    Fixture f;
    EXPECT_EQ(profilePixels(*f.control), 0);
    ASSERT_EQ(f.control->Plot(), 0);
    const int angleProfile = profilePixels(*f.control);
    EXPECT_GT(angleProfile, 100);
    EXPECT_TRUE(f.control->startCross(0).isVisible());

    f.control->setPlotType(vbline);
    // The new mode needs its own Plot call before a profile shows again.
    EXPECT_EQ(profilePixels(*f.control), 0); // switching the mode clears the profile
    EXPECT_FALSE(f.control->symbolFrame(0).isVisible());
    EXPECT_TRUE(f.control->symbolFrame(1).isVisible());
    f.control->setLineStartPointX(-50);
    f.control->setLineStartPointY(-50);
    f.control->setLineEndPointX(40);
    f.control->setLineEndPointY(60);
    ASSERT_EQ(f.control->Plot(), 0);
    EXPECT_GT(profilePixels(*f.control), 100);
    EXPECT_EQ(f.control->positionLabel(0).text().left(2), "X=");
    // value(0) gives a null line when there is none, so the comparisons below fail instead of
    // reading past the end. Going up from (-50, -50) to (40, 60) means a falling y on screen.
    const QLine line = f.control->directionLine(1).lines().value(0);
    EXPECT_LT(line.x1(), line.x2()); // from the lower left to the upper right
    EXPECT_GT(line.y1(), line.y2());

    // clear takes the profile off and leaves the grid.
    f.control->clear();
    const QImage image = f.control->drawingArea().Image();
    EXPECT_EQ(profilePixels(*f.control), 0);
    // Grid pixels must still be there, so a clear that blanked the whole image would fail here.
    EXPECT_GT(countColor(image, image.rect(), qRgb(0, 0, 0x80)), 100);
}

TEST(LineScanPlot, TypingAnAngleRedrawsAtOnceAfterAPlot)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    const QImage before = f.control->drawingArea().Image();
    const QLine lineBefore = f.control->directionLine(0).lines().value(0);
    // No second Plot call follows: once a plot exists, changing the text alone must redraw the
    // profile, the direction line and the position labels.
    f.control->angleEntry().setText("90");
    EXPECT_NE(f.control->drawingArea().Image(), before);
    EXPECT_GT(profilePixels(*f.control), 100);
    EXPECT_NE(f.control->directionLine(0).lines().value(0), lineBefore);
    EXPECT_EQ(f.control->positionLabel(0).text(), "X=97.00\nY=0.00");
}

// The test circle has a radius of 97, as the position labels show, so a rotation point at X=100
// lies outside it and the angle decides whether the section crosses the circle.
TEST(LineScanPlot, ASectionMissingTheCircleReachesTheCaller)
{
    Fixture f;
    f.control->setRotationPointX(100);
    f.control->setAngle(90); // horizontal through (100, 0): still crosses the circle
    // The new angle is kept although the call throws, which is why Plot fails next for the same
    // section.
    EXPECT_THROW(f.control->setAngle(0), InvalidArgumentError); // vertical: misses it
    EXPECT_THROW(f.control->Plot(), InvalidArgumentError);
    // A Plot that throws must still put the pointer back.
    EXPECT_EQ(f.control->MousePointer(), PointerDefault);
    // The layout skips the failure; the control stays usable.
    f.resizeTwips(8000, 6500);
    f.control->setRotationPointX(0);
    EXPECT_EQ(f.control->Plot(), 0);
    EXPECT_GT(profilePixels(*f.control), 100);

    // On the control's own entry the failure is reported in a message box.
    f.control->setRotationPointX(100);
    // At 10 degrees from the vertical the line through (100, 0) passes the centre at 100 *
    // cos(10°), about 98.5, and so misses the radius of 97. The change arrives through the entry's
    // signal, where no caller could catch an exception.
    f.control->angleEntry().setText("10");
    ASSERT_FALSE(f.host->messages.empty());
    EXPECT_TRUE(f.host->messages.back().text.contains("section"));
}

TEST(LineScanPlot, LimitsRewriteTheValueLabels)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    // Success is nonzero here, whereas Plot returns 0 for it. The lower limit goes to the bottom
    // label and the upper one to the top label.
    ASSERT_NE(f.control->SetPlotLimit(80, 100), 0);
    EXPECT_EQ(f.control->valueLabel(4).text(), QString::fromStdString(FormatLbl(100)));
    EXPECT_EQ(f.control->valueLabel(0).text(), QString::fromStdString(FormatLbl(80)));
    f.control->ReleasePlotLimit();
    EXPECT_EQ(f.control->valueLabel(4).text(),
              QString::fromStdString(FormatLbl(f.control->data().maxi)));
}

TEST(LineScanLegend, HidingItHidesTheButtonAndBothSymbols)
{
    Fixture f(false);
    f.control->setHideLegend(FlagTrue);
    EXPECT_FALSE(f.control->optionsButton().isVisible());
    // Changing the mode while the legend is hidden must not bring up the new mode's frame; showing
    // the legend later picks the frame of the mode then set.
    f.control->setPlotType(vbline);
    EXPECT_FALSE(f.control->symbolFrame(0).isVisible());
    EXPECT_FALSE(f.control->symbolFrame(1).isVisible());
    f.control->setHideLegend(FlagFalse);
    EXPECT_TRUE(f.control->optionsButton().isVisible());
    EXPECT_FALSE(f.control->symbolFrame(0).isVisible());
    EXPECT_TRUE(f.control->symbolFrame(1).isVisible());
}

TEST(LineScanEvents, LabelsRaiseTheMouseEventsInTheirOwnUnits)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    QSignalSpy down(f.control.get(), &PlotControl::MouseDown);
    QSignalSpy click(f.control.get(), &PlotControl::Click);
    QLabel &label = f.control->positionLabel(2);
    // The point is in the label's own pixels. Arguments 2 and 3 of MouseDown must be that same
    // point in twips, not shifted by the label's place in the control.
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(2, 3));
    ASSERT_EQ(down.size(), 1);
    EXPECT_NEAR(down[0].at(2).toFloat(), f.control->twips(2), 0.01);
    EXPECT_NEAR(down[0].at(3).toFloat(), f.control->twips(3), 0.01);
    EXPECT_EQ(click.size(), 1);
}

TEST(LineScanOptions, TheDialogHandsBackTheSectionOfItsMode)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    f.control->setLineEndPointX(5);
    // Line mode: the start and end points are taken, the angle stays.
    f.host->onDialog = [](QDialog &dialog) {
        // The host runs this function on the dialog in place of a user. The fields are found by
        // object name, so renaming one makes findChild return null and the test crash.
        dialog.findChild<QRadioButton *>("optline1")->click();
        dialog.findChild<QLineEdit *>("resx1")->setText("-60");
        dialog.findChild<QLineEdit *>("resy1")->setText("-20");
        dialog.findChild<QLineEdit *>("resx2")->setText("50");
        dialog.findChild<QLineEdit *>("resy2")->setText("30");
        // Typed only to show that line mode drops it: the angle is still 0 afterwards.
        dialog.findChild<QLineEdit *>("AngleValue")->setText("60");
        dialog.accept();
    };
    f.optionsButtonClick();
    EXPECT_EQ(f.host->dialogsShown, QStringList{"quorvel::frmPlotOpt1D"});
    EXPECT_EQ(f.control->PlotType(), vbline);
    EXPECT_EQ(f.control->LineStartPointX(), -60);
    EXPECT_EQ(f.control->LineEndPointY(), 30);
    EXPECT_EQ(f.control->angle(), 0);
    EXPECT_TRUE(f.control->symbolFrame(1).isVisible());
    EXPECT_GT(profilePixels(*f.control), 100);
    // The section is extended past its two points to the circle: the slope is 50 / 110, so at
    // X=-90.84 Y is -20 - 30.84 * 0.4545 = -34.02, and that point lies 97 from the centre.
    EXPECT_EQ(f.control->positionLabel(0).text(), "X=-90.84\nY=-34.02"); // on the test circle

    // Angle mode: the rotation point and angle are taken, the points stay.
    f.host->onDialog = [](QDialog &dialog) {
        dialog.findChild<QRadioButton *>("optline0")->click();
        dialog.findChild<QLineEdit *>("resx0")->setText("10");
        dialog.findChild<QLineEdit *>("AngleValue")->setText("90");
        dialog.accept();
    };
    f.control->ShowPlotOption();
    EXPECT_EQ(f.control->PlotType(), vbAngle);
    EXPECT_EQ(f.control->RotationPointX(), 10);
    EXPECT_EQ(f.control->angle(), 90);
    EXPECT_EQ(f.control->angleEntry().text(), "90");
    EXPECT_EQ(f.control->angleSpinner().value(), 90);
    // Still the value from the first dialog, as angle mode hands back no points.
    EXPECT_EQ(f.control->LineStartPointX(), -60);
    EXPECT_TRUE(f.control->symbolFrame(0).isVisible());

    // Cancel changes nothing.
    f.host->onDialog = [](QDialog &dialog) { dialog.reject(); };
    f.control->ShowPlotOption();
    EXPECT_EQ(f.control->angle(), 90);
}

TEST(LineScanPersistence, KeysOrderAndDefaults)
{
    Fixture f(false);
    MemoryPropertyBag bag;
    f.control->WriteProperties(bag);
    // The order counts as well as the names, since the lists are compared as a whole. "1DCaption"
    // is listed here even though the caption is empty.
    const QStringList expected = {"BackColor",    "FLAT",         "TESTDM",         "WAFERDM",
                                  "RotAngle",     "1DPlotType",   "1DRotationX",    "1DRotationY",
                                  "1DLineStartX", "1DLineStartY", "1DLineEndX",     "1DLineEndY",
                                  "1DLegend",     "1DCaption",    "1DMousePointer", "1DMouseIcon"};
    EXPECT_EQ(bag.keys(), expected + test::modernStyleKeys("1D"));
    EXPECT_EQ(f.control->PlotCaption(), "");
    EXPECT_EQ(f.control->PlotType(), vbAngle);
}

TEST(LineScanPersistence, ALineSectionAndCaptionSurviveASettingsFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("scan.ini");
    {
        // The inner block ends the life of the writing QSettings, which saves its pending changes
        // when destroyed, before the file is opened for reading.
        Fixture f(false);
        LineScan &c = *f.control;
        c.setPlotType(vbline);
        c.setLineStartPointX(10);
        c.setLineStartPointY(20);
        c.setLineEndPointX(30);
        c.setLineEndPointY(-40);
        // Line mode does not use the angle, but it must be saved all the same.
        c.setAngle(135);
        c.setPlotCaption(QStringLiteral("Wafer"));
        QSettings settings(file, QSettings::IniFormat);
        SettingsPropertyBag bag(settings, QStringLiteral("scan"));
        c.WriteProperties(bag);
    }
    QSettings settings(file, QSettings::IniFormat);
    SettingsPropertyBag bag(settings, QStringLiteral("scan"));
    // A new control, so the values checked below can only have come from the file.
    Fixture g(false);
    g.control->ReadProperties(bag);
    const LineScan &c = *g.control;
    EXPECT_EQ(c.PlotType(), vbline);
    EXPECT_EQ(c.LineStartPointX(), 10);
    EXPECT_EQ(c.LineStartPointY(), 20);
    EXPECT_EQ(c.LineEndPointX(), 30);
    EXPECT_EQ(c.LineEndPointY(), -40);
    EXPECT_EQ(c.angle(), 135);
    EXPECT_EQ(c.PlotCaption(), "Wafer");
    EXPECT_TRUE(c.symbolFrame(1).isVisible());

    // An empty caption is not written.
    QSettings fresh(dir.filePath("empty.ini"), QSettings::IniFormat);
    SettingsPropertyBag emptyBag(fresh, QStringLiteral("scan"));
    Fixture h(false);
    h.control->WriteProperties(emptyBag);
    EXPECT_FALSE(fresh.contains(QStringLiteral("scan/1DCaption")));
}

} // namespace
