#include <QuorvelPlots/plot_control.h>

#include "forms/caption_group_box.h"
#include "forms/twips.h"
#include "surface/picture_area.h"
#include "surface/system_colors.h"
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/event_gate.h>
#include <QuorvelPlots/wafer_statistics.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>

namespace quorvel {

namespace {

constexpr float FlatRatio = 0.98f;
constexpr float NotchRatio = 1.0f;

/*! \brief The type of the event that runs the work a control postponed. */
QEvent::Type postponedWorkEvent()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

qint16 mouseButtons(Qt::MouseButtons buttons)
{
    qint16 value = 0;
    if (buttons & Qt::LeftButton)
        value |= 1;
    if (buttons & Qt::RightButton)
        value |= 2;
    if (buttons & Qt::MiddleButton)
        value |= 4;
    return value;
}

qint16 shiftState(Qt::KeyboardModifiers modifiers)
{
    qint16 value = 0;
    if (modifiers & Qt::ShiftModifier)
        value |= 1;
    if (modifiers & Qt::ControlModifier)
        value |= 2;
    if (modifiers & Qt::AltModifier)
        value |= 4;
    return value;
}

} // namespace

PlotControl::PlotControl(FrameTraits traits, QWidget *parent)
    : QWidget(parent)
    , m_traits(std::move(traits))
    , m_gate(new EventGate(*this))
    , m_host(std::make_shared<QtHostServices>())
{
    m_defaultPrinter = m_host->createDefaultPrinter();
    m_printerObj = m_defaultPrinter.get();
    setFocusPolicy(Qt::StrongFocus);
}

PlotControl::~PlotControl() = default;

void PlotControl::setHostServices(std::shared_ptr<HostServices> host)
{
    if (!host)
        return;
    const bool printerWasDefault = m_printerObj == m_defaultPrinter.get();
    m_host = std::move(host);
    m_defaultPrinter = m_host->createDefaultPrinter();
    if (printerWasDefault)
        m_printerObj = m_defaultPrinter.get();
    emit hostServicesChanged();
}

void PlotControl::setFrameAreas(CaptionGroupBox &frame, PictureArea &drawingArea,
                                QPushButton &optionsButton)
{
    m_frplot = &frame;
    m_plota = &drawingArea;
    m_command1 = &optionsButton;
    connect(m_command1, &QPushButton::clicked, this,
            [this] { runReported([this] { ShowPlotOption(); }); });
    if (m_traits.drawingAreaMouse == DrawingAreaMouse::PassedOn)
        m_plota->setAttribute(Qt::WA_TransparentForMouseEvents);
    else
        m_plota->installEventFilter(this);
    m_plota->setMouseTracking(m_traits.drawingAreaMouse == DrawingAreaMouse::Raised);
    raiseMouseEventsOver(*this);
    raiseMouseEventsOver(frame);
}

void PlotControl::raiseMouseEventsOver(QWidget &area)
{
    m_mouseAreas.push_back(&area);
    area.installEventFilter(this);
    area.setMouseTracking(true);
}

// ---- Common properties ----------------------------------------------------------------------

qint32 PlotControl::hdc() const
{
    return m_host->drawingContext(*this);
}

qint32 PlotControl::hwnd() const
{
    return m_host->windowHandle(*this);
}

void PlotControl::setMousePointer(qint16 shape)
{
    m_mousePointer = shape;
    m_host->setPointer(*this, shape, m_mouseIcon);
    markChanged("MousePointer");
}

void PlotControl::setMouseIcon(const QPixmap &icon)
{
    m_mouseIcon = icon;
    if (m_mousePointer == PointerCustom)
        m_host->setPointer(*this, m_mousePointer, m_mouseIcon);
    markChanged("MouseIcon");
}

void PlotControl::setBackColor(quint32 color)
{
    applyBackColor(color);
    markChanged("BackColor");
}

qint16 PlotControl::WaferStyle() const
{
    return m_data.flat_ratio == FlatRatio ? Flat : Notch;
}

void PlotControl::setWaferStyle(qint16 style)
{
    m_data.flat_ratio = style == Flat ? FlatRatio : NotchRatio;
    drawSymbol();
    invalidatePlot();
    markChanged("WaferStyle", m_traits.waferStyleChangeName);
}

void PlotControl::setTestDiameter(float diameter)
{
    if (diameter < 0.0f && m_traits.negativeTestDiameterTakesWafer)
        diameter = m_data.WafDiam;
    if (m_data.test_diam > diameter && m_data.GetNop() >= 1.0f)
        ApplyTestDiameter(toFlag(m_keepLimits), m_data, diameter);
    m_data.test_diam = diameter;
    invalidatePlot();
    noteStatistics();
    markChanged("TestDiameter");
}

void PlotControl::setWaferDiameter(float diameter)
{
    ++m_plotResets;
    m_data.reset();
    clearDrawing();
    dropCachedImage();
    m_plotRequested = false;
    if (m_traits.waferDiameterInvalidatesPlot)
        m_plotValid = false;
    m_data.WafDiam = diameter > 0.0f || !m_traits.waferDiameterDefaultsTo200 ? diameter : 200.0f;
    m_data.WaferOrigRad = m_data.WafDiam / 2.0f;
    update();
    noteStatistics();
    markChanged("WaferDiameter");
}

void PlotControl::setHideLegend(qint16 hide)
{
    m_legendShown = !isSet(hide);
    showLegendParts(m_legendShown);
    update();
    updateGeometry(); // the minimum size depends on the legend
    const QPointer<PlotControl> self(this);
    layoutControl();
    if (self)
        markChanged("HideLegend");
}

QString PlotControl::PlotCaption() const
{
    return m_frplot->title();
}

void PlotControl::setPlotCaption(const QString &caption)
{
    m_frplot->setTitle(caption);
    update();
    markChanged("PlotCaption");
}

// ---- Statistics -----------------------------------------------------------------------------

float PlotControl::mean() const
{
    return statisticsOf(m_data).mean;
}

float PlotControl::StdDev() const
{
    return statisticsOf(m_data).stdDev;
}

float PlotControl::StdDevPercent() const
{
    return statisticsOf(m_data).stdDevPercent;
}

float PlotControl::Maximum() const
{
    return statisticsOf(m_data).maximum;
}

float PlotControl::Minimum() const
{
    return statisticsOf(m_data).minimum;
}

float PlotControl::range() const
{
    return statisticsOf(m_data).range;
}

float PlotControl::HiLo() const
{
    return statisticsOf(m_data).hiLo;
}

// ---- Methods --------------------------------------------------------------------------------

qint16 PlotControl::Plot()
{
    if (m_data.GetNop() < 1.0f) {
        setErrorString(tr("There is nothing to plot: no data is loaded."));
        return 1;
    }
    setErrorString({});
    m_plotRequested = true;
    if (m_data.flat_ratio == 0.0f)
        setWaferStyle(Notch);
    if (m_data.WafDiam == 0.0f)
        setWaferDiameter(200.0f);
    if (m_data.test_diam == 0.0f || m_data.test_diam > m_data.WafDiam)
        setTestDiameter(m_data.WafDiam);
    showRequestedPlot();
    return 0;
}

void PlotControl::clear()
{
    ++m_plotResets;
    clearDrawing();
    m_plotRequested = false;
    if (!m_traits.clearKeepsPlotValid)
        m_plotValid = false;
}

void PlotControl::SetPlotNotVaild()
{
    discardPlot();
}

void PlotControl::discardPlot()
{
    m_plotValid = false;
}

void PlotControl::ShowPlotOption()
{
    runOptionsDialog();
}

// ---- Plot flow ------------------------------------------------------------------------------

PlotControl::HourglassPointer::HourglassPointer(PlotControl &control)
    : m_control(&control)
{
    control.m_host->setPointer(control, PointerHourglass, control.m_mouseIcon);
}

PlotControl::HourglassPointer::~HourglassPointer()
{
    if (!m_control)
        return;
    m_control->m_mousePointer = PointerDefault;
    m_control->m_host->setPointer(*m_control, PointerDefault, m_control->m_mouseIcon);
}

// ---- Living in the host's event loop --------------------------------------------------------

bool PlotControl::mayRunEvents() const
{
    return m_gate->mayRunEvents();
}

bool PlotControl::runPendingEvents()
{
    if (!mayRunEvents())
        return true; // skipped; the drawing goes on
    const QPointer<PlotControl> self(this);
    // A copy: the handlers that run may destroy the control and with it its reference.
    const std::shared_ptr<HostServices> host = m_host;
    const EventGate::Pass pass;
    host->processPendingEvents();
    return !self.isNull();
}

bool PlotControl::showMessage(const QString &text, const QString &title, MessageIcon icon)
{
    if (!mayRunEvents()) {
        runLater([this, text, title, icon] { showMessage(text, title, icon); });
        return true;
    }
    const QPointer<PlotControl> self(this);
    const std::shared_ptr<HostServices> host = m_host;
    host->messageBox(this, text, title, icon);
    return !self.isNull();
}

void PlotControl::runLater(std::function<void()> work)
{
    m_postponed.push_back(std::move(work));
    // An event of the control's own, not a queued slot: no name in the meta-object for a host
    // or a binding to call.
    if (m_postponed.size() == 1)
        QCoreApplication::postEvent(this, new QEvent(postponedWorkEvent())); // Qt owns it
}

void PlotControl::runPostponed()
{
    const QPointer<PlotControl> self(this);
    for (std::function<void()> &work : std::exchange(m_postponed, {})) {
        if (!self)
            return;
        runReported(work);
    }
}

void PlotControl::reportError(const QString &message)
{
    if (!mayRunEvents()) {
        // Not inside a delivery Qt is still making: the host's handlers may do anything.
        runLater([this, message] { reportError(message); });
        return;
    }
    const QPointer<PlotControl> self(this);
    emit errorOccurred(message);
    if (self)
        showMessage(message, objectName(), MessageIcon::Error);
}

void PlotControl::invalidatePlot()
{
    m_plotValid = false;
    update();
}

void PlotControl::clearDrawing()
{
    if (m_placing)
        return; // a control being made has drawn nothing yet
    m_plota->surface().Cls();
    m_plota->update();
}

QWidget &PlotControl::plotFrame() const
{
    return *m_frplot;
}

void PlotControl::applyDialogBackColor(Color color)
{
    if (color != m_plota->surface().BackColor())
        applyBackColor(color);
}

// ---- Events ---------------------------------------------------------------------------------

bool PlotControl::event(QEvent *event)
{
    if (event->type() == postponedWorkEvent()) {
        runPostponed();
        return true;
    }
    if (!EventGate::isGuardedDelivery(event->type()))
        return QWidget::event(event);
    const EventGate::ControlDelivery delivery(*m_gate);
    return QWidget::event(event);
}

void PlotControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    runReported([this] { layoutControl(); });
}

