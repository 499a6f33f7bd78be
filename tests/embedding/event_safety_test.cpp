// What the host's events may do to a control while it lets them run, and how errors of code
// that Qt runs reach the host.

#include "embedding_support.h"
#include "support/qt_printers.h"

#include "surface/picture_area.h"
#include <QuorvelPlots/control_factory.h>
#include <QuorvelPlots/line_scan.h>
#include <QuorvelPlots/plot2d.h>
#include <QuorvelPlots/plot3db.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

using namespace quorvel;
using namespace quorvel::test;

namespace {

/*! \brief A Plot2D shown in a window's layout, with the live test host. */
struct HostedMap {
    std::shared_ptr<TestHost> host = liveHost();
    QWidget window;
    QPointer<Plot2D> control = new Plot2D;

    explicit HostedMap(bool withSample = true)
    {
        (new QVBoxLayout(&window))->addWidget(control);
        setUpAsPlaced(*control, host);
        if (withSample)
            loadSample(*control);
        window.resize(600, 450);
        window.show();
        settle();
        control->SetPlotNotVaild(); // the next Plot draws
    }

    /*! \brief Runs \a handler once, during the next pass of pending events. */
    void duringNextPass(std::function<void()> handler)
    {
        host->onPendingEvents = [this, handler = std::move(handler)]() mutable {
            const std::function<void()> once = std::move(handler);
            host->onPendingEvents = [] { QCoreApplication::processEvents(); }; // ends this closure
            once();
        };
    }
};

struct DeletionCase {
    const char *name;
    bool deleteLater;
    std::function<void(HostedMap &)> entry; // what the host calls; the pass runs inside it
};

void PrintTo(const DeletionCase &c, std::ostream *os)
{
    *os << c.name;
}

class ControlDeletedDuringThePass : public ::testing::TestWithParam<DeletionCase> {};

// A handler that runs during the pass deletes the control, directly or with deleteLater (the
// host's pass also sends deferred deletions): the control is not touched again, which the
// sanitizer build checks, and the call returns.
TEST_P(ControlDeletedDuringThePass, IsNotTouchedAgain)
{
    const DeletionCase &c = GetParam();
    HostedMap map;
    map.duringNextPass([&map, &c] {
        if (c.deleteLater) {
            map.control->deleteLater();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            delete map.control;
        }
    });
    c.entry(map);
    EXPECT_TRUE(map.control.isNull());
    QCoreApplication::processEvents();
}

const DeletionCase deletionCases[] = {
    {"PlotDeleteLater", true, [](HostedMap &m) { m.control->Plot(); }},
    {"PlotDelete", false, [](HostedMap &m) { m.control->Plot(); }},
    {"OptionsDialogDeleteLater", true,
     [](HostedMap &m) {
         m.host->onDialog = [](QDialog &dialog) { dialog.accept(); };
         m.control->ShowPlotOption();
     }},
    {"OptionsDialogInputErrorDelete", false,
     [](HostedMap &m) {
         // The control goes, and its dialog with it, while the dialog's input error is shown.
         m.host->onPendingEvents = {};
         m.host->onMessage = [&m] { delete m.control; };
         m.host->onDialog = [](QDialog &dialog) {
             dialog.findChild<QLineEdit *>(QStringLiteral("tresx"))->setText(QStringLiteral("0"));
             dialog.findChild<QPushButton *>(QStringLiteral("OK"))->click();
         };
         m.control->ShowPlotOption();
     }},
    {"SetPlotLimitDelete", false,
     [](HostedMap &m) {
         const auto pass = std::exchange(m.host->onPendingEvents, {});
         m.control->Plot();
         m.host->onPendingEvents = pass;
         m.control->SetPlotLimit(87, 90);
     }},
    {"ResolutionMessageDelete", false,
     [](HostedMap &m) {
         // Too fine a grid: the check shows its message and opens the options dialog from
         // inside the drawing; the control is deleted while the message is open.
         const auto pass = std::exchange(m.host->onPendingEvents, {});
         m.control->setResolution(40);
         m.control->setTestDiameter(100);
         m.host->onMessage = [&m] { delete m.control; };
         m.control->Plot();
         m.host->onPendingEvents = pass;
     }},
};

INSTANTIATE_TEST_SUITE_P(Entries, ControlDeletedDuringThePass, ::testing::ValuesIn(deletionCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(EventPass, AResizeAndAPlotDuringThePassJoinTheDrawingUnderway)
{
    HostedMap map;
    const int drawsBefore = drawsOn(*map.host);
    const QSize before = map.control->drawingArea().size();
    map.duringNextPass([&map] {
        map.control->resize(map.control->width() + 150, map.control->height() + 120);
        EXPECT_EQ(map.control->Plot(), 0);
    });
    ASSERT_EQ(map.control->Plot(), 0);
    // One drawing, made after the pass at the new size: no drawing ran inside another.
    EXPECT_EQ(drawsOn(*map.host), drawsBefore + 1);
    EXPECT_TRUE(map.control->isPlotValid());
    EXPECT_NE(map.control->drawingArea().size(), before);
    EXPECT_EQ(map.control->cachedImage().size(), map.control->drawingArea().size());
}

TEST(EventPass, ALoadDuringThePassWithdrawsTheDrawingUnlessPlotFollows)
{
    for (const bool plotAfterLoad : {false, true}) {
        HostedMap map;
        map.duringNextPass([&map, plotAfterLoad] {
            loadSample(*map.control);
            if (plotAfterLoad)
                map.control->Plot();
        });
        ASSERT_EQ(map.control->Plot(), 0);
        EXPECT_EQ(map.control->isPlotValid(), plotAfterLoad);
        EXPECT_EQ(map.control->isPlotRequested(), plotAfterLoad);
    }
}

TEST(EventPass, APassNeverRunsInsideAnother)
{
    HostedMap first;
    HostedMap second;
    const int secondPasses = second.host->eventPasses;
    const int secondDraws = drawsOn(*second.host);
    first.duringNextPass([&second] { EXPECT_EQ(second.control->Plot(), 0); });
    ASSERT_EQ(first.control->Plot(), 0);
    EXPECT_EQ(second.host->eventPasses, secondPasses); // skipped ...
    EXPECT_EQ(drawsOn(*second.host), secondDraws + 1); // ... and the drawing went on
    EXPECT_TRUE(second.control->isPlotValid());
}

TEST(EventPass, AWindowTheDrawingOpensDuringAResizeOpensFromTheEventLoop)
{
    HostedMap map;
    ASSERT_EQ(map.control->Plot(), 0);
    map.control->setResolution(40);
    map.control->setTestDiameter(100); // the resolution is now above a quarter of it
    map.control->resize(map.control->width() + 40, map.control->height()); // draws again
    EXPECT_TRUE(map.host->messages.empty());
    EXPECT_TRUE(map.host->dialogsShown.isEmpty());
    EXPECT_TRUE(map.control->isPlotValid()); // drawn at once with the reduced resolution
    EXPECT_EQ(map.control->Resolution(), 25.0f);

    ASSERT_TRUE(processEventsUntil([&] { return !map.host->dialogsShown.isEmpty(); }));
    ASSERT_EQ(map.host->messages.size(), 1u);
    EXPECT_EQ(map.host->dialogsShown, QStringList{"quorvel::frmPlotOpt2d"});
}

struct ErrorCase {
    const char *name;
    const char *control;                      // the class of the control
    std::function<void(PlotControl &)> cause; // runs the failing code from a Qt event
};

void PrintTo(const ErrorCase &c, std::ostream *os)
{
    *os << c.name;
}

class ErrorInCodeQtRuns : public ::testing::TestWithParam<ErrorCase> {};

// The error reaches the host's message box and the signal once, and nothing else: no
// exception crosses Qt's event dispatch.
TEST_P(ErrorInCodeQtRuns, ReachesTheSignalAndTheMessageBox)
{
    const ErrorCase &c = GetParam();
    const auto host = liveHost();
    QWidget window;
    PlotControl &control = addControl(window, QString::fromLatin1(c.control), host);
    loadSample(control);
    window.resize(600, 450);
    window.show();
    QSignalSpy errors(&control, &PlotControl::errorOccurred);

    c.cause(control);
    ASSERT_TRUE(processEventsUntil([&] { return !errors.isEmpty(); }));
    QCoreApplication::processEvents();
    ASSERT_EQ(errors.count(), 1);
    const QString message = errors.at(0).at(0).toString();
    EXPECT_FALSE(message.isEmpty());
    ASSERT_EQ(host->messages.size(), 1u);
    EXPECT_EQ(host->messages[0].text, message);
    EXPECT_EQ(host->messages[0].icon, MessageIcon::Error);
}

const ErrorCase errorCases[] = {
    // A section that misses the test circle, drawn again when the control is shown.
    {"LineScan", "LineScan",
     [](PlotControl &control) {
         auto &scan = static_cast<LineScan &>(control);
         ASSERT_EQ(scan.Plot(), 0);
         scan.setRotationPointX(300);
         scan.window()->hide();
         scan.window()->show();
     }},
    // The same section drawn again by the slots of the angle entry: an angle typed, and one
    // stepped with the arrow key.
    {"LineScanAngleTyped", "LineScan",
     [](PlotControl &control) {
         auto &scan = static_cast<LineScan &>(control);
         ASSERT_EQ(scan.Plot(), 0);
         scan.setRotationPointX(300);
         scan.angleEntry().setText(QStringLiteral("20"));
     }},
    {"LineScanAngleStepped", "LineScan",
     [](PlotControl &control) {
         auto &scan = static_cast<LineScan &>(control);
         ASSERT_EQ(scan.Plot(), 0);
         scan.setRotationPointX(300);
         QTest::keyClick(&scan.angleEntry(), Qt::Key_Up);
     }},
    // A test circle far beyond the wafer (Plot would clamp it; a resize draws as it is): its
    // contour marks leave the device's coordinates.
    {"Plot2DC", "Plot2DC",
     [](PlotControl &control) {
         control.setTestDiameter(1.0e9f);
         control.resize(control.width() + 40, control.height());
     }},
};

INSTANTIATE_TEST_SUITE_P(Events, ErrorInCodeQtRuns, ::testing::ValuesIn(errorCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
