// The property pages of the line scan and the histogram.

#include "controls/line_scan.h"
#include "dialogs/line_scan_angle_prop.h"
#include "dialogs/property_page_dialog.h"
#include "draw/qt/picture_area.h"
#include "model/numeric.h"
#include "support/image_checks.h"
#include "support/test_host.h"

#include <QLineEdit>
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
    const Case cases[] = {{"359", "359"}, {"360", "0"}, {"-1", "0"},
                          {"1.5", "0"},   {"x", "0"},   {"", ""}};
    LineScanAngleProp page;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        page.setChanged(false);
        page.angleBox().setText("7");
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
    page.selectionChanged({&first, &second});
    EXPECT_EQ(page.angleBox().text(), "120");
    EXPECT_FALSE(page.isChanged());
    page.angleBox().setText("45");
    page.applyChanges();
    EXPECT_EQ(first.angle(), 45);
    EXPECT_EQ(second.angle(), 30);

    page.angleBox().setText("");
    EXPECT_THROW(page.applyChanges(), TypeMismatchError);
    EXPECT_EQ(first.angle(), 45);
}

TEST(LineScanAngleProp, ShowsANotchedWaferAndIsTheLineScansPage)
{
    LineScanAngleProp page;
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

} // namespace
