#pragma once

#include "demo/demo_services.h"
#include "demo/demo_windows.h"
#include <QuorvelPlots/wafer_size.h>

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QStatusBar;
class QTabWidget;

namespace quorvel {
class PlotControl;
}

namespace quorvel::demo {

class frmPrint;
class GeneralTab;
class MapPositionTracker;
class ControlPage;

/*!
 * \brief A demonstration window: one plot control with the sample data set, property tabs to
 *        edit it ("General", "Plot specific", "Statistic") and method tabs to call it.
 *
 * The window uses nothing of its control but the public properties and methods, set and
 * called by name where they belong to one control only. Opening it loads the sample data,
 * fills the Statistic tab and plots. The status bar tells what a data file loaded; over map
 * plots it shows the position and value under the mouse.
 */
class DemoWindow : public QWidget {
    Q_OBJECT
public:
    DemoWindow(const DemoWindowInfo &info, DemoServices services, frmPrint &printWindow,
               QWidget *parent = nullptr);
    ~DemoWindow() override;

    const DemoWindowInfo &info() const { return m_info; }
    /*! \brief The hosted control (ocx1). */
    PlotControl &control() const { return *m_control; }
    /*! \brief The host services the window and its control use. */
    HostServices &host() const { return *m_services.host; }

    /*! \brief Hands the editors' values to the control in their order and calls Plot (the
     *         "ocx.Plot" button); an error the control raises is shown in a message box. */
    void plotWithEditorValues();
    /*! \brief Fills the Statistic tab from the control's statistics. */
    void fillStatistics();
    /*! \brief Shows the wafer the control took from loaded data in the editors that hand it
     *         over at "ocx.Plot". */
    void showWaferSize(const WaferSize &size);
    /*! \brief Shows \a note about the loaded data in the status bar, where the position over a
     *         map gives way to it when the pointer leaves the wafer. */
    void showDataNote(const QString &note);

signals:
    /*! \brief The window became the active window. */
    void activated(quorvel::demo::DemoWindow *window);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildFrame();
    void buildPropertyTabs();
    void buildMethodTabs();
    QWidget *addStatisticTab();
    void addStatusBar();
    void loadSampleAndPlot();
    void showPrintWindow();
    QPushButton *addMethodButton(QWidget &page, const QString &caption, double left, double top,
                                 double width, const std::function<void()> &action);
    void runReported(const std::function<void()> &action);

    const DemoWindowInfo &m_info;
    DemoServices m_services;
    frmPrint &m_printWindow;
    // Widgets are owned through Qt's parent chain.
    PlotControl *m_control = nullptr;
    GeneralTab *m_general = nullptr;
    ControlPage *m_controlPage = nullptr;
    QTabWidget *m_propertyTabs = nullptr;
    QTabWidget *m_methodTabs = nullptr;
    QStatusBar *m_statusBar = nullptr;
    QLabel *m_dataNote = nullptr; // in the status bar
    std::array<QLabel *, 7> m_statistics{};
    std::unique_ptr<MapPositionTracker> m_tracker; // maps only
};

} // namespace quorvel::demo
