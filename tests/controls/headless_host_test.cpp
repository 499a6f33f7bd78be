/*
 * Exercises the host that lets plot controls run without windows: it records messages, answers
 * dialogs as cancelled and delivers posted events on request. The first tests call the host
 * directly; the later ones put controls on it through setUpAsPlaced and let their setters and Plot
 * report to it. Plot itself delivers pending events, so the last test sets up a resize in progress
 * and a deletion during that pass. The order matters throughout: work is posted first, checked as
 * not yet run, and only then delivered.
 */
#include "support/control_helpers.h"
#include <QuorvelPlots/headless_host.h>
#include <QuorvelPlots/line_scan.h>
#include <QuorvelPlots/plot2d.h>

#include <QApplication>
#include <QDialog>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QResizeEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace quorvel;

namespace {

TEST(HeadlessHostTest, AMessageIsOneLineUnderItsTitle)
{
    // Line breaks inside the text become single blanks, and trailing ones vanish. The title is
    // trimmed before the colon is added, so "to high " gives "to high:"; a title of blanks only
    // drops out together with its colon.
    const struct {
        const char *title;
        const char *text;
        const char *line;
    } cases[] = {
        {"Input Error", "Angle value must be between 0 and 359",
         "Input Error: Angle value must be between 0 and 359"},
        {"Input Error", "Resolution not valid\nClasses not valid\n",
         "Input Error: Resolution not valid Classes not valid"},
        {"Standard resolution to high ", "Maximal possible resolution is 7.5 mm",
         "Standard resolution to high: Maximal possible resolution is 7.5 mm"},
        {"  ", "first\r\nsecond", "first second"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const HostMessage message{QString::fromUtf8(c.text), QString::fromUtf8(c.title),
                                  MessageIcon::Error};
        EXPECT_EQ(message.line(), QString::fromUtf8(c.line));
    }
}

TEST(HeadlessHostTest, RecordsMessagesInOrderAndShowsNoWindow)
{
    HeadlessHost host;
    QWidget owner;
    host.messageBox(&owner, QStringLiteral("first"), QStringLiteral("A"), MessageIcon::Error);
    host.messageBox(nullptr, QStringLiteral("second"), QStringLiteral("B"), MessageIcon::None);
    ASSERT_EQ(host.messages().size(), 2);
    EXPECT_EQ(host.messages()[0].icon, MessageIcon::Error);
    EXPECT_EQ(host.messages()[1].icon, MessageIcon::None);
    EXPECT_EQ(host.messageLines(),
              (QStringList{QStringLiteral("A: first"), QStringLiteral("B: second")}));

    QDialog dialog;
    // The result starts as Accepted so that Rejected afterwards can only come from showModal; a
    // fresh dialog's result is 0, which is Rejected already.
    dialog.setResult(QDialog::Accepted);
    host.showModal(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Rejected); // as if cancelled
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    EXPECT_EQ(host.createDefaultPrinter(), nullptr);
    EXPECT_EQ(host.windowHandle(owner), 0);
    host.clearMessages();
    EXPECT_TRUE(host.messages().isEmpty());
}

TEST(HeadlessHostTest, DeliverPostponedRunsTheReceiversPostedWorkOnly)
{
    HeadlessHost host;
    QObject control;
    QObject other;
    int otherRuns = 0;
    // A queued call is stored as an event for its receiver and runs only when that receiver's
    // events are delivered. The check for no messages below shows that posting alone runs nothing.
    QMetaObject::invokeMethod(
        &control,
        [&host] {
            host.messageBox(nullptr, QStringLiteral("later"), QStringLiteral("T"),
                            MessageIcon::None);
        },
        Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        &other, [&otherRuns] { ++otherRuns; }, Qt::QueuedConnection);
    EXPECT_TRUE(host.messages().isEmpty());

    // Named receiver: only its events are delivered, and the other object's counter stays at 0.
    // Without an argument the later call delivers the rest.
    HeadlessHost::deliverPostponed(&control);
    EXPECT_EQ(host.messageLines(), QStringList{QStringLiteral("T: later")});
    EXPECT_EQ(otherRuns, 0);
    HeadlessHost::deliverPostponed();
    EXPECT_EQ(otherRuns, 1);
}

TEST(HeadlessHostTest, AControlOnItRecordsWhatItWouldShowAndDrawsOn)
{
    const auto host = std::make_shared<HeadlessHost>();
    LineScan scan;
    test::setUpAsPlaced(scan, host);
    EXPECT_EQ(scan.PrinterObj(), nullptr); // no default printer without windows
    scan.setAngle(400);
    EXPECT_EQ(host->messageLines(),
              QStringList{QStringLiteral("Input Error: Angle value must be between 0 and 359")});

    // The resolution message, then the options dialog, which is refused; the plot goes on.
    host->clearMessages();
    Plot2D map;
    test::setUpAsPlaced(map, host);
    test::loadSample(map);
    // NaN is no usable resolution, so Plot has to report it. The host's refusal of the options
    // dialog must not end the plot: it still returns 0 and leaves a valid picture, with a single
    // message recorded.
    map.setResolution(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(map.Plot(), 0);
    ASSERT_EQ(host->messages().size(), 1);
    EXPECT_TRUE(host->messages()[0].text.startsWith(QStringLiteral("Maximal possible resolution")));
    EXPECT_TRUE(map.isPlotValid());
}

/*! \brief A window that plots its map while Qt delivers a resize to it. */
class PlottingWindow : public QWidget {
public:
    Plot2D *map = new Plot2D(this);
    // Starts at -1 so that a 0 after the resize proves that the handler ran and Plot succeeded.
    qint16 result = -1;

protected:
    void resizeEvent(QResizeEvent *) override { result = map->Plot(); }
};

// The headless host's pass over pending events runs only where the control's gate allows it:
// not while Qt delivers a resize to an ancestor, not inside another pass, and a control deleted
// during the pass is not touched again (the sanitizer build checks that).
TEST(HeadlessHostTest, ThePassOfPendingEventsKeepsToTheControlsGate)
{
    const auto host = std::make_shared<HeadlessHost>();
    PlottingWindow window;
    test::setUpAsPlaced(*window.map, host);
    test::loadSample(*window.map);
    bool ranDuringTheResize = false;
    QMetaObject::invokeMethod(
        &window, [&] { ranDuringTheResize = true; }, Qt::QueuedConnection);
    // The window is never shown, and Qt holds back resize events for hidden widgets. The event is
    // therefore built and sent by hand, which runs resizeEvent, and Plot inside it, before
    // sendEvent returns.
    window.resize(700, 500);
    QResizeEvent resize(QSize(700, 500), QSize(640, 480));
    QApplication::sendEvent(&window, &resize);
    EXPECT_EQ(window.result, 0);
    EXPECT_FALSE(ranDuringTheResize) << "the pass ran inside a resize";
    QApplication::processEvents();
    // The posted call was held back, not lost: the ordinary event loop delivers it afterwards.
    EXPECT_TRUE(ranDuringTheResize);

    // Deleted by a handler that runs in the pass: Plot returns and nothing touches it.
    auto *doomed = new Plot2D;
    test::setUpAsPlaced(*doomed, host);
    test::loadSample(*doomed);
    // QPointer turns null when its object is deleted, so the test can tell that the deletion
    // happened inside Plot without using the dangling pointer. doomed must not be touched after
    // that call.
    QPointer<Plot2D> watch(doomed);
    QMetaObject::invokeMethod(
        doomed, [doomed] { delete doomed; }, Qt::QueuedConnection);
    doomed->Plot();
    EXPECT_TRUE(watch.isNull());
}

} // namespace
