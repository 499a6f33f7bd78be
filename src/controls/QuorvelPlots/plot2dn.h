#pragma once

#include <QuorvelPlots/interval_color_control.h>
#include <QuorvelPlots/quorvel_export.h>

/*!
 * \file plot2dn.h
 * \brief Plot2DN, the value plot: every measured value written at its site.
 */

namespace quorvel {

/*!
 * \brief The value plot: every measured value written at its site in the color of its value
 *        interval, on a disc of the test diameter, with the interval legend and the wafer
 *        symbol beside it. It has no options and no options dialog.
 */
class QUORVEL_EXPORT Plot2DN : public IntervalColorControl {
    Q_OBJECT

public:
    /*! \brief A value plot; its options button is never shown. */
    explicit Plot2DN(QWidget *parent = nullptr);

public:
    /*! \brief Prints the plot into the rectangle: 2 without data or print target, 1 below
     *         750 × 750 (1/1440 inch), otherwise 0. */
    Q_INVOKABLE qint16 PrintPlot(float left, float top, float width, float height);
    /*! \brief Prints the interval legend block: 1 without data or print target, else 0. */
    Q_INVOKABLE float PrintLegend(float left, float top);

protected:
    void drawPlot(PlotSurface &plota) override;
    std::optional<MapPlacement> mapPlacement(QSizeF picture) const override;
    void applyBackColor(Color color) override;
    std::vector<PersistedProperty> persistedOptions() const override { return {}; }
    void initOptions() override {}
};

} // namespace quorvel
