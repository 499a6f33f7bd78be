/*
 * Exercises three 3D plot options dialogs (relief, relief with a sigma range, and bars) by driving
 * their real widgets and reading the results back through their getters. The Options fixture
 * builds one dialog per Kind, hands it wafer data and starting values, and offers helpers that
 * type, paste and click as a user would. Most cases put a value in a box, then compare the text
 * shown with the value stored, because the two can differ. Tests that need acceptance or refusal
 * show the dialog first, press OK, and then look at Redraw, visibility and the messages collected
 * by the test host.
 */
#include "options/frm_plot_opt_3d.h"
#include "options/frm_plot_opt_3db.h"
#include "options/frm_plot_opt_3ds.h"

#include "dialog_helpers.h"
#include "forms/twips.h"
#include "options/frm_plot_opt_2ds.h"
#include "support/qt_printers.h"
#include "support/test_host.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/wafer.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Selects the dialog class that Options creates, and in the tests the expectations that differ
// between the three. A new enumerator needs a branch in kindName, in the Options constructor, in
// setValues and in stored, and an entry in kinds.
enum class Kind { Relief, Sigma, Bars };

// Supplies the text for SCOPED_TRACE, so a failure inside a table loop tells which dialog it came
// from.
std::string kindName(Kind kind)
{
    switch (kind) {
    case Kind::Relief:
        return "frmPlotOpt3d";
    case Kind::Sigma:
        return "frmPlotOpt3ds";
    case Kind::Bars:
        return "frmPlotOpt3DB";
    }
    // Reached only for a value outside the enumerators; it yields an empty string, so every path
    // returns.
    return {};
}

/*! \brief What a control hands its dialog; bars take \a barScale as their scale. */
struct Given {
    float resx = 7.5f;
    float resy = 6.0f;
    // Passed on for Kind::Sigma only; the other two SetValues calls take no sigma.
    float sigma = 2.0f;
    // The tests treat alp as the grid rotation, phi as the wafer rotation and thet as the
    // inclination, all in whole degrees. The angle tests expect exactly 40, 40 and 35 to come back
    // after rejected input, so changing these defaults means changing those tables too.
    qint16 alp = 40;
    qint16 phi = 40;
    qint16 thet = 35;
    qint16 scale = 40;
    // Deliberately usable as a rounding case: when the bar dialog puts back its scale, 2.5 becomes
    // 2.
    float barScale = 2.5f;
    // Used by the relief dialog alone. The background below goes to the relief and sigma dialogs,
    // but not to the bars.
    qint16 plotType = 1;
    Color back = White;
};

/*! \brief A 3D options dialog of either kind, filled in as its control fills it in. */
struct Options {
    // The default test diameter of 194 underlies the size limit of 50 that the OK test expects, so
    // a test that passes another diameter cannot reuse those limits.
    explicit Options(Kind k, float testDiameter = 194.0f, const Given &given = {})
        : kind(k)
    {
        // The diameters have to be filled in before setValues runs at the end of the constructor,
        // since that call hands the wafer to the dialog.
        data.WafDiam = 200.0f;
        data.test_diam = testDiameter;
        switch (kind) {
        case Kind::Relief:
            dialog = std::make_unique<frmPlotOpt3d>(host);
            break;
        case Kind::Sigma:
            dialog = std::make_unique<frmPlotOpt3ds>(host);
            break;
        case Kind::Bars:
            dialog = std::make_unique<frmPlotOpt3DB>(host);
            break;
        }
        setValues(given);
    }

    void setValues(const Given &g)
    {
        // The concrete class is found by casting, because each SetValues has its own parameter
        // list. The last branch casts a reference, so a dialog of some other class throws
        // std::bad_cast instead of being passed over.
        if (auto *d = dynamic_cast<frmPlotOpt3d *>(dialog.get()))
            d->SetValues(data, g.resx, g.resy, g.alp, g.phi, g.thet, g.scale, g.plotType, g.back);
        else if (auto *s = dynamic_cast<frmPlotOpt3ds *>(dialog.get()))
            s->SetValues(data, g.resx, g.resy, g.sigma, g.alp, g.phi, g.thet, g.scale, g.back);
        else
            dynamic_cast<frmPlotOpt3DB &>(*dialog).SetValues(data, g.resx, g.resy, g.alp, g.phi,
                                                             g.thet, g.barScale);
    }

