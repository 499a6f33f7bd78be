// The demonstration windows driven as a user drives them: keystrokes into the boxes, clicks on
// the buttons, and what reaches the control.

#include "demo/color_box.h"
#include "demo/demo_window.h"
#include "demo/frm_print.h"
#include "support/qt_printers.h"
#include "support/test_host.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/plot_control.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace quorvel::demo {
namespace {

// The fixture opens one demonstration window at a time on a recording host, works its child
// widgets by object name, and then reads the control's properties or the host's records. open()
// has to come first in a test, because child(), textOf() and press() all go through the window it
// creates. Color picking is answered by nextColor instead of a dialog, and a single print window
// is shared by the demonstration windows that a test opens.
class DemoWindowTest : public ::testing::Test {
protected:
    DemoWindowTest()
    {
        services.host = host;
        // Stands in for the color dialog: an empty nextColor plays the user cancelling, a set one
        // plays a choice.
        services.chooseColor = [this](const QColor &initial, QWidget *) {
            offeredColor = initial;
            return nextColor;
        };
    }

    DemoWindow &open(const char *name)
    {
        // The result is dereferenced unchecked, so the name has to be one that the table of
        // windows knows.
        const DemoWindowInfo *info = findDemoWindowInfo(QString::fromLatin1(name));
        // The new window is built before the previous one is destroyed. References taken from
        // child() or control() earlier belong to the old window and must not be used after another
        // open().
        window = std::make_unique<DemoWindow>(*info, services, printWindow);
        return *window;
    }

    // Matches name and type together, so a widget of the right name but another class counts as
    // missing. Throwing puts the name sought into the test's failure, where a null pointer would
    // crash at the caller.
    template <typename T = QWidget> T &child(const QString &name) const
    {
        auto *widget = window->findChild<T *>(name);
        if (widget == nullptr)
            throw std::runtime_error("no child " + name.toStdString());
        return *widget;
    }

    QString textOf(const char *name) const
    {
        return child<QLabel>(QString::fromLatin1(name)).text();
    }

    /*! \brief Replaces the box's text as a user would: select all, type \a text. */
    static void type(QLineEdit &box, const QString &text)
    {
        box.selectAll();
        // An empty string holds no keys to send and would leave the old text standing, so the
        // selection is deleted instead.
        if (text.isEmpty())
            QTest::keyClick(&box, Qt::Key_Delete);
        else
            QTest::keyClicks(&box, text);
    }

    // Buttons are found by caption, so the caption given here must match the object name to the
    // letter. click() needs no window on screen, which is why most tests do not show theirs.
    void press(const QString &caption) const { child<QPushButton>(caption).click(); }

