/*
 * Drives the line-scan and histogram option dialogs through their named child widgets, as a user
 * would, with a TestHost whose recorded messages the tests read. The LineScan and Histogram
 * structs first fill a dialog through SetValues(); the tests then enter text, move the focus or
 * click, and read the outcome from GetResult() or GetResolution() and from Redraw(). Entry filters
 * act as soon as the text changes, while line-scan coordinates are checked when the focus leaves
 * their field, so tests of that check must make the dialog the active window first. The histogram
 * dialog checks its range on OK.
 */
#include "options/frm_plot_hist.h"
#include "options/frm_plot_opt_1d.h"

#include "dialog_helpers.h"
#include "forms/twips.h"
#include "support/image_checks.h"
#include "support/qt_printers.h"
#include "support/test_host.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/wafer.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>

using namespace quorvel;
using quorvel::test::TestHost;

namespace {

/*! \brief Enters \a text into \a box as a paste over its content would. */
void enter(QLineEdit &box, const char *text)
{
    // With everything selected, insert() replaces the content in one change, so a filter on the
    // field does not see an empty text in between. Inserting an empty text clears the field.
    box.selectAll();
    box.insert(QString::fromUtf8(text));
}

/*! \brief Shows \a dialog as the active window, so that focus changes reach its fields. */
void showActive(QDialog &dialog)
{
    dialog.show();
    dialog.activateWindow();
    // activateWindow() only asks the window system, which may answer late; this makes Qt treat the
    // dialog as active at once.
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
    // A failed assertion leaves this helper but not the calling test, which then runs on.
    ASSERT_TRUE(dialog.isActiveWindow());
}

/*!
 * \brief A line-scan dialog filled in as the control fills it in: angle mode, angle 0, rotation
 *        point (0, 0), start (50, 0), end (-50, 0), over a 200 mm wafer.
 */
struct LineScan {
    explicit LineScan(float testDiameter = 194.0f)
    {
        data.WafDiam = 200.0f;
        data.test_diam = testDiameter;
        data.flat_ratio = 0.98f;
        // After the data come the section type (1 for point and angle, 2 for two points), the
        // angle, and the rotation, start and end points as x, y pairs.
        dialog.SetValues(data, 1, 0, 0, 0, 50, 0, -50, 0);
    }

    template <class T = QLineEdit> T &child(const char *name) const
    {
        return test::child<T>(dialog, name);
    }

    /*! \brief Types \a text into the field \a name, then moves the focus to \a next. */
    void typeAndLeave(const char *name, const char *text, const char *next = "OKbtn")
    {
        QLineEdit &field = child(name);
        field.setFocus(Qt::MouseFocusReason);
        enter(field, text);
        // Moving the focus is what triggers the check; typing alone does not. The widget named by
        // next must be enabled in the current mode, since a disabled one does not take the focus
        // and the check would not run.
        child<QWidget>(next).setFocus(Qt::TabFocusReason);
    }

    void selectLineMode() const { child<QRadioButton>("optline1").click(); }

    // xy holds x and y of points 0, 1 and 2 in turn, so xy[2] is the x of the start point.
    struct Result {
        qint16 type, angle;
        std::array<float, 6> xy;
    };
    Result result() const
    {
        Result r{};
        r.type = dialog.GetResult(r.angle, r.xy[0], r.xy[1], r.xy[2], r.xy[3], r.xy[4], r.xy[5]);
        return r;
    }

    /*! \brief The centre of marker \a k in PLOT's pixels, as the dialog centres it: by half
     *         the width of the rotation marker. */
    QPoint markerCentre(int k) const
    {
        const int half = child<QLabel>("picgrid0").width() / 2;
        return child<QLabel>(("picgrid" + std::to_string(k)).c_str()).pos() + QPoint(half, half);
    }

