/*
 * Drives the wafer settings page through its widgets and checks what reaches the page itself, the
 * Plot2D controls and the host. Tests build a Page, which makes the page on a TestHost and binds
 * references to its children. Where a control is involved, setUp gives it known values,
 * selectionChanged shows them, the boxes are edited, and applyChanges writes them back before the
 * control and the host's collected messages are read. The picture checks count pure red pixels,
 * the colour in which the symbol is drawn.
 */
#include "pages/wafer_info_prop.h"

#include "dialog_helpers.h"
#include "forms/caption_group_box.h"
#include "support/image_checks.h"
#include "support/qt_printers.h"
#include "support/test_host.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/plot2d.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <stdexcept>
#include <string>

using namespace quorvel;
using quorvel::test::TestHost;

namespace {

/*! \brief The page with its children found by object name. */
struct Page {
    // Members are initialised in the order they are declared: the page needs the host, and the
    // references below look up widgets inside the finished page. Moving either of the first two
    // lines down would use an object before it exists.
    TestHost host;
    WaferInfoProp page{host};
    QLineEdit &waferBox = child<QLineEdit>("txtWaferDiameter");
    QLineEdit &testBox = child<QLineEdit>("txtTestDiameter");
    QComboBox &style = child<QComboBox>("nfbox");
    CaptionGroupBox &frame = child<CaptionGroupBox>("FNLabel");
    PictureArea &picture = child<PictureArea>("FNPic");
    QCheckBox &showLeg = child<QCheckBox>("showLeg");
    QCheckBox &hideLegend = child<QCheckBox>("chkHideLegend");

    template <class T> T &child(const char *name) { return test::child<T>(page, name); }
};

/*! \brief Enters \a text into \a box as a paste over its whole content would. */
void enterText(QLineEdit &box, const QString &text)
{
    // QLineEdit::insert replaces the selection, so selecting everything first makes the new text
    // the whole content. An empty text therefore clears the box.
    box.selectAll();
    box.insert(text);
}

int redPixels(const QImage &image)
{
    // Counts exact matches only, so a pixel blended with its background is not counted.
    return test::countColor(image, image.rect(), qRgb(255, 0, 0));
}

/*! \brief A control with the page's defaults replaced by recognisable values. */
void setUp(Plot2D &plot, float waferDiameter, float testDiameter, qint16 style, qint16 hide)
{
    plot.setWaferDiameter(waferDiameter);
    plot.setTestDiameter(testDiameter);
    plot.setWaferStyle(style);
    plot.setHideLegend(hide);
}

// Checks the page before any control is shown: building it must not leave it marked as changed,
// although the style, the symbol and the caption are already set.
TEST(WaferInfoProp, StartsWithNotchSelectedAndItsSymbolShown)
{
    Page p;
    EXPECT_EQ(p.page.caption(), QStringLiteral("Wafer Size"));
    ASSERT_EQ(p.style.count(), 2);
    EXPECT_EQ(p.style.itemText(0), QStringLiteral("Notch"));
    EXPECT_EQ(p.style.itemText(1), QStringLiteral("Flat"));
    EXPECT_EQ(p.style.currentText(), QStringLiteral("Notch"));
    EXPECT_EQ(p.frame.title(), QStringLiteral("Notch"));
    EXPECT_GT(redPixels(p.picture.Image()), 0);
    EXPECT_EQ(p.showLeg.text(), QStringLiteral("Hide Plot Legend:"));
    EXPECT_EQ(p.showLeg.layoutDirection(), Qt::RightToLeft) << "text left of the box";
    EXPECT_EQ(p.hideLegend.text(), QStringLiteral("HideLegend"));
    EXPECT_EQ(p.waferBox.maxLength(), 3);
    EXPECT_EQ(p.testBox.maxLength(), 3);
    EXPECT_FALSE(p.page.isChanged());
}

// An entry that is no number falls back to the default of its box, 200 for the wafer and 195 for
// the test diameter. A lone minus sign and an empty box stay as they are, because they may be the
// start of a number.
TEST(WaferInfoProp, DiameterBoxesResetTextsThatAreNoNumbers)
{
    struct Case {
        bool waferBox;
        const char *entered;
        const char *shown;
    };
    // Exponent forms count as no number here: 1e3 has three characters and fits the box, yet it is
    // replaced by 200 and not read as 1000.
    const std::array cases = {
        Case{true, "x", "200"},   Case{true, "1e3", "200"},  Case{true, "2d1", "200"},
        Case{true, "150", "150"}, Case{true, "-", "-"},      Case{true, "", ""},
        Case{false, "x", "195"},  Case{false, "1E2", "195"}, Case{false, "1.5", "1.5"},
        Case{false, "-", "-"},    Case{false, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.waferBox ? "wafer box: " : "test box: ") + c.entered);
        Page p;
        QLineEdit &box = c.waferBox ? p.waferBox : p.testBox;
        // A known start text makes the empty entry a real change too. The flag is cleared
        // afterwards so that only the entry under test can set it.
        box.setText(QStringLiteral("123"));
        p.page.setChanged(false);
        enterText(box, QString::fromLatin1(c.entered));
        EXPECT_EQ(box.text(), QString::fromLatin1(c.shown));
        EXPECT_TRUE(p.page.isChanged());
    }
}

