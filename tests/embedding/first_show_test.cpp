// A control plotted before its window is first shown ends up with the picture it has when
// plotted after the show: a layout sizes its widgets only as it shows them.

#include "embedding_support.h"

#include <QuorvelPlots/plot_control.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QWidget>

#include <string>

using namespace quorvel;
using namespace quorvel::test;

namespace {

/*! \brief The picture of a control of class \a className filling a window through its layout,
 *         the sample loaded before the show and Plot called before or after it, once the
 *         window has settled. */
QImage plottedPicture(const QString &className, bool plotBeforeShow)
{
    QWidget window;
    PlotControl &control = addControl(window, className, liveHost());
    window.resize(640, 480);
    loadSample(control);
    if (plotBeforeShow) {
        EXPECT_EQ(control.Plot(), 0);
    }
    window.show();
    settle();
    if (!plotBeforeShow) {
        EXPECT_EQ(control.Plot(), 0);
    }
    settle();
    return control.grab().toImage();
}

/*! \brief How many pixels differ between two pictures of one size, and where. */
std::string differences(const QImage &a, const QImage &b)
{
    int count = 0;
    QRect bounds;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++count;
                bounds |= QRect(x, y, 1, 1);
            }
    return std::to_string(count) + " pixels differ within (" + std::to_string(bounds.x()) + ", " +
           std::to_string(bounds.y()) + ") " + std::to_string(bounds.width()) + " x " +
           std::to_string(bounds.height());
}

class FirstShow : public ::testing::TestWithParam<const char *> {};

TEST_P(FirstShow, PlottedBeforeItDrawsWhatPlottedAfterDraws)
{
    const QString className = QString::fromLatin1(GetParam());
    const QImage before = plottedPicture(className, true);
    const QImage after = plottedPicture(className, false);
    ASSERT_EQ(before.size(), after.size());
    ASSERT_EQ(before.format(), after.format());
    EXPECT_TRUE(before == after) << differences(before, after);
}

INSTANTIATE_TEST_SUITE_P(Controls, FirstShow,
                         ::testing::Values("Plot2D", "Plot2DS", "Plot2DC", "Plot2DN", "Plot3D",
                                           "Plot3DS", "Plot3DB", "Histo", "LineScan"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace
