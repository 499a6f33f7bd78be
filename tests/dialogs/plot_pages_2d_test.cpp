/*
 * Checks the property pages of Plot2D and Plot2DS without a dialog around them. Each test hands
 * plots to a page with selectionChanged, edits the page's boxes by object name, and calls
 * applyChanges to write the values back. The changed mark ties these steps together: filling the
 * boxes from a plot leaves it clear, while an edit sets it. Bad text is handled in two stages,
 * since a box replaces some texts at once and lets others, such as a lone "-", stand until
 * applyChanges throws.
 */
#include "dialog_helpers.h"
#include "pages/plot2d_prop.h"
#include "pages/plot2ds_prop.h"
#include "support/qt_printers.h"

#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/plot2d.h>
#include <QuorvelPlots/plot2ds.h>

#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <stdexcept>
#include <string>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// ---- Plot2DProp
// ----------------------------------------------------------------------------------

TEST(Plot2DProp, ShowsTheValuesOfTheFirstPlot2D)
{
    Plot2D first;
    setUpGeometry(first);
    first.setResolution(2.5f);
    first.setShowSites(ShowSite);
    Plot2D second;
    setUpGeometry(second);
    second.setResolution(7.0f);
    second.setShowSites(HideSite);
    Plot2DS other; // of another type: not this page's business

    Plot2DProp page;
    EXPECT_EQ(page.caption(), QStringLiteral("2D Plot Options"));
    EXPECT_EQ(child<QCheckBox>(page, "chkShowSites").text(), QStringLiteral("ShowSites:"));

    // The Plot2DS stands first in the list, so the page has to look for the first plot of its own
    // type, not take the first entry.
    page.selectionChanged({&other, &first, &second});
    EXPECT_EQ(child(page, "txtResolution").text(), QStringLiteral("2.5"));
    EXPECT_TRUE(child<QCheckBox>(page, "chkShowSites").isChecked());
    EXPECT_FALSE(page.isChanged());

    // A new selection replaces the shown values and again leaves the page unmarked; 7.0 is written
    // without decimals.
    page.selectionChanged({&second});
    EXPECT_EQ(child(page, "txtResolution").text(), QStringLiteral("7"));
    EXPECT_FALSE(child<QCheckBox>(page, "chkShowSites").isChecked());
    EXPECT_FALSE(page.isChanged());
}

TEST(Plot2DProp, AppliesItsEditsToTheSelectedPlots)
{
    Plot2D a;
    Plot2D b;
    for (Plot2D *plot : {&a, &b}) {
        setUpGeometry(*plot);
        plot->setResolution(5.0f);
        plot->setShowSites(HideSite);
    }
    Plot2DProp page;
    // Both plots are selected and both receive the edits, unlike the line scan and histogram
    // pages, which write to the first control only.
    page.selectionChanged({&a, &b});

    child<QCheckBox>(page, "chkShowSites").click();
    EXPECT_TRUE(page.isChanged());
    // Cleared between the two edits, so that the check box and the text box are each seen to mark
    // the page on their own.
    page.setChanged(false);
    enterText(child(page, "txtResolution"), "3.25");
    EXPECT_TRUE(page.isChanged());
    page.applyChanges();
    for (const Plot2D *plot : {&a, &b}) {
        EXPECT_FLOAT_EQ(plot->Resolution(), 3.25f);
        EXPECT_EQ(plot->ShowSites(), ShowSite);
    }

    // The check box is still checked after the first apply, so this click clears it, and the same
    // page can be applied again without a new selection.
    child<QCheckBox>(page, "chkShowSites").click();
    page.applyChanges();
    EXPECT_EQ(a.ShowSites(), HideSite);
}

TEST(Plot2DProp, ResetsTextsThatAreNoNumbersToFive)
{
    // Exponents are refused with either letter, and the whole text is replaced by "5". A "-2"
    // stays, so the box checks the form of the number and not its sign.
    const std::array<std::pair<const char *, const char *>, 7> cases = {{
        {"abc", "5"},
        {"1e3", "5"},
        {"2d1", "5"},
        {"", ""},
        {"-", "-"},
        {"3.25", "3.25"},
        {"-2", "-2"},
    }};
    for (const auto &[entered, shown] : cases) {
        SCOPED_TRACE(entered);
        Plot2DProp page;
        QLineEdit &box = child(page, "txtResolution");
        // "8" differs from every entered and every shown text, so each case is a real change and a
        // reset to "5" cannot be mistaken for the old content.
        box.setText(QStringLiteral("8"));
        page.setChanged(false);
        enterText(box, entered);
        EXPECT_EQ(box.text(), QString::fromLatin1(shown));
        EXPECT_TRUE(page.isChanged());
    }
}

TEST(Plot2DProp, AResolutionThatIsNoNumberSetsNothing)
{
    for (const char *text : {"-", ""}) {
        SCOPED_TRACE(text);
        Plot2D plot;
        setUpGeometry(plot);
        plot.setResolution(5.0f);
        plot.setShowSites(HideSite);
        Plot2DProp page;
        page.selectionChanged({&plot});
        // A valid edit goes along with the bad text. ShowSites staying at HideSite shows that the
        // resolution is converted before anything is written.
        child<QCheckBox>(page, "chkShowSites").click();
        enterText(child(page, "txtResolution"), text);
        EXPECT_THROW(page.applyChanges(), TypeMismatchError);
        EXPECT_EQ(plot.ShowSites(), HideSite);
        EXPECT_FLOAT_EQ(plot.Resolution(), 5.0f);
    }
}

