/*
 * Exercises the 2D wafer map from its options to its drawing, and the readout of position and
 * value under a point. Most tests set properties on a fixture's control, call Plot(), and then
 * look at the resulting properties, pixels, or the messages and dialogs its test host recorded.
 * The host's onDialog callback plays the user while a dialog is open. Order matters throughout,
 * since some limits apply when a property is set and others only at Plot().
 */
#include "control_fixtures.h"
#include "frame/legend_panel.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/plot2d.h>
#include <QuorvelPlots/plot3d.h>

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <cmath>

using namespace quorvel;
using namespace quorvel::test;

namespace {

using Fixture = ControlFixture<Plot2D>;

TEST(Plot2D, ResolutionIsClampedWithoutAMessage)
{
    Fixture f(false);
    const struct {
        float set;
        float read;
    } cases[] = {{0, 5}, {-3, 5}, {60, 48.5f}, {2, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.set);
        f.control->setResolution(c.set);
        EXPECT_EQ(f.control->Resolution(), c.read);
    }
    EXPECT_TRUE(f.host->messages.empty());
}

TEST(Plot2D, ResolutionOnATestDiameterOfZeroBecomesFiveAtPlot)
{
    auto host = std::make_shared<TestHost>();
    Plot2D control;
    control.setHostServices(host);
    // The diameter has to be set before the resolution: the limit is then 0 / 4 = 0, which cuts
    // the 3 to 0. Plot() later replaces this 0 with 5.
    control.setTestDiameter(0);
    control.setResolution(3);
    EXPECT_EQ(control.Resolution(), 0.0f) << "a quarter of a test diameter of 0";
    const SiteArrays s = sampleWaferData();
    control.setWaferDiameter(200);
    control.SetWaferData(s.x, s.y, s.z);
    ASSERT_EQ(control.Plot(), 0);
    EXPECT_EQ(control.Resolution(), 5.0f);
}

TEST(Plot2D, ShrunkTestDiameterTriggersTheResolutionMessageAndTheDialog)
{
    Fixture f;
    f.control->setResolution(10);
    // Shrinking the diameter does not touch the resolution already set. Plot() finds that 10
    // exceeds the new limit of 30 / 4 = 7.5, reports it, shows the options dialog and ends with
    // 7.5.
    f.control->setTestDiameter(30);
    ASSERT_EQ(f.control->Plot(), 0);
    ASSERT_EQ(f.host->messages.size(), 1u);
    EXPECT_EQ(f.host->messages[0].text, "Maximal possible resolution is 7.5 mm");
    EXPECT_EQ(f.host->messages[0].title, "Standard resolution to high ");
    EXPECT_EQ(f.host->messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(f.host->dialogsShown, QStringList{"quorvel::frmPlotOpt2d"});
    EXPECT_EQ(f.control->Resolution(), 7.5f);
}

TEST(Plot2D, SitesAndColors)
{
    Fixture f(false);
    f.control->setShowSites(1);
    EXPECT_EQ(f.control->ShowSites(), ShowSite);
    f.control->setShowSites(0);
    EXPECT_EQ(f.control->ShowSites(), HideSite);
    f.control->setIntervalColor9(0x00FF00);
    // The data fields count from one place higher than the properties, so IntervalColor9 is stored
    // in col10. The field is a float, which holds 24-bit colors exactly: 0x00FF00 is 65280 both
    // ways.
    EXPECT_EQ(f.control->data().col10, 65280.0f);
    EXPECT_EQ(f.control->IntervalColor9(), 65280u);
    // Red is in the low byte of these colors, so 0x000080 is the dark red qRgb(128, 0, 0) of the
    // highest interval.
    EXPECT_EQ(f.control->property("IntervalColor0").toUInt(), 0x000080u);
}

TEST(Plot2D, LegendShowsTheIntervalsOfTheData)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    // Entry 0 is the highest interval and entry 9 the lowest. Each spans 1.125: ten of them lead
    // from 95.87 down to 84.62, and the last one starts at 84.62 + 1.125 = 85.745.
    EXPECT_EQ(f.control->legend()[0].caption, "94.745 - 95.87");
    EXPECT_EQ(f.control->legend()[9].caption, "84.62 - 85.745");
    f.control->setIntervalColor0(0x00FFFF);
    // The plot is declared invalid before the second Plot(), and the legend is read only
    // afterwards, when the new color has to be in it.
    f.control->SetPlotNotVaild();
    f.control->Plot();
    EXPECT_EQ(f.control->legend()[0].color, 0x00FFFFu);
}

TEST(Plot2D, MapSymbolAndCaptionSitWhereTheLayoutPutsThem)
{
    Fixture f;
    f.control->setWaferStyle(Flat);
    ASSERT_EQ(f.control->Plot(), 0);
    EXPECT_EQ(f.control->symbolCaption(), "Flat");
    const QImage map = f.control->drawingArea().Image();
    // The centre of the map shows the sample's peak in the two highest intervals (dark red,
    // red); the corners stay white.
    const QRgb centre = map.pixel(map.width() / 2 + 3, map.height() / 2 + 3);
    EXPECT_TRUE(centre == qRgb(128, 0, 0) || centre == qRgb(255, 0, 0)) << std::hex << centre;
    EXPECT_EQ(map.pixel(1, 1), qRgb(255, 255, 255));
    const QImage symbol = f.control->symbolArea().Image();
    EXPECT_EQ(symbol.pixel(symbol.width() / 2, symbol.height() / 2), qRgb(255, 255, 255));
}

TEST(Plot2D, OptionsDialogRedrawsWithItsValues)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    // The count of draws so far is the baseline: Cancel must leave it as it is, and OK must add
    // exactly one.
    const int drawn = f.draws();
    f.host->onDialog = [](QDialog &dialog) { dialog.reject(); };
    f.control->ShowPlotOption();
    EXPECT_EQ(f.draws(), drawn) << "Cancel draws nothing";
    EXPECT_EQ(f.host->dialogsShown.size(), 1);

