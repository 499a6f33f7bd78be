// Plot2DN: the value plot without options, its mouse and limit variations, persistence.

#include "control_fixtures.h"
#include "support/image_checks.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/plot2dn.h>
#include <QuorvelPlots/property_bag.h>

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

using Fixture = ControlFixture<Plot2DN>;

// A count above zero is enough here, since how many pixels a written value covers depends on the
// font rendering. Colors 0 and 5 both have to appear, so the values must fall into more than one
// interval.
TEST(Plot2DN, WritesTheValuesInTheirIntervalColors)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    const QImage image = f.control->drawingArea().Image();
    EXPECT_GT(countColor(image, image.rect(), rgbOf(f.control->IntervalColor0())), 0);
    EXPECT_GT(countColor(image, image.rect(), rgbOf(f.control->IntervalColor5())), 0);
    EXPECT_EQ(f.control->legend()[0].color, f.control->IntervalColor0());
    // Later drawings use the 8-point face.
    EXPECT_EQ(f.control->drawingArea().surface().Font().size, 8.0f);
}

// The image is compared by value around ShowPlotOption, and the host's dialog list shows whether a
// dialog was asked for. Focus given to the control must not end on the hidden button, which is
// where Plot2D sends it.
TEST(Plot2DN, HasNoOptions)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    const QImage before = f.control->cachedImage();
    f.control->ShowPlotOption();
    EXPECT_TRUE(f.host->dialogsShown.isEmpty());
    EXPECT_EQ(f.control->cachedImage(), before);
    EXPECT_FALSE(f.control->optionsButton().isVisible());
    f.control->setFocus();
    EXPECT_FALSE(f.control->optionsButton().hasFocus());
}

TEST(Plot2DN, LimitsAlreadyInForceChangeNothing)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    // This first call has to return nonzero, otherwise the zero below would not prove that the
    // repeated limits were recognised.
    ASSERT_NE(f.control->SetPlotLimit(85, 95), 0);
    const int draws = f.draws();
    EXPECT_EQ(f.control->SetPlotLimit(85, 95), 0);
    EXPECT_EQ(f.draws(), draws);
}

TEST(Plot2DN, SettingsThatMakeThePlotStale)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    ASSERT_TRUE(f.control->isPlotValid());
    f.control->setBackColor(0xFFFFFF);
    EXPECT_FALSE(f.control->isPlotValid());
    // Plotting again turns the valid flag back on, so that the diameter check starts from a valid
    // plot and not from the one the background color made stale.
    ASSERT_EQ(f.control->Plot(), 0);
    f.control->setWaferDiameter(150);
    EXPECT_FALSE(f.control->isPlotValid());
}

TEST(Plot2DN, ClicksOnItsOwnSurfaceRaiseNoClick)
{
    Fixture f;
    QSignalSpy click(f.control.get(), &PlotControl::Click);
    QSignalSpy dbl(f.control.get(), &PlotControl::DblClick);
    QSignalSpy down(f.control.get(), &PlotControl::MouseDown);
    const QPoint below(5, f.control->height() - 3);
    // A null child proves that the point lies on the control itself; over a child, the click would
    // test another widget.
    ASSERT_EQ(f.control->childAt(below), nullptr);
    QTest::mouseClick(f.control.get(), Qt::LeftButton, {}, below);
    EXPECT_EQ(click.count(), 0);
    // The one MouseDown shows that the press did arrive, which gives the missing Click its
    // meaning.
    EXPECT_EQ(down.count(), 1);
    // The plot frame still raises Click; the legend's inner frame swallows the mouse.
    QTest::mouseClick(&f.control->plotFrame(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(click.count(), 1);
    QTest::mouseDClick(f.control.get(), Qt::LeftButton, {}, below);
    EXPECT_EQ(dbl.count(), 1);
    // A simulated double click sends presses of its own, so the count is read afresh instead of
    // being assumed.
    const int downs = down.count();
    QWidget &column = f.control->legendColumn();
    QWidget *inner = column.childAt(QPoint(column.width() / 2, 5));
    ASSERT_NE(inner, nullptr);
    QTest::mouseClick(inner, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(down.count(), downs);
}

TEST(Plot2DN, PersistedKeysInTheirOrder)
{
    Fixture f(false);
    MemoryPropertyBag bag;
    f.control->WriteProperties(bag);
    // The order is four general keys, ten colors and four closing keys. Unlike Plot2D, no
    // resolution or site mark key stands between the colors and the legend key.
    QStringList expected = {"2DNBackColor", "2DNFLAT", "2DNTESTDM", "2DNWAFERDM"};
    for (int i = 0; i < 10; ++i)
        expected << QStringLiteral("2DNInterCol%1").arg(i);
    expected << "2DNLegend"
             << "2DNCaption"
             << "2DNMousePointer"
             << "2DNMouseIcon";
    EXPECT_EQ(bag.keys(), expected + test::modernStyleKeys("2DN"));
}

} // namespace
