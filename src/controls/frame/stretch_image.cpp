/*
 * Paints a cached image stretched inside a one-pixel border, or the window color when there is
 * none, and accepts mouse events.
 */
#include "frame/stretch_image.h"

#include <QMouseEvent>
#include <QPainter>

namespace quorvel {

StretchImage::StretchImage(QWidget *parent)
    : QWidget(parent)
{
    // Qt no longer erases the background, so paintEvent has to cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StretchImage::setImage(const QImage &image)
{
    m_image = image;
    update();
}

void StretchImage::clearImage()
{
    m_image = QImage();
    update();
}

void StretchImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // One pixel is left free on each side: a 100 by 80 widget gives the image 98 by 78.
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    if (m_image.isNull())
        painter.fillRect(rect(), palette().window());
    else
        painter.drawImage(inner, m_image);
    painter.setPen(palette().color(QPalette::WindowText));
    // drawRect reaches one pixel past the rectangle's size, hence the reduction.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void StretchImage::mousePressEvent(QMouseEvent *event)
{
    // An ignored press would be passed on to the parent widget.
    event->accept();
}

void StretchImage::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void StretchImage::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void StretchImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

} // namespace quorvel