    /*! \brief What the control takes back: the getter for the box \a name. */
    double stored(const std::string &name) const
    {
        // A generic lambda, instantiated once for each dialog class, so the getters need not come
        // from a common base. The explicit double return type brings float and integer getters to
        // one type; float results are widened, which matters when they are compared.
        const auto pick = [&name](const auto &d) -> double {
            if (name == "tresx")
                return d.GetResx();
            if (name == "tresy")
                return d.GetResy();
            if (name == "talph")
                return d.GetAlp();
            if (name == "tphi")
                return d.GetPhi();
            if (name == "tthet")
                return d.GetThet();
            if (name == "tscale")
                return d.GetPlotSccale();
            // Must stay if constexpr: GetSigRange is then compiled only for frmPlotOpt3ds. With a
            // plain if, the lambda would need that getter in the other two classes as well.
            if constexpr (std::is_same_v<std::decay_t<decltype(d)>, frmPlotOpt3ds>)
                if (name == "SSigma")
                    return d.GetSigRange();
            // A misspelt box name, or "SSigma" asked of a dialog other than the sigma one, ends
            // here, so a wrong table entry fails the test instead of comparing against a made-up
            // number.
            throw std::logic_error(name);
        };
        if (const auto *d = dynamic_cast<const frmPlotOpt3d *>(dialog.get()))
            return pick(*d);
        if (const auto *s = dynamic_cast<const frmPlotOpt3ds *>(dialog.get()))
            return pick(*s);
        return pick(dynamic_cast<const frmPlotOpt3DB &>(*dialog));
    }

    // Defaults to QLineEdit because most lookups are for entry boxes. The test:: qualifier is
    // needed, as an unqualified child would find this member itself.
    template <class T = QLineEdit> T &child(const char *name) const
    {
        return test::child<T>(*dialog, name);
    }

    /*! \brief Selects the whole text of box \a name and types \a text key by key. */
    void type(const char *name, const char *text) const
    {
        QLineEdit &box = child(name);
        // With everything selected, the first key replaces the old content and later keys append.
        // Typing "80" therefore passes through "8", and the dialog's filters see each intermediate
        // text.
        box.selectAll();
        // Empty text would send no key at all and leave the box unchanged, so the selection is
        // removed with Delete instead.
        if (*text == '\0') {
            QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            QApplication::sendEvent(&box, &del);
        }
        for (const QChar c : QString::fromLatin1(text)) {
            // The key code is 0 because QLineEdit inserts the text carried by the event; sendEvent
            // delivers it at once, so the box is up to date when the loop goes on.
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&box, &key);
        }
    }

    /*! \brief Enters \a text into box \a name as a paste over its whole content would. */
    void enter(const char *name, const char *text) const { enterText(child(name), text); }

    void clickOk() const { child<QPushButton>("OK").click(); }

    Kind kind;
    // Host and data are declared before the dialog on purpose. Members are destroyed in reverse
    // order, so the dialog goes first, while the host it was built with and the wafer it was given
    // still exist.
    TestHost host;
    wafer data;
    std::unique_ptr<PlotOptionsDialog> dialog;
};

constexpr std::array kinds = {Kind::Relief, Kind::Sigma, Kind::Bars};

