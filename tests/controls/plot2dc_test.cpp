// Plot2DC: its options and their checks, the interval legend, the drawing with its message,
// the options dialog and persistence.

#include "control_fixtures.h"
#include "support/image_checks.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/plot2dc.h>
#include <QuorvelPlots/property_bag.h>

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

using Fixture = ControlFixture<Plot2DC>;

// Interval and PlotColored are corrected when set: -3 becomes 1 and 5 becomes ColorPlot.
// Resolution and MarkSites keep even 7 and 9 as given, so code that reads them has to cope with
// such values.
TEST(Plot2DC, OptionsAreCheckedOrStoredAsGiven)
{
    Fixture f(false);
    QSignalSpy changed(f.control.get(), &PlotControl::propertyChanged);
    Plot2DC &c = *f.control;
    c.setInterval(-3);
    EXPECT_EQ(c.Interval(), 1.0f);
    c.setInterval(2.5f);
    EXPECT_EQ(c.Interval(), 2.5f);
    c.setPlotColored(5);
    EXPECT_EQ(c.PlotColored(), ColorPlot);
    c.setPlotColored(0);
    EXPECT_EQ(c.PlotColored(), BWhitePlot);
    c.setResolution(7);
    EXPECT_EQ(c.Resolution(), 7);
    c.setMarkSites(9);
    EXPECT_EQ(c.markSites(), 9);
    c.setMeanCurveColor(0x123456);
    EXPECT_EQ(c.MeanCurveColor(), 0x123456u);
    // The color is stored in a float field. 0x123456 is 1193046, below the 2^24 up to which a
    // float holds every whole number, so nothing is lost.
    EXPECT_EQ(c.data().ColS2, static_cast<float>(0x123456));
    QStringList names;
    for (const QList<QVariant> &args : changed)
        names << args.at(0).toString();
    // Each setter call reports once and in order, also when the value was corrected, so the
    // properties set twice appear twice.
    EXPECT_EQ(names, QStringList({"Interval", "Interval", "PlotColored", "PlotColored",
                                  "Resolution", "MarkSites", "MeanCurveColor"}));
}

TEST(Plot2DC, DrawsTheDiscWithColoredOrBlackLines)
{
    Fixture f;
    EXPECT_EQ(f.control->intervalText(), ""); // shown only after a drawing
    f.control->setInterval(2.5f);
    ASSERT_EQ(f.control->Plot(), 0);
    EXPECT_EQ(f.control->intervalText(), "2.5");
    const PictureArea &plota = f.control->drawingArea();
    QImage image = plota.Image();
    const QRgb mean = rgbOf(f.control->MeanCurveColor());
    const QRgb upper = rgbOf(f.control->UpperCurveColor());
    EXPECT_GT(countColor(image, image.rect(), mean), 20);
    EXPECT_GT(countColor(image, image.rect(), upper), 20);
    // The disc's radius is half the smaller side less 5 pixels, halves to even.
    const int radius = toInt16(std::min(plota.width(), plota.height()) / 2.0 - 5.0);
    // The painted height is the radius above and below the centre plus the centre row itself. With
    // a smaller side of 301 the radius is 150.5 - 5 = 145.5, rounded to 146, which gives 293 rows.
    EXPECT_NEAR(paintedBounds(image).height(), 2 * radius + 1, 1);

    f.control->setPlotColored(BWhitePlot);
    ASSERT_EQ(f.control->Plot(), 0);
    // The picture has to be fetched again, as the earlier image still holds the colored drawing.
    // Finding neither curve color in it shows that the second Plot() also cleared the old lines.
    image = plota.Image();
    EXPECT_EQ(countColor(image, image.rect(), mean), 0);
    EXPECT_EQ(countColor(image, image.rect(), upper), 0);
    EXPECT_TRUE(f.host->messages.empty());
}

TEST(Plot2DC, ATooSmallDistanceIsReportedAndOnlyTheDiscDrawn)
{
    Fixture f;
    // The setter takes 0.001 without complaint, and the distance is judged only against the data
    // at Plot(). That call still returns 0, so the message, not the result, tells the caller that
    // the contours are missing.
    f.control->setInterval(0.001f);
    ASSERT_EQ(f.control->Plot(), 0);
    ASSERT_EQ(f.host->messages.size(), 1u);
    EXPECT_EQ(f.host->messages[0].text, "Difference of Mean, Maximum, and Minimum too small");
    EXPECT_EQ(f.host->messages[0].title, "No Contour Plot possible");
    EXPECT_EQ(f.host->messages[0].icon, MessageIcon::None);
    const QImage image = f.control->drawingArea().Image();
    EXPECT_EQ(countColor(image, image.rect(), rgbOf(f.control->MeanCurveColor())), 0);
}

