// Histo: its options, own layout, drawing in four orientations, the shared control limits,
// persistence without prefix, mouse forwarding and the options dialog.

#include <QuorvelPlots/histo.h>

#include "control_fixtures.h"
#include "support/image_checks.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/picture_size.h>
#include <QuorvelPlots/property_bag.h>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace quorvel;
using namespace quorvel::test;

namespace {

using Fixture = ControlFixture<Histo>;

// qRgb takes red, green, blue, so both constants are shades of blue. They differ in the blue
// value, which lets the tests tell frame lines from control limits by an exact match.
constexpr QRgb FrameLinePixel = qRgb(0, 0, 0xC0);
constexpr QRgb LimitPixel = qRgb(0, 0, 0x80); // the control limits are dark blue

// Takes a color as the control's properties hold it, with red in the low byte, and converts it to
// Qt's order before counting. 0x008000 is green either way, but 0x000080 is dark red here, not
// dark blue.
int countIn(const QImage &image, Color color)
{
    return countColor(image, image.rect(), rgbOf(color));
}

class HistoTest : public ::testing::Test {
protected:
    // The control-limit setting outlives every control; no test leaves it on.
    void TearDown() override { histogramControlLimits() = {}; }
};

TEST_F(HistoTest, OptionValuesAreCheckedAndRounded)
{
    Fixture f(false);
    // 7 is none of the four orientations and must not be stored; the property reads vbbottom,
    // which is also its default.
    f.control->setPlotType(7);
    EXPECT_EQ(f.control->PlotType(), vbbottom);
    f.control->setPlotType(vbRight);
    EXPECT_EQ(f.control->PlotType(), vbRight);

    // Resolution counts classes, so it is rounded to a whole number, with halves going to the even
    // neighbour: 7.5 gives 8, and so does 8.5. Zero classes make no histogram, and 0 reads back as
    // the default 10.
    const struct {
        float given;
        float read;
    } cases[] = {{0.0f, 10.0f}, {7.5f, 8.0f}, {8.5f, 8.0f}, {12.4f, 12.0f}};
    for (const auto &c : cases) {
        f.control->setResolution(c.given);
        EXPECT_EQ(f.control->Resolution(), c.read) << c.given;
    }
}

TEST_F(HistoTest, ColorsReadBackAsTheSinglesHoldThem)
{
    Fixture f(false);
    // A single holds 24 significant bits, so any color up to 0xFFFFFF is exact. From 2^31 on,
    // neighbouring singles lie 256 apart: 0x8000000F falls back to 0x80000000. 0xFFFFFFFF would
    // round up to 2^32, which no longer fits 32 bits, so the single below, 2^32 - 256 =
    // 0xFFFFFF00, is kept.
    const struct {
        quint32 given;
        quint32 read;
    } cases[] = {
        {0x123456, 0x123456},     // plain colors are held exactly
        {0xFFFFFF, 0xFFFFFF},     //
        {0x8000000F, 0x80000000}, // a system color loses its index in a single
        {0xFFFFFFFF, 0xFFFFFF00}, // would round to 2^32: the single below is kept
    };
    for (const auto &c : cases) {
        f.control->setBeamColor(c.given);
        EXPECT_EQ(f.control->BeamColor(), c.read) << std::hex << c.given;
        f.control->setGaussCurveColor(c.given);
        EXPECT_EQ(f.control->GaussCurveColor(), c.read) << std::hex << c.given;
    }
}

TEST_F(HistoTest, ShortSidesGrowTo2100WhereTheControlStands)
{
    Fixture f(false);
    f.control->move(30, 40);
    // Only the side that is too short grows: the width goes from 1500 to 2100 twips, while the
    // height of 3000 stays. The tolerance of 15 twips is one pixel at 96 dpi, as the control's
    // real size is in whole pixels.
    f.resizeTwips(1500, 3000);
    EXPECT_EQ(f.control->pos(), QPoint(30, 40));
    EXPECT_NEAR(f.control->innerWidth(), 2100, 15);
    EXPECT_NEAR(f.control->innerHeight(), 3000, 15);
}

TEST_F(HistoTest, LayoutFillsTheControlAboveTheButton)
{
    Fixture f(false, 9000, 6000);
    const Histo &c = *f.control;
    const QWidget &button = c.optionsButton();
    EXPECT_EQ(button.geometry().bottomRight(), c.rect().bottomRight());
    const QWidget &frame = c.plotFrame();
    EXPECT_EQ(frame.width(), c.width());
    // The frame ends 120 twips above the button. The drawing area in turn ends 40 pixels short of
    // the histogram area at the right and the bottom, whatever the control's size.
    EXPECT_EQ(frame.height(), button.y() - c.pixels(120));
    const PictureArea &plota = c.drawingArea();
    const PictureArea &histPic = c.histogramArea();
    EXPECT_EQ(plota.x() + plota.width(), histPic.width() - 40);
    EXPECT_EQ(plota.y() + plota.height(), histPic.height() - 40);

    f.control->setHideLegend(FlagTrue);
    EXPECT_TRUE(button.isHidden());
    // With the button gone, neither its height nor the gap above it is kept free.
    EXPECT_EQ(frame.height(), c.height());
}

TEST_F(HistoTest, ChartDimensionsPlaceTheDrawingArea)
{
    Fixture f(false);
    PictureArea &plota = f.control->drawingArea();
    const QRect automatic = plota.geometry();
    // A top of 0 leaves the automatic layout as it is, even though a height is given with it.
    f.control->SetChartDim(0, 1500);
    EXPECT_EQ(plota.geometry(), automatic);

    // The top is given from the control's point of view and the area is placed 240 twips higher:
    // 1000 becomes 760 twips, converted to pixels. The left edge keeps its automatic place, and
    // the right margin shrinks from 40 to 20 pixels.
    f.control->SetChartDim(1000, 2000);
    const int histPicWidth = f.control->histogramArea().width();
    EXPECT_EQ(plota.geometry(), QRect(automatic.x(), f.control->pixels(1000 - 240),
                                      histPicWidth - automatic.x() - 20, f.control->pixels(2000)));
    // The frame lines follow the area.
    const QImage shown = plota.grab().toImage();
    EXPECT_EQ(shown.pixel(0, plota.height() - 1), FrameLinePixel);
    EXPECT_EQ(shown.pixel(plota.width() - 1, plota.height() / 2), FrameLinePixel);

    // A negative height is refused; the area keeps its height.
    f.control->SetChartDim(1000, -500);
    EXPECT_EQ(plota.height(), f.control->pixels(2000));
}

TEST_F(HistoTest, AChartTallerThanAnyScreenKeepsItsPictureWithinTheLargestSide)
{
    // A regression: a chart height of 1e30 sized the drawing area's image at a million
    // pixels, a gigabyte for every draw.
    Fixture f;
    f.control->SetChartDim(1000, 1e30f);
    PictureArea &plota = f.control->drawingArea();
    // The widget itself may be taller than the limit; only the image behind it is cut to
    // LargestPictureSide, and its width stays the widget's. Asserting this first makes sure that
    // the cap is really reached.
    ASSERT_GT(plota.height(), LargestPictureSide);
    ASSERT_EQ(f.control->Plot(), 0);
    EXPECT_EQ(plota.Image().size(), QSize(plota.width(), LargestPictureSide));
    EXPECT_FALSE(f.control->grab().isNull());
}

TEST_F(HistoTest, BarsAndCurveInEveryOrientation)
{
    for (const qint16 type : {vbbottom, vbTop, vbLeft, vbRight}) {
        SCOPED_TRACE(type);
        // A fresh control for each orientation, so that colors changed in one round do not carry
        // over into the next.
        Fixture f;
        f.control->setPlotType(type);
        ASSERT_EQ(f.control->Plot(), 0);
        EXPECT_TRUE(f.control->isPlotValid());
        const QImage before = f.control->drawingArea().Image();
        EXPECT_GT(countIn(before, 0x008000), 100) << "green bars";
        EXPECT_GT(countIn(before, 0x000080), 20) << "dark red curve";

        f.control->setBeamColor(0x00FFFF);
        f.control->setGaussCurveColor(0xFF00FF);
        // New colors make the picture on show outdated but do not redraw it; the next Plot does.
        EXPECT_FALSE(f.control->isPlotValid());
        ASSERT_EQ(f.control->Plot(), 0);
        const QImage after = f.control->drawingArea().Image();
        EXPECT_EQ(countIn(after, 0x008000), 0);
        EXPECT_EQ(countIn(after, 0x000080), 0);
        // Only the color may change, not the drawing: the new bar color must cover exactly as many
        // pixels as the old one did.
        EXPECT_EQ(countIn(after, 0x00FFFF), countIn(before, 0x008000));
        EXPECT_GT(countIn(after, 0xFF00FF), 20);
    }
}

TEST_F(HistoTest, ControlLimitsAreSharedByEveryHistogram)
{
    Fixture first;
    Fixture second;
    // The second histogram has another orientation than the first, so the limits must reach it as
    // values and not as finished lines.
    second.control->setPlotType(vbLeft);
    // Plots the second control and looks for the limits' color in its drawing area. The redraw is
    // part of the check because setting the limits on another control draws nothing by itself.
    const auto limitsDrawn = [&second] {
        EXPECT_EQ(second.control->Plot(), 0);
        const PictureArea &plota = second.control->drawingArea();
        return countColor(plota.Image(), plota.rect(), LimitPixel) > 0;
    };
    const float mean = second.control->mean();
    const float sd = second.control->StdDev();

    // One standard deviation to either side of the mean lies well inside the range of the data,
    // where the lines have to show.
    first.control->ShowControlLimit(mean - sd, mean + sd);
    EXPECT_EQ(first.draws() + second.draws(), 0) << "nothing is redrawn";
    EXPECT_TRUE(limitsDrawn());
    first.control->ResetControlLimit();
    EXPECT_FALSE(limitsDrawn());

    second.control->ShowControlLimit(mean - sd, mean + sd);
    // Setting up a further control is enough to reset the shared limits. The fixture is not used
    // again; the second control shows the effect at its next Plot.
    Fixture third;
    EXPECT_FALSE(limitsDrawn()) << "a new histogram switches them off";
}

TEST_F(HistoTest, ResizeRedrawsARequestedPlotAndClearEndsIt)
{
    Fixture f;
    // Nothing has been plotted yet, so the resize has no picture to renew and the count stays 0.
    // After the Plot below, the next resize adds one draw, which makes 2.
    f.resizeTwips(8000, 6000);
    EXPECT_EQ(f.draws(), 0);
    ASSERT_EQ(f.control->Plot(), 0);
    f.resizeTwips(9000, 6500);
    EXPECT_EQ(f.draws(), 2);

    // clear withdraws the request as well as the picture. That is why the last resize leaves the
    // count at 2 and brings no bars back.
    f.control->clear();
    EXPECT_FALSE(f.control->isPlotRequested());
    EXPECT_FALSE(f.control->isPlotValid());
    EXPECT_EQ(countIn(f.control->drawingArea().Image(), 0x008000), 0);
    f.resizeTwips(8000, 6000);
    EXPECT_EQ(f.draws(), 2);
}

TEST_F(HistoTest, BackColorLeavesTheDrawingAreaWhite)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    // The color reaches the frame and the histogram area around the drawing at once, without
    // another Plot, while the drawing area keeps its own white.
    f.control->setBackColor(0x00FFFF);
    EXPECT_EQ(f.control->histogramArea().Image().pixel(0, 0), rgbOf(0x00FFFF));
    EXPECT_EQ(f.control->drawingArea().surface().BackColor(), White);
    EXPECT_EQ(f.control->plotFrame().palette().window().color().rgb(), rgbOf(0x00FFFF));
}

