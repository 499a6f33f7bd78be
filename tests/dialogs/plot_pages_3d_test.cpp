/*
 * Checks the property pages of Plot3D, Plot3DS and Plot3DB, first each by itself and then for the
 * behaviour they share through ReliefPropPage. The tests select plots, edit boxes found by object
 * name and apply, and changesDuring records the order in which properties are reported changed.
 * Box texts pass two checks: while typing, some boxes limit or replace the text, and on applying,
 * any text that still gives no usable number stops the page before it writes. The last test runs
 * the pages inside PropertyPageDialog, where such an error becomes a message at the host instead
 * of an exception.
 */
#include "pages/plot3d_prop.h"
#include "pages/plot3db_prop.h"
#include "pages/plot3ds_prop.h"

#include "dialog_helpers.h"
#include "support/qt_printers.h"
#include "support/test_host.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/plot3d.h>
#include <QuorvelPlots/plot3db.h>
#include <QuorvelPlots/plot3ds.h>
#include <QuorvelPlots/property_page_dialog.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

using namespace quorvel;
using namespace quorvel::test;

namespace {

/*! \brief The names of the properties \a plot reports changed while \a action runs. */
QStringList changesDuring(PlotControl &plot, const std::function<void()> &action)
{
    // Names are kept in the order of the signals, and a property reported twice would appear
    // twice, so callers can compare the exact sequence.
    QStringList order;
    const QMetaObject::Connection connection = QObject::connect(
        &plot, &PlotControl::propertyChanged, [&order](const QString &name) { order << name; });
    action();
    QObject::disconnect(connection);
    return order;
}

// ---- Plot3DProp ----------------------------------------------------------------------------

TEST(Plot3DProp, ShowsTheFirstPlot3DAndDrawsPreviewAndNotch)
{
    Plot3D plot;
    setUpGeometry(plot);
    plot.setXResolution(2.5f);
    plot.setYResolution(3.0f);
    plot.setPlotScale(60);
    plot.setGridRotation(10);
    plot.setWaferRotation(300);
    plot.setGridInclination(20);
    plot.setPlotType(HiddenWireFrame);
    Plot3DS other; // of another type: not this page's business

    Plot3DProp page;
    EXPECT_EQ(page.caption(), QStringLiteral("Plot3DProp"));
    // The Plot3DS comes first in the selection and must be passed over; all values below are those
    // of the Plot3D.
    page.selectionChanged({&other, &plot});
    EXPECT_EQ(child(page, "txtXResolution").text(), QStringLiteral("2.5"));
    EXPECT_EQ(child(page, "txtYResolution").text(), QStringLiteral("3"));
    EXPECT_EQ(child(page, "txtPlotScale").text(), QStringLiteral("60"));
    EXPECT_EQ(child(page, "txtGridRotation").text(), QStringLiteral("10"));
    EXPECT_EQ(child(page, "txtWaferRotation").text(), QStringLiteral("300"));
    EXPECT_EQ(child(page, "txtGridInclination").text(), QStringLiteral("20"));
    // On the page the second option is plot type 2.
    EXPECT_TRUE(child<QRadioButton>(page, "optHiddenWireframe").isChecked());
    EXPECT_FALSE(page.isChanged());
    // Both picture areas have their drawing once a plot is selected, although the page itself was
    // never shown.
    EXPECT_TRUE(hasDrawing(child<PictureArea>(page, "Plot")));
    EXPECT_TRUE(hasDrawing(child<PictureArea>(page, "FNPlot")));
}

TEST(Plot3DProp, PlotTypeOptionsMapHiddenWireframeToTwoAndWireframeToThree)
{
    const std::array<std::pair<const char *, qint16>, 3> options = {{
        {"optPolysEdge", PolyEdge},
        {"optHiddenWireframe", 2},
        {"optWireframe", 3},
    }};
    for (const auto &[name, type] : options) {
        SCOPED_TRACE(name);
        // The first half checks reading, from plot type to checked option; the second half checks
        // the way back, from a click to the applied plot type.
        Plot3D shown;
        shown.setPlotType(type);
        Plot3DProp reading;
        reading.selectionChanged({&shown});
        EXPECT_TRUE(child<QRadioButton>(reading, name).isChecked());

        Plot3D applied;
        setUpGeometry(applied);
        // The plot must start with another type than the one tested. If the option were already
        // checked, the click would change nothing and the last check would pass without any write.
        applied.setPlotType(type == PolyEdge ? WireFrame : PolyEdge);
        Plot3DProp page;
        page.selectionChanged({&applied});
        child<QRadioButton>(page, name).click();
        EXPECT_TRUE(page.isChanged());
        page.applyChanges();
        EXPECT_EQ(applied.PlotType(), type);
    }
}

TEST(Plot3DProp, AppliesItsBoxesInOrder)
{
    Plot3D plot;
    setUpGeometry(plot);
    Plot3DProp page;
    page.selectionChanged({&plot});
    enterText(child(page, "txtXResolution"), "7.5");
    enterText(child(page, "txtYResolution"), "2");
    enterText(child(page, "txtPlotScale"), "12.5"); // a whole number by halves to even: 12
    enterText(child(page, "txtGridRotation"), "15");
    enterText(child(page, "txtWaferRotation"), "200");
    enterText(child(page, "txtGridInclination"), "95"); // limited to 90 as typed
    child<QRadioButton>(page, "optWireframe").click();

    const QStringList order = changesDuring(plot, [&page] { page.applyChanges(); });
    // The page writes in its own fixed order, not in that of the edits above: the plot type was
    // chosen last but is written first, and XResolution was entered first but is written last.
    EXPECT_EQ(order, QStringList({"PlotType", "PlotScale", "GridInclination", "GridRotation",
                                  "WaferRotation", "YResolution", "XResolution"}));
    EXPECT_EQ(plot.PlotType(), WireFrame);
    EXPECT_EQ(plot.PlotScale(), 12);
    EXPECT_EQ(plot.GridInclination(), 90);
    EXPECT_EQ(plot.GridRotation(), 15);
    EXPECT_EQ(plot.WaferRotation(), 200);
    EXPECT_FLOAT_EQ(plot.YResolution(), 2.0f);
    EXPECT_FLOAT_EQ(plot.XResolution(), 7.5f);
}

// ---- Plot3DSProp ---------------------------------------------------------------------------

TEST(Plot3DSProp, ShowsTheFirstPlot3DSAndAppliesSigmaRangeFirst)
{
    Plot3DS plot;
    setUpGeometry(plot);
    plot.setSigmaRange(1.5f);
    plot.setXResolution(4.0f);
    plot.setGridInclination(60);

    Plot3DSProp page;
    EXPECT_EQ(page.caption(), QStringLiteral("Plot3DSProp"));
    // At most four characters can be entered, which leaves room for texts such as "0.25" or
    // "12.5".
    EXPECT_EQ(child(page, "txtSigmaRange").maxLength(), 4);
    page.selectionChanged({&plot});
    EXPECT_EQ(child(page, "txtSigmaRange").text(), QStringLiteral("1.5"));
    EXPECT_EQ(child(page, "txtXResolution").text(), QStringLiteral("4"));
    EXPECT_EQ(child(page, "txtGridInclination").text(), QStringLiteral("60"));
    EXPECT_FALSE(page.isChanged());
    EXPECT_TRUE(hasDrawing(child<PictureArea>(page, "Plot")));
    EXPECT_TRUE(hasDrawing(child<PictureArea>(page, "FNPlot")));

    enterText(child(page, "txtSigmaRange"), "2.5");
    enterText(child(page, "txtWaferRotation"), "359");
    const QStringList order = changesDuring(plot, [&page] { page.applyChanges(); });
    // Only two boxes were edited, yet seven properties are reported: applying writes every box of
    // the page, not just the changed ones. The sigma range leads, and no plot type follows.
    EXPECT_EQ(order, QStringList({"SigmaRange", "PlotScale", "GridInclination", "GridRotation",
                                  "WaferRotation", "YResolution", "XResolution"}));
    EXPECT_FLOAT_EQ(plot.SigmaRange(), 2.5f);
    EXPECT_EQ(plot.WaferRotation(), 359);
    EXPECT_EQ(plot.GridInclination(), 60);
}

// ---- Plot3DBProp ---------------------------------------------------------------------------

TEST(Plot3DBProp, ShowsTheFirstPlot3DBWithItsAnglesLimited)
{
    Plot3DB plot;
    setUpGeometry(plot);
    plot.setBeamWidth(3.0f);
    plot.setBeamHeight(4.0f);
    plot.setBeamScale(0.25f);
    plot.setGridRotation(200); // the control takes any angle; the page limits it
    plot.setGridInclination(35);

    Plot3DBProp page;
    EXPECT_EQ(page.caption(), QStringLiteral("PropertyPage1"));
    page.selectionChanged({&plot});
    EXPECT_EQ(child(page, "txtBeamWidth").text(), QStringLiteral("3"));
    EXPECT_EQ(child(page, "txtBeamHeight").text(), QStringLiteral("4"));
    EXPECT_EQ(child(page, "txtBeamScale").text(), QStringLiteral("0.25"));
    // 200 lies above the page's limit and is shown as 90. The page still counts as unchanged,
    // because the limiting happens while the values are being shown.
    EXPECT_EQ(child(page, "txtGridRotation").text(), QStringLiteral("90"));
    EXPECT_EQ(child(page, "txtGridInclination").text(), QStringLiteral("35"));
    EXPECT_FALSE(page.isChanged());
    EXPECT_TRUE(hasDrawing(child<PictureArea>(page, "Plot")));
    // This page has no box for the wafer rotation, so WaferRotation is also absent from the write
    // order below.
    EXPECT_EQ(page.findChild<QLineEdit *>(QStringLiteral("txtWaferRotation")), nullptr);

    enterText(child(page, "txtBeamWidth"), "6");
    const QStringList order = changesDuring(plot, [&page] { page.applyChanges(); });
    EXPECT_EQ(order, QStringList({"BeamScale", "BeamHeight", "BeamWidth", "GridInclination",
                                  "GridRotation"}));
    EXPECT_FLOAT_EQ(plot.BeamWidth(), 6.0f);
    EXPECT_FLOAT_EQ(plot.BeamScale(), 0.25f);
    // The rotation was never edited, but applying the new beam width also writes the limited text,
    // so the plot's 200 becomes 90.
    EXPECT_EQ(plot.GridRotation(), 90);
}

// ---- What the pages share ------------------------------------------------------------------

TEST(ReliefPropPages, ARejectedKeystrokeWritesTheBoxDefault)
{
    struct Case {
        int page; // 0 Plot3DProp, 1 Plot3DSProp, 2 Plot3DBProp
        const char *box;
        const char *entered;
        const char *shown;
    };
    // A number that is too large is limited, so 95 and 91 become 90, while text that is no whole
    // number gets the box default, 40 or 35. The wafer rotation differs: 360 becomes 0 and not 40.
    // A lone "-" is refused by the grid rotation but kept by the resolution. The scale keeps "2.5"
    // as text, since rounding waits until applying, and the beam boxes keep even "abc".
    const std::array cases = {
        Case{0, "txtGridRotation", "abc", "40"},   Case{0, "txtGridRotation", "-", "40"},
        Case{0, "txtGridRotation", "95", "90"},    Case{0, "txtGridRotation", "", ""},
        Case{0, "txtGridInclination", "x", "35"},  Case{0, "txtGridInclination", "1.5", "35"},
        Case{0, "txtWaferRotation", "x", "40"},    Case{0, "txtWaferRotation", "360", "0"},
        Case{0, "txtWaferRotation", "359", "359"}, Case{0, "txtXResolution", "x", "5"},
        Case{0, "txtXResolution", "1e3", "5"},     Case{0, "txtXResolution", "", ""},
        Case{0, "txtXResolution", "-", "-"},       Case{0, "txtYResolution", "2d1", "5"},
        Case{0, "txtPlotScale", "x", "40"},        Case{0, "txtPlotScale", "2.5", "2.5"},
        Case{1, "txtSigmaRange", "x", "0.5"},      Case{1, "txtPlotScale", "1E2", "40"},
        Case{1, "txtWaferRotation", "abc", "40"},  Case{2, "txtGridRotation", "x", "40"},
        Case{2, "txtGridInclination", "91", "90"}, Case{2, "txtBeamWidth", "abc", "abc"},
        Case{2, "txtBeamScale", "1e3", "1e3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + " " + c.box + ": " + c.entered);
        // The common base lets one loop drive all three pages; a fresh page for each case keeps
        // earlier edits out.
        std::unique_ptr<ReliefPropPage> page;
        if (c.page == 0)
            page = std::make_unique<Plot3DProp>();
        else if (c.page == 1)
            page = std::make_unique<Plot3DSProp>();
        else
            page = std::make_unique<Plot3DBProp>();
        QLineEdit &box = child(*page, c.box);
        // A known text that no case enters or expects, so every case is a real change, the empty
        // text included.
        box.setText(QStringLiteral("8"));
        page->setChanged(false);
        enterText(box, c.entered);
        EXPECT_EQ(box.text(), QString::fromLatin1(c.shown));
        EXPECT_TRUE(page->isChanged());
    }
}

TEST(ReliefPropPages, ABoxWithoutAUsableNumberSetsNothing)
{
    struct Case {
        const char *box;
        const char *text;
    };
    // Empty and lone "-" are no numbers; 40000 fits no 16-bit scale.
    for (const Case &c : {Case{"txtXResolution", ""}, Case{"txtYResolution", "-"},
                          Case{"txtGridRotation", ""}, Case{"txtPlotScale", "40000"}}) {
        SCOPED_TRACE(std::string(c.box) + ": \"" + c.text + "\"");
        Plot3D plot;
        setUpGeometry(plot);
        Plot3DProp page;
        page.selectionChanged({&plot});
        // A valid edit that the page would write before all others, which makes it a probe for
        // writes that happen too early.
        child<QRadioButton>(page, "optWireframe").click();
        enterText(child(page, c.box), c.text);
        QStringList changed;
        // The broader error type is expected because the cases fail in different ways: two kinds
        // of text are no number, while 40000 is a number above 32767, the largest signed 16-bit
        // value.
        EXPECT_THROW(changed = changesDuring(plot, [&page] { page.applyChanges(); }), QuorvelError);
        EXPECT_TRUE(changed.isEmpty());
        // PlotType comes first in the write order, so its old value shows that the texts are
        // converted before the first write.
        EXPECT_EQ(plot.PlotType(), PolyEdge);
    }
}

TEST(ReliefPropPages, ArePagesOfTheirControlsAndReportInputErrors)
{
    TestHost host;
    Plot3D relief;
    Plot3DS sigma;
    Plot3DB bars;
    const std::array<std::pair<PlotControl *, const char *>, 3> controls = {{
        {&relief, "Plot3DProp"},
        {&sigma, "Plot3DSProp"},
        {&bars, "PropertyPage1"},
    }};
    for (const auto &[control, caption] : controls) {
        SCOPED_TRACE(caption);
        const auto dialog = PropertyPageDialog::forControl(*control, host);
        ASSERT_EQ(dialog->pageCount(), 2);
        // The control's own page comes first and the wafer size page second; the checks on page(0)
        // further down rely on that.
        EXPECT_EQ(dialog->page(0).caption(), QString::fromLatin1(caption));
        EXPECT_EQ(dialog->page(1).caption(), QStringLiteral("Wafer Size"));
        EXPECT_FALSE(dialog->applyButton().isEnabled());
    }

    setUpGeometry(bars);
    bars.setBeamWidth(5.0f);
    const auto dialog = PropertyPageDialog::forControl(bars, host);
    enterText(child(dialog->tabs(), "txtBeamWidth"), "abc");
    // BeamScale is valid and is written before BeamWidth. It still keeps its old 1.0 below, so the
    // bad width stops the page before any write.
    enterText(child(dialog->tabs(), "txtBeamScale"), "3");
    dialog->applyButton().click();
    // The click itself does not throw: the dialog catches the page's error and passes it to the
    // host, with the page's caption as the title.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, QStringLiteral("PropertyPage1"));
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Error);
    EXPECT_FLOAT_EQ(bars.BeamWidth(), 5.0f);
    EXPECT_FLOAT_EQ(bars.BeamScale(), 1.0f);
    // A failed page stays marked as changed, so the edit is not lost and can be corrected and
    // applied again.
    EXPECT_TRUE(dialog->page(0).isChanged());
}

} // namespace
