#pragma once

#include <QuorvelPlots/interval_color_control.h>
#include <QuorvelPlots/quorvel_export.h>
#include <QuorvelPlots/relief_view.h>

/*!
 * \file plot3db.h
 * \brief Plot3DB, the 3D bars standing at the sites.
 */

namespace quorvel {

struct BarOptions;

/*!
 * \brief The 3D bar plot: every site a bar on the tilted wafer, as high as its value above
 *        the floor and in its interval color, with the interval legend and the turned and
 *        tilted wafer symbol. No option checks its value.
 */
class QUORVEL_EXPORT Plot3DB : public ReliefViewControl<IntervalColorControl> {
    Q_OBJECT
    /*! \brief Half the bar footprint along the bar's x axis, in mm. */
    Q_PROPERTY(float BeamWidth READ BeamWidth WRITE setBeamWidth NOTIFY BeamWidthChanged)
    /*! \brief Half the bar footprint along the bar's y axis, in mm. */
    Q_PROPERTY(float BeamHeight READ BeamHeight WRITE setBeamHeight NOTIFY BeamHeightChanged)
    /*! \brief Rotation of every bar about its own axis in degrees. */
    Q_PROPERTY(
        qint16 GridRotation READ GridRotation WRITE setGridRotation NOTIFY GridRotationChanged)
    /*! \brief Rotation of the wafer in degrees. */
    Q_PROPERTY(
        qint16 WaferRotation READ WaferRotation WRITE setWaferRotation NOTIFY WaferRotationChanged)
    /*! \brief Tilt of the view in degrees, 90 seen from above. */
    Q_PROPERTY(qint16 GridInclination READ GridInclination WRITE setGridInclination NOTIFY
                   GridInclinationChanged)
    /*! \brief Bar height in mm per value unit. */
    Q_PROPERTY(float BeamScale READ BeamScale WRITE setBeamScale NOTIFY BeamScaleChanged)

public:
    /*! \brief A 3D bar plot. */
    explicit Plot3DB(QWidget *parent = nullptr);

    /*! \brief Half the bar footprint along the bar's x axis, in mm. */
    float BeamWidth() const { return m_beamWidth; }
    /*! \brief Sets BeamWidth. */
    void setBeamWidth(float width);
    /*! \brief Half the bar footprint along the bar's y axis (the bar depth), in mm. */
    float BeamHeight() const { return m_beamHeight; }
    /*! \brief Sets BeamHeight. */
    void setBeamHeight(float height);
    /*! \brief Bar height in mm per value unit above the floor. */
    float BeamScale() const { return m_beamScale; }
    /*! \brief Sets BeamScale. */
    void setBeamScale(float scale);

    /*! \brief Prints the plot into the rectangle: 2 without data or print target, 1 below
     *         2500 × 1750 (1/1440 inch), otherwise 0. */
    Q_INVOKABLE qint16 PrintPlot(float left, float top, float width, float height);
    /*! \brief Prints the interval legend block: 1 without data or print target, else 0. */
    Q_INVOKABLE qint16 PrintLegend(float left, float top);

signals:
    /*! \brief BeamWidth was set; \a value is its new value. */
    void BeamWidthChanged(float value);
    /*! \brief BeamHeight was set; \a value is its new value. */
    void BeamHeightChanged(float value);
    /*! \brief GridRotation was set; \a value is its new value. */
    void GridRotationChanged(qint16 value);
    /*! \brief WaferRotation was set; \a value is its new value. */
    void WaferRotationChanged(qint16 value);
    /*! \brief GridInclination was set; \a value is its new value. */
    void GridInclinationChanged(qint16 value);
    /*! \brief BeamScale was set; \a value is its new value. */
    void BeamScaleChanged(float value);

protected:
    void applyPlotDefaults() override;
    void drawPlot(PlotSurface &plota) override;
    void runOptionsDialog() override;
    std::vector<PersistedProperty> persistedOptions() const override;
    void initOptions() override;

private:
    // The drawing's options, the modern style's too: the same on the screen and in print.
    BarOptions barOptions() const;
    float m_beamWidth = 5.0f;
    float m_beamHeight = 5.0f;
    float m_beamScale = 1.0f;
};

} // namespace quorvel
