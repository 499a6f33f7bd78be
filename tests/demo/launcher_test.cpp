// The launcher driven as a user drives it: its tabs, its buttons and its menus.

#include "demo/demo_window.h"
#include "demo/demo_windows.h"
#include "demo/frm_print.h"
#include "demo/launcher.h"
#include "demo/plot_icons.h"
#include "support/test_host.h"
#include <QuorvelPlots/plot_control.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace quorvel::demo {
namespace {

// The fixture shows a launcher on a recording host and works it through tab headers, open buttons
// and menu items. The tests then look at the demonstration windows it creates, at which of them it
// holds to be in front, and at the messages and dialogs that reached the host. Where a dialog
// would wait for a user, the test's onDialog callback looks at it and closes it.
class LauncherTest : public ::testing::Test {
protected:
    LauncherTest()
    {
        services.host = host;
        services.chooseColor = [](const QColor &, QWidget *) { return std::nullopt; };
        launcher = std::make_unique<Launcher>(services);
        launcher->show();
    }

    /*! \brief Shows tab \a tab with a click on its header and presses its button. */
    DemoWindow *pressButtonOf(int tab)
    {
        QTest::mouseClick(launcher->tabHeader(tab), Qt::LeftButton);
        EXPECT_EQ(launcher->currentTab(), tab);
        // The button has to be visible after the header click alone, which shows that the click
        // really brought up the tab's page. These checks do not stop the test, so the result may
        // still be null.
        QPushButton *button = launcher->openButton(tab);
        EXPECT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        return launcher->demoWindow(tab);
    }

    /*! \brief The item \a text of the menu \a menu. */
    QAction *menuItem(const QString &menu, const QString &text) const
    {
        // Texts are compared whole, so the ellipsis in "Print…" belongs to the name. Without a
        // match the result is null.
        for (QAction *top : launcher->menuBar()->actions())
            if (top->text() == menu)
                for (QAction *item : top->menu()->actions())
                    if (item->text() == text)
                        return item;
        return nullptr;
    }

    std::shared_ptr<test::TestHost> host = std::make_shared<test::TestHost>();
    DemoServices services;
    // Declared last, so the launcher is destroyed before the services and the host it works with.
    std::unique_ptr<Launcher> launcher;
};

TEST_F(LauncherTest, EachTabOpensItsOwnWindowOnceAndBringsItBack)
{
    std::vector<DemoWindow *> opened;
    for (int tab = 0; tab < 9; ++tab) {
        SCOPED_TRACE(tab);
        DemoWindow *window = pressButtonOf(tab);
        ASSERT_NE(window, nullptr);
        // Tab numbers double as positions in demoWindowInfos(), so the tabs and that table must
        // keep the same order.
        EXPECT_EQ(window->info().name, demoWindowInfos().at(static_cast<std::size_t>(tab)).name);
        EXPECT_TRUE(window->isVisible());
        // Top-level without a parent, so that the program lasts until its last window closes.
        EXPECT_EQ(window->parentWidget(), nullptr);
        EXPECT_TRUE(window->isWindow());
        EXPECT_TRUE(window->control().isPlotRequested()) << "the sample is plotted on opening";
        EXPECT_EQ(launcher->frontWindow(), window);
        opened.push_back(window);
    }
    // Pressing again brings the open window back; no second one is made.
    DemoWindow *again = pressButtonOf(2);
    EXPECT_EQ(again, opened.at(2));
    EXPECT_EQ(launcher->frontWindow(), opened.at(2));
    // This list covers the whole application, so a demonstration window left over from another
    // test would be counted too.
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                            [](QWidget *w) { return qobject_cast<DemoWindow *>(w) != nullptr; }),
              9);
    EXPECT_EQ(launcher->printWindow().parentWidget(), nullptr);
}

TEST_F(LauncherTest, AClosedWindowIsReplacedByAFreshOne)
{
    // A QPointer turns null when its object is destroyed, so the test can ask about the closed
    // window without touching it.
    QPointer<DemoWindow> first = pressButtonOf(3);
    first->control().setWaferDiameter(300); // a change the fresh window does not have
    first->close();
    EXPECT_EQ(launcher->frontWindow(), nullptr);
    DemoWindow *second = pressButtonOf(3);
    // Required only after the second press, not straight after close(), which leaves room for a
    // deferred deletion.
    EXPECT_TRUE(first.isNull()) << "the closed window is gone";
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    // 300 here would mean that the old window had been brought back.
    EXPECT_EQ(second->control().WaferDiameter(), 200.0f);
}

