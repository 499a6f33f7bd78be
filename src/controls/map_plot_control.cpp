/*
 * Common behavior of the controls that plot a wafer map: drawing the plot, the flat or notch
 * symbol and the legend, and checking the map resolution. redrawPlot() draws into the drawing area
 * and then copies the picture to m_replot, the cached image that can stand in its place. The event
 * filter decides what the mouse does on that image and on the legend frame.
 */
#include "controls/map_plot_control.h"

#include "controls/caption_group_box.h"
#include "controls/legend_panel.h"
#include "controls/map_resolution.h"
#include "controls/stretch_image.h"
#include "draw/qt/picture_area.h"

#include <QMouseEvent>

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

void MapPlotControl::redrawPlot()
{
    const HourglassPointer hourglass(*this);
    PictureArea &plota = drawingArea();
    // Without sites nothing is drawn, and the earlier picture and validity stay as they are.
    if (data().GetNop() >= 1.0f) {
        // The cached image is dropped first, which brings the drawing area back before the plot is
        // drawn on it.
        if (isCachedImageShown())
            dropCachedImage();
        host().processPendingEvents();
        checkBeforeDrawing();
        drawSymbol();
        update();
        drawPlot(plota.surface());
        plota.surface().setForeColor(Black);
        setPlotValid(true);
        m_replot->setImage(plota.Image());
    }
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
    // Asks whether the image itself was hidden, so the answer does not depend on its parents being
    // on screen.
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
    // The resolution may be at most a quarter of the test diameter: with 200 and a resolution of
    // 60, the caller's value becomes 50 before the message and the options dialog appear.
    const float quarter = data().test_diam / 4.0f;
    if (quarter >= resolution)
        return;
    resolution = quarter;
    host().messageBox(this, resolutionMessage(resolution), resolutionMessageTitle(),
                      MessageIcon::Error);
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
    // Only hides the image; unlike dropCachedImage() it keeps the picture.
    m_replot->hide();
    raiseButtonEvent(*static_cast<QMouseEvent *>(event), 1.0);
    return true;
}

} // namespace quorvel