    // Host and data are declared before the dialog that is given them, so they outlive it.
    TestHost host;
    wafer data;
    frmPlotOpt1D dialog{host};
};

/*! \brief Where a wafer point (x, y) mm lies on a square symbol of \a side pixels for a 200 mm
 *         wafer: 27/28 of the point's share of the 216 grid units the side spans. */
QPointF symbolPoint(int side, float x, float y)
{
    // For a side of 280 the unit is 280 / 216 * 27 / 28 = 1.25 pixels per mm, so (96, 0) lies at
    // (260, 140). Pixel y grows downwards, hence the minus for y.
    const double unit = side / 216.0 * 27.0 / 28.0;
    return {side / 2.0 + unit * x, side / 2.0 - unit * y};
}

// Counts the pixels in the direction line's colour in a fresh picture of the widget; an equal
// count before and after a call is taken as part of the evidence that the line did not move.
int greenPixels(QWidget &line)
{
    const QImage image = line.grab().toImage();
    return test::countColor(image, image.rect(), test::rgbOf(0x00C000));
}

TEST(LineScan1DOptions, IsAFixedWindowWithACloseBoxAndNamedChildren)
{
    const LineScan s;
    const QDialog &d = s.dialog;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Define Plot Options"));
    EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    // The size is given in twips and converted for this dialog, so the check follows the screen's
    // resolution. At 96 dots per inch, 15 twips to a pixel, it is 542 by 363.
    EXPECT_EQ(d.size(), QSize(twipsToPixels(8130, d), twipsToPixels(5445, d)));
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_TRUE(s.child<QPushButton>("OKbtn").isDefault());
    EXPECT_EQ(s.child<QRadioButton>("optline0").text(), QStringLiteral("Point + Angle :"));
    EXPECT_EQ(s.child<QLabel>("lblLine8").text(), QStringLiteral("End Point X: "));
    // Three characters hold 359, and six hold -12.75, the longest coordinate typed in these tests;
    // anything longer would be cut on entry.
    EXPECT_EQ(s.child("AngleValue").maxLength(), 3);
    EXPECT_EQ(s.child("resy2").maxLength(), 6);
    // PLOT and Picture1 share a parent, so their geometries can be compared directly, as the test
    // of the start cross does. The markers sit on PLOT itself and use its coordinates.
    EXPECT_EQ(s.child<PictureArea>("PLOT").parentWidget(), &s.child<QWidget>("Picture2"));
    EXPECT_EQ(s.child<QWidget>("Picture1").parentWidget(), &s.child<QWidget>("Picture2"));
    EXPECT_EQ(s.child<QLabel>("picgrid2").parentWidget(), &s.child<QWidget>("PLOT"));
    EXPECT_FALSE(s.dialog.Redraw());
}

TEST(LineScan1DOptions, SetValuesFillsTheFieldsAndDrawsTheSymbol)
{
    TestHost host;
    wafer data;
    data.WafDiam = 200.0f;
    data.test_diam = 194.0f;
    frmPlotOpt1D dialog(host);
    // The angle and the six coordinates all differ, so two arguments swapped on the way to the
    // fields or back would show.
    dialog.SetValues(data, 2, 45, 1.5f, -2.25f, 0.1f, 30, -40, 12.5f);
    const std::array<std::pair<const char *, const char *>, 7> shown = {{{"resx0", "1.5"},
                                                                         {"resy0", "-2.25"},
                                                                         {"resx1", "0.1"},
                                                                         {"resy1", "30"},
                                                                         {"resx2", "-40"},
                                                                         {"resy2", "12.5"},
                                                                         {"AngleValue", "45"}}};
    for (const auto &[name, text] : shown)
        EXPECT_EQ(test::child(dialog, name).text(), QString::fromLatin1(text)) << name;
    EXPECT_TRUE(test::child<QRadioButton>(dialog, "optline1").isChecked());

    qint16 angle = 0;
    std::array<float, 6> xy{};
    EXPECT_EQ(dialog.GetResult(angle, xy[0], xy[1], xy[2], xy[3], xy[4], xy[5]), 2);
    EXPECT_EQ(angle, 45);
    EXPECT_EQ(xy, (std::array<float, 6>{1.5f, -2.25f, 0.1f, 30, -40, 12.5f}));

    // The wafer outline fills PLOT, centred across (the flat cuts it at the bottom).
    const QImage symbol = test::child<PictureArea>(dialog, "PLOT").Image();
    const QRect outline = test::paintedBounds(symbol);
    EXPECT_FALSE(outline.isEmpty());
    EXPECT_NEAR(outline.center().x(), symbol.rect().center().x(), 2);
    // On the scale of symbolPoint() a 200 mm outline spans 200 * 27 / 28 / 216, about 0.89 of the
    // width, so three quarters leaves a margin.
    EXPECT_GT(outline.width(), symbol.width() * 3 / 4);
}

TEST(LineScan1DOptions, AngleKeepsWholeDegreesBelow360AsTyped)
{
    struct Case {
        const char *typed;
        const char *shown;
        qint16 angle;
    };
    // Text that is not a whole number from 0 to 359 turns into 0. There is no wrapping: -1 gives
    // 0, not 359. An empty field stays empty and reads as angle 0.
    const std::array cases = {Case{"359", "359", 359}, Case{"360", "0", 0}, Case{"-1", "0", 0},
                              Case{"1.5", "0", 0},     Case{"x", "0", 0},   Case{"", "", 0},
                              Case{"0", "0", 0},       Case{"90", "90", 90}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        LineScan s;
        // A valid angle goes in first, so a reset to 0 can be told from a field left unchanged or
        // put back to its earlier text.
        enter(s.child("AngleValue"), "45");
        enter(s.child("AngleValue"), c.typed);
        EXPECT_EQ(s.child("AngleValue").text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(s.result().angle, c.angle);
    }
}

TEST(LineScan1DOptions, ACoordinateLeavingTheTestCircleOrNoNumberIsRefused)
{
    struct Case {
        bool lineMode;
        const char *field;
        const char *typed;
        const char *message; // empty: accepted
    };
    // The test radius is 97 mm and the edge itself is refused, so 97 fails where 96 passes. 1e1
    // has a value but is refused for its exponent, while an empty field and a lone minus are
    // accepted when left.
    const std::array cases = {
        Case{false, "resx0", "97", "Testdiameter exeded"},
        Case{false, "resy0", "-97", "Testdiameter exeded"},
        Case{false, "resx0", "96", ""},
        Case{false, "resx0", "1e1", "Enter a numeric experssion"},
        Case{true, "resy1", "a", "Enter a numeric experssion"},
        Case{true, "resx2", "-96.5", ""},
        Case{true, "resx1", "", ""},
        Case{true, "resx1", "-", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        LineScan s;
        showActive(s.dialog);
        // The mode comes first because the fields of the other mode are disabled and could not
        // take the focus.
        if (c.lineMode)
            s.selectLineMode();
        s.typeAndLeave(c.field, c.typed);
        QLineEdit &field = s.child(c.field);
        if (*c.message == '\0') {
            EXPECT_TRUE(s.host.messages.empty());
            EXPECT_EQ(field.text(), QString::fromLatin1(c.typed));
            EXPECT_TRUE(s.child<QPushButton>("OKbtn").hasFocus());
            continue;
        }
        // A refusal means exactly one message, a field set to 0 and the focus back in it. The
        // count is asserted because the first message is read next.
        ASSERT_EQ(s.host.messages.size(), 1u);
        EXPECT_EQ(s.host.messages[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(s.host.messages[0].title, QStringLiteral("Input Error"));
        EXPECT_EQ(s.host.messages[0].icon, MessageIcon::None);
        EXPECT_EQ(field.text(), QStringLiteral("0"));
        EXPECT_TRUE(field.hasFocus()) << "the field keeps the focus";
    }
}

TEST(LineScan1DOptions, AnAcceptedPointMovesItsMarker)
{
    struct Case {
        bool lineMode;
        int point;
        float x, y;
    };
    const std::array cases = {Case{false, 0, 96, 0}, Case{false, 0, -30, 60}, Case{true, 1, 0, -90},
                              Case{true, 2, 45.5f, 45.5f}};
    for (const Case &c : cases) {
        SCOPED_TRACE("marker " + std::to_string(c.point));
        LineScan s;
        showActive(s.dialog);
        if (c.lineMode)
            s.selectLineMode();
        const std::string k = std::to_string(c.point);
        const QPoint before = s.markerCentre(c.point);
        // x is entered before y, and on leaving x the fields still hold the old y, 0 for all three
        // points. The point in between must therefore lie inside the circle too: (45.5, 0) comes
        // before (45.5, 45.5), which is about 64 mm out.
        s.typeAndLeave(("resx" + k).c_str(), QByteArray::number(c.x).constData(),
                       ("resy" + k).c_str());
        s.typeAndLeave(("resy" + k).c_str(), QByteArray::number(c.y).constData(), "OKbtn");
        ASSERT_TRUE(s.host.messages.empty());
        const QPointF expected = symbolPoint(s.child<QWidget>("PLOT").width(), c.x, c.y);
        const QPoint centre = s.markerCentre(c.point);
        EXPECT_NE(centre, before);
        // One pixel of tolerance covers the rounding of the marker's position and of half its
        // width.
        EXPECT_NEAR(centre.x(), expected.x(), 1.0);
        EXPECT_NEAR(centre.y(), expected.y(), 1.0);
    }
}

TEST(LineScan1DOptions, ARefusedFieldCannotPassTheFocusOnToAnotherRefusedOne)
{
    // With a test diameter of 0 even "0" lies outside: each refusal must stay a single one.
    LineScan s(0.0f);
    showActive(s.dialog);
    // The refusal of resx0 takes the focus back from resy0, which so loses it in turn. Were resy0
    // checked then, its 0 would be refused as well, giving a second message and a contest over the
    // focus.
    s.typeAndLeave("resx0", "5", "resy0");
    ASSERT_EQ(s.host.messages.size(), 1u);
    EXPECT_TRUE(s.child("resx0").hasFocus());
}

TEST(LineScan1DOptions, CancelAndHidingDoNotCheckTheFocusedField)
{
    LineScan s;
    showActive(s.dialog);
    QLineEdit &field = s.child("resx0");
    field.setFocus(Qt::MouseFocusReason);
    enter(field, "abc");
    // click() does not move the focus, so it is moved first, as a mouse press would. The field is
    // left holding text that a move to OKbtn would have refused.
    s.child<QPushButton>("cancel").setFocus(Qt::MouseFocusReason);
    s.child<QPushButton>("cancel").click();
    EXPECT_TRUE(s.host.messages.empty());
    EXPECT_FALSE(s.dialog.isVisible());

    showActive(s.dialog);
    field.setFocus(Qt::MouseFocusReason);
    // Hiding the dialog takes the focus from the field as well, and this must not count as leaving
    // it.
    s.dialog.hide();
    EXPECT_TRUE(s.host.messages.empty());
}

TEST(LineScan1DOptions, ModeSwitchEnablesTheFieldsAndMarkersOfTheSectionType)
{
    LineScan s;
    const std::array angleFields = {"resx0", "resy0", "AngleValue"};
    const std::array lineFields = {"resx1", "resy1", "resx2", "resy2"};
    const auto expectMode = [&s, &angleFields, &lineFields](bool lineMode) {
        for (const char *name : angleFields)
            EXPECT_EQ(s.child(name).isEnabled(), !lineMode) << name;
        for (const char *name : lineFields)
            EXPECT_EQ(s.child(name).isEnabled(), lineMode) << name;
        // Labels 0 to 5 belong to the angle mode and 6 to 13 to the line mode: label 3 is enabled
        // when lineMode is false, label 8 when it is true.
        for (int i = 0; i < 14; ++i)
            EXPECT_EQ(s.child<QLabel>(("lblLine" + std::to_string(i)).c_str()).isEnabled(),
                      (i > 5) == lineMode)
                << i;
        // isHidden() reads the widget's own state. The dialog is not shown in this test, so
        // isVisible() would be false for each marker in both modes.
        EXPECT_EQ(s.child<QLabel>("picgrid0").isHidden(), lineMode);
        EXPECT_EQ(s.child<QLabel>("picgrid1").isHidden(), !lineMode);
        EXPECT_EQ(s.child<QLabel>("picgrid2").isHidden(), !lineMode);
    };
    expectMode(false);
    EXPECT_EQ(s.result().type, 1);

    s.selectLineMode();
    expectMode(true);
    const LineScan::Result r = s.result();
    EXPECT_EQ(r.type, 2);
    // All six coordinates are returned in either mode, so switching the mode does not lose what
    // the disabled fields hold.
    EXPECT_EQ(r.xy, (std::array<float, 6>{0, 0, 50, 0, -50, 0}));

    s.child<QRadioButton>("optline0").click();
    expectMode(false);
    EXPECT_EQ(s.result().type, 1);
}

TEST(LineScan1DOptions, TheDirectionLineAndStartCrossFollowTheSection)
{
    LineScan s;
    QWidget &line = s.child<QWidget>("line1");
    const QWidget &cross = s.child<QWidget>("Picture1");
    const QRect plot = s.child<QWidget>("PLOT").geometry();
    // Green within two pixels of p.
    const auto greenAt = [&line](QPoint p) {
        // Taken anew on each call, so the lambda sees the current drawing. grab() renders the
        // widget although this test does not show the dialog.
        const QImage image = line.grab().toImage();
        return test::countColor(image, QRect(p - QPoint(2, 2), QSize(5, 5)),
                                test::rgbOf(0x00C000)) > 0;
    };
    // The points 40 pixels below and to the right of this centre tell a vertical line from a
    // horizontal one.
    const QPoint centre = line.rect().center();

    // Angle 0 runs upwards from the start below the wafer.
    EXPECT_TRUE(greenAt(centre + QPoint(0, 40)));
    EXPECT_FALSE(greenAt(centre + QPoint(40, 0)));
    // Widget y grows downwards, so the larger y puts the cross below the plot's centre.
    EXPECT_GT(cross.y(), plot.center().y());
    EXPECT_NEAR(cross.geometry().center().x(), plot.center().x(), 2);

    // 90 runs from right to left.
    enter(s.child("AngleValue"), "90");
    // The line has turned on the text change alone, with no change of focus.
    EXPECT_TRUE(greenAt(centre + QPoint(40, 0)));
    EXPECT_FALSE(greenAt(centre + QPoint(0, 40)));
    EXPECT_GT(cross.x(), plot.center().x());
    EXPECT_NEAR(cross.geometry().center().y(), plot.center().y(), 2);
    EXPECT_FALSE(cross.isHidden());

    // A section given outside the test circle leaves the line and the cross as they were.
    const QPoint crossBefore = cross.pos();
    const int greenBefore = greenPixels(line);
    // The rotation point (0, 150) lies beyond the 97 mm test radius.
    s.dialog.SetValues(s.data, 1, 90, 0, 150, 50, 0, -50, 0);
    EXPECT_EQ(cross.pos(), crossBefore);
    EXPECT_EQ(greenPixels(line), greenBefore);
    EXPECT_TRUE(greenAt(centre + QPoint(40, 0)));
}

TEST(LineScan1DOptions, GetResultReadsTheFieldsAsTheyAre)
{
    LineScan s;
    s.selectLineMode();
    enter(s.child("resx1"), "-12.75");
    enter(s.child("resy1"), "");
    // This field held -50 before, so the 0 expected for it shows that a lone minus reads as 0 and
    // does not fall back to the earlier value.
    enter(s.child("resx2"), "-");
    enter(s.child("resy2"), "0.1");
    enter(s.child("AngleValue"), "7"); // disabled in line mode, but still read
    const LineScan::Result r = s.result();
    EXPECT_EQ(r.type, 2);
    EXPECT_EQ(r.angle, 7);
    EXPECT_EQ(r.xy, (std::array<float, 6>{0, 0, -12.75f, 0, 0, 0.1f}));
}

TEST(LineScan1DOptions, OkRedrawsCancelAndEscapeDoNotTheCloseBoxKeepsTheFlag)
{
    enum class Close { Ok, Cancel, Escape, CloseBox };
    struct Case {
        Close how;
        bool redrawAfterOk; // the flag after an OK earlier
    };
    const std::array cases = {Case{Close::Ok, true}, Case{Close::Cancel, false},
                              Case{Close::Escape, false}, Case{Close::CloseBox, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.how));
        LineScan s;
        s.dialog.show();
        // OK sets the flag first. Only then can a way of closing that clears it, Cancel or Escape,
        // be told from the close box, which leaves it alone.
        s.child<QPushButton>("OKbtn").click();
        ASSERT_TRUE(s.dialog.Redraw());
        EXPECT_FALSE(s.dialog.isVisible());

        s.dialog.show();
        switch (c.how) {
        case Close::Ok:
            s.child<QPushButton>("OKbtn").click();
            break;
        case Close::Cancel:
            s.child<QPushButton>("cancel").click();
            break;
        case Close::Escape: {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&s.dialog, &key);
            break;
        }
        case Close::CloseBox:
            s.dialog.close();
            break;
        }
        EXPECT_EQ(s.dialog.Redraw(), c.redrawAfterOk);
        EXPECT_FALSE(s.dialog.isVisible());
        if (c.how == Close::Ok)
            continue;
        // The data set is dropped: a point is no longer checked against the test circle.
        showActive(s.dialog);
        // 500 is far outside the 97 mm radius and would bring up a message if the dialog still had
        // its data set.
        s.typeAndLeave("resx0", "500");
        EXPECT_TRUE(s.host.messages.empty());
    }
}

TEST(LineScan1DOptions, RunsModallyThroughTheHost)
{
    LineScan s;
    // Stands in for the user and must be set before showModal(), which runs the dialog. It gets a
    // plain QDialog, so it finds the controls by name, and it ends with OK, which sets the redraw
    // flag checked below.
    s.host.onDialog = [](QDialog &dialog) {
        test::child<QRadioButton>(dialog, "optline1").click();
        enter(test::child(dialog, "resx1"), "20");
        test::child<QPushButton>(dialog, "OKbtn").click();
    };
    s.host.showModal(s.dialog);
    EXPECT_EQ(s.host.dialogsShown, QStringList{QStringLiteral("quorvel::frmPlotOpt1D")});
    EXPECT_TRUE(s.dialog.Redraw());
    const LineScan::Result r = s.result();
    EXPECT_EQ(r.type, 2);
    EXPECT_EQ(r.xy[2], 20.0f);
}

// ---- Histogram ------------------------------------------------------------------------------

/*! \brief A histogram dialog filled in with 7 classes over a white background. */
struct Histogram {
    Histogram()
    {
        data.test_diam = 194.0f;
        // The second argument is the number of classes, which the dialog hands back as its
        // resolution.
        dialog.SetValues(data, 7.0f, 0xFFFFFF);
    }

    QLineEdit &classes() const { return test::child(dialog, "tresx"); }
    void clickOk() const { test::child<QPushButton>(dialog, "OK").click(); }

    TestHost host;
    wafer data;
    frmPlotHist dialog{host};
};

TEST(HistogramOptions, IsAFixedWindowWithoutCloseBox)
{
    const Histogram h;
    const QDialog &d = h.dialog;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Define Plot Options"));
    EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(d.size(), QSize(twipsToPixels(2805, d), twipsToPixels(2310, d)));
    EXPECT_EQ(h.classes().maxLength(), 6);
    EXPECT_EQ(h.classes().text(), QStringLiteral("7"));
    // The check box exists but is hidden, so the user cannot change the background here.
    EXPECT_TRUE(test::child<QCheckBox>(d, "whiteback").isHidden());
    EXPECT_FALSE(h.dialog.Redraw());
    EXPECT_EQ(h.dialog.GetResolution(), 7.0f);
}

TEST(HistogramOptions, OkTakesTwoTo999ClassesAndRedrawsOnlyForAChange)
{
    struct Case {
        const char *entered;
        const char *message; // empty: accepted
        bool redraw;
        float classes;
    };
    // The range includes both ends, 2 and 999. An accepted 7 asks for no redraw because it equals
    // the number given. After a refusal the dialog stays open and GetResolution() still returns 7,
    // not the entered text.
    const std::array cases = {
        Case{"7", "", false, 7},
        Case{"12", "", true, 12},
        Case{"2", "", true, 2},
        Case{"999", "", true, 999},
        Case{"1", "Resolution not valid\n", false, 7},
        Case{"1000", "Resolution not valid\n", false, 7},
        Case{"-5", "Resolution not valid\n", false, 7},
        Case{"", "Resolution can not be empty\n", false, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entered);
        Histogram h;
        h.dialog.show();
        enter(h.classes(), c.entered);
        h.clickOk();
        EXPECT_EQ(h.dialog.Redraw(), c.redraw);
        EXPECT_EQ(h.dialog.GetResolution(), c.classes);
        const bool refused = *c.message != '\0';
        EXPECT_EQ(h.dialog.isVisible(), refused);
        if (!refused) {
            EXPECT_TRUE(h.host.messages.empty());
            continue;
        }
        ASSERT_EQ(h.host.messages.size(), 1u);
        EXPECT_EQ(h.host.messages[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(h.host.messages[0].title, QStringLiteral("Input Error"));
        EXPECT_EQ(h.host.messages[0].icon, MessageIcon::None);
    }
}

TEST(HistogramOptions, EntryFilterPutsTheGivenNumberBackForNoWholeNumber)
{
    struct Case {
        const char *entered;
        const char *shown;
    };
    // A lone minus is replaced at once, whereas -5 entered whole passes this filter and is refused
    // only on OK. An empty field is left empty, and OK refuses that too.
    const std::array cases = {Case{"2.5", "7"}, Case{"x", "7"},   Case{"1e2", "7"},
                              Case{"-", "7"},   Case{"12", "12"}, Case{"", ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entered);
        Histogram h;
        // Entering 20 first shows which number comes back: the 7 given to SetValues(), not the
        // last valid entry.
        enter(h.classes(), "20");
        enter(h.classes(), c.entered);
        EXPECT_EQ(h.classes().text(), QString::fromLatin1(c.shown));
    }
}

TEST(HistogramOptions, CancelDoesNotRedrawAndTheBackgroundIsWhiteOrButtonFace)
{
    Histogram h;
    EXPECT_EQ(h.dialog.GetBackColor(), 0xFFFFFFu);
    h.dialog.show();
    enter(h.classes(), "12");
    // OK with a changed number sets the flag, so that Cancel has something to clear.
    h.clickOk();
    ASSERT_TRUE(h.dialog.Redraw());
    h.dialog.show();
    test::child<QPushButton>(h.dialog, "Cancel").click();
    EXPECT_FALSE(h.dialog.Redraw());
    EXPECT_FALSE(h.dialog.isVisible());

    h.dialog.SetValues(h.data, 7.0f, 0xC0C0C0);
    // A background other than white does not come back as given: 0xC0C0C0 goes in and the button
    // face colour, 0x8000000F, comes out.
    EXPECT_EQ(h.dialog.GetBackColor(), 0x8000000Fu);
}

} // namespace