TEST_F(HistoTest, NewControlSetsTheLegendBeforeTheOrientation)
{
    // A plain control instead of the fixture, because the fixture sets its control up in the
    // constructor and those notices would be over before the spy could listen.
    Histo control;
    QSignalSpy changed(&control, &PlotControl::propertyChanged);
    control.InitProperties();
    QStringList names;
    for (const QList<QVariant> &args : changed)
        names << args.at(0).toString();
    // The order is part of the expectation, not just the set of names. It differs from the order
    // on reading stored properties, where PlotType comes before HideLegend.
    EXPECT_EQ(names, (QStringList{"TestDiameter", "WaferDiameter", "FlatNotch", "Resolution",
                                  "HideLegend", "PlotType"} +
                      test::modernStyleKeys()));
}

TEST_F(HistoTest, PropertiesPersistWithoutPrefix)
{
    Fixture f(false);
    MemoryPropertyBag bag;
    f.control->WriteProperties(bag);
    // The bag returns its keys as listed here, so a renamed, missing or reordered key fails the
    // test. Stored settings are found by these names and would no longer be read after a change.
    const QStringList keys = {"BackColor",    "FLAT",         "TESTDM",
                              "WAFERDM",      "StdBeamColor", "StdGaussCurveColor",
                              "StdStatResol", "StdPlotType",  "Legend",
                              "MousePointer", "MouseIcon"};
    EXPECT_EQ(bag.keys(), keys + test::modernStyleKeys()) << "no caption";
    // Colors are stored as singles and the orientation as a 32-bit integer; the expected values
    // are built with the same types. The empty second argument is what read returns when the key
    // is missing, so a lost key cannot pass.
    EXPECT_EQ(bag.read("StdBeamColor", {}), QVariant::fromValue(float{0x008000}));
    EXPECT_EQ(bag.read("StdGaussCurveColor", {}), QVariant::fromValue(float{0x000080}));
    EXPECT_EQ(bag.read("StdStatResol", {}), QVariant::fromValue(10.0f));
    EXPECT_EQ(bag.read("StdPlotType", {}), QVariant::fromValue(qint32{1}));

    f.control->setBeamColor(0x123456);
    f.control->setResolution(7);
    f.control->setPlotType(vbRight);
    f.control->setWaferStyle(Flat);
    MemoryPropertyBag changed;
    f.control->WriteProperties(changed);
    EXPECT_EQ(changed.read("StdBeamColor", {}), QVariant::fromValue(float{0x123456}));

    // Reads into a second, fresh control, so the values checked below can only come from the bag
    // and not from the setters called on the first one.
    Fixture g(false);
    QSignalSpy notices(g.control.get(), &PlotControl::propertyChanged);
    g.control->ReadProperties(changed);
    QStringList order;
    for (const QList<QVariant> &notice : notices)
        order << notice.at(0).toString();
    // FlatNotch and the two diameters are applied before the histogram's own options, and the
    // legend after the orientation. Each property sends its notice even where the stored value
    // equals the default, as for GaussCurveColor.
    EXPECT_EQ(order, (QStringList{"BackColor", "FlatNotch", "TestDiameter", "WaferDiameter",
                                  "BeamColor", "GaussCurveColor", "Resolution", "PlotType",
                                  "HideLegend", "MousePointer", "MouseIcon"} +
                      test::modernStyleKeys()));
    EXPECT_EQ(g.control->BeamColor(), 0x123456u);
    EXPECT_EQ(g.control->GaussCurveColor(), 0x000080u);
    EXPECT_EQ(g.control->Resolution(), 7.0f);
    EXPECT_EQ(g.control->PlotType(), vbRight);
    EXPECT_EQ(g.control->WaferStyle(), Flat);

    // A damaged color in the store reads as the default color.
    MemoryPropertyBag damaged;
    // 1e20 is far beyond the largest 32-bit value, about 4.29e9, so it cannot be converted to a
    // color.
    damaged.write("StdBeamColor", QVariant::fromValue(1e20f), {});
    g.control->ReadProperties(damaged);
    EXPECT_EQ(g.control->BeamColor(), 0x008000u);
}