    // The user types a resolution, shows the sites and presses OK.
    QSignalSpy changed(f.control.get(), &PlotControl::propertyChanged);
    // The callback replaces the rejecting one before the dialog opens again. This time the dialog
    // is reached through the button on the control instead of ShowPlotOption().
    f.host->onDialog = [](QDialog &dialog) {
        dialog.findChild<QLineEdit *>(QStringLiteral("tresx"))->setText(QStringLiteral("2"));
        dialog.findChild<QRadioButton *>(QStringLiteral("optShow"))->setChecked(true);
        dialog.findChild<QPushButton *>(QStringLiteral("OK"))->click();
    };
    f.optionsButtonClick();
    EXPECT_EQ(f.draws(), drawn + 1);
    EXPECT_EQ(f.control->Resolution(), 2.0f);
    EXPECT_EQ(f.control->ShowSites(), ShowSite);
    EXPECT_EQ(changed.count(), 0) << "values from the dialog are not marked changed";
}

} // namespace

TEST(Plot2DReadout, PositionAndValueUnderAPointOfTheControl)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    PictureArea &area = f.control->drawingArea();
    // readoutAt() expects coordinates of the control, so points chosen within the drawing area are
    // mapped first.
    const auto at = [&](QPoint inArea) {
        return f.control->readoutAt(QPointF(area.mapTo(f.control.get(), inArea)));
    };
    const std::optional<MapReadout> centre = at(QPoint(area.width() / 2, area.height() / 2));
    ASSERT_TRUE(centre.has_value());
    // Halving the area's size in whole pixels can miss the true centre slightly, hence up to 1 mm
    // from the origin. The value below is compared exactly because it is interpolated at the very
    // position reported.
    EXPECT_LE(std::hypot(centre->position.x(), centre->position.y()), 1.0);
    EXPECT_EQ(centre->value, f.control->Interpolation(centre->position.x(), centre->position.y()));
    EXPECT_TRUE(QRegularExpression("^x -?\\d+\\.\\d mm, y -?\\d+\\.\\d mm: \\S+$")
                    .match(centre->text())
                    .hasMatch())
        << centre->text().toStdString();
    EXPECT_FALSE(at(QPoint(2, 2)).has_value()) << "a corner lies beyond the test circle";
    EXPECT_FALSE(f.control->readoutAt(QPointF(1, 1)).has_value()) << "off the plot";

    // Following the pointer: the signal, the readout under it and, on request, the tooltip.
    QSignalSpy texts(f.control.get(), &MapPlotControl::readoutChanged);
    // Asking for the tooltip also switches on following the pointer. Switching following off
    // further down takes the tooltip and the current readout with it.
    f.control->setShowsReadoutTip(true);
    EXPECT_TRUE(f.control->followsPointer());
    QTest::mouseMove(&area, QPoint(area.width() / 2, area.height() / 2));
    // A single move must give a single report, and this count is the baseline for the check that a
    // later move gives none.
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts.last().at(0).toString(), centre->text());
    EXPECT_EQ(f.control->readoutUnderPointer()->position, centre->position);
    EXPECT_EQ(QToolTip::text(), centre->text());
    f.control->setFollowsPointer(false);
    EXPECT_FALSE(f.control->showsReadoutTip());
    EXPECT_FALSE(f.control->readoutUnderPointer().has_value());
    QTest::mouseMove(&area, QPoint(3, 3));
    EXPECT_EQ(texts.size(), 1) << "no reports once it stopped following";
}

TEST(Plot2DReadout, TheReliefsHaveNone)
{
    ControlFixture<Plot3D> f;
    ASSERT_EQ(f.control->Plot(), 0);
    PictureArea &area = f.control->drawingArea();
    // The same central point that has a readout on the flat map has none here, although the relief
    // has been plotted.
    const QPoint centre = area.mapTo(f.control.get(), QPoint(area.width() / 2, area.height() / 2));
    EXPECT_FALSE(f.control->readoutAt(QPointF(centre)).has_value());
}
