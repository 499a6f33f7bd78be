#pragma once

#include <QuorvelPlots/plot_frame_traits.h>

#include <vector>

class QEvent;
class QMouseEvent;
class QObject;
class QWidget;

namespace quorvel {

class PlotControl;

/*!
 * \brief Raises a control's mouse events (MouseDown, MouseMove, MouseUp, Click, DblClick) for
 *        the areas it watches: the control, its plot frame and what a control adds, in each
 *        area's 1/1440 inch; the drawing area as the traits say.
 *
 * The control is the event filter of the areas and hands their events on to take().
 */
class MouseRelay {
public:
    /*! \brief The relay of \a control, which was made with \a traits. */
    MouseRelay(PlotControl &control, const PlotFrameTraits &traits);
    MouseRelay(const MouseRelay &) = delete;
    MouseRelay &operator=(const MouseRelay &) = delete;

    /*! \brief Applies the traits' mouse rule to the drawing area \a area. */
    void watchDrawingArea(QWidget &area);
    /*! \brief Mouse actions over \a area raise the control's events, in the area's 1/1440
     *         inch; a click there raises Click. */
    void raiseEventsOver(QWidget &area);
    /*! \brief Raises the events of a mouse \a event over \a watched; true when the event was
     *         one of a watched area, which then takes it. */
    bool take(QObject *watched, QEvent *event);
    /*! \brief MouseDown, MouseMove or MouseUp for \a mouse, its position times
     *         \a unitsPerPixel. */
    void raiseButtonEvent(const QMouseEvent &mouse, double unitsPerPixel);

private:
    bool raiseMouseEvent(QWidget &area, QEvent *event);
    bool raiseDrawingAreaEvent(QEvent *event);

    PlotControl &m_control;
    const PlotFrameTraits &m_traits;
    QWidget *m_drawingArea = nullptr;
    std::vector<QWidget *> m_mouseAreas;
    bool m_afterDoubleClick = false; // the release after a double click raises no Click
};

} // namespace quorvel
