/*
 * Builds a demonstration window around one plot control, with property tabs, method tabs and a
 * status bar, then loads sample data and plots it. The control has to exist first, because the
 * tabs, the position tracker and the sample load all work on it. The ocx.Plot button hands the
 * General tab's values to the control, then those of the plot's own page, and draws. Button
 * actions and plots run through runReported, which shows a QuorvelError in a message box instead
 * of letting it escape into Qt's event handling.
 */
#include "demo/demo_window.h"

#include "demo/control_page.h"
#include "demo/frm_print.h"
#include "demo/general_tab.h"
#include "demo/map_position.h"
#include "demo/tab_layout.h"
#include <algorithm>

#include <QuorvelPlots/control_factory.h>
#include <QuorvelPlots/number_format.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/plot_type.h>
#include <QuorvelPlots/sample_data.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

namespace quorvel::demo {

namespace {

// In twips, like the other layout numbers here. A twip is 1/1440 inch, so at 96 dots per inch 9180
// twips make 612 pixels.
constexpr double WindowWidth = 9180;
const QColor DarkBlue(0, 0, 128);

/*! \brief Narrower tab padding than the style's, so that six method tabs share one row. */
class CompactTabStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        // Only the horizontal tab padding is cut to a third, in whole pixels: 24 becomes 8. The
        // other metrics pass through unchanged.
        if (metric == PM_TabBarTabHSpace)
            return QProxyStyle::pixelMetric(metric, option, widget) / 3;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

/*! \brief A heading and its text on a method tab (tops in tab coordinates). */
struct MethodText {
    // Heading and text are source texts that addMethodTexts translates in the DemoWindow context,
    // so callers have to mark them with QT_TRANSLATE_NOOP for that context.
    const char *heading;
    double headingTop;
    const char *text;
    double textTop;
    double textHeight;
};

// Each text is indented by 240 against its heading but ends at the same right edge: 120 + 3975 and
// 360 + 3735 are both 4095. The tops come from the caller, which has to leave room for the text
// height.
void addMethodTexts(QWidget &page, std::initializer_list<MethodText> texts)
{
    for (const MethodText &t : texts) {
        QLabel *heading =
            addTabLabel(page, QCoreApplication::translate("quorvel::demo::DemoWindow", t.heading),
                        120, t.headingTop, 3975, 300);
        setLabelFont(*heading, "MS Sans Serif", 9.75f, true);
        addTabLabel(page, QCoreApplication::translate("quorvel::demo::DemoWindow", t.text), 360,
                    t.textTop, 3735, t.textHeight);
    }
}

/*! \brief An etched groove from (left, top), \a length long. */
void addSeparator(QWidget &window, Qt::Orientation direction, double left, double top,
                  double length)
{
    auto *line = new QFrame(&window);
    line->setFrameShape(direction == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    if (direction == Qt::Horizontal)
        placeTwips(*line, left, top, length, 30);
    else
        placeTwips(*line, left, top, 30, length);
}

// The text itself selects the look: "OCX" gets an extra font flag and the narrower width 975,
// other headlines 1935. This works because "OCX" is passed as a fixed literal and never
// translated.
QLabel *addHeadline(QWidget &window, const QString &text, double left, double top,
                    const QColor &color)
{
    auto *label = new QLabel(text, &window);
    setLabelFont(*label, "MS Sans Serif", 18, true, text == QStringLiteral("OCX"));
    setLabelColor(*label, color);
    placeTwips(*label, left, top, text == QStringLiteral("OCX") ? 975 : 1935, 495);
    // A translated headline may be longer than the English one: it takes the width it needs.
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    return label;
}

/*! \brief Sets the hourglass over a window while it lives. */
class HourglassOver {
public:
    // Keeps references to the host and the widget, so both have to outlive this object.
    HourglassOver(HostServices &host, QWidget &widget)
        : m_host(host)
        , m_widget(widget)
    {
        m_host.setPointer(m_widget, PointerHourglass, QPixmap());
    }
    // Runs on every way out of the scope, including an exception. It sets the default pointer, not
    // the one that was there before, so nested use would end the hourglass early.
    ~HourglassOver() { m_host.setPointer(m_widget, PointerDefault, QPixmap()); }
    // A copy would reset the pointer in its own destructor while the original still wants the
    // hourglass.
    HourglassOver(const HourglassOver &) = delete;
    HourglassOver &operator=(const HourglassOver &) = delete;

private:
    HostServices &m_host;
    QWidget &m_widget;
};

} // namespace

// The window flags leave a title and a close button but no minimize or maximize button, which
// suits the fixed size. The print window is held by reference and has to outlive this window.
DemoWindow::DemoWindow(const DemoWindowInfo &info, DemoServices services, frmPrint &printWindow,
                       QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
    , m_info(info)
    , m_services(std::move(services))
    , m_printWindow(printWindow)
{
    setObjectName(QString::fromUtf8(info.name));
    setWindowTitle(QCoreApplication::translate("quorvel::demo::DemoWindowInfo", info.caption));
    // The form font the layout was measured for; the platform's default may be wider.
    setFont(qtFont(SurfaceFont{}));
    // buildFrame comes first because the later steps use m_control. The status bar is added before
    // the window is sized, since its size hint is part of the height, and the sample load comes
    // last because it fills the statistic labels.
    buildFrame();
    buildPropertyTabs();
    buildMethodTabs();
    addStatusBar();
    const int formHeight = twipsToPixels(info.height, *this);
    // The status bar is added below the form rather than taken from it: a form of 600 pixels and a
    // bar of 22 give a window of 622, with the bar at y = 600. No layout manages this window, so
    // the bar is placed by hand.
    const int height = formHeight + m_statusBar->sizeHint().height();
    setFixedSize(twipsToPixels(WindowWidth, *this), height);
    m_statusBar->setGeometry(0, formHeight, width(), height - formHeight);
    loadSampleAndPlot();
}

// Defined here, where MapPositionTracker is a complete type, as deleting it through a unique_ptr
// requires. Members are destroyed before QWidget deletes its children, so the tracker goes while
// the control still exists.
DemoWindow::~DemoWindow() = default;

void DemoWindow::buildFrame()
{
    // A newly placed control: 200 mm wafer, 194 mm test area.
    std::unique_ptr<PlotControl> control =
        createControl(QString::fromUtf8(m_info.controlClass), this);
    // An unknown class name ends the construction with an exception that goes to the window's
    // creator; no message box is shown for it.
    if (!control)
        throw InvalidArgumentError(std::string("no control class ") + m_info.controlClass);
    m_control = control.release(); // owned by this window from now on
    m_control->setObjectName(QStringLiteral("ocx1"));
    m_control->setHostServices(m_services.host);
    placeTwips(*m_control, m_info.control.left, m_info.control.top, m_info.control.width,
               m_info.control.height);

    // Wrapping the name in a QByteArray compares the characters; == on two plain char pointers
    // would compare addresses.
    const bool lineScan = QByteArray(m_info.controlClass) == "LineScan";
    const QColor accent = lineScan ? DarkBlue : palette().color(QPalette::Highlight);
    addHeadline(*this, QStringLiteral("OCX"), 360, 2400, accent);
    addSeparator(*this, Qt::Horizontal, 0, 5640, WindowWidth);
    // Starts at the horizontal groove and runs to the bottom of the form: a height of 9600 gives a
    // length of 3960.
    addSeparator(*this, Qt::Vertical, 4785, 5640, m_info.height - 5640);
    const QColor highlight = palette().color(QPalette::Highlight);
    addHeadline(*this, tr("Properties:"), 120, 5760, highlight);
    addHeadline(*this, tr("Methods:"), 4920, 5760, highlight);
}

void DemoWindow::paintEvent(QPaintEvent * /*event*/)
{
    // Shape1: the dark blue frame around the control.
    QPainter painter(this);
    const int pen = 2;
    painter.setPen(QPen(DarkBlue, pen));
    const QRect frame(
        twipsToPixels(m_info.frame.left, *this), twipsToPixels(m_info.frame.top, *this),
        twipsToPixels(m_info.frame.width, *this), twipsToPixels(m_info.frame.height, *this));
    // Qt centers a wide pen on the outline, so each side is pulled in by half the pen width. A
    // frame of 100 by 80 is drawn as 98 by 78, and the 2 pixel line stays inside it.
    painter.drawRect(frame.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
}

void DemoWindow::buildPropertyTabs()
{
    m_propertyTabs = new QTabWidget(this);
    m_propertyTabs->setObjectName(QStringLiteral("SSTab1"));
    placeTwips(*m_propertyTabs, 120, 6240, 4575, 3255);

    // The histogram is recognized by the window's name, not by its control class, so renaming that
    // window also changes what the General tab is told.
    const bool histogram = QByteArray(m_info.name) == "formHist";
    m_general = new GeneralTab(*m_control, m_services, histogram);
    m_propertyTabs->addTab(m_general, tr("General"));
    // A new style lays the plot out anew, which clears it: the plot is drawn again at once
    // rather than left blank until ocx.Plot.
    connect(m_general, &GeneralTab::figureStyleSwitched, this,
            [this] { runReported([this] { m_control->Plot(); }); });
    std::unique_ptr<ControlPage> page = m_info.createPage(*m_control, m_services);
    // The plain pointer is taken before release() empties the unique_ptr. The tab widget owns the
    // page afterwards, and m_controlPage is kept for plotWithEditorValues.
    m_controlPage = page.get();
    m_propertyTabs->addTab(page.release(), tr("Plot specific"));
    m_propertyTabs->addTab(addStatisticTab(), tr("Statistic"));
    m_propertyTabs->setCurrentIndex(1);
}

// Creates the value labels empty and stores them in m_statistics by row. The row order is a
// contract with fillStatistics, which writes by index; a row moved here has to move there too.
QWidget *DemoWindow::addStatisticTab()
{
    auto *page = new QWidget;
    struct Row {
        const char *caption;
        const char *name;
        double top;
    };
    // The table is built at compile time, so it can only hold marked source texts; the loop
    // translates them when the tab is created.
    static constexpr std::array<Row, 7> rows{
        {{QT_TRANSLATE_NOOP("quorvel::demo::DemoWindow", "Mean:"), "lblmean", 720},
         {QT_TRANSLATE_NOOP("quorvel::demo::DemoWindow", "Maximum:"), "lblmax", 975},
         {QT_TRANSLATE_NOOP("quorvel::demo::DemoWindow", "Minimum:"), "lblmin", 1215},
         {QT_TRANSLATE_NOOP("quorvel::demo::DemoWindow", "StdDev:"), "lblStdDev1", 1575},
         {QT_TRANSLATE_NOOP("quorvel::demo::DemoWindow", "StdDevPercent:"), "lblStdDev2", 1800},
         {QT_TRANSLATE_NOOP("quorvel::demo::DemoWindow", "Range:"), "lblRange", 2175},
         {QT_TRANSLATE_NOOP("quorvel::demo::DemoWindow", "HiLo:"), "lblHiLo", 2415}}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        addTabLabel(*page,
                    QCoreApplication::translate("quorvel::demo::DemoWindow", rows.at(i).caption),
                    360, rows.at(i).top, 1155, 255);
        QLabel *value = addTabLabel(*page, QString(), 1560, rows.at(i).top, 1800, 255);
        value->setObjectName(QString::fromUtf8(rows.at(i).name));
        m_statistics.at(i) = value;
    }
    QLabel *readOnly = addTabLabel(*page, tr("Read-only Properties"), 360, 2760, 2400, 255);
    setLabelColor(*readOnly, Qt::red);
    return page;
}

// Copies the control's present statistics into the labels. Nothing refreshes them by itself, so it
// has to be called after each load, as loadSampleAndPlot and openDataFile do.
void DemoWindow::fillStatistics()
{
    const auto show = [this](std::size_t row, float value, const char *suffix = "") {
        m_statistics.at(row)->setText(QString::fromStdString(FormatLbl(value)) +
                                      QString::fromUtf8(suffix));
    };
    const PlotControl &c = *m_control;
    show(0, c.mean());
    show(1, c.Maximum());
    show(2, c.Minimum());
    show(3, c.StdDev());
    // This row and HiLo are percentages and get " %" appended; the other rows show the bare
    // number.
    show(4, c.StdDevPercent(), " %");
    show(5, c.range());
    show(6, c.HiLo(), " %");
}

// Only updates what the General tab shows: by the time openDataFile calls this, the load has
// already set the control's wafer.
void DemoWindow::showWaferSize(const WaferSize &size)
{
    m_general->showWaferSize(size.waferDiameter, size.testDiameter);
}

void DemoWindow::showDataNote(const QString &note)
{
    m_dataNote->setText(note);
}

// Each tab is a plain page with labels and buttons at fixed positions. Button captions are the
// literal calls they demonstrate and stay untranslated, because addMethodButton also uses them as
// object names.
void DemoWindow::buildMethodTabs()
{
    m_methodTabs = new QTabWidget(this);
    m_methodTabs->setObjectName(QStringLiteral("SSTab2"));
    auto *compact = new CompactTabStyle;
    compact->setParent(m_methodTabs); // the tab widget owns the style of its tab bar
    m_methodTabs->tabBar()->setStyle(compact);
    placeTwips(*m_methodTabs, 4920, 6360, 4215, 3135);

    auto *data = new QWidget;
    addMethodTexts(
        *data, {{QT_TRANSLATE_NOOP("quorvel::demo::DemoWindow", "SetWaferData - Method"), 700,
                 QT_TRANSLATE_NOOP(
                     "quorvel::demo::DemoWindow",
                     "Loades the wafer grid into the control. Each site is represented by an x- "
                     "and y- coordinate. The dimension for coordinates is always [mm]. "),
                 1060, 780},
                {QT_TRANSLATE_NOOP("quorvel::demo::DemoWindow", "GetWaferData - Method"), 1900,
                 QT_TRANSLATE_NOOP(
                     "quorvel::demo::DemoWindow",
                     "Retrievs the wafer grid loaded in control. Each site is represented by an "
                     "x- and y- coordinate. The dimension for coordinates is always [mm]."),
                 2260, 780}});
    m_methodTabs->addTab(data, tr("Data "));

    auto *plot = new QWidget;
    addMethodTexts(
        *plot,
        {{QT_TRANSLATE_NOOP("quorvel::demo::DemoWindow", "Plot - Method"), 820,
          QT_TRANSLATE_NOOP("quorvel::demo::DemoWindow",
                            "Loads the wafer grid into the control. Each site is represented by "
                            "an x- and y- coordinate. The dimension for coordinates is always "
                            "[mm]. "),
          1180, 900}});
    // Unlike the other buttons, this one does more than its caption says: it hands over the
    // editors' values before plotting.
    QPushButton *plotButton = addMethodButton(*plot, QStringLiteral("ocx.Plot"), 360, 2140, 3375,
                                              [this] { plotWithEditorValues(); });
    plotButton->setStyleSheet(QStringLiteral("background-color: #c0c0c0"));
    m_methodTabs->addTab(plot, tr("Plot"));

    auto *limit = new QWidget;
    addMethodTexts(
        *limit,
        {{QT_TRANSLATE_NOOP("quorvel::demo::DemoWindow", "SetPlotLimit - Method"), 720,
          QT_TRANSLATE_NOOP("quorvel::demo::DemoWindow",
                            "Sets a lower and upper control limit for the wafer data to be "
                            "displayed or printed."),
          1080, 480},
         {QT_TRANSLATE_NOOP("quorvel::demo::DemoWindow", "ReleasePlotLimit - Method"), 2040,
          QT_TRANSLATE_NOOP("quorvel::demo::DemoWindow", "Releases the plot limits."), 2400, 240}});
    // The limits 87 and 90 appear in both the caption and the call, so they have to be changed
    // together.
    addMethodButton(*limit, QStringLiteral("ret = ocx.SetPlotLimit ( 87, 90)"), 360, 1560, 3495,
                    [this] { m_control->SetPlotLimit(87, 90); });
    addMethodButton(*limit, QStringLiteral("ocx.ReleasePlotLimit"), 360, 2640, 3495,
                    [this] { m_control->ReleasePlotLimit(); });
    m_methodTabs->addTab(limit, tr("Plot Limit"));

    auto *options = new QWidget;
    const PlotType *type = findPlotType(QString::fromUtf8(m_info.controlClass));
    // A class that findPlotType does not know (null) is treated as having an options dialog; only
    // a known type without one gets the plain notice.
    if (type != nullptr && !type->hasOptionsDialog) {
        addTabLabel(*options, tr("No ShowPlotOption - Method availble"), 240, 1320, 3135, 735);
    } else {
        addMethodTexts(
            *options,
            {{QT_TRANSLATE_NOOP("quorvel::demo::DemoWindow", "ShowPlotOption - Method"), 840,
              QT_TRANSLATE_NOOP("quorvel::demo::DemoWindow",
                                "Displays the plot options dialog of the ocx."),
              1320, 480}});
        addMethodButton(*options, QStringLiteral("ocx.ShowPlotOption"), 360, 1900, 3015,
                        [this] { m_control->ShowPlotOption(); });
    }
    m_methodTabs->addTab(options, tr("Plot Options"));

    auto *clear = new QWidget;
    addMethodTexts(
        *clear, {{QT_TRANSLATE_NOOP("quorvel::demo::DemoWindow", "Clear - Method"), 840,
                  QT_TRANSLATE_NOOP("quorvel::demo::DemoWindow", "Clears plot graphics on screen."),
                  1320, 255}});
    addMethodButton(*clear, QStringLiteral("ocx.Clear"), 360, 1800, 2175,
                    [this] { m_control->clear(); });
    m_methodTabs->addTab(clear, tr("Clear"));

    auto *print = new QWidget;
    addMethodTexts(
        *print,
        {{QT_TRANSLATE_NOOP("quorvel::demo::DemoWindow", "Print - Methods"), 720,
          QT_TRANSLATE_NOOP("quorvel::demo::DemoWindow",
                            "The plot, statistical information and  wafer type can be printed "
                            "with a set of print functions. The print methods are not limited "
                            "to printing to the system printer, see the examples to explore the "
                            "capabilities."),
          1080, 1080}});
    QPushButton *examples = addMethodButton(*print, QStringLiteral("Print Methods Examples"), 360,
                                            2280, 3375, [this] { showPrintWindow(); });
    examples->setText(tr("Print Methods Examples")); // the name stays the untranslated text
    m_methodTabs->addTab(print, tr("Print"));

    m_methodTabs->setCurrentIndex(1);
}

QPushButton *DemoWindow::addMethodButton(QWidget &page, const QString &caption, double left,
                                         double top, double width,
                                         const std::function<void()> &action)
{
    auto *button = new QPushButton(caption, &page);
    button->setObjectName(caption);
    placeOnTab(*button, left, top, width, 375);
    // The action is captured by copy: the reference usually names a temporary that is gone once
    // this function returns, long before the first click.
    connect(button, &QPushButton::clicked, this, [this, action] { runReported(action); });
    return button;
}

void DemoWindow::addStatusBar()
{
    m_statusBar = new QStatusBar(this);
    m_statusBar->setSizeGripEnabled(false);
    // A normal status bar widget: the position's temporary messages cover it while shown.
    m_dataNote = new QLabel(m_statusBar);
    m_dataNote->setObjectName(QStringLiteral("lblDataNote"));
    m_statusBar->addWidget(m_dataNote, 1);
    // Classes without position tracking keep only the note label, and m_tracker stays null.
    if (!MapPositionTracker::tracks(QString::fromUtf8(m_info.controlClass)))
        return;
    // Owned without a Qt parent: it goes before the control, whose widgets it watches.
    m_tracker = std::make_unique<MapPositionTracker>(*m_control);
    connect(m_tracker.get(), &MapPositionTracker::positionChanged, m_statusBar,
            [this](const QString &text) {
                // An empty text takes the temporary message away, which brings the data note back
                // into view.
                if (text.isEmpty())
                    m_statusBar->clearMessage();
                else
                    m_statusBar->showMessage(text);
            });
}

void DemoWindow::loadSampleAndPlot()
{
    // The object needs a name: an unnamed temporary would be destroyed at the end of this line and
    // take the hourglass with it.
    const HourglassOver hourglass(host(), *this);
    const SiteArrays sample = sampleWaferData();
    m_control->SetWaferData(sample.x, sample.y, sample.z);
    // Filled before plotting, so the statistics appear even when the plot fails and is reported.
    fillStatistics();
    runReported([this] { m_control->Plot(); });
}

void DemoWindow::plotWithEditorValues()
{
    // All three steps share one runReported call, so a QuorvelError in a hand-over skips the rest
    // and no plot is drawn from half the values. Properties set before the error are not put back
    // here.
    runReported([this] {
        m_general->handOver(*m_control);
        m_controlPage->handOver(*m_control);
        m_control->Plot();
    });
}

void DemoWindow::showPrintWindow()
{
    // The print window gets this window's control before it is shown. It may already be open, and
    // show() does nothing to a visible window, so it is also raised and activated.
    m_printWindow.showPrint(*m_control, m_info.printsLegend);
    m_printWindow.show();
    m_printWindow.raise();
    m_printWindow.activateWindow();
}

// Catches QuorvelError and its subclasses only; any other exception passes through. Actions
// started by a Qt signal should therefore raise nothing else.
void DemoWindow::runReported(const std::function<void()> &action)
{
    try {
        action();
    } catch (const QuorvelError &error) {
        host().messageBox(this, QString::fromStdString(error.what()), windowTitle(),
                          MessageIcon::Error);
    }
}

void DemoWindow::changeEvent(QEvent *event)
{
    // Qt sends this event when the window loses activation as well, so isActiveWindow() limits the
    // signal to gaining it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        emit activated(this);
    QWidget::changeEvent(event);
}

} // namespace quorvel::demo
