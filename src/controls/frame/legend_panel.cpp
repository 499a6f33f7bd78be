/*
 * Builds the boxes, labels and sigma signs once; later calls only recolor, retitle, show, hide or
 * move them. A model passes through setRows into box palettes and label texts, then placeRows
 * turns the twips into pixels for the widget's current resolution. The row queries read their
 * answers back from the boxes, which hold the only copy of that state here.
 */
#include "frame/legend_panel.h"

#include "forms/twips.h"
#include "surface/system_colors.h"
#include <QuorvelPlots/painter_surface.h>

#include <QLabel>

#include <algorithm>

namespace quorvel {

namespace {

constexpr double RowPitch = 240;
// 15 twips more than RowPitch, so neighbouring boxes leave no gap: box 0 ends at 255, box 1 starts
// at 240.
constexpr double BoxSide = 255;
constexpr double LabelLeft = 360;

// Where the sigma signs of rows 1, 3 and 5 stand: just after their captions, a little high.
constexpr std::array<double, 3> SigmaSignLeft = {1080, 1080, 1095};
constexpr std::array<int, 3> SigmaSignRow = {0, 2, 4};

} // namespace

LegendPanel::LegendPanel(QWidget *parent)
    : QWidget(parent)
{
    const QFont labelFont = qtFont(SurfaceFont{"Arial", 8.25f, false, false});
    QFont sigmaFont = qtFont(SurfaceFont{"Symbol", 9.75f, true, false});
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i] = new QWidget(this);
        m_boxes[i]->setAutoFillBackground(true);
        m_labels[i] = new QLabel(QStringLiteral(" "), this);
        m_labels[i]->setFont(labelFont);
        m_labels[i]->setAttribute(Qt::WA_TranslucentBackground);
    }
    for (QLabel *&sign : m_sigmaSigns) {
        sign = new QLabel(symbolFontText(QStringLiteral("s")), this);
        sign->setFont(sigmaFont);
        sign->hide();
    }
    // Comes after both loops, because findChildren sees only the children that already exist.
    for (QWidget *child : findChildren<QWidget *>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeRows();
}

void LegendPanel::placeRows()
{
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        const double top = RowPitch * static_cast<double>(i);
        placeTwips(*m_boxes[i], 0, top, BoxSide, BoxSide);
        m_labels[i]->adjustSize();
        m_labels[i]->move(twipsToPixels(LabelLeft, *this), twipsToPixels(top, *this));
    }
    for (std::size_t k = 0; k < m_sigmaSigns.size(); ++k) {
        m_sigmaSigns[k]->adjustSize();
        // For k = 1 the row is 2, so the top is 240 · 2 - 60 = 420 twips, 60 above its caption's
        // top.
        const double top = RowPitch * SigmaSignRow[k] - 60;
        m_sigmaSigns[k]->move(twipsToPixels(SigmaSignLeft[k], *this), twipsToPixels(top, *this));
    }
}

void LegendPanel::setRows(const LegendModel &rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QPalette p = m_boxes[i]->palette();
        p.setColor(QPalette::Window, resolveColor(rows[i].color, palette()));
        m_boxes[i]->setPalette(p);
        m_labels[i]->setText(QString::fromStdString(rows[i].caption));
        m_boxes[i]->setVisible(rows[i].visible);
        m_labels[i]->setVisible(rows[i].visible);
    }
    // New captions change the label widths, so the labels are sized again.
    placeRows();
}

void LegendPanel::setSigmaSigns(bool shown)
{
    for (QLabel *sign : m_sigmaSigns)
        sign->setVisible(shown);
}

double LegendPanel::widestLabelRight() const
{
    // Hidden rows count too, since setRows gives them captions as well.
    int right = 0;
    for (const QLabel *label : m_labels)
        right = std::max(right, label->x() + label->sizeHint().width());
    return pixelsToTwips(right, *this);
}

QColor LegendPanel::boxColor(int row) const
{
    return m_boxes[static_cast<std::size_t>(row)]->palette().color(QPalette::Window);
}

bool LegendPanel::isRowVisible(int row) const
{
    // Asks for the box's own hidden flag: a shown row counts as visible even while the panel is
    // off screen.
    return !m_boxes[static_cast<std::size_t>(row)]->isHidden();
}

} // namespace quorvel
