/*
 * Implements the widget that plots build on: the wafer data, the frame's widgets and the plot's
 * state sit in one private object that the setters, Plot() and the event handlers share. Setters
 * change the data, mark the plot stale where the picture depends on the value and report through
 * markChanged(). Plot() checks that there are sites and leaves the drawing to showRequestedPlot().
 * setFrameAreas() must come before the first use of the frame, the drawing area or the options
 * button, which are reached through the pointers it stores. Work put off with runLater() comes
 * back through event().
 */
#include <QuorvelPlots/plot_control.h>

#include "forms/caption_group_box.h"
#include "frame/plot_control_private.h"
#include "surface/picture_area.h"
#include "surface/system_colors.h"
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/event_gate.h>
#include <QuorvelPlots/wafer_statistics.h>

#include <QFocusEvent>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>

#include <memory>
#include <utility>

namespace quorvel {

namespace {

/*! \brief Whether \a type tells a widget of another screen, or (from Qt 6.6) of another
 *         pixel ratio on the same one. */
bool isNewPixelRatio(QEvent::Type type)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (type == QEvent::DevicePixelRatioChange)
        return true;
#endif
    return type == QEvent::ScreenChangeInternal;
}

constexpr float FlatRatio = 0.98f;
constexpr float NotchRatio = 1.0f;

} // namespace

// The relay keeps a reference to the traits, so it gets the member through this->traits; the
// parameter of the same name has been moved from and ends with the constructor.
PlotControlPrivate::PlotControlPrivate(PlotControl &control, PlotFrameTraits traits)
    : traits(std::move(traits))
    , host(std::make_shared<QtHostServices>())
    , events(control)
    , mouse(control, this->traits)
    , notices(control)
{
}

PlotControl::PlotControl(FrameTraits traits, QWidget *parent)
    : FigureStyleWidget(parent)
    , d(std::make_unique<PlotControlPrivate>(*this, std::move(traits)))
{
    d->defaultPrinter = d->host->createDefaultPrinter();
    d->printerObj = d->defaultPrinter.get();
    setFocusPolicy(Qt::StrongFocus);
}

PlotControl::~PlotControl() = default;

void PlotControl::setHostServices(std::shared_ptr<HostServices> host)
{
    if (!host)
        return;
    // Compared before the default printer is replaced, since afterwards the old address would
    // match nothing. A surface chosen with setPrinterObj() stays; the default is exchanged for the
    // new one.
    const bool printerWasDefault = d->printerObj == d->defaultPrinter.get();
    d->host = std::move(host);
    d->defaultPrinter = d->host->createDefaultPrinter();
    if (printerWasDefault)
        d->printerObj = d->defaultPrinter.get();
    emit hostServicesChanged();
}

void PlotControl::setFrameAreas(CaptionGroupBox &frame, PictureArea &drawingArea,
                                QPushButton &optionsButton)
{
    d->frplot = &frame;
    d->plota = &drawingArea;
    d->command1 = &optionsButton;
    connect(d->command1, &QPushButton::clicked, this,
            [this] { d->events.runReported([this] { ShowPlotOption(); }); });
    d->mouse.watchDrawingArea(drawingArea);
    d->mouse.raiseEventsOver(*this);
    d->mouse.raiseEventsOver(frame);
}

EventLoopSafety &PlotControl::eventLoop()
{
    return d->events;
}

MouseRelay &PlotControl::mouseRelay()
{
    return d->mouse;
}

// ---- State ----------------------------------------------------------------------------------

PlotSurface *PlotControl::PrinterObj() const
{
    return d->printerObj;
}

void PlotControl::setPrinterObj(PlotSurface *surface)
{
    d->printerObj = surface;
}

qint16 PlotControl::MousePointer() const
{
    return d->mousePointer;
}

QPixmap PlotControl::MouseIcon() const
{
    return d->mouseIcon;
}

quint32 PlotControl::BackColor() const
{
    return d->backColor;
}

float PlotControl::TestDiameter() const
{
    return d->data.test_diam;
}

float PlotControl::WaferDiameter() const
{
    return d->data.WafDiam;
}

qint16 PlotControl::HideLegend() const
{
    return toFlag(!d->legendShown);
}

bool PlotControl::isLegendHidden() const
{
    return !d->legendShown;
}

QString PlotControl::errorString() const
{
    return d->errorString;
}

HostServices &PlotControl::host() const
{
    return *d->host;
}

const wafer &PlotControl::data() const
{
    return d->data;
}

wafer &PlotControl::mutableData()
{
    return d->data;
}

const PlotControl::FrameTraits &PlotControl::traits() const
{
    return d->traits;
}

bool PlotControl::isPlotValid() const
{
    return d->plotValid;
}

bool PlotControl::isPlotRequested() const
{
    return d->plotRequested;
}

