#pragma once

#include <QuorvelPlots/legend.h>

#include <QWidget>

#include <array>

class QLabel;

namespace quorvel {

/*!
 * \brief The legend beside a map: ten rows, each a color box (255 × 255 twips at
 *        y = 240 · (i - 1)) and a value label at x = 360, showing a LegendModel. With sigma
 *        signs, rows 1, 3 and 5 get a sigma sign after their caption.
 */
class LegendPanel : public QWidget {
    Q_OBJECT
public:
    explicit LegendPanel(QWidget *parent = nullptr);

    /*! \brief Shows \a rows. */
    void setRows(const LegendModel &rows);

    /*! \brief Whether the sigma signs of the sigma legend are shown. */
    void setSigmaSigns(bool shown);

    /*! \brief The right edge of the widest value label, in 1/1440 inch. */
    double widestLabelRight() const;

    /*! \brief The value label of row \a row (0 .. 9) and the color of its box. */
    const QLabel &label(int row) const { return *m_labels[static_cast<std::size_t>(row)]; }
    QColor boxColor(int row) const;
    bool isRowVisible(int row) const;

    /*! \brief Places the rows for the widget's resolution. */
    void placeRows();

private:
    std::array<QWidget *, 10> m_boxes{};
    std::array<QLabel *, 10> m_labels{};
    std::array<QLabel *, 3> m_sigmaSigns{};
};

} // namespace quorvel
