/*
 * Drives two plot option dialogs, a plain and a sigma variant, through their widgets and checks
 * layout, field filling, entry filtering, range checks and closing. An Options object owns a host
 * that records messages, a data set and one dialog, and hides the concrete type behind the base
 * pointer. Tests load values, edit child widgets found by object name, click a button, then read
 * the getters, Redraw() and the recorded messages. SetValues has to come first: the entry filter
 * falls back to its values, and the range check uses the data set passed there.
 */
#include "options/frm_plot_opt_2d.h"
#include "options/frm_plot_opt_2ds.h"

#include "dialog_helpers.h"
#include "forms/twips.h"
#include "support/qt_printers.h"
#include "support/test_host.h"
#include <QuorvelPlots/wafer.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

using namespace quorvel;
using quorvel::test::TestHost;

namespace {

enum class Kind { Plot2D, Plot2DS };

std::string kindName(Kind kind)
{
    return kind == Kind::Plot2D ? "frmPlotOpt2d" : "frmPlotOpt2ds";
}

/*!
 * \brief An options dialog of either kind, filled in as a control fills it in: resolution 5,
 *        sigma range 0.5 (2ds), sites hidden, over a data set with the given test diameter.
 */
struct Options {
    // The default of 194 stays apart from the wafer diameter of 200, so a bound computed from the
    // wrong one shows: 194 / 4 + 1 gives 49.5, rounded to 50, while 200 gives 51.
    explicit Options(Kind k, float testDiameter = 194.0f)
        : kind(k)
    {
        data.WafDiam = 200.0f;
        data.test_diam = testDiameter;
        if (kind == Kind::Plot2D)
            dialog = std::make_unique<frmPlotOpt2d>(host);
        else
            dialog = std::make_unique<frmPlotOpt2ds>(host);
        setValues(5.0f, 0.5f, 0, White);
    }

    void setValues(float resolution, float sigmaRange, qint16 showSites, Color back)
    {
        // A 2d dialog takes no sigma range, so sigmaRange is dropped for it. The reference cast
        // below throws std::bad_cast for a dialog of neither type instead of going on with a null
        // pointer.
        if (auto *d2 = dynamic_cast<frmPlotOpt2d *>(dialog.get()))
            d2->SetValues(data, resolution, showSites, back);
        else
            dynamic_cast<frmPlotOpt2ds &>(*dialog).SetValues(data, resolution, sigmaRange,
                                                             showSites, back);
    }

    float resolution() const
    {
        if (const auto *d2 = dynamic_cast<const frmPlotOpt2d *>(dialog.get()))
            return d2->GetXRes();
        return dynamic_cast<const frmPlotOpt2ds &>(*dialog).GetXRes();
    }

    template <class T = QLineEdit> T &child(const char *name) const
    {
        return test::child<T>(*dialog, name);
    }

    /*! \brief Enters \a text into the field \a name as a paste over its content would. */
    void enter(const char *name, const char *text) const
    {
        QLineEdit &box = child(name);
        // The selection makes insert() replace the old content; an empty text just deletes it.
        // insert() also respects maxLength, so texts for tresx must fit in 5 characters and those
        // for SSigma in 4.
        box.selectAll();
        box.insert(QString::fromUtf8(text));
    }

    void clickOk() const { child<QPushButton>("OK").click(); }

