/*
 * Turns Qt mouse events into the control's own signals. The control is the event filter of the
 * registered areas and passes what it sees to take(), which sorts first by event type and then by
 * area: the drawing area goes by the traits, the others through raiseMouseEvent() with positions
 * in twips. An area has to be registered before its events count. A double click leaves a flag
 * behind that the next release uses up.
 */
#include "frame/mouse_relay.h"

#include "forms/twips.h"
#include <QuorvelPlots/plot_control.h>

#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace quorvel {

namespace {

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
    // The bits add up: Shift with Alt gives 5.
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

MouseRelay::MouseRelay(PlotControl &control, const PlotFrameTraits &traits)
    : m_control(control)
    , m_traits(traits)
{
}

void MouseRelay::watchDrawingArea(QWidget &area)
{
    m_drawingArea = &area;
    // PassedOn makes the area transparent to the mouse, so Qt delivers the events to what lies
    // behind it and no filter is needed.
    if (m_traits.drawingAreaMouse == DrawingAreaMouse::PassedOn)
        area.setAttribute(Qt::WA_TransparentForMouseEvents);
    else
        area.installEventFilter(&m_control);
    area.setMouseTracking(m_traits.drawingAreaMouse == DrawingAreaMouse::Raised);
}

void MouseRelay::raiseEventsOver(QWidget &area)
{
    m_mouseAreas.push_back(&area);
    area.installEventFilter(&m_control);
    area.setMouseTracking(true);
}

bool MouseRelay::take(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        break;
    default:
        return false;
    }
    if (watched == m_drawingArea)
        return raiseDrawingAreaEvent(event);
    // Only widgets get into m_mouseAreas, so a match makes the downcast valid.
    if (std::find(m_mouseAreas.begin(), m_mouseAreas.end(), watched) != m_mouseAreas.end())
        return raiseMouseEvent(*static_cast<QWidget *>(watched), event);
    return false;
}

bool MouseRelay::raiseDrawingAreaEvent(QEvent *event)
{
    // The area takes the mouse itself; it raises the button events in its own pixels, and
    // no Click or DblClick.
    if (m_traits.drawingAreaMouse == DrawingAreaMouse::Raised)
        raiseButtonEvent(*static_cast<QMouseEvent *>(event), 1.0);
    // True even when nothing was raised, so the area itself does not get the event.
    return true;
}

void MouseRelay::raiseButtonEvent(const QMouseEvent &mouse, double unitsPerPixel)
{
    const float x = static_cast<float>(unitsPerPixel * mouse.position().x());
    const float y = static_cast<float>(unitsPerPixel * mouse.position().y());
    const qint16 shift = shiftState(mouse.modifiers());
    switch (mouse.type()) {
    case QEvent::MouseButtonPress:
        emit m_control.MouseDown(mouseButtons(mouse.button()), shift, x, y);
        break;
    case QEvent::MouseMove:
        // A move has no button of its own, so the held ones are sent: left and right together give
        // 3.
        emit m_control.MouseMove(mouseButtons(mouse.buttons()), shift, x, y);
        break;
    case QEvent::MouseButtonRelease:
        emit m_control.MouseUp(mouseButtons(mouse.button()), shift, x, y);
        break;
    default:
        break;
    }
}

bool MouseRelay::raiseMouseEvent(QWidget &area, QEvent *event)
{
    const auto *mouse = static_cast<QMouseEvent *>(event);
    raiseButtonEvent(*mouse, pixelsToTwips(1, area));
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        // The exchange comes first, so the release clears the flag even outside the area. Press,
        // release, double click, release gives one Click and one DblClick.
        if (!std::exchange(m_afterDoubleClick, false) &&
            area.rect().contains(mouse->position().toPoint()) &&
            (&area != &m_control || m_traits.surfaceClickRaisesClick))
            emit m_control.Click();
        break;
    case QEvent::MouseButtonDblClick:
        m_afterDoubleClick = true;
        emit m_control.DblClick();
        break;
    default:
        break;
    }
    return true;
}

} // namespace quorvel