TEST_F(LauncherTest, TheFrontWindowIsTheOpenWindowActivatedLast)
{
    DemoWindow *lineScan = pressButtonOf(0);
    DemoWindow *histogram = pressButtonOf(1);
    EXPECT_EQ(launcher->frontWindow(), histogram);
    // Sent by hand, so the outcome does not hang on the platform giving the window its activation.
    emit lineScan->activated(lineScan);
    EXPECT_EQ(launcher->frontWindow(), lineScan);
    lineScan->close();
    // Closing the front window falls back to the one activated before it; only when none is left
    // does the launcher report null.
    EXPECT_EQ(launcher->frontWindow(), histogram);
    histogram->close();
    EXPECT_EQ(launcher->frontWindow(), nullptr);
}

TEST_F(LauncherTest, FileItemsWithoutAnOpenWindowSaySo)
{
    for (const char *item : {"Open data file…", "Print…"}) {
        SCOPED_TRACE(item);
        // Emptied for each item, so that the count of one below belongs to this item alone.
        host->messages.clear();
        // The ellipsis lies outside Latin-1, hence fromUtf8() for the literal.
        QAction *action = menuItem(QStringLiteral("File"), QString::fromUtf8(item));
        ASSERT_NE(action, nullptr);
        action->trigger();
        ASSERT_EQ(host->messages.size(), 1u);
        EXPECT_TRUE(host->messages[0].text.startsWith("No demonstration window is open"));
        EXPECT_TRUE(host->dialogsShown.isEmpty());
    }
}

TEST_F(LauncherTest, OpenDataFileLoadsIntoTheFrontWindow)
{
    // Opened first and left behind, to show at the end that loading does not reach it.
    pressButtonOf(2);
    DemoWindow *front = pressButtonOf(7);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sites.csv"));
    {
        // The block closes the file before the launcher reads it, so the rows are on disk by then.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Five rows follow the heading, with values from 5 to 9; the checks below expect 5 sites
        // and a maximum of 9.
        file.write("x,y,value\n0,0,5\n10,0,6\n0,10,7\n-10,0,8\n0,-10,9\n");
    }
    QWidget *asked = nullptr;
    // Takes the place of the file dialog. It refers to local variables, so it may be called only
    // while this test runs.
    launcher->setDataFileChooser([&](QWidget *owner) -> std::optional<DataFileRequest> {
        asked = owner;
        return DataFileRequest{path, DataFileKind::SiteTable, 0};
    });
    menuItem(QStringLiteral("File"), QStringLiteral("Open data file…"))->trigger();
    EXPECT_EQ(asked, front);
    EXPECT_TRUE(host->messages.empty());
    EXPECT_EQ(front->control().data().GetNop(), 5.0f);
    EXPECT_EQ(front->control().Maximum(), 9.0f);
    // Still the 121 sites of the sample, not the 5 from the file.
    EXPECT_EQ(launcher->demoWindow(2)->control().data().GetNop(), 121.0f);
}

TEST_F(LauncherTest, PrintOpensThePreviewOfTheFrontWindow)
{
    DemoWindow *front = pressButtonOf(5);
    // Remembered before printing, because the control must hold this same surface again once the
    // preview has closed.
    PlotSurface *lent = front->control().PrinterObj();
    int pages = -1;
    host->onDialog = [&](QDialog &dialog) {
        dialog.show(); // the preview asks for the page when shown
        QApplication::processEvents();
        const auto *preview = dialog.findChild<QPrintPreviewWidget *>();
        // -1 marks a preview that was not found, or a callback that did not run, as distinct from
        // one with 0 pages.
        pages = preview != nullptr ? preview->pageCount() : -1;
        dialog.reject();
    };
    menuItem(QStringLiteral("File"), QStringLiteral("Print…"))->trigger();
    EXPECT_EQ(host->dialogsShown, QStringList{"QPrintPreviewDialog"});
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(host->messages.empty());
    EXPECT_EQ(front->control().PrinterObj(), lent) << "the control gets its printer back";
}

