// Plot3D: its option checks, legend, view, mouse input and persisted keys; the frame itself is
// tested with Plot2D.

#include "control_fixtures.h"
#include "frame/legend_panel.h"
#include "support/image_checks.h"
#include "surface/picture_area.h"
#include "surface/system_colors.h"
#include <QuorvelPlots/plot3d.h>
#include <QuorvelPlots/property_bag.h>

#include <gtest/gtest.h>

#include <functional>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

using Fixture = ControlFixture<Plot3D>;

// Each row sets one property and reads it back, with rows on both sides of most limits. The rows
// share one control, so a row starts from what the previous one stored.
TEST(Plot3D, OutOfRangeOptionsTakeTheirDefaults)
{
    struct Case {
        const char *property;
        QVariant given;
        QVariant stored;
    };
    // The limits are easy to misjudge: a grid rotation of 91 is still accepted and 92 falls back
    // to 40, while a wafer rotation stops at 359. Resolutions are treated in two ways: 100 is cut
    // to the largest possible 48.5, but zero or a negative number becomes 5. PlotType is stored
    // unchecked, even as 7.
    const Case cases[] = {
        {"GridRotation", qint16{92}, qint16{40}},
        {"GridRotation", qint16{-1}, qint16{40}},
        {"GridRotation", qint16{91}, qint16{91}},
        {"GridInclination", qint16{92}, qint16{35}},
        {"GridInclination", qint16{0}, qint16{0}},
        {"WaferRotation", qint16{360}, qint16{40}},
        {"WaferRotation", qint16{359}, qint16{359}},
        {"PlotScale", qint16{0}, qint16{40}},
        {"PlotScale", qint16{-3}, qint16{40}},
        {"XResolution", 100.0f, 48.5f},
        {"XResolution", 0.0f, 5.0f},
        {"YResolution", -2.0f, 5.0f},
        {"YResolution", 1.5f, 1.5f},
        {"PlotType", qint16{7}, qint16{7}},
    };
    Fixture f(false);
    for (const Case &c : cases) {
        // A new spy for each row makes the expected count exactly one. The signal is due even when
        // the stored value stays the same: the second row replaces -1 by 40 over the 40 left by
        // the first.
        QSignalSpy changed(f.control.get(), &PlotControl::propertyChanged);
        // For a name that is not a declared property, setProperty returns false and creates a
        // dynamic one, so a misspelt row stops here instead of reading back its own value.
        ASSERT_TRUE(f.control->setProperty(c.property, c.given)) << c.property;
        EXPECT_EQ(f.control->property(c.property), c.stored)
            << c.property << " set to " << c.given.toString().toStdString();
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed.at(0).at(0).toString(), c.property);
    }
}

TEST(Plot3D, NewControlSetsItsPropertiesInOrder)
{
    // The control is built bare so that the spy is connected before InitProperties runs. The
    // expected list fixes the order of the notifications as well as their names.
    Plot3D control;
    QSignalSpy changed(&control, &PlotControl::propertyChanged);
    control.InitProperties();
    QStringList names;
    for (const QList<QVariant> &args : changed)
        names << args.at(0).toString();
    EXPECT_EQ(names, (QStringList{"TestDiameter", "WaferDiameter", "WaferStyle", "XResolution",
                                  "YResolution", "GridRotation", "WaferRotation", "GridInclination",
                                  "PlotType", "PlotScale", "HideLegend", "PlotCaption"} +
                      test::modernStyleKeys()));
}

TEST(Plot3D, EveryLoadMarksTheResolutionChanged)
{
    Fixture f(false);
    const SiteArrays s = sampleWaferData();
    // The second load names a file that does not exist, so the flag has to be set by a failing
    // load as well as by a successful one.
    for (const auto &load : std::initializer_list<std::function<void()>>{
             [&] { f.control->SetWaferData(s.x, s.y, s.z); },
             [&] { f.control->SetDataFile(QStringLiteral("/nonexistent/sites.dat"), 49); }}) {
        // Nothing in the library clears the flag; the test does, to see the load set it.
        const_cast<wafer &>(f.control->data()).changeResx = FlagFalse;
        load();
        EXPECT_EQ(f.control->data().changeResx, FlagTrue);
    }
}