TEST_F(HistoTest, ANewControlStartsWithItsDefaults)
{
    Fixture f(false);
    const Histo &c = *f.control;
    EXPECT_EQ(c.TestDiameter(), 194.0f);
    EXPECT_EQ(c.WaferDiameter(), 200.0f);
    EXPECT_EQ(c.WaferStyle(), Notch);
    EXPECT_EQ(c.Resolution(), 10.0f);
    EXPECT_EQ(c.PlotType(), vbbottom);
    EXPECT_EQ(c.HideLegend(), 0);
    EXPECT_EQ(c.BeamColor(), 0x008000u);
    EXPECT_EQ(c.GaussCurveColor(), 0x000080u);
    // -1 is replaced by the wafer diameter, 200, not by the default of 194.
    f.control->setTestDiameter(-1);
    EXPECT_EQ(c.TestDiameter(), 200.0f) << "a negative test diameter takes the wafer's";
}

TEST_F(HistoTest, MouseOverTheInnerAreasCountsAsOverTheFrame)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    QSignalSpy down(f.control.get(), &PlotControl::MouseDown);
    QSignalSpy click(f.control.get(), &PlotControl::Click);
    // The casts give both areas the common type QWidget *, which the braced list needs. Neither
    // area has mouse signals of its own in this test; the presses have to arrive through the
    // control.
    for (QWidget *area : {static_cast<QWidget *>(&f.control->drawingArea()),
                          static_cast<QWidget *>(&f.control->histogramArea())}) {
        // Only the presses are cleared for each area. The clicks add up over both, hence the 2 at
        // the end.
        down.clear();
        const QPoint at(10, 20);
        QTest::mouseClick(area, Qt::LeftButton, {}, at);
        ASSERT_EQ(down.count(), 1);
        // The signal gives the position within the frame in twips, not within the area that was
        // clicked, so the expected point is first mapped into the frame and then converted.
        const QPoint inFrame = area->mapTo(&f.control->plotFrame(), at);
        EXPECT_FLOAT_EQ(down.at(0).at(2).toFloat(),
                        static_cast<float>(f.control->twips(inFrame.x())));
        EXPECT_FLOAT_EQ(down.at(0).at(3).toFloat(),
                        static_cast<float>(f.control->twips(inFrame.y())));
    }
    EXPECT_EQ(click.count(), 2);
}

