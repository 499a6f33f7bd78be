// The print window: what its buttons print into its picture box, and from which control.

#include "demo/frm_print.h"
#include "support/control_helpers.h"
#include "support/image_checks.h"
#include "support/test_host.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/control_factory.h>
#include <QuorvelPlots/plot_control.h>

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace quorvel::demo {
namespace {

/*! \brief A control of class \a className with the sample data and a recording host. */
std::unique_ptr<PlotControl> sampleControl(const char *className,
                                           const std::shared_ptr<test::TestHost> &host)
{
    auto control = test::createPlaced(QString::fromLatin1(className), host);
    test::loadSample(*control);
    return control;
}

class FrmPrintTest : public ::testing::Test {
protected:
    FrmPrintTest() { window.show(); }

    void press(const char *method) const
    {
        auto *button = window.findChild<QPushButton *>(QString::fromLatin1(method));
        ASSERT_NE(button, nullptr) << method;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QRect printedBounds() const { return test::paintedBounds(window.picture().Image()); }

    std::shared_ptr<test::TestHost> host = std::make_shared<test::TestHost>();
    frmPrint window;
};

TEST_F(FrmPrintTest, ShowPrintTargetsTheControlAndLendsItThePicture)
{
    auto map = sampleControl("Plot2D", host);
    auto histogram = sampleControl("Histo", host);
    window.showPrint(*map, true);
    EXPECT_EQ(window.control(), map.get());
    EXPECT_EQ(map->PrinterObj(), &window.picture().surface());
    EXPECT_TRUE(window.showsLegendSection());

    window.showPrint(*histogram, false);
    EXPECT_EQ(window.control(), histogram.get());
    EXPECT_FALSE(window.showsLegendSection());
    // Both keep printing into the picture box.
    EXPECT_EQ(map->PrinterObj(), &window.picture().surface());
    EXPECT_EQ(histogram->PrinterObj(), &window.picture().surface());

    histogram.reset();
    EXPECT_EQ(window.control(), nullptr);
    press("Command1(0)"); // prints nothing, and fails nowhere
    EXPECT_TRUE(printedBounds().isEmpty());
}

TEST_F(FrmPrintTest, EachButtonClearsThePictureAndPrintsOneMethod)
{
    auto map = sampleControl("Plot2D", host);
    window.showPrint(*map, true);
    const QSize picture = window.picture().size();

    press("Command1(0)"); // PrintPlot(50, 1020, 3300, 3300)
    const QRect plot = printedBounds();
    EXPECT_GT(plot.width(), picture.width() * 3 / 4) << "the plot fills the picture's width";
    EXPECT_GT(plot.top(), picture.height() / 8) << "below the top margin of 1020";

    // The blocks print at the top left, above where the plot started and ended; the clear
    // leaves nothing of the plot (printedBounds spans everything drawn).
    for (const char *block : {"Command1(1)", "Command1(2)", "Command1(3)"}) {
        SCOPED_TRACE(block);
        press("Command1(0)");
        press(block);
        const QRect printed = printedBounds();
        EXPECT_FALSE(printed.isEmpty());
        EXPECT_LT(printed.top(), plot.top());
        EXPECT_LT(printed.bottom(), plot.bottom());
    }
    EXPECT_EQ(map->data().Meas_unit, "units");
    EXPECT_TRUE(host->messages.empty()) << "results are not shown";
}

TEST_F(FrmPrintTest, EveryControlPrintsItsPlotIntoThePicture)
{
    for (const QString &name : controlClassNames()) {
        SCOPED_TRACE(name.toStdString());
        auto control = sampleControl(name.toLatin1().constData(), host);
        window.showPrint(*control, false);
        press("Command1(0)");
        EXPECT_GT(printedBounds().width(), window.picture().width() / 2);
    }
    EXPECT_TRUE(host->messages.empty());
}

} // namespace
} // namespace quorvel::demo