TEST(Plot2DC, LegendColumnShowsTheIntervalAndKeepsItsWidth)
{
    Fixture f(true, 9000, 6000);
    const int width = f.control->legendColumn().width();
    ASSERT_EQ(f.control->Plot(), 0);
    EXPECT_EQ(f.control->legendColumn().width(), width);
    // QRect::right() is the last column inside the rectangle, one less than left plus width.
    // Equality with width() - 1 therefore means that the legend column touches the control's right
    // edge.
    EXPECT_EQ(f.control->legendColumn().geometry().right(), f.control->width() - 1);
    // The position is compared in twips with a tolerance of 15, which is one pixel at 96 dpi,
    // because widgets can only sit on whole pixels.
    EXPECT_NEAR(f.control->twips(f.control->optionsButton().y()), 3840, 15);
}

TEST(Plot2DC, KeptBelowItsMinimumItAsksForLessAndDrawsNothing)
{
    Fixture f;
    // The host caps the control below the size it needs. Plot() returns 0 all the same, so
    // isPlotValid() is what tells that nothing was drawn.
    f.control->setMaximumSize(f.control->pixels(4000), f.control->pixels(1000));
    ASSERT_EQ(f.control->Plot(), 0);
    EXPECT_FALSE(f.control->isPlotValid());
    // Both caps are lifted before the height alone is limited. Otherwise the old width limit of
    // 4000 would keep the control from reaching the 4500 expected below.
    f.control->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    f.control->setMaximumHeight(f.control->pixels(2000));
    f.resizeTwips(2000, 1000); // grows as far as the host lets it: 1335 high at most 2000
    // Asked for 2000 by 1000, the control widens itself to 4500, as nothing limits its width,
    // while its height stops at the cap of 2000.
    EXPECT_NEAR(f.control->innerWidth(), 4500, 15);
    EXPECT_NEAR(f.control->innerHeight(), 2000, 15);
}

TEST(Plot2DC, TheDrawingAreaTakesTheMouseSilently)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    f.control->SetPlotNotVaild();
    f.control->Plot();
    QSignalSpy down(f.control.get(), &PlotControl::MouseDown);
    QSignalSpy click(f.control.get(), &PlotControl::Click);
    // The click lands on the drawing area, a child widget, and the control must not pass it on as
    // its own MouseDown or Click.
    QTest::mouseClick(&f.control->drawingArea(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(down.count(), 0);
    EXPECT_EQ(click.count(), 0);
}

TEST(Plot2DC, OptionsDialogHandsBackItsValuesUnchecked)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    // The callback fills in the dialog and accepts it directly, so the values are handed back
    // without the OK button being pressed.
    f.host->onDialog = [](QDialog &dialog) {
        dialog.findChild<QLineEdit *>("tdist")->setText("2");
        dialog.findChild<QRadioButton *>("optBlackWhite")->click();
        dialog.findChild<QRadioButton *>("optHigh")->click();
        dialog.findChild<QRadioButton *>("optConverted")->click();
        dialog.accept();
    };
    f.optionsButtonClick();
    EXPECT_EQ(f.host->dialogsShown, QStringList{"quorvel::frmPlotOpt2DC"});
    EXPECT_EQ(f.control->Interval(), 2.0f);
    EXPECT_EQ(f.control->PlotColored(), BWhitePlot);
    EXPECT_EQ(f.control->Resolution(), HighQuality);
    EXPECT_EQ(f.control->markSites(), Converted);
    // The interval text is filled in by a drawing, so reading 2 here shows that the new distance
    // reached the legend and not just the property.
    EXPECT_EQ(f.control->intervalText(), "2");
}

TEST(Plot2DC, PersistedKeysInTheirOrder)
{
    Fixture f(false);
    MemoryPropertyBag bag;
    f.control->WriteProperties(bag);
    const QStringList expected = {
        "2DCBackColor",     "2DCFLAT",          "2DCTESTDM",  "2DCWAFERDM",      "2DCMeanCurveCol",
        "2DCUpperCurveCol", "2DCLowerCurveCol", "StdReso",    "StdExCon",        "StdDist",
        "StdColor",         "2DCLegend",        "2DCCaption", "2DCMousePointer", "2DCMouseIcon"};
    // Comparing the lists checks the order as well as the names, with the modern style keys
    // following the control's own.
    EXPECT_EQ(bag.keys(), expected + test::modernStyleKeys("2DC"));
    // The empty default would convert to 0, so a key missing from the bag fails these checks
    // instead of passing unnoticed. With red in the low byte the three colors are green, dark red
    // and dark blue.
    EXPECT_EQ(bag.read("2DCMeanCurveCol", {}).toUInt(), 0x008000u);
    EXPECT_EQ(bag.read("2DCUpperCurveCol", {}).toUInt(), 0x000080u);
    EXPECT_EQ(bag.read("2DCLowerCurveCol", {}).toUInt(), 0x800000u);
    EXPECT_EQ(bag.read("StdColor", {}).toInt(), -1);

    f.control->setInterval(4);
    f.control->setResolution(Automatic);
    MemoryPropertyBag changed;
    f.control->WriteProperties(changed);
    // The values are read into a second control that was never given them, so they can have come
    // only from the bag.
    Fixture g(false);
    g.control->ReadProperties(changed);
    EXPECT_EQ(g.control->Interval(), 4.0f);
    EXPECT_EQ(g.control->Resolution(), Automatic);
}

} // namespace