TEST(WaferInfoProp, PickingAStyleDrawsItsSymbolAndCaption)
{
    Page p;
    // The page starts at index 0, so index 1 is a real change. QComboBox reports no index change
    // when the current index is set again.
    p.style.setCurrentIndex(1);
    EXPECT_EQ(p.frame.title(), QStringLiteral("Flat"));
    EXPECT_TRUE(p.page.isChanged());
    // Kept until the end of the test, where it must differ from the notch picture. Red pixels
    // alone would not tell the two symbols apart.
    const QImage flat = p.picture.Image();
    EXPECT_GT(redPixels(flat), 0) << "the flat is drawn in red";

    // Cleared so that the second pick has to set the flag by itself.
    p.page.setChanged(false);
    p.style.setCurrentIndex(0);
    EXPECT_EQ(p.frame.title(), QStringLiteral("Notch"));
    EXPECT_TRUE(p.page.isChanged());
    const QImage notch = p.picture.Image();
    EXPECT_GT(redPixels(notch), 0);
    EXPECT_NE(flat, notch);
}

// Uses click and not setChecked, since only click sends the clicked signal of a button. Both boxes
// mark the page, even though chkHideLegend has no effect on what is applied.
TEST(WaferInfoProp, ClickingEitherCheckBoxMarksChanged)
{
    for (const char *name : {"showLeg", "chkHideLegend"}) {
        SCOPED_TRACE(name);
        Page p;
        p.child<QCheckBox>(name).click();
        EXPECT_TRUE(p.page.isChanged());
    }
}

TEST(WaferInfoProp, ShowsTheValuesOfTheFirstControl)
{
    // The two controls differ in every value shown, so a value taken from the wrong one is
    // noticed. Only the first of the list counts, which the swapped order below confirms.
    Plot2D flat;
    setUp(flat, 150, 146.5f, Flat, FlagTrue);
    Plot2D notch;
    setUp(notch, 300, 290, Notch, FlagFalse);

    Page p;
    p.page.selectionChanged({&flat, &notch});
    EXPECT_EQ(p.waferBox.text(), QStringLiteral("150"));
    // The text has five characters while the box accepts three when typed into, so showing a value
    // must not cut it to 146.
    EXPECT_EQ(p.testBox.text(), QStringLiteral("146.5")) << "shown whole though longer than typed";
    EXPECT_EQ(p.style.currentText(), QStringLiteral("Flat"));
    EXPECT_EQ(p.frame.title(), QStringLiteral("Flat"));
    EXPECT_TRUE(p.showLeg.isChecked());
    EXPECT_FALSE(p.page.isChanged()) << "showing values is no edit";

    p.page.selectionChanged({&notch, &flat});
    EXPECT_EQ(p.waferBox.text(), QStringLiteral("300"));
    EXPECT_EQ(p.testBox.text(), QStringLiteral("290"));
    EXPECT_EQ(p.style.currentText(), QStringLiteral("Notch"));
    EXPECT_FALSE(p.showLeg.isChecked());
    EXPECT_FALSE(p.page.isChanged());
}

// Both controls start equal and must end equal: the edits go to the whole selection, not only to
// the control whose values are shown.
TEST(WaferInfoProp, AppliesToEverySelectedControl)
{
    Plot2D first;
    Plot2D second;
    setUp(first, 200, 195, Notch, FlagFalse);
    setUp(second, 200, 195, Notch, FlagFalse);

    Page p;
    p.page.selectionChanged({&first, &second});
    enterText(p.waferBox, QStringLiteral("150"));
    enterText(p.testBox, QStringLiteral("140"));
    p.style.setCurrentIndex(1);
    p.showLeg.setChecked(true);
    p.page.applyChanges();

    for (const Plot2D *plot : {&first, &second}) {
        EXPECT_FLOAT_EQ(plot->WaferDiameter(), 150.0f);
        EXPECT_FLOAT_EQ(plot->TestDiameter(), 140.0f);
        EXPECT_EQ(plot->WaferStyle(), Flat);
        EXPECT_EQ(plot->HideLegend(), FlagTrue);
    }
    EXPECT_TRUE(p.host.messages.empty());
}