TEST(ReliefOptionsDialogs, AreTheDefinedForms)
{
    // Sizes and positions are in twips, 1/1440 inch. They are converted for the dialog under test
    // before comparing, so the table does not depend on the screen resolution; at 96 dots per
    // inch, 7200 twips are 480 pixels.
    struct Layout {
        Kind kind;
        QSize size;
        const char *frameCaption;
        QSize frameSize;
        QPoint ok;
        QPoint cancel;
    };
    const std::array layouts = {
        Layout{Kind::Relief, {7200, 5535}, "3D Plot", {6975, 4815}, {4560, 5100}, {5880, 5100}},
        Layout{Kind::Sigma, {7200, 3750}, "3D Plot", {6975, 3075}, {4560, 3300}, {5880, 3300}},
        Layout{Kind::Bars, {6315, 2715}, "3D Bar Plot", {6135, 2055}, {3720, 2280}, {5040, 2280}},
    };
    for (const Layout &l : layouts) {
        SCOPED_TRACE(kindName(l.kind));
        const Options o(l.kind);
        const QDialog &d = *o.dialog;
        const auto px = [&d](double twips) { return twipsToPixels(twips, d); };
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Define Plot Options"));
        EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowSystemMenuHint));
        EXPECT_EQ(d.size(), QSize(px(l.size.width()), px(l.size.height())));
        EXPECT_EQ(d.minimumSize(), d.maximumSize()) << "fixed size";

        const auto &frame = o.child<QGroupBox>("frame");
        EXPECT_EQ(frame.title(), QString::fromLatin1(l.frameCaption));
        EXPECT_EQ(frame.geometry(),
                  QRect(px(120), px(120), px(l.frameSize.width()), px(l.frameSize.height())));
        EXPECT_TRUE(o.child<QPushButton>("OK").isDefault());
        EXPECT_EQ(o.child<QPushButton>("OK").geometry(),
                  QRect(px(l.ok.x()), px(l.ok.y()), px(1215), px(375)));
        EXPECT_EQ(o.child<QPushButton>("Cancel").geometry(),
                  QRect(px(l.cancel.x()), px(l.cancel.y()), px(1215), px(375)));

        EXPECT_EQ(o.child("tresx").maxLength(), 5);
        // Eight characters are just enough for "0.000001", a bar scale that later tests enter and
        // expect to be kept whole.
        EXPECT_EQ(o.child("tscale").maxLength(), l.kind == Kind::Bars ? 8 : 3);
        EXPECT_EQ(o.child("tphi").maxLength(), 3);
        const auto &symbol = o.child<PictureArea>("FNPlot");
        EXPECT_EQ(symbol.size(), QSize(px(1095), px(1095)));
        // The symbol's frame keeps its caption: the dialog does not name the wafer style.
        EXPECT_EQ(qobject_cast<QGroupBox *>(symbol.parentWidget())->title(),
                  QStringLiteral("Wafer"));
        EXPECT_EQ(o.child("tphi").parentWidget(), symbol.parentWidget());
        EXPECT_TRUE(hasDrawing(symbol));

        if (l.kind == Kind::Bars) {
            EXPECT_EQ(o.dialog->findChild<PictureArea *>(QStringLiteral("Plot")), nullptr);
            // The dialog has not been shown, so isVisible would be false for every child.
            // isVisibleTo asks whether the box would appear once the dialog does, which singles
            // out a box hidden on its own account.
            EXPECT_FALSE(o.child("talph").isVisibleTo(o.dialog.get()));
            EXPECT_EQ(o.child("tthet").parentWidget(), symbol.parentWidget());
        } else {
            const auto &preview = o.child<PictureArea>("Plot");
            EXPECT_EQ(preview.size(), QSize(px(1095), px(1095)));
            EXPECT_EQ(qobject_cast<QGroupBox *>(preview.parentWidget())->title(),
                      QStringLiteral("Grid"));
            EXPECT_EQ(o.child("talph").parentWidget(), preview.parentWidget());
            EXPECT_TRUE(hasDrawing(preview));
            EXPECT_TRUE(o.child<QCheckBox>("whiteback").isHidden());
        }
        if (l.kind == Kind::Sigma) {
            EXPECT_EQ(o.child("SSigma").maxLength(), 4);
        }
        // A dialog that has only been filled in must not ask for a redraw; that takes an accepted
        // OK.
        EXPECT_FALSE(o.dialog->Redraw());
    }
}

