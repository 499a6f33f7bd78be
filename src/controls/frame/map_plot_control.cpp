#include <QuorvelPlots/map_plot_control.h>

#include "forms/caption_group_box.h"
#include "frame/event_loop_safety.h"
#include "frame/legend_panel.h"
#include "frame/map_resolution.h"
#include "frame/modern_style.h"
#include "frame/mouse_relay.h"
#include "frame/stretch_image.h"
#include "render2d/contour_drawing.h"
#include "render2d/map_drawing.h"
#include "render2d/value_drawing.h"
#include "render3d/relief.h"
#include "surface/picture_area.h"

#include <QMouseEvent>

#include <utility>

namespace quorvel {

MapPlotControl::MapPlotControl(FrameTraits traits, QWidget *parent)
    : PlotControl(std::move(traits), parent)
{
    createChildren();
}

MapPlotControl::~MapPlotControl() = default;

void MapPlotControl::showRequestedPlot()
{
    applyPlotDefaults();
    if (traits().plotDrawsAtOnce)
        redrawPlot();
    else
        layoutControl();
}

/*!
 * \brief Marks a draw routine under way while it lives. A redraw asked for once the drawing
 *        has begun is made afterwards, from the event loop, unless a load, clear or new wafer
 *        diameter withdrew it meanwhile.
 */
class MapPlotControl::DrawingUnderway {
public:
    explicit DrawingUnderway(MapPlotControl &control)
        : m_control(&control)
    {
        control.m_drawing = true;
        control.m_redrawAsked = false;
    }

    ~DrawingUnderway()
    {
        if (!m_control)
            return;
        MapPlotControl &control = *m_control;
        control.m_drawing = false;
        if (!std::exchange(control.m_redrawAsked, false))
            return;
        const quint64 resets = control.plotResets();
        control.eventLoop().runLater([&control, resets] {
            if (control.plotResets() == resets)
                control.redrawPlot();
        });
    }

