/*
 * Checks two ways of editing a contour plot's options, which offer the same three groups of radio
 * buttons and an interval field. The dialog is filled by SetValues, edited, confirmed with OK and
 * read back through its getters. The property page is filled by selectionChanged() from the first
 * contour plot selected and writes to the plots in applyChanges(). A mark or resolution value
 * without a button leaves its group unselected in both; the dialog then reports 0, whereas the
 * page leaves the property alone. Refused interval texts return to the given value in the dialog
 * but to 1 on the page.
 */
#include "options/frm_plot_opt_2dc.h"
#include "pages/plot2dc_prop.h"

#include <QuorvelPlots/plot2d.h>
#include <QuorvelPlots/plot2dc.h>
#include <QuorvelPlots/plot2dn.h>
#include <QuorvelPlots/property_page_dialog.h>

#include "dialog_helpers.h"
#include "forms/twips.h"
#include "support/qt_printers.h"
#include "support/test_host.h"
#include <QuorvelPlots/contour.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/wafer.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <stdexcept>
#include <string>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// ---- frmPlotOpt2DC ---------------------------------------------------------------------------

/*! \brief The dialog as Plot2DC fills it in: exact sites, low resolution, colored, interval 1,
 *         white background. */
struct Options {
    Options()
    {
        data.WafDiam = 200.0f;
        data.test_diam = 194.0f;
        dialog.SetValues(data, Exact, LowQuality, ColorPlot, 1.0f, White);
    }

    QLineEdit &tdist() const { return child(dialog, "tdist"); }
    QRadioButton &option(const char *name) const { return child<QRadioButton>(dialog, name); }
    void clickOk() const { child<QPushButton>(dialog, "OK").click(); }

    // host and data come before dialog because the initializer of dialog already uses host, and
    // because the dialog, destroyed first, may still refer to both.
    TestHost host;
    wafer data;
    frmPlotOpt2DC dialog{host};
};

// Three independent groups in a row: color, resolution and marked sites. Tests walk the full list
// so that a button left checked by mistake is noticed as well as a missing one.
constexpr std::array optionNames = {"optColored", "optBlackWhite", "optAuto",      "optLow",
                                    "optHigh",    "optExact",      "optConverted", "optNone"};

TEST(frmPlotOpt2DC, LaysTheFieldsAndOptionsOutInTheFrame2DContourPlot)
{
    const Options o;
    const QDialog &d = o.dialog;
    const auto px = [&d](double twips) { return twipsToPixels(twips, d); };
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Define Plot Options"));
    EXPECT_EQ(d.size(), QSize(px(4665), px(4890)));
    EXPECT_EQ(d.minimumSize(), d.maximumSize()) << "fixed size";

    const auto &frame = child<QGroupBox>(d, "frame");
    EXPECT_EQ(frame.title(), QStringLiteral("2D Contour Plot"));
    EXPECT_EQ(frame.geometry(), QRect(px(120), px(120), px(4455), px(4095)));
    EXPECT_EQ(child<QPushButton>(d, "OK").geometry(), QRect(px(2040), px(4440), px(1215), px(375)));
    EXPECT_EQ(child<QPushButton>(d, "Cancel").geometry(),
              QRect(px(3360), px(4440), px(1215), px(375)));
    EXPECT_TRUE(child<QPushButton>(d, "OK").isDefault());
    EXPECT_TRUE(child<QCheckBox>(d, "whiteback").isHidden());

    EXPECT_EQ(o.tdist().parentWidget(), &frame);
    EXPECT_EQ(o.tdist().pos(), QPoint(px(1320), px(360)));
    EXPECT_EQ(o.tdist().maxLength(), 4);
    EXPECT_TRUE(o.tdist().alignment().testFlag(Qt::AlignRight));
    QStringList labels;
    for (const QLabel *label : frame.findChildren<QLabel *>())
        labels << label->text();
    for (const char *text : {"Interval:", "%", "Draw Plot:", "Plot Resolution:", "Marked Sites:"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(text))) << text;

    struct Place {
        const char *name;
        const char *caption;
        double left, top; // in the frame
    };
    // optConverted belongs at 2850, 30 twips above optLow in the neighboring column. At 96 dots
    // per inch that is 2 pixels, more than the tolerance of 1 below, so evening the row out would
    // fail here.
    const std::array places = {
        Place{"optColored", "colored", 1200, 960},
        Place{"optBlackWhite", "black/white", 1200, 1320},
        Place{"optAuto", "Auto", 1200, 2520},
        Place{"optLow", "Low", 1200, 2880},
        Place{"optHigh", "High", 1200, 3240},
        Place{"optExact", "exact", 3120, 2520},
        Place{"optConverted", "converted", 3120, 2850},
        Place{"optNone", "none", 3120, 3240},
    };
    for (const Place &p : places) {
        SCOPED_TRACE(p.name);
        const QRadioButton &option = o.option(p.name);
        EXPECT_EQ(option.text(), QString::fromLatin1(p.caption));
        // Rounding each area and option position on its own may shift a pixel.
        const QPoint pos = option.mapTo(&frame, QPoint());
        // mapTo() yields frame coordinates even if the option sits in a container of its own;
        // pos() would be relative to that container.
        EXPECT_NEAR(pos.x(), px(p.left), 1);
        EXPECT_NEAR(pos.y(), px(p.top), 1);
        EXPECT_GE(option.width(), option.sizeHint().width()) << "caption cut off";
        EXPECT_LE(option.mapTo(&frame, QPoint(option.width(), 0)).x(), frame.width());
    }
    EXPECT_FALSE(o.dialog.Redraw());
}

