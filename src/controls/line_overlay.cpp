/*
 * Draws lines in one color on a see-through child widget that lets the mouse reach what lies
 * beneath; new lines or a new color schedule a repaint.
 */
#include "controls/line_overlay.h"

#include "draw/qt/system_colors.h"

#include <QPainter>

namespace quorvel {

LineOverlay::LineOverlay(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void LineOverlay::setColor(Color color)
{
    m_color = color;
    update();
}

void LineOverlay::setLines(const QList<QLine> &lines)
{
    m_lines = lines;
    update();
}

void LineOverlay::coverParent()
{
    if (parentWidget())
        setGeometry(parentWidget()->rect());
}

void LineOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(resolveColor(m_color, palette()), 0));
    for (const QLine &line : m_lines) {
        // Lines with equal ends, such as (5, 5) to (5, 5), are painted as a single point.
        if (line.p1() == line.p2())
            painter.drawPoint(line.p1());
        else
            painter.drawLine(line);
    }
}

} // namespace quorvel