    Kind kind;
    // The dialog keeps using the host after construction, to report messages, so host must be
    // declared before dialog: members are destroyed in reverse order, and the dialog then goes
    // first.
    TestHost host;
    wafer data;
    std::unique_ptr<PlotOptionsDialog> dialog;
};

constexpr std::array kinds = {Kind::Plot2D, Kind::Plot2DS};

TEST(PlotOptionsDialogs, AreFixedCenteredWindowsWithoutCloseBox)
{
    struct Layout {
        Kind kind;
        double height;
        double frameHeight;
        double buttonsTop;
        const char *frameCaption;
    };
    // Both kinds share one layout in twips. The sigma dialog is 480 higher, and its frame and
    // buttons follow: 3930 - 3450, 3135 - 2655 and 3480 - 3000 each give 480.
    const std::array layouts = {Layout{Kind::Plot2D, 3450, 2655, 3000, "2D Plot"},
                                Layout{Kind::Plot2DS, 3930, 3135, 3480, "2D Sigma Plot"}};
    for (const Layout &l : layouts) {
        SCOPED_TRACE(kindName(l.kind));
        const Options o(l.kind);
        const QDialog &d = *o.dialog;
        const auto px = [&d](double twips) { return twipsToPixels(twips, d); };
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Define Plot Options"));
        // CustomizeWindowHint turns Qt's default decorations off, so the title bar has to be asked
        // for again while the system menu and the close button stay away.
        const Qt::WindowFlags flags = d.windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(d.size(), QSize(px(2760), px(l.height)));
        EXPECT_EQ(d.minimumSize(), d.maximumSize()) << "fixed size";
        const QPoint screenCenter = d.screen()->availableGeometry().center();
        EXPECT_LE((QRect(d.pos(), d.size()).center() - screenCenter).manhattanLength(), 2);

        const auto &frame = o.child<QGroupBox>("frame");
        EXPECT_EQ(frame.title(), QString::fromLatin1(l.frameCaption));
        EXPECT_EQ(frame.geometry(), QRect(px(120), px(120), px(2535), px(l.frameHeight)));
        const auto &ok = o.child<QPushButton>("OK");
        const auto &cancel = o.child<QPushButton>("Cancel");
        EXPECT_EQ(ok.text(), QStringLiteral("OK"));
        EXPECT_EQ(cancel.text(), QStringLiteral("Cancel"));
        EXPECT_TRUE(ok.isDefault());
        EXPECT_EQ(ok.geometry(), QRect(px(120), px(l.buttonsTop), px(1215), px(375)));
        EXPECT_EQ(cancel.geometry(), QRect(px(1440), px(l.buttonsTop), px(1215), px(375)));
        // isHidden() is asked rather than isVisible(), because the dialog was never shown and
        // isVisible() would be false for its other children too.
        EXPECT_TRUE(o.child<QCheckBox>("whiteback").isHidden());
        EXPECT_EQ(o.child("tresx").maxLength(), 5);
        EXPECT_TRUE(o.child("tresx").alignment().testFlag(Qt::AlignRight));
        EXPECT_EQ(o.child("tresx").parentWidget(), &frame);
        if (l.kind == Kind::Plot2DS) {
            EXPECT_EQ(o.child("SSigma").maxLength(), 4);
            const auto &sign = o.child<QLabel>("sigmaSign");
            EXPECT_EQ(sign.text(), QString(QChar(0x03C3)));
            EXPECT_TRUE(sign.font().bold());
            EXPECT_GT(sign.font().pointSizeF(), frame.font().pointSizeF());
            EXPECT_EQ(sign.pos(), QPoint(px(1800), px(1020)));
        }
        EXPECT_FALSE(o.dialog->Redraw());
    }
}

TEST(PlotOptionsDialogs, SetValuesFillsTheFieldsIn)
{
    // marked is the value expected back from GetMarkeSites(), which is 0 or -1 here: showSites 1
    // checks optShow and comes back as -1.
    struct Case {
        float resolution;
        float sigmaRange;
        qint16 showSites;
        const char *resolutionText;
        const char *sigmaText;
        qint16 marked;
    };
    const std::array cases = {Case{5.0f, 0.5f, 0, "5", "0.5", 0},
                              Case{0.5f, 3.0f, -1, "0.5", "3", -1},
                              Case{12.25f, 1.5f, 1, "12.25", "1.5", -1}};
    for (const Kind kind : kinds)
        for (const Case &c : cases) {
            SCOPED_TRACE(kindName(kind) + " " + c.resolutionText);
            Options o(kind);
            o.setValues(c.resolution, c.sigmaRange, c.showSites, White);
            EXPECT_EQ(o.child("tresx").text(), QString::fromLatin1(c.resolutionText));
            EXPECT_FLOAT_EQ(o.resolution(), c.resolution);
            EXPECT_EQ(o.child<QRadioButton>("optShow").isChecked(), c.marked != 0);
            EXPECT_EQ(o.child<QRadioButton>("optHide").isChecked(), c.marked == 0);
            EXPECT_EQ(o.dialog->GetMarkeSites(), c.marked);
            if (kind == Kind::Plot2DS) {
                EXPECT_EQ(o.child("SSigma").text(), QString::fromLatin1(c.sigmaText));
                EXPECT_FLOAT_EQ(dynamic_cast<frmPlotOpt2ds &>(*o.dialog).GetSigRange(),
                                c.sigmaRange);
            }
        }
}

TEST(PlotOptionsDialogs, ResolutionMustLieBelowAQuarterOfTheTestDiameterPlusOne)
{
    // The upper bound itself is refused: with 194 it is 50, so 49.9 passes and 50 does not; with
    // 200 it is 51, so 50 passes. At the low end 0.002 passes and 0.001 does not.
    struct Case {
        float testDiameter;
        const char *text;
        bool accepted;
    };
    // The bound is rounded halves to even: 194 -> 49.5 -> 50, 198 -> 50.5 -> 50, 202 -> 52.
    const std::array cases = {
        Case{194, "48", true},     Case{194, "49.9", true},  Case{194, "50", false},
        Case{194, "0.001", false}, Case{194, "0.002", true}, Case{194, "0", false},
        Case{198, "49.9", true},   Case{198, "50", false},   Case{202, "51.9", true},
        Case{202, "52", false},    Case{200, "50", true},    Case{200, "51", false},
    };
    for (const Kind kind : kinds)
        for (const Case &c : cases) {
            SCOPED_TRACE(kindName(kind) + " test diameter " + std::to_string(c.testDiameter) +
                         ": " + c.text);
            Options o(kind, c.testDiameter);
            // The dialog must be visible before the click; otherwise the isVisible() check could
            // not tell a refused OK from an accepted one.
            o.dialog->show();
            o.enter("tresx", c.text);
            o.clickOk();
            EXPECT_EQ(o.dialog->Redraw(), c.accepted);
            EXPECT_EQ(o.dialog->isVisible(), !c.accepted) << "a refused OK keeps it open";
            if (c.accepted) {
                EXPECT_TRUE(o.host.messages.empty());
                EXPECT_EQ(o.dialog->result(), QDialog::Accepted);
                EXPECT_FLOAT_EQ(o.resolution(), QString::fromLatin1(c.text).toFloat());
            } else {
                ASSERT_EQ(o.host.messages.size(), 1u);
                EXPECT_EQ(o.host.messages[0].text, QStringLiteral("Resolution not valid\n"));
                EXPECT_EQ(o.host.messages[0].title, QStringLiteral("Input Error"));
                EXPECT_EQ(o.host.messages[0].icon, MessageIcon::None);
            }
        }
}

TEST(PlotOptionsDialogs, OkListsEveryFailingFieldInOneMessage)
{
    struct Case {
        Kind kind;
        const char *resolution;
        const char *sigma; // null: left as given (0.5)
        const char *message;
    };
    // Complaints are gathered before reporting: resolution first, then sigma range, each with its
    // own newline. With the default diameter 60 fails the bound of 50, while "-" passes the entry
    // filter and fails at OK as not numeric. ".002" has no leading zero because SSigma takes 4
    // characters and "0.002" would be cut to "0.00".
    const std::array cases = {
        Case{Kind::Plot2D, "", nullptr, "Resolution can not be empty\n"},
        Case{Kind::Plot2D, "-", nullptr, "Resolution must be numeric\n"},
        Case{Kind::Plot2DS, "", "", "Resolution can not be empty\nSigma Range can not be empty\n"},
        Case{Kind::Plot2DS, "60", "-", "Resolution not valid\nSigma Range must be numeric\n"},
        Case{Kind::Plot2DS, "5", "1000", "Sigma Range not valid\n"},
        Case{Kind::Plot2DS, "5", "0", "Sigma Range not valid\n"},
        Case{Kind::Plot2DS, "5", "999", ""},
        Case{Kind::Plot2DS, "5", ".002", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(kindName(c.kind) + " \"" + c.resolution + "\" \"" +
                     (c.sigma ? c.sigma : "given") + "\"");
        Options o(c.kind);
        o.dialog->show();
        o.enter("tresx", c.resolution);
        if (c.sigma != nullptr)
            o.enter("SSigma", c.sigma);
        o.clickOk();
        const QString expected = QString::fromLatin1(c.message);
        if (expected.isEmpty()) {
            EXPECT_TRUE(o.host.messages.empty());
            EXPECT_TRUE(o.dialog->Redraw());
            continue;
        }
        ASSERT_EQ(o.host.messages.size(), 1u);
        EXPECT_EQ(o.host.messages[0].text, expected);
        EXPECT_EQ(o.host.messages[0].title, QStringLiteral("Input Error"));
        EXPECT_FALSE(o.dialog->Redraw());
        EXPECT_TRUE(o.dialog->isVisible());
    }
}

TEST(PlotOptionsDialogs, EntryFilterRestoresTheGivenValueForTextsThatAreNoNumbers)
{
    // value is what the getter must return right after the entry, without an OK. An empty field
    // and a lone minus are left standing and count as 0. The filter does not check ranges either,
    // so "-3" stays and reads as -3.
    struct Case {
        const char *field;
        const char *entered;
        const char *shown;
        float value;
    };
    // Given at SetValues: resolution 7.5, sigma range 2.
    const std::array cases = {
        Case{"tresx", "1e3", "7.5", 7.5f}, Case{"tresx", "2d1", "7.5", 7.5f},
        Case{"tresx", "abc", "7.5", 7.5f}, Case{"tresx", "-", "-", 0.0f},
        Case{"tresx", "", "", 0.0f},       Case{"tresx", "12.5", "12.5", 12.5f},
        Case{"tresx", "-3", "-3", -3.0f},  Case{"SSigma", "1E2", "2", 2.0f},
        Case{"SSigma", "-", "-", 0.0f},    Case{"SSigma", "3.5", "3.5", 3.5f},
    };
    for (const Case &c : cases) {
        // QByteArray compares the characters, whereas == on two const char pointers would compare
        // addresses. The sigma field needs the 2ds dialog; tresx is tested on the 2d one.
        const Kind kind = QByteArray(c.field) == "SSigma" ? Kind::Plot2DS : Kind::Plot2D;
        SCOPED_TRACE(kindName(kind) + " " + c.field + ": " + c.entered);
        Options o(kind);
        o.setValues(7.5f, 2.0f, 0, White);
        o.enter("tresx", "9"); // the current value moves away from the given one
        // For "1e3" the field goes from 9 to 7.5: an exponent is refused, and the value from
        // SetValues comes back, not the last accepted entry.
        o.enter(c.field, c.entered);
        EXPECT_EQ(o.child(c.field).text(), QString::fromLatin1(c.shown));
        const float current = kind == Kind::Plot2DS && QByteArray(c.field) == "SSigma"
                                  ? dynamic_cast<frmPlotOpt2ds &>(*o.dialog).GetSigRange()
                                  : o.resolution();
        EXPECT_FLOAT_EQ(current, c.value);
    }
}

TEST(PlotOptionsDialogs, CancelAndEscapeCloseWithoutRedrawAndDropTheDataSet)
{
    for (const Kind kind : kinds)
        for (const bool escape : {false, true}) {
            SCOPED_TRACE(kindName(kind) + (escape ? " Escape" : " Cancel"));
            Options o(kind);
            o.dialog->show();
            // An accepted OK first sets Redraw() to true, so the false expected after closing
            // proves that cancelling resets it.
            o.clickOk();
            ASSERT_TRUE(o.dialog->Redraw());

            o.dialog->show();
            if (escape) {
                QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                // sendEvent() delivers the key directly and synchronously, so the dialog needs no
                // focus and the event can live on the stack. QDialog answers Escape by rejecting.
                QApplication::sendEvent(o.dialog.get(), &key);
            } else {
                o.child<QPushButton>("Cancel").click();
            }
            EXPECT_FALSE(o.dialog->Redraw());
            EXPECT_FALSE(o.dialog->isVisible());
            EXPECT_EQ(o.dialog->result(), QDialog::Rejected);

            // Without the data set the test diameter counts as 0: the bound is 1.
            o.dialog->show();
            // 2 would pass with the data set, whose bound is 50, so the refusal shows that closing
            // dropped it. The message count of 1 also relies on the first OK having been accepted
            // silently.
            o.enter("tresx", "2");
            o.clickOk();
            ASSERT_EQ(o.host.messages.size(), 1u);
            EXPECT_EQ(o.host.messages[0].text, QStringLiteral("Resolution not valid\n"));
        }
}

TEST(PlotOptionsDialogs, BackgroundIsWhiteOnlyWhenTheControlsWasWhite)
{
    // Pairs of given and expected color. 0xFEFFFF differs from 0xFFFFFF in a single bit and still
    // gives 0x8000000F, so the comparison with white is exact.
    const std::array<std::pair<Color, Color>, 5> cases = {{
        {0xFFFFFF, 0xFFFFFF},
        {0x8000000F, 0x8000000F},
        {0x000000, 0x8000000F},
        {0xFEFFFF, 0x8000000F},
        {0xC0C0C0, 0x8000000F},
    }};
    for (const Kind kind : kinds)
        for (const auto &[given, expected] : cases) {
            SCOPED_TRACE(kindName(kind) + " " + std::to_string(given));
            Options o(kind);
            o.setValues(5.0f, 0.5f, 0, given);
            EXPECT_EQ(o.child<QCheckBox>("whiteback").isChecked(), given == 0xFFFFFF);
            EXPECT_EQ(o.dialog->GetBackColor(), expected);
        }
}

TEST(PlotOptionsDialogs, ATestDiameterBeyondTheBoundsTypeIsReportedNotThrown)
{
    // 2.0e5 / 4 + 1 exceeds 32767, the largest signed 16-bit value. The preset resolution of 5 is
    // fine by itself, so the message comes from computing the bound; its wording is left open.
    Options o(Kind::Plot2D, 2.0e5f); // 50001 does not fit a 16-bit integer
    o.dialog->show();
    o.clickOk();
    ASSERT_EQ(o.host.messages.size(), 1u);
    EXPECT_FALSE(o.host.messages[0].text.isEmpty());
    EXPECT_EQ(o.host.messages[0].title, QStringLiteral("Input Error"));
    EXPECT_FALSE(o.dialog->Redraw());
    EXPECT_TRUE(o.dialog->isVisible());
}

TEST(PlotOptionsDialogs, RunModallyThroughTheHost)
{
    Options o(Kind::Plot2DS);
    // The callback plays the user while showModal() runs, so it has to be installed before that
    // call. findChild() returns null for an unknown name, so renaming a widget breaks this test.
    o.host.onDialog = [](QDialog &dialog) {
        auto *resolution = dialog.findChild<QLineEdit *>(QStringLiteral("tresx"));
        auto *sigma = dialog.findChild<QLineEdit *>(QStringLiteral("SSigma"));
        resolution->selectAll();
        resolution->insert(QStringLiteral("12"));
        sigma->selectAll();
        sigma->insert(QStringLiteral("2.5"));
        dialog.findChild<QRadioButton *>(QStringLiteral("optShow"))->click();
        dialog.findChild<QPushButton *>(QStringLiteral("OK"))->click();
    };
    o.host.showModal(*o.dialog);
    EXPECT_EQ(o.host.dialogsShown, QStringList{QStringLiteral("quorvel::frmPlotOpt2ds")});
    auto &dialog = dynamic_cast<frmPlotOpt2ds &>(*o.dialog);
    EXPECT_TRUE(dialog.Redraw());
    EXPECT_FLOAT_EQ(dialog.GetXRes(), 12.0f);
    EXPECT_FLOAT_EQ(dialog.GetSigRange(), 2.5f);
    EXPECT_EQ(dialog.GetMarkeSites(), -1);
    EXPECT_EQ(dialog.GetBackColor(), White);
}

} // namespace
