#pragma once

#include <QuorvelPlots/quorvel_export.h>
#include <QuorvelPlots/sigma_map_control.h>

namespace quorvel {

/*!
 * \brief The 3D sigma-range relief: the relief of Plot3D with every cell colored by whether
 *        its height lies above, within or below mean ± SigmaRange standard deviations, with
 *        the sigma legend and the turned and tilted wafer symbol. Plot always draws.
 */
class QUORVEL_EXPORT Plot3DS : public SigmaMapControl {
    Q_OBJECT
    Q_PROPERTY(float XResolution READ XResolution WRITE setXResolution)
    Q_PROPERTY(float YResolution READ YResolution WRITE setYResolution)
    Q_PROPERTY(qint16 GridRotation READ GridRotation WRITE setGridRotation)
    Q_PROPERTY(qint16 WaferRotation READ WaferRotation WRITE setWaferRotation)
    Q_PROPERTY(qint16 GridInclination READ GridInclination WRITE setGridInclination)
    Q_PROPERTY(qint16 PlotScale READ PlotScale WRITE setPlotScale)

public:
    explicit Plot3DS(QWidget *parent = nullptr);

    /*! \brief Grid spacings in mm, limited as Plot3D's. */
    float XResolution() const { return m_xResolution; }
    void setXResolution(float resolution);
    float YResolution() const { return m_yResolution; }
    void setYResolution(float resolution);

    /*! \brief The view, limited as Plot3D's. */
    qint16 GridRotation() const { return m_gridRotation; }
    void setGridRotation(qint16 degrees);
    qint16 WaferRotation() const { return m_waferRotation; }
    void setWaferRotation(qint16 degrees);
    qint16 GridInclination() const { return m_gridInclination; }
    void setGridInclination(qint16 degrees);
    qint16 PlotScale() const { return m_plotScale; }
    void setPlotScale(qint16 scale);

    /*! \brief Prints the plot into the rectangle: 2 without data or print target, 1 below
     *         2500 × 1750 (1/1440 inch), otherwise 0. */
    Q_INVOKABLE qint16 PrintPlot(float left, float top, float width, float height);

protected:
    void applyPlotDefaults() override;
    void drawPlot(PlotSurface &plota) override;
    SymbolView symbolView() const override;
    void runOptionsDialog() override;
    std::vector<PersistedProperty> persistedOptions() const override;
    void initOptions() override;

private:
    float m_xResolution = 5.0f;
    float m_yResolution = 5.0f;
    qint16 m_gridRotation = 40;
    qint16 m_waferRotation = 40;
    qint16 m_gridInclination = 35;
    qint16 m_plotScale = 40;
};

} // namespace quorvel