bool PlotControl::keepsLimits() const
{
    return d->keepLimits;
}

bool PlotControl::isLegendShown() const
{
    return d->legendShown;
}

PictureArea &PlotControl::drawingArea() const
{
    return *d->plota;
}

QPushButton &PlotControl::optionsButton() const
{
    return *d->command1;
}

bool PlotControl::isFollowingPalette() const
{
    return d->followingPalette;
}

// clear() and setWaferDiameter() each add one, so a caller that kept an earlier value can tell
// that the plot was reset meanwhile.
quint64 PlotControl::plotResets() const
{
    return d->plotResets;
}

void PlotControl::setPlotValid(bool valid)
{
    d->plotValid = valid;
}

// ---- Common properties ----------------------------------------------------------------------

qint32 PlotControl::hdc() const
{
    return d->host->drawingContext(*this);
}

qint32 PlotControl::hwnd() const
{
    return d->host->windowHandle(*this);
}

void PlotControl::setMousePointer(qint16 shape)
{
    d->mousePointer = shape;
    d->host->setPointer(*this, shape, d->mouseIcon);
    markChanged("MousePointer");
}

void PlotControl::setMouseIcon(const QPixmap &icon)
{
    d->mouseIcon = icon;
    // A new icon is applied at once only for the custom pointer. With another shape it is stored,
    // and setMousePointer() hands it over later.
    if (d->mousePointer == PointerCustom)
        d->host->setPointer(*this, d->mousePointer, d->mouseIcon);
    markChanged("MouseIcon");
}

void PlotControl::setBackColor(quint32 color)
{
    applyBackColor(color);
    markChanged("BackColor");
}

qint16 PlotControl::WaferStyle() const
{
    // The exact float comparison holds because setWaferStyle() stores this very constant. A ratio
    // of 0, or any other value, reads as Notch.
    return d->data.flat_ratio == FlatRatio ? Flat : Notch;
}

void PlotControl::setWaferStyle(qint16 style)
{
    d->data.flat_ratio = style == Flat ? FlatRatio : NotchRatio;
    drawSymbol();
    invalidatePlot();
    markChanged("WaferStyle", d->traits.waferStyleChangeName);
}

void PlotControl::setTestDiameter(float diameter)
{
    if (diameter < 0.0f && d->traits.negativeTestDiameterTakesWafer)
        diameter = d->data.WafDiam;
    // Must run while test_diam still holds the old value. Going from 200 to 150 with sites loaded
    // applies the new diameter to the data; going from 150 to 200 only stores it.
    if (d->data.test_diam > diameter && d->data.GetNop() >= 1.0f)
        ApplyTestDiameter(toFlag(d->keepLimits), d->data, diameter);
    d->data.test_diam = diameter;
    invalidatePlot();
    d->notices.noteStatistics(d->data);
    markChanged("TestDiameter");
}

void PlotControl::setWaferDiameter(float diameter)
{
    // Setting a diameter, even the present one, starts over: the data is reset, and the drawing,
    // the cached image and the plot request go with it.
    ++d->plotResets;
    d->data.reset();
    clearDrawing();
    dropCachedImage();
    d->plotRequested = false;
    if (d->traits.waferDiameterInvalidatesPlot)
        d->plotValid = false;
    // With waferDiameterDefaultsTo200 set, 0 or -5 becomes 200 and the radius 100; without it the
    // value is stored as given.
    d->data.WafDiam = diameter > 0.0f || !d->traits.waferDiameterDefaultsTo200 ? diameter : 200.0f;
    d->data.WaferOrigRad = d->data.WafDiam / 2.0f;
    update();
    d->notices.noteStatistics(d->data);
    markChanged("WaferDiameter");
}

void PlotControl::setHideLegend(qint16 hide)
{
    d->legendShown = !isSet(hide);
    showLegendParts(d->legendShown);
    update();
    updateGeometry(); // the minimum size depends on the legend
    // The control may be gone when layoutControl() returns. The QPointer is null then, and
    // markChanged() is not called on a deleted object.
    const QPointer<PlotControl> self(this);
    layoutControl();
    if (self)
        markChanged("HideLegend");
}

QString PlotControl::PlotCaption() const
{
    return d->frplot->title();
}

void PlotControl::setPlotCaption(const QString &caption)
{
    d->frplot->setTitle(caption);
    update();
    markChanged("PlotCaption");
}

// ---- Statistics -----------------------------------------------------------------------------

float PlotControl::mean() const
{
    // Asks statisticsOf() at each call, as the getters below do, so no copy here can fall behind
    // the data.
    return statisticsOf(d->data).mean;
}

float PlotControl::StdDev() const
{
    return statisticsOf(d->data).stdDev;
}

float PlotControl::StdDevPercent() const
{
    return statisticsOf(d->data).stdDevPercent;
}

float PlotControl::Maximum() const
{
    return statisticsOf(d->data).maximum;
}

