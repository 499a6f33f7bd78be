/*
 * Paints a stored list of lines over the widgets beneath. The setters replace the state and
 * schedule a repaint; paintEvent resolves the color against the palette current at that moment.
 * The free functions build a start cross and exchange an overlay's first line with a ScanLine.
 */
#include "forms/line_overlay.h"

#include "forms/twips.h"
#include "surface/system_colors.h"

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
        // A line whose ends coincide is drawn as a point, so it still marks its pixel.
        if (line.p1() == line.p2())
            painter.drawPoint(line.p1());
        else
            painter.drawLine(line);
    }
}

LineOverlay *addStartCross(QWidget &parent, double side)
{
    auto *cross = new LineOverlay(&parent);
    placeTwips(*cross, 0, 0, side, side);
    // At 96 dpi, 15, 45 and 90 become 1, 3 and 6 pixels, so the strokes cross at (3, 3).
    const auto px = [&](double twips) { return twipsToPixels(twips, parent); };
    cross->setLines({QLine(px(15), px(45), px(90), px(45)), QLine(px(45), px(15), px(45), px(90))});
    cross->setColor(systemColor(13)); // highlight
    cross->hide();
    return cross;
}

ScanLine scanLineOf(const LineOverlay &overlay)
{
    if (overlay.lines().isEmpty())
        return {};
    const QLine &line = overlay.lines().first();
    return {line.x1(), line.y1(), line.x2(), line.y2()};
}

// Replaces the whole list, so further lines are dropped.
void setScanLine(LineOverlay &overlay, const ScanLine &line)
{
    overlay.setLines({QLine(line.X1, line.Y1, line.X2, line.Y2)});
}

} // namespace quorvel