TEST(Plot3D, LegendOnlyForTheColoredRelief)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    const auto *panel = f.control->findChild<LegendPanel *>();
    ASSERT_NE(panel, nullptr);
    // isVisibleTo asks whether the panel would show if the control did, so the check does not
    // depend on the control being on screen.
    EXPECT_TRUE(panel->isVisibleTo(f.control.get()));
    EXPECT_EQ(f.control->legend()[0].color, 0x000080u);
    f.control->setPlotType(HiddenWireFrame);
    // The panel is checked after a new Plot, because the test expects the legend to follow the
    // type that was drawn.
    ASSERT_EQ(f.control->Plot(), 0);
    EXPECT_FALSE(panel->isVisibleTo(f.control.get()));
}

TEST(Plot3D, ChangedOptionsDrawAgain)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    const QImage first = f.control->drawingArea().Image();
    ASSERT_EQ(f.control->Plot(), 0);
    // The counter is read after the repeated Plot, so the differences below count just the draws
    // that the changed options cause.
    const int draws = f.draws();
    f.control->setWaferRotation(120);
    ASSERT_EQ(f.control->Plot(), 0);
    EXPECT_EQ(f.draws(), draws + 1);
    EXPECT_NE(f.control->drawingArea().Image(), first);
    // A color alone must also lead to a new drawing. The total of two extra draws shows that
    // neither setter draws by itself on top of the Plot that follows it.
    f.control->setIntervalColor8(0x00FFFF);
    ASSERT_EQ(f.control->Plot(), 0);
    EXPECT_EQ(f.draws(), draws + 2);
}

TEST(Plot3D, TopViewBlanksTakeTheScrollBarColor)
{
    Fixture f;
    // Both rotations at 0 and an inclination of 90 look straight down on an unturned grid, so its
    // corner cells lie in the corners of the image, where the sample point below is taken.
    f.control->setGridRotation(0);
    f.control->setWaferRotation(0);
    f.control->setGridInclination(90);
    ASSERT_EQ(f.control->Plot(), 0);
    const PictureArea &plota = f.control->drawingArea();
    const QImage image = plota.Image();
    // The expected color is resolved through the drawing area's own palette, which keeps the test
    // independent of the desktop's color scheme.
    const QRgb scrollBar = resolveColor(systemColor(0), plota.palette()).rgb();
    // A cell in the corner of the grid lies outside the test circle.
    const QPoint corner(image.width() / 16, image.height() / 16);
    EXPECT_EQ(image.pixel(corner), scrollBar);
    EXPECT_GT(countColor(image, image.rect(), rgbOf(0x000080)), 0) << "the interval colors";
}

TEST(Plot3D, TheSymbolTurnsAndTiltsWithThePlot)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    // This first image uses the view of a new control, which is tilted; the second is taken from
    // above. Both are kept because each Plot draws the symbol anew.
    const QImage turned = f.control->symbolArea().Image();
    f.control->setWaferRotation(0);
    f.control->setGridInclination(90);
    ASSERT_EQ(f.control->Plot(), 0);
    const QImage flat = f.control->symbolArea().Image();
    EXPECT_NE(turned, flat);
    // From above the symbol is a full disc: as tall as it is wide.
    const QRect bounds = paintedBounds(flat, flat.pixel(0, 0));
    EXPECT_NEAR(bounds.height(), bounds.width(), 2);
    const QRect tilted = paintedBounds(turned, turned.pixel(0, 0));
    EXPECT_LT(tilted.height(), tilted.width() * 0.8);
}

// Here the drawing area reports the mouse itself, in its own pixels, so (12, 34) comes back
// unchanged; with Plot2D the frame around it reports twips. The arguments are button, shift state,
// x and y. A press and release give MouseDown and MouseUp but no Click.
TEST(Plot3D, TheDrawingAreaRaisesMouseEventsInPixels)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    QSignalSpy down(f.control.get(), &PlotControl::MouseDown);
    QSignalSpy up(f.control.get(), &PlotControl::MouseUp);
    QSignalSpy click(f.control.get(), &PlotControl::Click);
    QTest::mouseClick(&f.control->drawingArea(), Qt::LeftButton, Qt::ShiftModifier, QPoint(12, 34));
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down.at(0).at(0).value<qint16>(), 1);
    EXPECT_EQ(down.at(0).at(1).value<qint16>(), 1);
    EXPECT_EQ(down.at(0).at(2).toFloat(), 12.0f);
    EXPECT_EQ(down.at(0).at(3).toFloat(), 34.0f);
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(click.count(), 0);
}