float PlotControl::Minimum() const
{
    return statisticsOf(d->data).minimum;
}

float PlotControl::range() const
{
    return statisticsOf(d->data).range;
}

float PlotControl::HiLo() const
{
    return statisticsOf(d->data).hiLo;
}

// ---- Methods --------------------------------------------------------------------------------

qint16 PlotControl::Plot()
{
    // Returns 1 before touching the plot request or an existing drawing; otherwise the error text
    // is emptied and the result is 0.
    if (d->data.GetNop() < 1.0f) {
        setErrorString(tr("There is nothing to plot: no data is loaded."));
        return 1;
    }
    setErrorString({});
    d->plotRequested = true;
    if (d->data.flat_ratio == 0.0f)
        setWaferStyle(Notch);
    if (d->data.WafDiam == 0.0f)
        setWaferDiameter(200.0f);
    if (d->data.test_diam == 0.0f || d->data.test_diam > d->data.WafDiam)
        setTestDiameter(d->data.WafDiam);
    showRequestedPlot();
    return 0;
}

void PlotControl::clear()
{
    // The data stays, so Plot() can draw again without a new load.
    ++d->plotResets;
    clearDrawing();
    d->plotRequested = false;
    if (!d->traits.clearKeepsPlotValid)
        d->plotValid = false;
}

void PlotControl::SetPlotNotVaild()
{
    discardPlot();
}

void PlotControl::discardPlot()
{
    // Drops only the flag; invalidatePlot() also schedules a repaint.
    d->plotValid = false;
}

void PlotControl::ShowPlotOption()
{
    runOptionsDialog();
}

void PlotControl::invalidatePlot()
{
    d->plotValid = false;
    update();
}

void PlotControl::clearDrawing()
{
    if (d->placing)
        return; // a control being made has drawn nothing yet
    d->plota->surface().Cls();
    d->plota->update();
}

QWidget &PlotControl::plotFrame() const
{
    return *d->frplot;
}

void PlotControl::applyDialogBackColor(Color color)
{
    // Compares with the drawing surface's color, and unlike setBackColor() does not call
    // markChanged() itself.
    if (color != d->plota->surface().BackColor())
        applyBackColor(color);
}

// ---- Events ---------------------------------------------------------------------------------

bool PlotControl::event(QEvent *event)
{
    // Before anything of the state: making it sends the control events (a new child).
    if (EventLoopSafety::isPostponedWork(*event)) {
        d->events.runPostponed();
        return true;
    }
    if (isNewPixelRatio(event->type()) && figureStyle() == FigureStyle::Modern &&
        !d->plota->holdsPictureRatio()) {
        // The modern drawing area's picture takes the new screen's pixel ratio: laid out
        // again from the event loop, as after a resize.
        d->events.runLater([this] { layoutControl(); });
    }
    if (!EventGate::isGuardedDelivery(event->type()))
        return QWidget::event(event);
    // Lives until QWidget::event() has returned, so the gate knows of the delivery for as long as
    // the handlers run.
    const EventGate::ControlDelivery delivery(d->events.gate());
    return QWidget::event(event);
}

void PlotControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->events.runReported([this] { layoutControl(); });
}

void PlotControl::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    const bool newPalette =
        event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange;
    // applyBackColor() can change palettes and so lead back here; applyingBackColor breaks that
    // circle. The pending flag folds several palette changes into one followPalette(), and a color
    // that is not a system color needs no new resolving.
    if (!newPalette || d->applyingBackColor || d->paletteFollowPending ||
        !isSystemColor(d->backColor))
        return;
    // From the event loop: the palette may change while the control is still being built.
    d->paletteFollowPending = true;
    d->events.runLater([this] { followPalette(); });
}

void PlotControl::followPalette()
{
    // Cleared first, so that a later palette change can queue the next run even when this one
    // returns early.
    d->paletteFollowPending = false;
    if (!isSystemColor(d->backColor))
        return; // the host set a color of its own meanwhile
    // The frames got the system color as an explicit color of their palettes, which a new
    // application palette (a dark theme, say) leaves as it was: resolve it again.
    const QScopedValueRollback<bool> own(d->applyingBackColor, true);
    // Both rollbacks restore their flags on every way out, an exception included. Meanwhile
    // isFollowingPalette() answers true.
    const QScopedValueRollback<bool> following(d->followingPalette, true);
    applyBackColor(d->backColor);
    update();
}

void PlotControl::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (d->command1->isVisibleTo(this))
        d->command1->setFocus(event->reason());
}

bool PlotControl::eventFilter(QObject *watched, QEvent *event)
{
    // A true from the relay ends the event here: neither QWidget::eventFilter() nor the watched
    // widget gets it.
    return d->mouse.take(watched, event) || QWidget::eventFilter(watched, event);
}

} // namespace quorvel
