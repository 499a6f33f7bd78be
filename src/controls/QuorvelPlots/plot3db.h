#pragma once

#include <QuorvelPlots/interval_color_control.h>
#include <QuorvelPlots/quorvel_export.h>

namespace quorvel {

/*!
 * \brief The 3D bar plot: every site a bar on the tilted wafer, as high as its value above
 *        the floor and in its interval color, with the interval legend and the turned and
 *        tilted wafer symbol. No option checks its value.
 */
class QUORVEL_EXPORT Plot3DB : public IntervalColorControl {
    Q_OBJECT
    Q_PROPERTY(float BeamWidth READ BeamWidth WRITE setBeamWidth)
    Q_PROPERTY(float BeamHeight READ BeamHeight WRITE setBeamHeight)
    Q_PROPERTY(qint16 GridRotation READ GridRotation WRITE setGridRotation)
    Q_PROPERTY(qint16 WaferRotation READ WaferRotation WRITE setWaferRotation)
    Q_PROPERTY(qint16 GridInclination READ GridInclination WRITE setGridInclination)
    Q_PROPERTY(float BeamScale READ BeamScale WRITE setBeamScale)

public:
    explicit Plot3DB(QWidget *parent = nullptr);

    /*! \brief Half the bar footprint along the bar's x axis, in mm. */
    float BeamWidth() const { return m_beamWidth; }
    void setBeamWidth(float width);
    /*! \brief Half the bar footprint along the bar's y axis (the bar depth), in mm. */
    float BeamHeight() const { return m_beamHeight; }
    void setBeamHeight(float height);
    /*! \brief Turn of every bar about its own axis, in degrees; also chooses the side faces
     *         shown. */
    qint16 GridRotation() const { return m_gridRotation; }
    void setGridRotation(qint16 degrees);
    /*! \brief Turn of the wafer, in degrees. */
    qint16 WaferRotation() const { return m_waferRotation; }
    void setWaferRotation(qint16 degrees);
    /*! \brief Elevation of the view, in degrees (90 from above). */
    qint16 GridInclination() const { return m_gridInclination; }
    void setGridInclination(qint16 degrees);
    /*! \brief Bar height in mm per value unit above the floor. */
    float BeamScale() const { return m_beamScale; }
    void setBeamScale(float scale);

    /*! \brief Prints the plot into the rectangle: 2 without data or print target, 1 below
     *         2500 × 1750 (1/1440 inch), otherwise 0. */
    Q_INVOKABLE qint16 PrintPlot(float left, float top, float width, float height);
    /*! \brief Prints the interval legend block: 1 without data or print target, else 0. */
    Q_INVOKABLE qint16 PrintLegend(float left, float top);

protected:
    void applyPlotDefaults() override;
    void drawPlot(PlotSurface &plota) override;
    SymbolView symbolView() const override;
    void runOptionsDialog() override;
    std::vector<PersistedProperty> persistedOptions() const override;
    void initOptions() override;

private:
    float m_beamWidth = 5.0f;
    float m_beamHeight = 5.0f;
    qint16 m_gridRotation = 40;
    qint16 m_waferRotation = 40;
    qint16 m_gridInclination = 35;
    float m_beamScale = 1.0f;
};

} // namespace quorvel