TEST_F(HistoTest, OptionsDialogTakesTheClassesAndTheBackground)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    QSignalSpy notices(f.control.get(), &PlotControl::propertyChanged);
    // Prepares the next dialog's answer and shows nothing itself. The inner lambda runs later,
    // when the host is asked to show the dialog, and therefore copies the arguments; a reference
    // to them would dangle by then.
    const auto answer = [&f](const QString &classes, bool white) {
        f.host->onDialog = [classes, white](QDialog &dialog) {
            dialog.findChild<QLineEdit *>(QStringLiteral("tresx"))->setText(classes);
            dialog.findChild<QCheckBox *>(QStringLiteral("whiteback"))->setChecked(white);
            dialog.findChild<QPushButton *>(QStringLiteral("OK"))->click();
        };
    };

    // The same number of classes: nothing to redraw.
    answer(QStringLiteral("10"), false);
    f.control->ShowPlotOption();
    EXPECT_EQ(f.host->dialogsShown, QStringList{"quorvel::frmPlotHist"});
    EXPECT_EQ(f.draws(), 1);

    // A new number is drawn at once, as Plot draws it.
    answer(QStringLiteral("12"), false);
    // The button opens the same dialog as ShowPlotOption. Its new class count takes effect without
    // a call of Plot.
    f.optionsButtonClick();
    EXPECT_EQ(f.control->Resolution(), 12.0f);
    EXPECT_EQ(f.draws(), 2);
    // A control that was given 12 classes through its property and plotted once is the measure:
    // both ways must end in the same pixels.
    Fixture reference;
    reference.control->setResolution(12);
    ASSERT_EQ(reference.control->Plot(), 0);
    EXPECT_EQ(f.control->drawingArea().Image(), reference.control->drawingArea().Image());

    // A white background handed back is applied, around the drawing as well.
    answer(QStringLiteral("6"), true);
    f.control->ShowPlotOption();
    EXPECT_EQ(f.control->Resolution(), 6.0f);
    EXPECT_EQ(f.control->BackColor(), White);
    EXPECT_EQ(f.control->histogramArea().Image().pixel(0, 0), WhitePixel);
    // The spy has listened since before the first answer, so the 0 covers all three dialogs,
    // although classes and background did change.
    EXPECT_EQ(notices.count(), 0) << "dialog changes are not marked changed";
}

} // namespace