TEST_F(LauncherTest, ExitClosesEveryWindow)
{
    DemoWindow *window = pressButtonOf(4);
    // Shown on purpose: a print window that was hidden all along would pass the check below
    // without Exit doing anything.
    launcher->printWindow().show();
    menuItem(QStringLiteral("File"), QStringLiteral("Exit"))->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(launcher->printWindow().isVisible());
    EXPECT_FALSE(launcher->isVisible());
    // A Quit event left in the queue would be delivered to whichever later test next processes
    // events.
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit); // the suite goes on
}

TEST_F(LauncherTest, AboutShowsTheLibrarysAboutBox)
{
    QString title;
    host->onDialog = [&](QDialog &dialog) {
        const auto *label = dialog.findChild<QLabel *>(QStringLiteral("title"));
        title = label != nullptr ? label->text() : QString();
        dialog.reject();
    };
    // No demonstration window is opened; the tab shown is enough to decide which plot type the
    // About box names.
    launcher->setCurrentTab(8);
    menuItem(QStringLiteral("Help"), QStringLiteral("About"))->trigger();
    EXPECT_EQ(host->dialogsShown, QStringList{"quorvel::AboutWindow"});
    EXPECT_EQ(title, QStringLiteral("Quorvel.OCX Type: 3D Bar Plot"));
}

TEST_F(LauncherTest, TheHeaderOfTheTabShownSitsNextToItsPage)
{
    for (int tab = 0; tab < 9; ++tab) {
        SCOPED_TRACE(tab);
        QTest::mouseClick(launcher->tabHeader(tab), Qt::LeftButton);
        int lowest = 0;
        for (int other = 0; other < 9; ++other)
            lowest = std::max(lowest, launcher->tabHeader(other)->y());
        // y grows downwards, so the largest value marks the bottom row of headers, the one beside
        // the page.
        EXPECT_EQ(launcher->tabHeader(tab)->y(), lowest);
        EXPECT_TRUE(launcher->tabHeader(tab)->isChecked());
        // Every header stays where a click reaches it: no two overlap.
        for (int other = 0; other < tab; ++other)
            EXPECT_FALSE(launcher->tabHeader(tab)->geometry().intersects(
                launcher->tabHeader(other)->geometry()));
    }
}

TEST_F(LauncherTest, DescriptionsKeepTheirSpacing)
{
    launcher->setCurrentTab(1);
    const auto *histogram = launcher->findChild<QLabel *>(QStringLiteral("Label1"));
    ASSERT_NE(histogram, nullptr);
    // The runs of spaces move the second and third passages to lines of their own.
    const QRegularExpression runs(
        QStringLiteral("values\\. {112}Quorvel\\.OCX.*data\\. {74}Beside"));
    // The pattern asks for exactly 112 and 74 spaces, so text with its spaces collapsed or trimmed
    // does not match.
    EXPECT_TRUE(runs.match(histogram->text()).hasMatch());
    // pointSizeF() keeps the fraction that the whole-number pointSize() cannot hold. 8.25 and 9.75
    // are exact in binary, so comparing them for equality works.
    EXPECT_EQ(histogram->font().pointSizeF(), 8.25);
    const auto *lineScan = launcher->findChild<QLabel *>(QStringLiteral("Label0"));
    EXPECT_EQ(lineScan->font().pointSizeF(), 9.75);
    EXPECT_EQ(launcher->tabHeader(1)->text(), QStringLiteral(" Histogram "));
    EXPECT_EQ(launcher->openButton(2)->text(), QStringLiteral("2D Colored Plot  - Demonstration"));
}

TEST(PlotIcons, NinePicturesThatDiffer)
{
    std::vector<QImage> pictures;
    for (int tab = 0; tab < PlotIconCount; ++tab) {
        const QImage image = plotIcon(tab, 48).toImage();
        ASSERT_EQ(image.size(), QSize(48, 48));
        // Each picture is compared with the ones before it, pixel by pixel, so every pair is
        // looked at once.
        for (const QImage &other : pictures)
            EXPECT_NE(image, other) << tab;
        pictures.push_back(image);
    }
    // Valid tabs end at 8. An index past the end or a size of 0 yields a null pixmap.
    EXPECT_TRUE(plotIcon(9, 48).isNull());
    EXPECT_TRUE(plotIcon(0, 0).isNull());
    EXPECT_FALSE(applicationIcon().isNull());
}

} // namespace
} // namespace quorvel::demo
