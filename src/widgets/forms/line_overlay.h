#pragma once

#include <QuorvelPlots/colors.h>
#include <QuorvelPlots/line_scan_geometry.h>

#include <QLine>
#include <QList>
#include <QWidget>

namespace quorvel {

/*!
 * \brief Straight lines drawn over the widgets beneath, in the overlay's own pixels: the
 *        separate line elements of a form (a frame around a plot area, the direction line on
 *        a wafer symbol, the strokes of a small cross). It takes no mouse input.
 *
 * Both end points of a line are drawn, one pixel wide.
 */
class LineOverlay : public QWidget {
    Q_OBJECT

public:
    explicit LineOverlay(QWidget *parent = nullptr);

    /*! \brief The color of every line; system colors (0x800000nn) are resolved. */
    Color color() const { return m_color; }
    void setColor(Color color);

    const QList<QLine> &lines() const { return m_lines; }
    void setLines(const QList<QLine> &lines);

    /*! \brief Covers the whole of its parent (and follows it through setGeometry calls of the
     *         owner). */
    void coverParent();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Color m_color = 0;
    QList<QLine> m_lines;
};

/*! \brief Adds the small cross that marks where a scan starts to \a parent: two strokes in
 *         the highlight color in a box of \a side × \a side (1/1440 inch) at its top left,
 *         hidden until placed. */
LineOverlay *addStartCross(QWidget &parent, double side);

/*! \brief The overlay's first line as the scan line of a wafer symbol, and back. */
ScanLine scanLineOf(const LineOverlay &overlay);
void setScanLine(LineOverlay &overlay, const ScanLine &line);

} // namespace quorvel