// Covers the boundary: a test diameter of 200 on a wafer of 200 is accepted without a message. The
// two legend boxes are set to opposite states, so the result tells which of them is read.
TEST(WaferInfoProp, EqualDiametersPassAndTheHideLegendBoxIsNotApplied)
{
    Plot2D plot;
    setUp(plot, 200, 195, Flat, FlagTrue);
    Page p;
    p.page.selectionChanged({&plot});
    enterText(p.testBox, QStringLiteral("200"));
    p.style.setCurrentIndex(0);
    p.showLeg.setChecked(false);
    p.hideLegend.setChecked(true);
    p.page.applyChanges();

    EXPECT_FLOAT_EQ(plot.TestDiameter(), 200.0f);
    EXPECT_EQ(plot.WaferStyle(), Notch);
    EXPECT_EQ(plot.HideLegend(), FlagFalse) << "only showLeg decides";
    EXPECT_TRUE(p.host.messages.empty());
}

TEST(WaferInfoProp, ATestDiameterAboveTheWaferIsRefused)
{
    Plot2D plot;
    setUp(plot, 150, 140, Notch, FlagFalse);
    Page p;
    p.page.selectionChanged({&plot});
    // The wafer grows from 150 to 200, and 210 is still larger, so the comparison is against the
    // new wafer diameter as well as the old one.
    enterText(p.waferBox, QStringLiteral("200"));
    enterText(p.testBox, QStringLiteral("210"));
    p.style.setCurrentIndex(1);
    p.page.applyChanges();

    // ASSERT stops the test here if no message came, since the lines below index the first one.
    ASSERT_EQ(p.host.messages.size(), 1u);
    EXPECT_EQ(p.host.messages[0].text,
              QStringLiteral("Wafer diamter can not be less than test diameter"));
    EXPECT_EQ(p.host.messages[0].title, QStringLiteral("Input Error"));
    EXPECT_EQ(p.host.messages[0].icon, MessageIcon::Error);
    EXPECT_FLOAT_EQ(plot.WaferDiameter(), 200.0f);
    // The control ends at 195, neither its earlier 140 nor the entered 210.
    EXPECT_FLOAT_EQ(plot.TestDiameter(), 195.0f);
    EXPECT_EQ(plot.WaferStyle(), Flat) << "the rest is applied all the same";
    EXPECT_EQ(p.waferBox.text(), QStringLiteral("200"));
    EXPECT_EQ(p.testBox.text(), QStringLiteral("210")) << "the box keeps the refused text";
}

// A failed conversion must leave the control untouched as a whole. With 150 and an empty test box
// the wafer diameter stays 200 although its own text is valid, so no setter may run before both
// texts are converted.
TEST(WaferInfoProp, ABoxWithoutANumberSetsNothing)
{
    struct Case {
        const char *wafer;
        const char *test;
    };
    const std::array cases = {Case{"", "140"}, Case{"-", "140"}, Case{"150", ""}, Case{"150", "-"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.wafer) + " / " + c.test);
        Plot2D plot;
        setUp(plot, 200, 195, Notch, FlagFalse);
        Page p;
        p.page.selectionChanged({&plot});
        // Style and legend are edited too, to show that the exception also keeps these valid edits
        // from being applied.
        p.style.setCurrentIndex(1);
        p.showLeg.setChecked(true);
        enterText(p.waferBox, QString::fromLatin1(c.wafer));
        enterText(p.testBox, QString::fromLatin1(c.test));
        EXPECT_THROW(p.page.applyChanges(), TypeMismatchError);
        EXPECT_FLOAT_EQ(plot.WaferDiameter(), 200.0f);
        EXPECT_FLOAT_EQ(plot.TestDiameter(), 195.0f);
        EXPECT_EQ(plot.WaferStyle(), Notch);
        EXPECT_EQ(plot.HideLegend(), FlagFalse);
        EXPECT_TRUE(p.host.messages.empty());
    }
}

} // namespace
