/*
 * Shows a stored color and lets the user replace it. The stored value may name a system color, so
 * it is turned into a drawable one through resolveColor() with the box's palette at every paint
 * and before every dialog. A left click hands that color to the chooser given at construction, and
 * a picked color is stored before the signal goes out, so a slot reading color() already gets the
 * new value.
 */
#include "demo/color_box.h"

#include "surface/system_colors.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace quorvel::demo {

ColorBox::ColorBox(Color color, DemoServices::ColorChooser chooser, QWidget *parent)
    : QWidget(parent)
    , m_color(color)
    , m_chooser(std::move(chooser))
{
    setCursor(colorBoxPointer());
}

void ColorBox::setColor(Color color)
{
    m_color = color;
    update();
}

void ColorBox::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    const QRect box = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(box, resolveColor(m_color, palette()));
    // A sunken edge: dark at the top left, light at the bottom right.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    // Drawn after the dark edges, so the corners both pairs share, bottom left and top right, end
    // up light.
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
}

void ColorBox::mousePressEvent(QMouseEvent *event)
{
    // An empty chooser makes the box display only.
    if (event->button() != Qt::LeftButton || !m_chooser)
        return;
    const std::optional<QColor> chosen = m_chooser(resolveColor(m_color, palette()), window());
    if (!chosen)
        return;
    const Color color = rgb(chosen->red(), chosen->green(), chosen->blue());
    // setColor() emits nothing itself; only a choice by the user is announced.
    setColor(color);
    emit colorChosen(color);
}

QCursor colorBoxPointer()
{
    // A paint brush pointing at its hot spot, the bottom-left tip.
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(160, 110, 60));
    painter.drawPolygon(QPolygonF({{22, 2}, {29, 9}, {15, 19}, {12, 16}}));
    painter.setBrush(QColor(200, 200, 200));
    painter.drawPolygon(QPolygonF({{12, 16}, {15, 19}, {12, 22}, {9, 19}}));
    painter.setBrush(QColor(200, 30, 30));
    painter.drawPolygon(QPolygonF({{9, 19}, {12, 22}, {6, 28}, {1, 30}, {3, 25}}));
    // The painter has to let go of the pixmap before the cursor is made from it.
    painter.end();
    return QCursor(picture, 1, 30);
}

} // namespace quorvel::demo