    std::shared_ptr<test::TestHost> host = std::make_shared<test::TestHost>();
    DemoServices services;
    std::optional<QColor> nextColor;
    QColor offeredColor;
    frmPrint printWindow;
    // Declared last and so destroyed first, while the host, the services and the print window it
    // was given still exist.
    std::unique_ptr<DemoWindow> window;
};

TEST_F(DemoWindowTest, OpeningLoadsTheSampleFillsTheStatisticsAndPlots)
{
    DemoWindow &w = open("form2D");
    EXPECT_EQ(w.windowTitle(), "2D Colored Plot");
    EXPECT_TRUE(w.control().isPlotRequested());
    EXPECT_FLOAT_EQ(w.control().Maximum(), 95.87f);
    // The figures hang together: 95.87 - 84.62 gives the range 11.25, 11.25 / (95.87 + 84.62)
    // gives 6.233 %, and 2.1022 / 89.6314 gives about 2.345 %.
    EXPECT_EQ(textOf("lblmean"), "89.6314");
    EXPECT_EQ(textOf("lblmax"), "95.87");
    EXPECT_EQ(textOf("lblmin"), "84.62");
    EXPECT_EQ(textOf("lblStdDev1"), "2.1022");
    EXPECT_EQ(textOf("lblStdDev2"), "2.3453 %");
    EXPECT_EQ(textOf("lblRange"), "11.25");
    EXPECT_EQ(textOf("lblHiLo"), "6.233 %");
    // The hourglass while loading, the default pointer afterwards.
    ASSERT_GE(host->pointerShapes.size(), 2u);
    EXPECT_EQ(host->pointerShapes.back(), PointerDefault);
    EXPECT_TRUE(host->messages.empty());
}

TEST_F(DemoWindowTest, TestDiameterBoxPutsItsFallbacksBack)
{
    open("form2D");
    auto &box = child<QLineEdit>("txttdiam");
    // The upper bound is inclusive: 200 stays and 201 falls back to 194. An emptied box shows 0
    // rather than 194. Keys arrive singly, so the box may step in before the text is complete;
    // only the final text is compared.
    const std::vector<std::pair<QString, QString>> cases{
        {"a", "194"}, {"", "0"}, {"201", "194"}, {"1.5", "194"}, {"200", "200"}, {"-1", "194"}};
    for (const auto &[typed, shown] : cases) {
        type(box, typed);
        EXPECT_EQ(box.text(), shown) << "typed " << typed.toStdString();
    }
    type(box, "150");
    press("ocx.Plot");
    EXPECT_FLOAT_EQ(window->control().TestDiameter(), 150.0f);
}

TEST_F(DemoWindowTest, AngleBoxesWrapAndCap)
{
    open("form3D");
    auto &rotation = child<QLineEdit>("tphi");
    auto &inclination = child<QLineEdit>("tthet");
    auto &scale = child<QLineEdit>("tscale");
    // Rotation wraps at a full turn, so 400 becomes 400 - 360 = 40 and 360 becomes 0. Inclination
    // is cut off at 90 instead, and text that is no number brings back 35.
    type(rotation, "400");
    EXPECT_EQ(rotation.text(), "40");
    type(rotation, "360");
    EXPECT_EQ(rotation.text(), "0");
    type(inclination, "95");
    EXPECT_EQ(inclination.text(), "90");
    type(inclination, "x");
    EXPECT_EQ(inclination.text(), "35");
    // setText() delivers all three characters in one change. Typed singly, the box could already
    // react to "1." before the 5 arrives.
    scale.setText("1.5"); // pasted whole
    EXPECT_EQ(scale.text(), "40");
}

TEST_F(DemoWindowTest, ResolutionBoxTakesDecimalsOnly)
{
    open("form2D");
    auto &box = child<QLineEdit>("tresx");
    // A general number parser would read this as 1000; the box has to refuse the exponent form and
    // show 5.
    box.setText("1e3"); // pasted whole
    EXPECT_EQ(box.text(), "5");
    // Typed key by key, the text passes through "2.", which the box must leave alone for the 5 to
    // land behind the point.
    type(box, "2.5");
    EXPECT_EQ(box.text(), "2.5");
    press("ocx.Plot");
    EXPECT_FLOAT_EQ(window->control().property("Resolution").toFloat(), 2.5f);
}

TEST_F(DemoWindowTest, LineScanPointBoxesAreCheckedWhenLeft)
{
    open("form1D");
    // The check runs when a box loses focus, and focus moves only in a window that is on screen.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto &x = child<QLineEdit>("resx(1)");
    auto &y = child<QLineEdit>("resy(1)");
    auto &other = child<QLineEdit>("resx(2)");
    struct Case {
        QString x, y, message;
    };
    // Distance from the center counts, not each coordinate: (90, 40) lies at the root of 9700,
    // about 98.5, and is refused although both numbers are below the accepted 96. On the axis 96
    // passes and 97 does not.
    const std::vector<Case> cases{{"90", "40", "Testdiameter exeded"},
                                  {"97", "0", "Testdiameter exeded"},
                                  {"96", "0", ""},
                                  {"-", "0", "Enter a numeric experssion"},
                                  {"", "0", "Enter a numeric experssion"},
                                  {"4a", "0", "Enter a numeric experssion"}};
    for (const Case &c : cases) {
        host->messages.clear();
        // y is filled in before x is left, so that the check of x sees the complete point.
        y.setText(c.y);
        x.setFocus();
        x.setText(c.x);
        other.setFocus(); // leaving the box checks it
        SCOPED_TRACE(c.x.toStdString());
        if (c.message.isEmpty()) {
            EXPECT_TRUE(host->messages.empty());
            EXPECT_EQ(x.text(), c.x);
            continue;
        }
        // Exactly one message: returning the focus to x makes resx(2) lose it in turn, and that
        // must not report again.
        ASSERT_EQ(host->messages.size(), 1u);
        EXPECT_EQ(host->messages[0].text, c.message);
        EXPECT_EQ(host->messages[0].title, "Input Error");
        EXPECT_EQ(x.text(), "0");
        EXPECT_TRUE(x.hasFocus());
    }
}

TEST_F(DemoWindowTest, LineScanPlotTypeReachesTheControlAtOnce)
{
    open("form1D");
    child<QRadioButton>("Plot Type: Line").click();
    EXPECT_EQ(window->control().property("PlotType").toInt(), 2);
    child<QRadioButton>("Plot Type: Angle").click();
    EXPECT_EQ(window->control().property("PlotType").toInt(), 1);
}

TEST_F(DemoWindowTest, PlotHandsTheEditorsOverInOrder)
{
    // waferStyleNotice has a default because only formHist announces the third property under
    // another name.
    struct Case {
        const char *window;
        QStringList notices; // after BackColor, PlotCaption, WaferStyle, TestDiameter
        const char *waferStyleNotice = "WaferStyle";
    };
    const std::vector<Case> cases{
        {"form1D", {"Angle", "1DRotationX", "1DRotationY"}},
        {"formHist", {"PlotType", "Resolution"}, "FlatNotch"},
        {"form2D", {"Resolution", "ShowSites"}},
        {"form2DC", {"Interval", "PlotColored", "MarkSites", "Resolution"}},
        {"form2DS", {"SigmaRange", "Resolution", "ShowSites"}},
        {"form3D",
         {"XResolution", "YResolution", "WaferRotation", "GridInclination", "GridRotation",
          "PlotType", "PlotScale"}},
        {"form3Ds",
         {"SigmaRange", "XResolution", "YResolution", "WaferRotation", "GridInclination",
          "GridRotation", "PlotScale"}},
        {"form2DV", {}},
        {"form3DB", {"BeamWidth", "BeamHeight", "WaferRotation", "GridInclination", "BeamScale"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        open(c.window);
        QStringList notices;
        // Connected after open(), so changes made while the window sets itself up are not
        // recorded, only those caused by the button.
        QObject::connect(&window->control(), &PlotControl::propertyChanged,
                         [&](const QString &name) { notices << name; });
        press("ocx.Plot");
        ASSERT_GE(notices.size(), 4);
        EXPECT_EQ(notices.mid(0, 4),
                  QStringList({"BackColor", "PlotCaption", c.waferStyleNotice, "TestDiameter"}));
        // The whole remainder is compared, so an extra, missing, repeated or reordered notice
        // fails. For form2DV nothing may follow the first four.
        EXPECT_EQ(notices.mid(4), c.notices);
        EXPECT_TRUE(host->messages.empty());
    }
}

TEST_F(DemoWindowTest, HandOverTakesThePickedOptions)
{
    open("form2DC");
    child<QRadioButton>("Low").click();
    child<QRadioButton>("none").click();
    child<QRadioButton>("black/white").click();
    // The index is not the value handed over: entry 1 arrives as WaferStyle 2.
    child<QComboBox>("Combo1").setCurrentIndex(1);
    press("ocx.Plot");
    const PlotControl &c = window->control();
    EXPECT_EQ(c.property("Resolution").toInt(), 0);
    EXPECT_EQ(c.property("markSites").toInt(), 3);
    EXPECT_EQ(c.property("PlotColored").toInt(), 0);
    EXPECT_EQ(c.WaferStyle(), 2);

    // Replaces the window that c was taken from, so c must not be used below.
    open("form1D");
    child<QRadioButton>("Plot Type: Line").click();
    type(child<QLineEdit>("resx(1)"), "30.5");
    press("ocx.Plot");
    // 30.5 tells the rounding rules apart, since rounding halves up would give 31.
    EXPECT_EQ(window->control().property("LineStartPointX").toInt(), 30); // halves to even
    EXPECT_EQ(window->control().property("LineEndPointX").toInt(), -50);
}

TEST_F(DemoWindowTest, HistogramPlotsTenClassesUntilTheRangesChange)
{
    open("formHist");
    // Nothing was touched before this press, so the 10 is what the window hands over by itself.
    press("ocx.Plot");
    EXPECT_FLOAT_EQ(window->control().property("Resolution").toFloat(), 10.0f);
    child<QRadioButton>("Left").click();
    press("ocx.Plot");
    EXPECT_EQ(window->control().property("PlotType").toInt(), 3);
}

TEST_F(DemoWindowTest, ColorBoxesSetTheirControlColorAtOnce)
{
    struct Case {
        const char *window;
        const char *box;
        const char *property;
    };
    // The number in the box's name is not always that of the interval: colpic(21) sets
    // IntervalColor1, while colpic(3) sets IntervalColor3.
    const std::vector<Case> cases{{"form2D", "colpic(3)", "IntervalColor3"},
                                  {"form3DB", "colpic(9)", "IntervalColor9"},
                                  {"form2DS", "colpic(21)", "IntervalColor1"},
                                  {"form2DC", "colpic(30)", "UpperCurveColor"},
                                  {"form2DC", "colpic(32)", "LowerCurveColor"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        open(c.window);
        auto &box = child<ColorBox>(QString::fromLatin1(c.box));
        const quint32 before = window->control().property(c.property).value<quint32>();
        EXPECT_EQ(box.color(), before); // boxes start with the control's colors
        nextColor.reset();              // cancelled: nothing changes
        QTest::mouseClick(&box, Qt::LeftButton);
        EXPECT_EQ(window->control().property(c.property).value<quint32>(), before);
        nextColor = QColor(0x12, 0x34, 0x56);
        QTest::mouseClick(&box, Qt::LeftButton);
        // Red sits in the lowest byte and blue in the third, so 0x12, 0x34, 0x56 reads backwards
        // as 0x563412.
        EXPECT_EQ(window->control().property(c.property).value<quint32>(), 0x563412u);
        EXPECT_EQ(box.color(), 0x563412u);
    }
}

TEST_F(DemoWindowTest, BackColorAndLegendFromTheGeneralTab)
{
    open("form2D");
    nextColor = QColor(255, 255, 0);
    // Without a type argument child() accepts a widget of whatever class under that name.
    QTest::mouseClick(&child("Picture1"), Qt::LeftButton);
    EXPECT_NE(window->control().BackColor(), 0x00FFFFu); // only at ocx.Plot
    auto &legend = child<QComboBox>("Combo2");
    legend.setCurrentIndex(1);
    // setCurrentIndex() does not send activated(), which Qt keeps for a choice made by the user,
    // so the test sends it itself.
    emit legend.activated(1);
    EXPECT_EQ(window->control().HideLegend(), -1); // at once
    press("ocx.Plot");
    EXPECT_EQ(window->control().BackColor(), 0x00FFFFu);
}

TEST_F(DemoWindowTest, FigureStyleAndUnitFromTheGeneralTabReachTheControlAtOnceAndTheStyleReplots)
{
    for (const char *form : {"form2D", "formHist"}) {
        SCOPED_TRACE(form);
        open(form);
        auto &style = child<QComboBox>("cboFigureStyle");
        style.setCurrentIndex(1);
        emit style.activated(1);
        EXPECT_EQ(window->control().figureStyle(), FigureStyle::Modern);
        EXPECT_TRUE(window->control().isPlotValid()); // drawn again in the new style
        type(child<QLineEdit>("txtUnit"), QStringLiteral("nm"));
        EXPECT_EQ(window->control().Unit(), QStringLiteral("nm"));
        // Going back checks that the replot also happens in the other direction and is not a
        // one-time effect.
        style.setCurrentIndex(0);
        emit style.activated(0);
        EXPECT_EQ(window->control().figureStyle(), FigureStyle::Classic);
        EXPECT_TRUE(window->control().isPlotValid());
    }
}

TEST_F(DemoWindowTest, PrintExamplesShowTheLegendSectionForControlsThatPrintLegends)
{
    // Runs over the table itself, so a window added there is checked without a change here.
    for (const DemoWindowInfo &info : demoWindowInfos()) {
        SCOPED_TRACE(info.name);
        open(info.name);
        press("Print Methods Examples");
        // The same print window serves every pass and has to move on to the newest control.
        EXPECT_EQ(printWindow.control(), &window->control());
        EXPECT_EQ(printWindow.showsLegendSection(), info.printsLegend);
        EXPECT_EQ(window->control().PrinterObj(), &printWindow.picture().surface());
    }
}

TEST_F(DemoWindowTest, MethodButtonsCallTheControl)
{
    open("form2D");
    press("ret = ocx.SetPlotLimit ( 87, 90)");
    EXPECT_TRUE(window->control().keepsLimits());
    press("ocx.ReleasePlotLimit");
    EXPECT_FALSE(window->control().keepsLimits());
    press("ocx.ShowPlotOption");
    EXPECT_EQ(host->dialogsShown.size(), 1u);

    open("form2DV");
    // Asked of the window directly, because child() would throw for the missing button that is
    // expected here.
    EXPECT_EQ(window->findChild<QPushButton *>("ocx.ShowPlotOption"), nullptr);
}

} // namespace
} // namespace quorvel::demo
