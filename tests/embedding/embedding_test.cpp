// The nine controls in the containers of ordinary Qt applications, with the host's events
// really running during the draw routine's pass.

#include "embedding_support.h"
#include "support/qt_printers.h"

#include <QuorvelPlots/control_factory.h>
#include <QuorvelPlots/plot_control.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <tuple>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Each value needs a name in containerName, a branch in place and an entry in the suite's list
// below.
enum class Container { Central, CentralLayout, Splitter, Tabs, Dock, Scroll, Stacked, Mdi };

const char *containerName(Container c)
{
    switch (c) {
    case Container::Central:
        return "Central";
    case Container::CentralLayout:
        return "CentralLayout";
    case Container::Splitter:
        return "Splitter";
    case Container::Tabs:
        return "Tabs";
    case Container::Dock:
        return "Dock";
    case Container::Scroll:
        return "Scroll";
    case Container::Stacked:
        return "Stacked";
    case Container::Mdi:
        return "Mdi";
    }
    return "";
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Container; failures then show the name instead of raw bytes.
void PrintTo(Container c, std::ostream *os)
{
    *os << containerName(c);
}

// Puts the control into \a container in \a window the way an application does; the window's
// widgets own it.
PlotControl *place(Container container, QMainWindow &window, std::unique_ptr<PlotControl> owned)
{
    // From here until a branch hands the control to a Qt parent nothing owns it, so every branch
    // has to insert it into a widget that ends up under the window.
    PlotControl *control = owned.release();
    switch (container) {
    case Container::Central:
        window.setCentralWidget(control);
        break;
    case Container::CentralLayout: {
        auto *central = new QWidget;
        auto *layout = new QVBoxLayout(central);
        layout->addWidget(control);
        window.setCentralWidget(central);
        break;
    }
    case Container::Splitter: {
        auto *splitter = new QSplitter;
        splitter->addWidget(new QWidget);
        splitter->addWidget(control);
        window.setCentralWidget(splitter);
        break;
    }
    case Container::Tabs: {
        auto *tabs = new QTabWidget;
        // The first tab added becomes the current one, so the plot is on the visible page and the
        // empty widget on the hidden one.
        tabs->addTab(control, QStringLiteral("Plot"));
        tabs->addTab(new QWidget, QStringLiteral("Other"));
        window.setCentralWidget(tabs);
        break;
    }
    case Container::Dock: {
        auto *dock = new QDockWidget(QStringLiteral("Plot"));
        dock->setWidget(control);
        window.setCentralWidget(new QWidget);
        window.addDockWidget(Qt::RightDockWidgetArea, dock);
        break;
    }
    case Container::Scroll: {
        auto *scroll = new QScrollArea;
        // Lets the scroll area resize the control with its viewport; otherwise the control would
        // keep its own size when the window changes.
        scroll->setWidgetResizable(true);
        scroll->setWidget(control);
        window.setCentralWidget(scroll);
        break;
    }
    case Container::Stacked: {
        auto *stack = new QStackedWidget;
        stack->addWidget(control);
        stack->addWidget(new QWidget);
        window.setCentralWidget(stack);
        break;
    }
    case Container::Mdi: {
        auto *mdi = new QMdiArea;
        // addSubWindow wraps the control in a QMdiSubWindow, and it is this wrapper that is shown.
        mdi->addSubWindow(control)->show();
        window.setCentralWidget(mdi);
        break;
    }
    }
    return control;
}

using EmbeddingCase = std::tuple<QString, Container, bool>; // class, container, load before show

// Holds no state of its own; each case builds its window, host and control afresh in the test
// body.
class Embedding : public ::testing::TestWithParam<EmbeddingCase> {};

// Load before or after show(), plot, resize the window several times, change a property and
// plot again from a timer's slot, close: nothing is touched after it is freed (the sanitizer
// build checks), nothing is reported, and the control ends with its plot drawn.
TEST_P(Embedding, SurvivesShowResizeTimerAndClose)
{
    const auto &[className, container, loadBeforeShow] = GetParam();
    // Declared before the window, so it is destroyed after the window and the control inside it.
    const auto host = liveHost();
    QMainWindow window;
    // QPointer turns null if the control is deleted, so a premature deletion would show up as a
    // null pointer rather than a dangling one.
    const QPointer<PlotControl> control = place(container, window, createControl(className));
    ASSERT_TRUE(control);
    control->setHostServices(host);
    control->InitProperties();
    // Connected before the sample is loaded, so errors from loading, plotting and resizing all
    // count.
    const QSignalSpy errors(control.data(), &PlotControl::errorOccurred);

    if (loadBeforeShow)
        loadSample(*control);
    window.resize(640, 480);
    window.show();
    if (!loadBeforeShow)
        loadSample(*control);
    ASSERT_EQ(control->Plot(), 0);
    // Grows, shrinks and grows again; events run after each step so that every size is delivered
    // instead of only the last.
    for (const QSize size : {QSize(900, 700), QSize(420, 330), QSize(1100, 800)}) {
        window.resize(size);
        QCoreApplication::processEvents();
    }

    bool replotted = false;
    QTimer timer;
    timer.setSingleShot(true);
    // The control is the context object, so the connection ends with it and the slot cannot run on
    // a deleted control.
    QObject::connect(&timer, &QTimer::timeout, control.data(), [&] {
        control->setBackColor(0xFFFFFF);
        // Marks the cached picture as outdated so that the next Plot draws again.
        control->SetPlotNotVaild();
        replotted = control->Plot() == 0;
    });
    // A zero timeout fires from the event loop, not inside start, so the second plot runs in a
    // slot called by Qt.
    timer.start(0);
    // The timer fires once, so a Plot that returns an error leaves replotted false and the wait
    // gives up after its bounded number of passes.
    ASSERT_TRUE(processEventsUntil([&] { return replotted; }));
    window.resize(700, 500);
    QCoreApplication::processEvents();

    EXPECT_TRUE(control->isPlotRequested());
    if (className != "LineScan") { // the line scan keeps no cached image to validate
        EXPECT_TRUE(control->isPlotValid());
    }
    EXPECT_EQ(errors.count(), 0);
    EXPECT_TRUE(host->messages.empty());
    // Closing only hides this window; the control is deleted with it at the end of the scope,
    // after the events queued by the close have run.
    window.close();
    QCoreApplication::processEvents();
}

// GoogleTest requires unique names made of letters, digits and underscores; a case reads, for
// example, Plot2D_Tabs_LoadedBeforeShow.
std::string caseName(const ::testing::TestParamInfo<EmbeddingCase> &info)
{
    const auto &[className, container, loadBeforeShow] = info.param;
    return className.toStdString() + "_" + containerName(container) +
           (loadBeforeShow ? "_LoadedBeforeShow" : "_LoadedAfterShow");
}

// Combine forms the full product: 8 containers times 2 load orders give 16 cases per control
// class, 144 for nine classes.
INSTANTIATE_TEST_SUITE_P(
    Containers, Embedding,
    ::testing::Combine(::testing::ValuesIn(controlClassNames()),
                       ::testing::Values(Container::Central, Container::CentralLayout,
                                         Container::Splitter, Container::Tabs, Container::Dock,
                                         Container::Scroll, Container::Stacked, Container::Mdi),
                       ::testing::Bool()),
    caseName);

} // namespace