void PlotControl::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    const bool newPalette =
        event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange;
    if (!newPalette || m_applyingBackColor || m_paletteFollowPending || !isSystemColor(m_backColor))
        return;
    // From the event loop: the palette may change while the control is still being built.
    m_paletteFollowPending = true;
    runLater([this] { followPalette(); });
}

void PlotControl::followPalette()
{
    m_paletteFollowPending = false;
    if (!isSystemColor(m_backColor))
        return; // the host set a color of its own meanwhile
    // The frames got the system color as an explicit color of their palettes, which a new
    // application palette (a dark theme, say) leaves as it was: resolve it again.
    const QScopedValueRollback<bool> own(m_applyingBackColor, true);
    const QScopedValueRollback<bool> following(m_followingPalette, true);
    applyBackColor(m_backColor);
    update();
}

void PlotControl::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (m_command1->isVisibleTo(this))
        m_command1->setFocus(event->reason());
}

bool PlotControl::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        break;
    default:
        return QWidget::eventFilter(watched, event);
    }
    if (watched == m_plota)
        return raiseDrawingAreaEvent(event);
    if (std::find(m_mouseAreas.begin(), m_mouseAreas.end(), watched) != m_mouseAreas.end())
        return raiseMouseEvent(*static_cast<QWidget *>(watched), event);
    return QWidget::eventFilter(watched, event);
}