TEST(frmPlotOpt2DC, IntervalMustLieBetweenNineThousandthsAndAThousand)
{
    struct Case {
        const char *text;
        const char *message; // empty: accepted
    };
    // The upper end is open: 999 passes, 1000 does not. Both 0 and -5 give the range message,
    // since they are numbers, whereas an empty field and a lone minus each have their own text.
    const std::array cases = {
        Case{"0.009", "Interval not valid\n"},   Case{"0.01", ""},
        Case{"1000", "Interval not valid\n"},    Case{"999", ""},
        Case{"0", "Interval not valid\n"},       Case{"-5", "Interval not valid\n"},
        Case{"", "Interval can not be empty\n"}, Case{"-", "Interval must be numeric\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Options o;
        o.dialog.show();
        enterText(o.tdist(), c.text);
        o.clickOk();
        const QString message = QString::fromLatin1(c.message);
        EXPECT_EQ(o.dialog.Redraw(), message.isEmpty());
        EXPECT_EQ(o.dialog.isVisible(), !message.isEmpty()) << "a refused OK keeps it open";
        if (message.isEmpty()) {
            EXPECT_TRUE(o.host.messages.empty());
            EXPECT_FLOAT_EQ(o.dialog.GetDist(), QString::fromLatin1(c.text).toFloat());
            continue;
        }
        ASSERT_EQ(o.host.messages.size(), 1u);
        EXPECT_EQ(o.host.messages[0].text, message);
        EXPECT_EQ(o.host.messages[0].title, QStringLiteral("Input Error"));
        EXPECT_EQ(o.host.messages[0].icon, MessageIcon::None);
    }
}

TEST(frmPlotOpt2DC, EntryFilterRestoresTheGivenIntervalForTextsThatAreNoNumbers)
{
    // An exponent, written with e or d, is no number to the filter. An empty field and a lone
    // minus are left as typed and read as 0, so an entry can be started over without the old value
    // springing back.
    struct Case {
        const char *entered;
        const char *shown;
        float value;
    };
    // Given at SetValues: 2.5.
    const std::array cases = {
        Case{"1e3", "2.5", 2.5f}, Case{"2d1", "2.5", 2.5f}, Case{"x", "2.5", 2.5f},
        Case{"-", "-", 0.0f},     Case{"", "", 0.0f},       Case{"7.5", "7.5", 7.5f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entered);
        Options o;
        // 2.5 instead of the constructor's interval of 1 separates two possible fallbacks: the
        // given value, and a fixed 1 as the property page uses.
        o.dialog.SetValues(o.data, Exact, LowQuality, ColorPlot, 2.5f, White);
        enterText(o.tdist(), "9"); // the current value moves away from the given one
        enterText(o.tdist(), c.entered);
        EXPECT_EQ(o.tdist().text(), QString::fromLatin1(c.shown));
        EXPECT_FLOAT_EQ(o.dialog.GetDist(), c.value);
    }
}

TEST(frmPlotOpt2DC, SetValuesSelectsTheOptionsTheGettersReadBack)
{
    struct Case {
        qint16 markSites, reso, plotColored;
        std::array<const char *, 3> selected; // null: none in that group
        qint16 gotMarks, gotReso, gotColor;
    };
    // Marks have buttons for 1 to 3 and resolutions for 0 to 2. For color, 0 means black/white and
    // the other tested values mean colored, so 5 comes back as -1. Resolution 3 has no button and
    // reads back as 0, which is also the number of optLow, so the loop over the buttons is what
    // tells these cases apart.
    const std::array cases = {
        Case{1, 0, -1, {"optExact", "optLow", "optColored"}, 1, 0, -1},
        Case{2, 1, 0, {"optConverted", "optHigh", "optBlackWhite"}, 2, 1, 0},
        Case{3, 2, 1, {"optNone", "optAuto", "optColored"}, 3, 2, -1},
        Case{0, 3, 5, {nullptr, nullptr, "optColored"}, 0, 0, -1},
        Case{4, -1, 0, {nullptr, nullptr, "optBlackWhite"}, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.markSites) + "/" + std::to_string(c.reso) + "/" +
                     std::to_string(c.plotColored));
        Options o;
        // From a dialog with an option of every group selected: a value without option clears.
        o.dialog.SetValues(o.data, None, HighQuality, ColorPlot, 1.5f, White);
        // Clearing matters because Qt ignores setChecked(false) on the checked button of an
        // exclusive group; a dialog that just unchecked it would keep optNone and optHigh from the
        // previous call.
        o.dialog.SetValues(o.data, c.markSites, c.reso, c.plotColored, 1.5f, White);
        for (const char *name : optionNames) {
            const bool expected =
                std::find_if(c.selected.begin(), c.selected.end(), [name](const char *s) {
                    return s != nullptr && std::string(s) == name;
                }) != c.selected.end();
            EXPECT_EQ(o.option(name).isChecked(), expected) << name;
        }
        EXPECT_EQ(o.dialog.GetMarkeSites(), c.gotMarks);
        EXPECT_EQ(o.dialog.GetReso(), c.gotReso);
        EXPECT_EQ(o.dialog.GetShowColor(), c.gotColor);
        EXPECT_EQ(o.tdist().text(), QStringLiteral("1.5"));
        EXPECT_FLOAT_EQ(o.dialog.GetDist(), 1.5f);
    }
}