TEST(Plot3D, PressingTheCachedImageShowsTheDrawingAgain)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    // Resizing a valid plot stretches the cached image over the drawing area, which is the state
    // this test needs.
    f.resizeTwips(9000, 6500);
    ASSERT_TRUE(f.control->isCachedImageShown());
    QSignalSpy down(f.control.get(), &PlotControl::MouseDown);
    // childAt returns the topmost visible child at that point, so the hidden drawing area is
    // passed over and the widget with the cached image is found. The two assertions below make
    // sure of that.
    QWidget *cached = f.control->plotFrame().childAt(f.control->drawingArea().geometry().center());
    ASSERT_NE(cached, nullptr);
    ASSERT_NE(cached, &f.control->drawingArea());
    // Only a press is sent, without a release: the switch back to the drawing has to happen on the
    // press, which is also reported, with its position in pixels.
    QTest::mousePress(cached, Qt::LeftButton, {}, QPoint(5, 6));
    EXPECT_FALSE(f.control->isCachedImageShown());
    EXPECT_TRUE(f.control->drawingArea().isVisibleTo(f.control.get()));
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down.at(0).at(2).toFloat(), 5.0f);
}

TEST(Plot3D, OptionsDialogValuesAreDrawn)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    f.host->onDialog = [](QDialog &dialog) {
        dialog.findChild<QLineEdit *>(QStringLiteral("tresx"))->setText(QStringLiteral("3"));
        dialog.findChild<QLineEdit *>(QStringLiteral("tthet"))->setText(QStringLiteral("60"));
        dialog.findChild<QPushButton *>(QStringLiteral("OK"))->click();
    };
    // The spy starts after the first Plot and right before the dialog, so that it can see nothing
    // but what the dialog changes.
    QSignalSpy changed(f.control.get(), &PlotControl::propertyChanged);
    const int draws = f.draws();
    f.control->ShowPlotOption();
    EXPECT_EQ(f.host->dialogsShown, QStringList{"quorvel::frmPlotOpt3d"});
    EXPECT_EQ(f.control->XResolution(), 3.0f);
    EXPECT_EQ(f.control->GridInclination(), 60);
    EXPECT_EQ(f.control->PlotType(), PolyEdge);
    // Two options changed, yet there is one draw: the dialog's values are taken together before
    // the plot is drawn.
    EXPECT_EQ(f.draws(), draws + 1);
    EXPECT_EQ(changed.count(), 0) << "dialog changes are not reported to the host";
}

TEST(Plot3D, PersistedKeysAndColors)
{
    MemoryPropertyBag bag;
    {
        Fixture f(false);
        f.control->setIntervalColor0(0x112233);
        f.control->setIntervalColor9(0x445566);
        f.control->setPlotType(WireFrame);
        f.control->WriteProperties(bag);
    }
    // Without a length, mid(4) runs to the end, so an additional key anywhere after the first four
    // would fail the test too.
    EXPECT_EQ(bag.keys().mid(4),
              (QStringList{"3DInterCol0",  "3DInterCol1", "3DInterCol2", "3DInterCol3",
                           "3DInterCol4",  "3DInterCol5", "3DInterCol6", "3DInterCol7",
                           "3DInterCol8",  "3DInterCol9", "StdResx3D",   "StdResy3D",
                           "StdAlp3D",     "StdPhi3D",    "StdThet3D",   "StdD3PlotType",
                           "StdD3Scale3D", "3DLegend",    "3DCaption",   "3DMousePointer",
                           "3DMouseIcon"} +
               test::modernStyleKeys("3D")));
    // The type in the store is part of the format: the option table above passes the plot type as
    // qint16, but it is written as qint32.
    EXPECT_EQ(bag.read("StdD3PlotType", {}).metaType(), QMetaType::fromType<qint32>());
    Fixture g(false);
    g.control->ReadProperties(bag);
    EXPECT_EQ(g.control->IntervalColor0(), 0x112233u);
    EXPECT_EQ(g.control->IntervalColor9(), 0x445566u);
    EXPECT_EQ(g.control->PlotType(), WireFrame);
}

} // namespace
