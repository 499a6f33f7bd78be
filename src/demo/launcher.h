#pragma once

#include "demo/data_file_loading.h"
#include "demo/demo_services.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>
#include <vector>

class QAbstractButton;
class QPushButton;
class QStackedWidget;

namespace quorvel::demo {

class DemoWindow;
class frmPrint;

/*!
 * \brief The launcher "Quorvel.OCX - Demonstration": a tab per plot type, three tabs to a
 *        row, each with a picture, a description and the button opening that type's
 *        demonstration window.
 *
 * The launcher owns the demonstration windows and the one print window; they are top-level
 * windows without a parent, so that the program ends only when the last window closes. The
 * File menu opens a data file into and prints the plot of the demonstration window activated
 * last (the front window).
 */
class Launcher : public QMainWindow {
    Q_OBJECT
public:
    explicit Launcher(DemoServices services, QWidget *parent = nullptr);
    ~Launcher() override;

    /*!
     * \brief The button of tab \a tab (0 .. 8 in tab order): brings the tab's window to the
     *        front when it is open, otherwise opens a new one (in place of a closed one).
     *        Null for another number.
     */
    DemoWindow *openDemoWindow(int tab);
    /*! \brief The window of tab \a tab, open or closed; null before it was first opened. */
    DemoWindow *demoWindow(int tab) const;
    /*! \brief The open demonstration window activated last; null when none is open. */
    DemoWindow *frontWindow() const;
    /*! \brief The print window every demonstration window shares. */
    frmPrint &printWindow();

    /*! \brief The tab shown, 0 .. 8. */
    int currentTab() const;
    void setCurrentTab(int tab);
    /*! \brief The header of tab \a tab, which shows the tab when clicked. */
    QAbstractButton *tabHeader(int tab) const;
    /*! \brief The button of tab \a tab opening its demonstration window. */
    QPushButton *openButton(int tab) const;

    /*! \brief Replaces the dialogs "Open data file…" asks with (tests answer without any). */
    void setDataFileChooser(DataFileChooser chooser);

    /*! \brief File > "Open data file…": loads a file into the front window's control. */
    void openDataFile();
    /*! \brief File > "Print…": the print preview of the front window's plot. */
    void printPlot();
    /*! \brief File > "Exit": closes every window of the program and quits. */
    void exitProgram();
    /*! \brief Help > "About": the library's about box for the plot type of the tab shown. */
    void showAbout();

private:
    void buildMenus();
    void buildTabs();
    /*! \brief Puts the row of tabs holding the tab shown next to the page, the other rows
     *         above it in their order. */
    void arrangeTabRows();
    void makeFront(DemoWindow *window);
    /*! \brief The front window, or null after telling the user that none is open. */
    DemoWindow *frontWindowFor(const QString &action);

    DemoServices m_services;
    DataFileChooser m_chooseDataFile;
    // Widgets of the tabs, owned by the window through Qt's parent chain.
    QStackedWidget *m_pages = nullptr;
    std::array<QAbstractButton *, 9> m_tabHeaders{};
    std::array<QPushButton *, 9> m_openButtons{};
    // The print window outlives the demonstration windows, which refer to it.
    std::unique_ptr<frmPrint> m_printWindow;
    std::array<std::unique_ptr<DemoWindow>, 9> m_windows;
    std::vector<QPointer<DemoWindow>> m_activations; //!< the last activated at the back
};

} // namespace quorvel::demo