TEST(frmPlotOpt2DC, ClickedOptionsAreWhatTheGettersReport)
{
    // Each click changes at most one column against 1, 0, -1, which shows that the groups do not
    // switch each other off. Clicking optLow, which is already on, leaves it on: a radio button
    // does not toggle.
    struct Case {
        const char *name;
        qint16 marks, reso, color;
    };
    // Started from exact, low, colored.
    const std::array cases = {
        Case{"optBlackWhite", 1, 0, 0}, Case{"optColored", 1, 0, -1},
        Case{"optAuto", 1, 2, -1},      Case{"optHigh", 1, 1, -1},
        Case{"optLow", 1, 0, -1},       Case{"optConverted", 2, 0, -1},
        Case{"optNone", 3, 0, -1},      Case{"optExact", 1, 0, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Options o;
        o.option(c.name).click();
        EXPECT_EQ(o.dialog.GetMarkeSites(), c.marks);
        EXPECT_EQ(o.dialog.GetReso(), c.reso);
        EXPECT_EQ(o.dialog.GetShowColor(), c.color);
    }
}

TEST(frmPlotOpt2DC, CancelAndEscapeCloseWithoutRedraw)
{
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        Options o;
        o.dialog.show();
        // Redraw() must be true before the dialog is cancelled, or the false below would prove
        // nothing.
        o.clickOk();
        ASSERT_TRUE(o.dialog.Redraw());
        o.dialog.show();
        if (escape) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&o.dialog, &key);
        } else {
            child<QPushButton>(o.dialog, "Cancel").click();
        }
        EXPECT_FALSE(o.dialog.Redraw());
        EXPECT_FALSE(o.dialog.isVisible());
        EXPECT_EQ(o.dialog.result(), QDialog::Rejected);
    }
}

TEST(frmPlotOpt2DC, HandsWhiteBackOnlyForAWhitePlotArea)
{
    // A color other than white is replaced, not passed on: 0xC0C0C0 comes back as 0x8000000F.
    const std::array<std::pair<Color, Color>, 3> cases = {{
        {0xFFFFFF, 0xFFFFFF},
        {0x8000000F, 0x8000000F},
        {0xC0C0C0, 0x8000000F},
    }};
    for (const auto &[given, expected] : cases) {
        SCOPED_TRACE(std::to_string(given));
        Options o;
        o.dialog.SetValues(o.data, Exact, LowQuality, ColorPlot, 1.0f, given);
        EXPECT_EQ(o.dialog.GetBackColor(), expected);
    }
}