bool PlotControl::raiseDrawingAreaEvent(QEvent *event)
{
    // The area takes the mouse itself; it raises the button events in its own pixels, and
    // no Click or DblClick.
    if (m_traits.drawingAreaMouse == DrawingAreaMouse::Raised)
        raiseButtonEvent(*static_cast<QMouseEvent *>(event), 1.0);
    return true;
}

void PlotControl::raiseButtonEvent(const QMouseEvent &mouse, double unitsPerPixel)
{
    const float x = static_cast<float>(unitsPerPixel * mouse.position().x());
    const float y = static_cast<float>(unitsPerPixel * mouse.position().y());
    const qint16 shift = shiftState(mouse.modifiers());
    switch (mouse.type()) {
    case QEvent::MouseButtonPress:
        emit MouseDown(mouseButtons(mouse.button()), shift, x, y);
        break;
    case QEvent::MouseMove:
        emit MouseMove(mouseButtons(mouse.buttons()), shift, x, y);
        break;
    case QEvent::MouseButtonRelease:
        emit MouseUp(mouseButtons(mouse.button()), shift, x, y);
        break;
    default:
        break;
    }
}

bool PlotControl::raiseMouseEvent(QWidget &area, QEvent *event)
{
    const auto *mouse = static_cast<QMouseEvent *>(event);
    raiseButtonEvent(*mouse, pixelsToTwips(1, area));
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        if (!std::exchange(m_afterDoubleClick, false) &&
            area.rect().contains(mouse->position().toPoint()) &&
            (&area != this || m_traits.surfaceClickRaisesClick))
            emit Click();
        break;
    case QEvent::MouseButtonDblClick:
        m_afterDoubleClick = true;
        emit DblClick();
        break;
    default:
        break;
    }
    return true;
}

} // namespace quorvel