    DrawingUnderway(const DrawingUnderway &) = delete;
    DrawingUnderway &operator=(const DrawingUnderway &) = delete;

private:
    QPointer<MapPlotControl> m_control;
};

void MapPlotControl::redrawPlot()
{
    if (m_drawing) {
        // Never a drawing inside the drawing under way: that one draws the state as it is
        // once its checks are done; a later request is drawn after it.
        m_redrawAsked = true;
        m_redrawAskedAt = plotResets();
        return;
    }
    const QPointer<MapPlotControl> self(this);
    const DrawingUnderway underway(*this);
    const HourglassPointer hourglass(*this);
    if (data().GetNop() < 1.0f)
        return;
    if (isCachedImageShown())
        dropCachedImage();
    const quint64 resets = plotResets();
    if (!eventLoop().runPendingEvents())
        return; // the control is gone
    // A load, clear or new wafer diameter during the pass withdrew this drawing, unless a
    // drawing was asked for again after it.
    const bool withdrawn =
        plotResets() != resets && !(m_redrawAsked && m_redrawAskedAt == plotResets());
    if (withdrawn || data().GetNop() < 1.0f) {
        m_redrawAsked = false;
        return;
    }
    checkBeforeDrawing();
    if (!self)
        return;
    m_redrawAsked = false; // what was asked for so far is drawn now
    drawSymbol();
    update();
    PictureArea &plota = drawingArea();
    drawPlot(plota.surface());
    if (!self)
        return;
    plota.surface().setForeColor(Black);
    setPlotValid(true);
    m_replot->setImage(plota.Image());
    m_drawnUnseen = !isVisible();
}

void MapPlotControl::showEvent(QShowEvent *event)
{
    PlotControl::showEvent(event);
    // A hidden control has no final size yet: a layout sizes its widgets as it shows them.
    // A plot drawn before that is drawn again at the size it is first seen at; stretched,
    // it would look unlike the same plot drawn after the show.
    if (!std::exchange(m_drawnUnseen, false) || !isPlotValid() || cachedImage().isNull() ||
        cachedImage().size() == drawingArea().pictureSize())
        return;
    eventLoop().runReported([this] { redrawPlot(); });
}

void MapPlotControl::showLegendParts(bool shown)
{
    m_frmove->setVisible(shown);
}

void MapPlotControl::drawSymbol()
{
    float cx = 34;
    float cy = 34;
    const SymbolView view = symbolView();
    mutableData().FlatNotchShow(m_fnlabel, m_fnpic->surface(), cx, cy, 30, view.rotation,
                                view.inclination);
}

void MapPlotControl::dropCachedImage()
{
    m_replot->hide();
    m_replot->clearImage();
    drawingArea().show();
}

QImage MapPlotControl::cachedImage() const
{
    return m_replot->image();
}

bool MapPlotControl::isCachedImageShown() const
{
    return !m_replot->isHidden();
}

QWidget &MapPlotControl::legendColumn() const
{
    return *m_frmove;
}

QString MapPlotControl::symbolCaption() const
{
    return m_fnlabel->title();
}

void MapPlotControl::checkMapResolution(float &resolution)
{
    const float quarter = data().test_diam / 4.0f;
    if (quarter >= resolution)
        return;
    resolution = quarter;
    if (eventLoop().showMessage(resolutionMessage(resolution), resolutionMessageTitle(),
                                MessageIcon::Error))
        runOptionsDialog();
}

void MapPlotControl::showLegend()
{
    m_legende->setRows(m_legend);
}

void MapPlotControl::updateLegend()
{
    mutableData().scale_colored(m_legend);
    showLegend();
}

bool MapPlotControl::eventFilter(QObject *watched, QEvent *event)
{
    const bool mouse =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
        event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::MouseMove;
    if (mouse && watched == m_replot)
        return pressOnCachedImage(event);
    if (mouse && watched == m_frame1)
        return true; // the legend frame takes the mouse and raises nothing
    return PlotControl::eventFilter(watched, event);
}

bool MapPlotControl::pressOnCachedImage(QEvent *event)
{
    if (!traits().cachedImagePressShowsDrawing || event->type() != QEvent::MouseButtonPress)
        return false; // the cached image takes the mouse and raises nothing
    // Pressing on the cached image brings the drawing area back.
    drawingArea().show();
    m_replot->hide();
    mouseRelay().raiseButtonEvent(*static_cast<QMouseEvent *>(event), 1.0);
    return true;
}

void MapPlotControl::applyFigureStyle(MapOptions &options) const
{
    if (figureStyle() != FigureStyle::Modern)
        return;
    const double resolution = options.resolution;
    const float sigmaRange = options.sigmaRange;
    options.style = FigureStyle::Modern;
    options.modern = modernMapOptions(modernStyle());
    options.modern.showSites = isSet(options.markSites);
    options.modern.resolution = resolution;
    options.modern.sigmaRange = sigmaRange;
}

void MapPlotControl::applyFigureStyle(ReliefOptions &options) const
{
    if (figureStyle() != FigureStyle::Modern)
        return;
    options.style = FigureStyle::Modern;
    options.modern = modernReliefOptions(modernStyle());
}

void MapPlotControl::applyFigureStyle(BarOptions &options) const
{
    if (figureStyle() != FigureStyle::Modern)
        return;
    options.style = FigureStyle::Modern;
    options.modern = modernReliefOptions(modernStyle());
}

void MapPlotControl::applyFigureStyle(ContourOptions &options) const
{
    if (figureStyle() != FigureStyle::Modern)
        return;
    options.style = FigureStyle::Modern;
    options.modern = modernContourOptions(modernStyle());
    options.modern.resolution = options.resolution;
}

void MapPlotControl::applyFigureStyle(ValuePlotOptions &options) const
{
    if (figureStyle() != FigureStyle::Modern)
        return;
    options.style = FigureStyle::Modern;
    options.modern = modernValueOptions(modernStyle());
}

} // namespace quorvel