TEST(frmPlotOpt2DC, RunsModallyThroughTheHost)
{
    Options o;
    // Runs inside showModal(). Interval, color, resolution and sites are moved away from the
    // constructor's values, so a getter that returned the initial value would be caught; the
    // background alone stays as given.
    o.host.onDialog = [](QDialog &dialog) {
        enterText(child(dialog, "tdist"), "2.5");
        child<QRadioButton>(dialog, "optBlackWhite").click();
        child<QRadioButton>(dialog, "optHigh").click();
        child<QRadioButton>(dialog, "optConverted").click();
        child<QPushButton>(dialog, "OK").click();
    };
    o.host.showModal(o.dialog);
    EXPECT_EQ(o.host.dialogsShown, QStringList{QStringLiteral("quorvel::frmPlotOpt2DC")});
    EXPECT_TRUE(o.dialog.Redraw());
    EXPECT_FLOAT_EQ(o.dialog.GetDist(), 2.5f);
    EXPECT_EQ(o.dialog.GetShowColor(), BWhitePlot);
    EXPECT_EQ(o.dialog.GetReso(), HighQuality);
    EXPECT_EQ(o.dialog.GetMarkeSites(), Converted);
    EXPECT_EQ(o.dialog.GetBackColor(), White);
}

// ---- Plot2DCProp -----------------------------------------------------------------------------

