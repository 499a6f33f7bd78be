// The property pages of the line scan and the histogram.

#include "pages/histogramm_prop.h"
#include "pages/line_scan_angle_prop.h"
#include "support/image_checks.h"
#include "support/test_host.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/histo.h>
#include <QuorvelPlots/line_scan.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/property_page_dialog.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace quorvel;
using quorvel::test::TestHost;

namespace {

TEST(LineScanAngleProp, TheAngleBoxTakesWholeDegreesBelow360)
{
    struct Case {
        const char *typed;
        const char *shown;
    };
    // 360 is the first value out of range and becomes 0, as do a negative, a fraction and a
    // letter. Empty text is left alone, so the box can be cleared.
    const Case cases[] = {{"359", "359"}, {"360", "0"}, {"-1", "0"},
                          {"1.5", "0"},   {"x", "0"},   {"", ""}};
    LineScanAngleProp page;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        page.setChanged(false);
        // QLineEdit signals only a real change of text, so a known "7" goes in first; otherwise
        // the "" case could find the box already empty.
        page.angleBox().setText("7");
        // Drops the mark that "7" left, so the check below sees only the effect of the case's own
        // text.
        page.setChanged(false);
        page.angleBox().setText(c.typed);
        EXPECT_EQ(page.angleBox().text(), c.shown);
        EXPECT_TRUE(page.isChanged());
    }
}

TEST(LineScanAngleProp, ShowsAndAppliesTheAngleOfTheFirstLineScan)
{
    TestHost host;
    LineScan first;
    LineScan second;
    first.setAngle(120);
    second.setAngle(30);
    LineScanAngleProp page;
    // Both scans are selected, yet the page reads and writes the first alone: 120 is shown, and
    // the second keeps its 30 when 45 is applied.
    page.selectionChanged({&first, &second});
    EXPECT_EQ(page.angleBox().text(), "120");
    EXPECT_FALSE(page.isChanged());
    page.angleBox().setText("45");
    page.applyChanges();
    EXPECT_EQ(first.angle(), 45);
    EXPECT_EQ(second.angle(), 30);

    // The box accepts empty text, so it is applyChanges that refuses it, leaving the 45 of the
    // previous apply in place.
    page.angleBox().setText("");
    EXPECT_THROW(page.applyChanges(), TypeMismatchError);
    EXPECT_EQ(first.angle(), 45);
}

TEST(LineScanAngleProp, ShowsANotchedWaferAndIsTheLineScansPage)
{
    LineScanAngleProp page;
    // No selection is made before the image is read, so the symbol does not depend on a control.
    const QImage symbol = page.symbol().Image();
    EXPECT_NE(quorvel::test::paintedBounds(symbol), QRect());

    TestHost host;
    LineScan control;
    control.setAngle(200);
    const auto dialog = PropertyPageDialog::forControl(control, host);
    ASSERT_EQ(dialog->pageCount(), 2);
    EXPECT_EQ(dialog->tabs().tabText(0), "Line Scan Options");
    EXPECT_EQ(dialog->tabs().widget(0)->findChild<QLineEdit *>("txtAngle")->text(), "200");
}

TEST(HistogrammProp, TheResolutionBoxTakesPlainNumbers)
{
    struct Case {
        const char *typed;
        const char *shown;
    };
    const Case cases[] = {{"12", "12"}, {"2.5", "2.5"}, {"-", "-"}, {"x", "0.01"}, {"1e3", "0.01"}};
    HistogrammProp page;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        page.setChanged(false);
        // No seed text is needed here: each text differs from what the case before left, as when
        // "1e3" replaces "0.01".
        page.resolutionBox().setText(c.typed);
        EXPECT_EQ(page.resolutionBox().text(), c.shown);
        EXPECT_TRUE(page.isChanged());
    }
}

TEST(HistogrammProp, ShowsAndAppliesTheFirstHistogram)
{
    Histo first;
    Histo second;
    first.setResolution(12);
    first.setPlotType(vbLeft);
    HistogrammProp page;
    EXPECT_TRUE(page.plotTypeOption(vbbottom).isChecked());
    // The checked option and the chosen type are separate state: a new page has vbbottom checked
    // but nothing chosen yet.
    EXPECT_EQ(page.chosenPlotType(), 0);
    page.selectionChanged({&first, &second});
    EXPECT_EQ(page.resolutionBox().text(), "12");
    EXPECT_TRUE(page.plotTypeOption(vbLeft).isChecked());
    EXPECT_EQ(page.chosenPlotType(), vbLeft); // selecting it counts as a click

    page.plotTypeOption(vbRight).click();
    page.resolutionBox().setText("7.5");
    page.applyChanges();
    // 7.5 arrives as 8 because the resolution is rounded to a whole number; rounding halves up or
    // to even gives the same here.
    EXPECT_EQ(first.Resolution(), 8.0f);
    EXPECT_EQ(first.PlotType(), vbRight);
    // The second histogram was never set up, so these are the values a new Histo starts with.
    EXPECT_EQ(second.Resolution(), 10.0f);
    EXPECT_EQ(second.PlotType(), vbbottom);

    page.resolutionBox().setText("-");
    EXPECT_THROW(page.applyChanges(), TypeMismatchError);
    EXPECT_EQ(first.Resolution(), 8.0f);
}

TEST(HistogrammProp, IsTheHistogramsPage)
{
    Histo histo;
    histo.setPlotType(vbTop);
    TestHost host;
    const auto dialog = PropertyPageDialog::forControl(histo, host);
    ASSERT_EQ(dialog->pageCount(), 2);
    EXPECT_EQ(dialog->tabs().tabText(0), "HistogrammProp");
    EXPECT_TRUE(dialog->tabs().widget(0)->findChild<QRadioButton *>("optPlot2")->isChecked());
}

} // namespace