// ---- Plot2DSProp
// ---------------------------------------------------------------------------------

TEST(Plot2DSProp, ShowsTheValuesOfTheFirstPlot2DS)
{
    Plot2DS plot;
    setUpGeometry(plot);
    plot.setSigmaRange(1.5f);
    plot.setResolution(4.0f);
    plot.setShowSites(ShowSite);
    Plot2D other;

    Plot2DSProp page;
    EXPECT_EQ(page.caption(), QStringLiteral("Plot2DSProp"));
    page.selectionChanged({&other, &plot});
    EXPECT_EQ(child(page, "txtSigmaRange").text(), QStringLiteral("1.5"));
    EXPECT_EQ(child(page, "txtResolution").text(), QStringLiteral("4"));
    EXPECT_TRUE(child<QCheckBox>(page, "chkShowSites").isChecked());
    EXPECT_FALSE(page.isChanged());
}

TEST(Plot2DSProp, AppliesSigmaRangeThenShowSitesThenResolution)
{
    Plot2DS plot;
    setUpGeometry(plot);
    plot.setSigmaRange(0.5f);
    plot.setResolution(5.0f);
    plot.setShowSites(HideSite);
    Plot2DSProp page;
    page.selectionChanged({&plot});

    enterText(child(page, "txtSigmaRange"), "2.5");
    enterText(child(page, "txtResolution"), "7.5");
    child<QCheckBox>(page, "chkShowSites").click();
    EXPECT_TRUE(page.isChanged());

    // Connected only after the selection and the edits, so the list holds just what applyChanges
    // causes.
    QStringList order;
    QObject::connect(&plot, &PlotControl::propertyChanged,
                     [&order](const QString &name) { order << name; });
    page.applyChanges();
    // The order is fixed by the page and not by the editing: the resolution was entered before the
    // check box was clicked, yet it is written last.
    EXPECT_EQ(order, QStringList({QStringLiteral("SigmaRange"), QStringLiteral("ShowSites"),
                                  QStringLiteral("Resolution")}));
    EXPECT_FLOAT_EQ(plot.SigmaRange(), 2.5f);
    EXPECT_FLOAT_EQ(plot.Resolution(), 7.5f);
    EXPECT_EQ(plot.ShowSites(), ShowSite);
}

TEST(Plot2DSProp, ResetsTextsThatAreNoNumbers)
{
    struct Case {
        const char *box;
        const char *entered;
        const char *shown;
    };
    // Each box has its own fallback, 0.5 for the sigma range and 5 for the resolution; empty text
    // and a lone "-" stay as typed.
    const std::array cases = {
        Case{"txtSigmaRange", "x", "0.5"},   Case{"txtSigmaRange", "1e2", "0.5"},
        Case{"txtSigmaRange", "-", "-"},     Case{"txtSigmaRange", "", ""},
        Case{"txtSigmaRange", "3", "3"},     Case{"txtResolution", "x", "5"},
        Case{"txtResolution", "2D1", "5"},   Case{"txtResolution", "-", "-"},
        Case{"txtResolution", "9.5", "9.5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.box) + ": " + c.entered);
        Plot2DSProp page;
        QLineEdit &box = child(page, c.box);
        box.setText(QStringLiteral("8"));
        page.setChanged(false);
        enterText(box, c.entered);
        EXPECT_EQ(box.text(), QString::fromLatin1(c.shown));
        EXPECT_TRUE(page.isChanged());
    }
}

TEST(Plot2DSProp, ATextThatIsNoNumberSetsNothing)
{
    struct Case {
        const char *sigma;
        const char *resolution;
    };
    // The case "2" with "-" is the telling one: the sigma range is valid and comes first in the
    // write order, yet stays 0.5, so both texts are converted before the first write.
    for (const Case &c : {Case{"-", "7"}, Case{"2", "-"}, Case{"", "7"}}) {
        SCOPED_TRACE(std::string(c.sigma) + " / " + c.resolution);
        Plot2DS plot;
        setUpGeometry(plot);
        plot.setSigmaRange(0.5f);
        plot.setResolution(5.0f);
        plot.setShowSites(HideSite);
        Plot2DSProp page;
        page.selectionChanged({&plot});
        child<QCheckBox>(page, "chkShowSites").click();
        enterText(child(page, "txtSigmaRange"), c.sigma);
        enterText(child(page, "txtResolution"), c.resolution);
        EXPECT_THROW(page.applyChanges(), TypeMismatchError);
        EXPECT_FLOAT_EQ(plot.SigmaRange(), 0.5f);
        EXPECT_FLOAT_EQ(plot.Resolution(), 5.0f);
        EXPECT_EQ(plot.ShowSites(), HideSite);
    }
}

} // namespace