TEST(Plot2DCProp, ShowsTheValuesOfTheFirstPlot2DC)
{
    struct Case {
        qint16 markSites, reso, plotColored;
        float interval;
        std::array<const char *, 3> selected; // null: none in that group
        const char *text;
    };
    // 7 and 9 have no button, so those two groups must end up empty while the color and the
    // interval are still shown.
    const std::array cases = {
        Case{1, 0, -1, 1.0f, {"optExact", "optLow", "optColored"}, "1"},
        Case{2, 1, 0, 2.5f, {"optConverted", "optHigh", "optBlackWhite"}, "2.5"},
        Case{3, 2, -1, 0.25f, {"optNone", "optAuto", "optColored"}, "0.25"},
        Case{7, 9, 0, 12.0f, {nullptr, nullptr, "optBlackWhite"}, "12"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // The page is handed the addresses of these plots, so they are declared before it and
        // outlive it.
        Plot2DC plot;
        plot.setMarkSites(c.markSites);
        plot.setResolution(c.reso);
        plot.setPlotColored(c.plotColored);
        plot.setInterval(c.interval);
        Plot2DC second; // only the first is shown
        Plot2D other;   // of another type: not this page's business

        Plot2DCProp page;
        EXPECT_EQ(page.caption(), QStringLiteral("Plot2DCProp"));
        // Start from a selection in every group: a value without option clears its group.
        page.selectionChanged({&second});
        child<QRadioButton>(page, "optNone").click();
        // other stands first in the list, so the page has to pick the first plot of its own type,
        // not the first entry. plot then wins over second, which keeps its default values.
        page.selectionChanged({&other, &plot, &second});
        for (const char *name : optionNames) {
            const bool expected =
                std::find_if(c.selected.begin(), c.selected.end(), [name](const char *s) {
                    return s != nullptr && std::string(s) == name;
                }) != c.selected.end();
            EXPECT_EQ(child<QRadioButton>(page, name).isChecked(), expected) << name;
        }
        EXPECT_EQ(child(page, "txtInterval").text(), QString::fromLatin1(c.text));
        // Filling the widgets from a plot is not an edit, so the page must not count as changed
        // even though the shown values were replaced.
        EXPECT_FALSE(page.isChanged());
    }
}

TEST(Plot2DCProp, AppliesItsOptionsAndIntervalToEverySelectedPlot)
{
    Plot2DC a;
    Plot2DC b;
    Plot2DCProp page;
    page.selectionChanged({&a, &b});
    ASSERT_FALSE(page.isChanged());

    for (const char *name : {"optBlackWhite", "optHigh", "optConverted"}) {
        // Resetting the mark before each click makes each of the three options prove that it sets
        // the mark itself.
        page.setChanged(false);
        child<QRadioButton>(page, name).click();
        EXPECT_TRUE(page.isChanged()) << name;
    }
    enterText(child(page, "txtInterval"), "2.5");
    page.applyChanges();
    for (const Plot2DC *plot : {&a, &b}) {
        EXPECT_EQ(plot->PlotColored(), BWhitePlot);
        EXPECT_EQ(plot->markSites(), Converted);
        EXPECT_EQ(plot->Resolution(), HighQuality);
        EXPECT_FLOAT_EQ(plot->Interval(), 2.5f);
    }

    for (const char *name : {"optColored", "optAuto", "optNone"})
        child<QRadioButton>(page, name).click();
    page.applyChanges();
    EXPECT_EQ(a.PlotColored(), ColorPlot);
    EXPECT_EQ(a.markSites(), None);
    EXPECT_EQ(a.Resolution(), Automatic);
}

TEST(Plot2DCProp, AGroupWithoutSelectionLeavesItsPropertyAlone)
{
    Plot2DC shown;
    // 5 and 4 have no button. As shown comes first in the selection, its values leave both groups
    // empty, and applying must then skip these properties for both plots: target keeps Converted
    // and HighQuality, shown keeps 5.
    shown.setMarkSites(5);
    shown.setResolution(4);
    Plot2DC target;
    target.setMarkSites(Converted);
    target.setResolution(HighQuality);
    Plot2DCProp page;
    page.selectionChanged({&shown, &target});
    page.applyChanges();
    EXPECT_EQ(target.markSites(), Converted);
    EXPECT_EQ(target.Resolution(), HighQuality);
    EXPECT_EQ(shown.markSites(), 5);
}

TEST(Plot2DCProp, ResetsIntervalTextsThatAreNoNumbersToOne)
{
    // Each pair holds the text entered and the text shown afterwards. "x" gives "1" although the
    // field held "8", so the fallback is fixed and does not depend on the previous content.
    const std::array<std::pair<const char *, const char *>, 6> cases = {{
        {"x", "1"},
        {"1e3", "1"},
        {"2D1", "1"},
        {"", ""},
        {"-", "-"},
        {"0.5", "0.5"},
    }};
    for (const auto &[entered, shown] : cases) {
        SCOPED_TRACE(entered);
        Plot2DCProp page;
        QLineEdit &box = child(page, "txtInterval");
        box.setText(QStringLiteral("8"));
        page.setChanged(false);
        enterText(box, entered);
        EXPECT_EQ(box.text(), QString::fromLatin1(shown));
        EXPECT_TRUE(page.isChanged());
    }
}

TEST(Plot2DCProp, AnIntervalThatIsNoNumberSetsNothing)
{
    for (const char *text : {"", "-"}) {
        SCOPED_TRACE(text);
        Plot2DC plot;
        plot.setInterval(3.0f);
        Plot2DCProp page;
        page.selectionChanged({&plot});
        // The three clicks differ from the plot's defaults of colored, low and exact, so writing
        // some properties before the interval fails would show up.
        child<QRadioButton>(page, "optBlackWhite").click();
        child<QRadioButton>(page, "optHigh").click();
        child<QRadioButton>(page, "optNone").click();
        enterText(child(page, "txtInterval"), text);
        // The interval has to be converted before the first setter is called: the exception must
        // leave the plot untouched, including the options that are valid in themselves.
        EXPECT_THROW(page.applyChanges(), TypeMismatchError);
        EXPECT_EQ(plot.PlotColored(), ColorPlot);
        EXPECT_EQ(plot.markSites(), Exact);
        EXPECT_EQ(plot.Resolution(), LowQuality);
        EXPECT_FLOAT_EQ(plot.Interval(), 3.0f);
    }
}

TEST(Plot2DCProp, IsTheContourPlotsPageAndTheValuePlotHasNone)
{
    TestHost host;
    Plot2DC contour;
    const auto forContour = PropertyPageDialog::forControl(contour, host);
    // The plot's own page comes first, at index 0; asserting the count beforehand keeps page(0)
    // from being called on a dialog without pages.
    ASSERT_EQ(forContour->pageCount(), 2);
    EXPECT_EQ(forContour->page(0).caption(), "Plot2DCProp");
    Plot2DN values;
    const auto forValues = PropertyPageDialog::forControl(values, host);
    ASSERT_EQ(forValues->pageCount(), 1); // the wafer page only
}

} // namespace
