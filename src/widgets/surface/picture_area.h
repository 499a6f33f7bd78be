#pragma once

#include <QuorvelPlots/plot_surface.h>

#include <QElapsedTimer>
#include <QImage>
#include <QSize>
#include <QWidget>

#include <memory>

namespace quorvel {

/*!
 * \brief The drawing area of a plot control: a widget keeping what is drawn on its surface
 *        in an image of the widget's size, so drawing persists until cleared.
 *
 * The surface draws in device pixels by default, with a white background, black lines and
 * solid fills. Cls returns the area to the back color and the picture (see setPicture()).
 * The image has the widget's size, up to LargestPictureSide pixels a side (beyond, drawing is
 * clipped). It follows the widget's size when the widget is resized while shown, and otherwise
 * when it is next drawn on, read or painted: the drawing stays at the top left, a new part
 * shows the back color and the picture, and a part beyond a smaller size is lost. Refresh
 * on the surface shows the drawing: at once unless the last repaint is less than
 * refreshInterval() ago, otherwise at the next pass of the event loop.
 *
 * The image holds one pixel per widget pixel unless it follows the screen's pixel ratio
 * (setFollowsPixelRatio): then it has the widget's size times devicePixelRatioF() in pixels,
 * carries that ratio, and the surface counts those pixels (a device pixel is that many
 * times smaller, text that many times larger in pixels). A new ratio (another screen)
 * reallocates the image when it is next drawn on, read or painted, the drawing scaled into it.
 */
class PictureArea : public QWidget {
    Q_OBJECT

public:
    /*! \brief An empty area (white) with the surface in its default state. */
    explicit PictureArea(QWidget *parent = nullptr);
    ~PictureArea() override;

    /*! \brief The surface renderers draw on; its kind is PictureArea. */
    PlotSurface &surface();
    const PlotSurface &surface() const;

    /*! \brief A snapshot of what is drawn, the size of the widget in the image's pixels (see
     *         above). */
    QImage Image() const;

    /*! \brief Whether the image follows the screen's device pixel ratio (see above); off by
     *         default. */
    bool followsPixelRatio() const { return m_followsPixelRatio; }
    void setFollowsPixelRatio(bool on);
    /*! \brief The device pixel ratio the image takes on: the widget's devicePixelRatioF()
     *         when it follows the screen's, otherwise 1. */
    double pictureRatio() const;
    /*! \brief The size in pixels the image takes on: the widget's size times pictureRatio()
     *         (not limited to LargestPictureSide). */
    QSize pictureSize() const;
    /*! \brief Whether the image holds pictureRatio() already (or is yet to be made). */
    bool holdsPictureRatio() const;

    /*! \brief The background Cls fills the area with, drawn at the top left over the back
     *         color. The current drawing becomes the background with setPicture(Image()). */
    QImage Picture() const;
    void setPicture(const QImage &picture);

    /*! \brief Shortest time in milliseconds between two repaints Refresh makes at once. */
    int refreshInterval() const { return m_refreshInterval; }
    void setRefreshInterval(int msec) { m_refreshInterval = msec; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    class Surface;

    void refresh();
    void syncImage() const;

    // The image follows the widget's size lazily (a hidden widget gets no resize events), so
    // bringing it to that size does not count as a change.
    mutable QImage m_image;
    std::unique_ptr<Surface> m_surface; // after m_image: destroyed before the image it draws on
    QElapsedTimer m_sinceRepaint;
    int m_refreshInterval = 40;
    bool m_followsPixelRatio = false;
};

} // namespace quorvel
