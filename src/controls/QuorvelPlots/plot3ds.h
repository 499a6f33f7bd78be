#pragma once

#include <QuorvelPlots/quorvel_export.h>
#include <QuorvelPlots/relief_view.h>
#include <QuorvelPlots/sigma_map_control.h>

/*!
 * \file plot3ds.h
 * \brief Plot3DS, the 3D relief colored by sigma range.
 */

namespace quorvel {

struct ReliefOptions;

/*!
 * \brief The 3D sigma-range relief: the relief of Plot3D with every cell colored by whether
 *        its height lies above, within or below mean ± SigmaRange standard deviations, with
 *        the sigma legend and the turned and tilted wafer symbol. Plot always draws.
 */
class QUORVEL_EXPORT Plot3DS : public GridReliefControl<SigmaMapControl> {
    Q_OBJECT
    /*! \brief Grid spacing along x in mm. */
    Q_PROPERTY(float XResolution READ XResolution WRITE setXResolution NOTIFY XResolutionChanged)
    /*! \brief Grid spacing along y in mm. */
    Q_PROPERTY(float YResolution READ YResolution WRITE setYResolution NOTIFY YResolutionChanged)
    /*! \brief Rotation of the grid below the wafer in degrees. */
    Q_PROPERTY(
        qint16 GridRotation READ GridRotation WRITE setGridRotation NOTIFY GridRotationChanged)
    /*! \brief Rotation of the wafer in degrees. */
    Q_PROPERTY(
        qint16 WaferRotation READ WaferRotation WRITE setWaferRotation NOTIFY WaferRotationChanged)
    /*! \brief Tilt of the view in degrees, 90 seen from above. */
    Q_PROPERTY(qint16 GridInclination READ GridInclination WRITE setGridInclination NOTIFY
                   GridInclinationChanged)
    /*! \brief Relief height in mm from the floor to the data maximum. */
    Q_PROPERTY(qint16 PlotScale READ PlotScale WRITE setPlotScale NOTIFY PlotScaleChanged)

public:
    /*! \brief A 3D sigma-range relief. */
    explicit Plot3DS(QWidget *parent = nullptr);

    /*! \brief Prints the plot into the rectangle: 2 without data or print target, 1 below
     *         2500 × 1750 (1/1440 inch), otherwise 0. */
    Q_INVOKABLE qint16 PrintPlot(float left, float top, float width, float height);

signals:
    /*! \brief XResolution was set; \a value is its new value. */
    void XResolutionChanged(float value);
    /*! \brief YResolution was set; \a value is its new value. */
    void YResolutionChanged(float value);
    /*! \brief GridRotation was set; \a value is its new value. */
    void GridRotationChanged(qint16 value);
    /*! \brief WaferRotation was set; \a value is its new value. */
    void WaferRotationChanged(qint16 value);
    /*! \brief GridInclination was set; \a value is its new value. */
    void GridInclinationChanged(qint16 value);
    /*! \brief PlotScale was set; \a value is its new value. */
    void PlotScaleChanged(qint16 value);

protected:
    void applyPlotDefaults() override;
    void drawPlot(PlotSurface &plota) override;
    void runOptionsDialog() override;
    std::vector<PersistedProperty> persistedOptions() const override;
    void initOptions() override;

private:
    // The drawing's options, the modern style's too: the same on the screen and in print.
    ReliefOptions reliefOptions() const;
};

} // namespace quorvel