// Three outcomes are told apart. Text that is no whole number in range puts the given angle back:
// "361" in talph shows 40, not the 20 entered before. A number in range but above the box's limit
// is cut down, so "360" in talph becomes 90, while in tphi it wraps to 0. An emptied box stays
// empty and stores 0.
TEST(ReliefOptionsDialogs, AngleBoxesKeepTheirAnglesInRange)
{
    struct Case {
        Kind kind;
        const char *box;
        const char *typed;
        const char *shown;
        int stored;
    };
    // Given: grid rotation 40, wafer rotation 40, inclination 35.
    const std::array cases = {
        Case{Kind::Relief, "tthet", "95", "90", 90},   Case{Kind::Relief, "tthet", "90", "90", 90},
        Case{Kind::Relief, "talph", "360", "90", 90},  Case{Kind::Relief, "talph", "361", "40", 40},
        Case{Kind::Relief, "talph", "-", "40", 40},    Case{Kind::Relief, "tthet", "-1", "35", 35},
        Case{Kind::Relief, "tthet", "1.5", "35", 35},  Case{Kind::Relief, "tthet", "1e1", "35", 35},
        Case{Kind::Relief, "tthet", "", "", 0},        Case{Kind::Relief, "tthet", "0", "0", 0},
        Case{Kind::Relief, "tphi", "359", "359", 359}, Case{Kind::Relief, "tphi", "360", "0", 0},
        Case{Kind::Relief, "tphi", "x", "40", 40},     Case{Kind::Sigma, "tthet", "95", "90", 90},
        Case{Kind::Sigma, "tphi", "360", "0", 0},      Case{Kind::Bars, "tthet", "95", "90", 90},
        Case{Kind::Bars, "tphi", "-", "40", 40},       Case{Kind::Bars, "tphi", "300", "300", 300},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(kindName(c.kind) + " " + c.box + ": " + c.typed);
        Options o(c.kind);
        o.enter(c.box, "20"); // the stored value moves away from the given one
        o.enter(c.box, c.typed);
        EXPECT_EQ(o.child(c.box).text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(o.stored(c.box), c.stored);
        EXPECT_TRUE(o.host.messages.empty()) << "a rejected keystroke shows no message";
    }
}

TEST(ReliefOptionsDialogs, AnglesRedrawPreviewAndSymbol)
{
    for (const Kind kind : kinds) {
        SCOPED_TRACE(kindName(kind));
        Options o(kind);
        const auto &symbol = o.child<PictureArea>("FNPlot");
        // Taken before any typing, so both symbol comparisons below are made against the picture
        // drawn from the given angles.
        const QImage symbolBefore = symbol.Image();
        o.type("tthet", "80");
        // The bar plot's symbol tilts with the inclination; the reliefs' stays untilted.
        EXPECT_EQ(symbol.Image() != symbolBefore, kind == Kind::Bars);
        o.type("tphi", "200");
        EXPECT_NE(symbol.Image(), symbolBefore);
        // The bar dialog has no "Plot" picture, so the preview part applies to the other two only.
        if (kind == Kind::Bars)
            continue;
        const auto &preview = o.child<PictureArea>("Plot");
        const QImage previewBefore = preview.Image();
        o.type("talph", "10");
        EXPECT_NE(preview.Image(), previewBefore);
    }
}

// Separates text that is refused from text that is merely unfinished. "abc" in tresx brings back
// the given 7.5, but a lone "-" stays visible and leaves the stored 9 untouched, since a negative
// number may follow. The scale boxes make no such exception. Exponents written with e or d are
// refused, even though they could be read as numbers.
TEST(ReliefOptionsDialogs, NumberBoxesPutBackTheGivenValue)
{
    struct Case {
        Kind kind;
        const char *box;
        const char *typed;
        const char *shown;
        double stored;
    };
    // Given: x 7.5, y 6, sigma 2, scale 40 (bars 2.5); "9" is typed before each case.
    const std::array cases = {
        Case{Kind::Relief, "tresx", "1e3", "7.5", 7.5},
        Case{Kind::Relief, "tresx", "abc", "7.5", 7.5},
        Case{Kind::Relief, "tresx", "-", "-", 9}, // being typed: the stored value stays
        Case{Kind::Relief, "tresx", "-2", "-2", -2},
        Case{Kind::Relief, "tresx", "", "", 0},
        Case{Kind::Relief, "tresy", "2.25", "2.25", 2.25},
        Case{Kind::Relief, "tscale", "-", "40", 40},
        Case{Kind::Relief, "tscale", "1.5", "40", 40},
        Case{Kind::Relief, "tscale", "-5", "-5", -5},
        Case{Kind::Relief, "tscale", "", "", 0},
        Case{Kind::Sigma, "SSigma", "x", "2", 2},
        Case{Kind::Sigma, "SSigma", "-", "-", 9},
        Case{Kind::Sigma, "SSigma", "1.25", "1.25", 1.25},
        Case{Kind::Sigma, "tscale", "2d1", "40", 40},
        Case{Kind::Bars, "tresx", "2D1", "7.5", 7.5},
        // The bar scale takes no lone "-" and puts back the given scale rounded, 2.5 to 2.
        Case{Kind::Bars, "tscale", "-", "2", 2},
        Case{Kind::Bars, "tscale", "abc", "2", 2},
        Case{Kind::Bars, "tscale", "0.000001", "0.000001", 0.000001},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(kindName(c.kind) + " " + c.box + ": " + c.typed);
        Options o(c.kind);
        // Moves the stored value off the given one, so that "put back" (7.5) and "left alone" (9)
        // give different results.
        o.enter(c.box, "9");
        o.enter(c.box, c.typed);
        EXPECT_EQ(o.child(c.box).text(), QString::fromLatin1(c.shown));
        // Both sides are narrowed to float because the stored value was a float widened to double;
        // 0.000001 has no exact float form, so the doubles would differ.
        EXPECT_FLOAT_EQ(static_cast<float>(o.stored(c.box)), static_cast<float>(c.stored));
    }
}

// OK gathers all complaints into one message, a line each, in the fixed order X, Y, scale. The
// case that types scale, then Y, then X still expects X first. Empty, non-numeric and out-of-range
// input have separate wordings, and the bar dialog speaks of width and depth where the others
// speak of resolution. Empty angles or an empty sigma do not stop OK.
TEST(ReliefOptionsDialogs, OkChecksTheSizesOnly)
{
    struct Case {
        Kind kind;
        // Box name and text, entered in the order listed; boxes not named keep the given values,
        // which are valid.
        std::vector<std::pair<const char *, const char *>> typed;
        const char *message; // empty: accepted
    };
    // The test diameter is 194: resolutions and bar sizes lie below 50 (49.5 rounded to even).
    const std::vector<Case> cases = {
        {Kind::Relief, {{"tresx", "49.9"}}, ""},
        {Kind::Relief, {{"tresx", "50"}}, "X Resolution not valid\n"},
        {Kind::Relief, {{"tresx", ""}}, "X Resolution can not be empty\n"},
        {Kind::Relief, {{"tresx", "-"}}, "X Resolution must be numeric\n"},
        {Kind::Relief, {{"tresx", "0.001"}}, "X Resolution not valid\n"},
        {Kind::Relief, {{"tscale", "0"}}, "Scale Factor not valid\n"},
        {Kind::Relief, {{"tscale", "999"}}, ""},
        {Kind::Relief,
         {{"tscale", ""}, {"tresy", "60"}, {"tresx", "-"}},
         "X Resolution must be numeric\nY Resolution not valid\nScale Factor can not be empty\n"},
        {Kind::Relief, {{"tthet", ""}, {"talph", ""}, {"tphi", ""}}, ""}, // angles: not again
        {Kind::Sigma, {{"tresy", "50"}}, "Y Resolution not valid\n"},
        {Kind::Sigma, {{"tscale", "-3"}}, "Scale Factor not valid\n"},
        {Kind::Sigma, {{"SSigma", ""}}, ""},
        {Kind::Bars, {{"tscale", "0"}}, "Scale factor not valid\n"},
        {Kind::Bars, {{"tscale", "0.000001"}}, ""},
        {Kind::Bars, {{"tscale", "1000"}}, "Scale factor not valid\n"},
        {Kind::Bars,
         {{"tresx", "50"}, {"tresy", ""}},
         "Bar width not valid\nBar depth can not be empty\n"},
    };
    for (const Case &c : cases) {
        std::string trace = kindName(c.kind);
        for (const auto &[box, text] : c.typed)
            trace += std::string(" ") + box + "=\"" + text + "\"";
        SCOPED_TRACE(trace);
        Options o(c.kind);
        // Shown first because visibility is part of the result: an accepted OK closes the dialog,
        // a refused one leaves it open.
        o.dialog->show();
        for (const auto &[box, text] : c.typed)
            o.enter(box, text);
        o.clickOk();
        const QString expected = QString::fromLatin1(c.message);
        if (expected.isEmpty()) {
            EXPECT_TRUE(o.host.messages.empty());
            EXPECT_TRUE(o.dialog->Redraw());
            EXPECT_FALSE(o.dialog->isVisible());
            continue;
        }
        // ASSERT rather than EXPECT, since the next lines index the first message; with an empty
        // list the test must end here.
        ASSERT_EQ(o.host.messages.size(), 1u);
        EXPECT_EQ(o.host.messages[0].text, expected);
        EXPECT_EQ(o.host.messages[0].title, QStringLiteral("Input Error"));
        EXPECT_EQ(o.host.messages[0].icon, MessageIcon::Error);
        EXPECT_FALSE(o.dialog->Redraw());
        EXPECT_TRUE(o.dialog->isVisible());
    }
}

// The user cannot reach this box in the bar dialog, so its angle is settled by SetValues alone.
// 200 and 91 are inside the accepted range and are cut to 90, whereas 400 and -30 fall outside it
// and come back from GetAlp unchanged.
TEST(ReliefOptionsDialogs, BarDialogLimitsTheGridRotationItWasGiven)
{
    // The hidden box limits 200 to 90; a value its own check rejects is left as given.
    const std::array<std::pair<qint16, qint16>, 4> cases = {{
        {200, 90},
        {91, 90},
        {400, 400},
        {-30, -30},
    }};
    for (const auto &[given, handedBack] : cases) {
        SCOPED_TRACE(given);
        Given g;
        g.alp = given;
        Options o(Kind::Bars, 194.0f, g);
        o.dialog->show();
        o.clickOk();
        // Even 400 and -30 must pass here, because OK does not look at the angles.
        ASSERT_TRUE(o.dialog->Redraw());
        EXPECT_EQ(dynamic_cast<frmPlotOpt3DB &>(*o.dialog).GetAlp(), handedBack);
    }
}

// Checks the mapping both ways: a given type selects its button, and a clicked button yields its
// type. The numbers do not follow the order of the buttons in the table, so they cannot be derived
// from position.
TEST(ReliefOptionsDialogs, PlotTypeOptionsMapWireframeToTwoAndHiddenWireframeToThree)
{
    const std::array<std::pair<const char *, qint16>, 3> options = {{
        {"optPolysEdge", 1},
        {"optHiddenWireframe", 3},
        {"optWireframe", 2},
    }};
    for (const auto &[name, type] : options) {
        SCOPED_TRACE(name);
        Given g;
        g.plotType = type;
        Options shown(Kind::Relief, 194.0f, g);
        EXPECT_TRUE(shown.child<QRadioButton>(name).isChecked());

        // A fresh dialog starts from the default type 1, so a result of 2 or 3 can only come from
        // the click.
        Options clicked(Kind::Relief);
        clicked.child<QRadioButton>(name).click();
        EXPECT_EQ(dynamic_cast<frmPlotOpt3d &>(*clicked.dialog).GetPlotType(), type);
    }
    // Type 0 has no button of its own and falls back to optPolysEdge.
    const Options opened(Kind::Relief, 194.0f, Given{.plotType = 0});
    EXPECT_TRUE(opened.child<QRadioButton>("optPolysEdge").isChecked());
}

// Any given colour other than white is replaced, not preserved: 0xFEFFFF differs from white in a
// single bit and still comes back as 0x8000000F. The bars are left out, as their SetValues takes
// no background.
TEST(ReliefOptionsDialogs, BackgroundIsWhiteOnlyWhenWhiteWasGiven)
{
    const std::array<std::pair<Color, Color>, 3> cases = {{
        {0xFFFFFF, 0xFFFFFF},
        {0x8000000F, 0x8000000F},
        {0xFEFFFF, 0x8000000F},
    }};
    for (const auto &[given, expected] : cases) {
        SCOPED_TRACE(given);
        Options relief(Kind::Relief, 194.0f, Given{.back = given});
        EXPECT_EQ(dynamic_cast<frmPlotOpt3d &>(*relief.dialog).GetBackColor(), expected);
        Options sigma(Kind::Sigma, 194.0f, Given{.back = given});
        EXPECT_EQ(dynamic_cast<frmPlotOpt3ds &>(*sigma.dialog).GetBackColor(), expected);
    }
}

TEST(ReliefOptionsDialogs, CancelClosesWithoutRedrawAndDropsTheDataSet)
{
    for (const Kind kind : kinds) {
        SCOPED_TRACE(kindName(kind));
        Options o(kind);
        o.dialog->show();
        // An accepted OK first turns Redraw on, so the false expected after Cancel shows that
        // Cancel resets it, not that it was never set.
        o.clickOk();
        ASSERT_TRUE(o.dialog->Redraw());
        o.dialog->show();
        o.child<QPushButton>("Cancel").click();
        EXPECT_FALSE(o.dialog->Redraw());
        EXPECT_FALSE(o.dialog->isVisible());
        // Without the data set the test diameter counts as 0: sizes lie below 1.
        o.dialog->show();
        o.type("tphi", "10"); // no symbol to draw now, and no failure either
        // The boxes still hold the given sizes 7.5 and 6, which passed a moment ago and are now
        // above the limit.
        o.clickOk();
        ASSERT_EQ(o.host.messages.size(), 1u);
        // Only the ending is compared, because the field names in the message differ between the
        // dialogs.
        EXPECT_TRUE(o.host.messages[0].text.endsWith(QStringLiteral("not valid\n")));
    }
}

TEST(ReliefOptionsDialogs, ANumberBeyondItsTypeIsPutBackNotThrown)
{
    // A long value given widens its box, so a user can type numbers that fit no single or
    // no 16-bit integer; they are put back like any other bad text.
    const char *huge = "900000000000000000000000000000000000000";
    // 3e38 still fits a float, whose maximum is about 3.4e38, while the typed number does not. The
    // sigma box normally takes 4 characters; only the long given value makes room for so many
    // digits.
    Options sigma(Kind::Sigma, 194.0f, Given{.sigma = 3e38f});
    sigma.type("SSigma", huge);
    EXPECT_FLOAT_EQ(dynamic_cast<frmPlotOpt3ds &>(*sigma.dialog).GetSigRange(), 3e38f);
    EXPECT_NE(sigma.child("SSigma").text(), QString::fromLatin1(huge));

    Options relief(Kind::Relief, 194.0f, Given{.scale = 32767});
    // "9999" still fits a 16-bit integer; the fifth 9 makes 99999, which exceeds 32767, and the
    // given value returns. In a box of the usual 3 characters this state could not be reached.
    relief.type("tscale", "99999");
    EXPECT_EQ(relief.child("tscale").text(), QStringLiteral("32767"));
    EXPECT_EQ(dynamic_cast<frmPlotOpt3d &>(*relief.dialog).GetPlotSccale(), 32767);

    // The 2D dialogs share the entry filter.
    TestHost host;
    wafer data;
    frmPlotOpt2ds d2(host);
    d2.SetValues(data, 5.0f, 3e38f, 0, White);
    auto &box = *d2.findChild<QLineEdit *>(QStringLiteral("SSigma"));
    box.selectAll();
    // Replaces the selection in a single step, so here the filter meets the oversized number at
    // once rather than digit by digit.
    box.insert(QString::fromLatin1(huge));
    EXPECT_FLOAT_EQ(d2.GetSigRange(), 3e38f);
}

TEST(ReliefOptionsDialogs, RunModallyThroughTheHost)
{
    Options o(Kind::Relief);
    // Plays the user while the dialog runs modally, so it must be set before showModal. It
    // captures the fixture by reference, which is fine because the fixture outlives the call.
    o.host.onDialog = [&o](QDialog &) {
        o.type("tresx", "12");
        o.type("tthet", "95");
        o.type("talph", "10");
        o.type("tphi", "300");
        o.type("tscale", "80");
        o.child<QRadioButton>("optHiddenWireframe").click();
        o.clickOk();
    };
    o.host.showModal(*o.dialog);
    const auto &d = dynamic_cast<frmPlotOpt3d &>(*o.dialog);
    EXPECT_TRUE(d.Redraw());
    EXPECT_FLOAT_EQ(d.GetResx(), 12.0f);
    // The Y resolution was never touched, so the given 6 must survive the accepted OK beside the
    // edited values.
    EXPECT_FLOAT_EQ(d.GetResy(), 6.0f);
    // The 95 typed above was limited to 90 in the box, and the getter hands back the limited
    // angle.
    EXPECT_EQ(d.GetThet(), 90);
    EXPECT_EQ(d.GetAlp(), 10);
    EXPECT_EQ(d.GetPhi(), 300);
    EXPECT_EQ(d.GetPlotSccale(), 80);
    EXPECT_EQ(d.GetPlotType(), 3);
}

} // namespace
