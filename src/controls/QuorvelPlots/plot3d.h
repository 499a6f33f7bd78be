#pragma once

#include <QuorvelPlots/interval_color_control.h>
#include <QuorvelPlots/quorvel_export.h>
#include <QuorvelPlots/relief_view.h>

/*!
 * \file plot3d.h
 * \brief Plot3D, the 3D relief colored by value intervals.
 */

namespace quorvel {

struct ReliefOptions;

/*! \brief Plot styles of the relief: cells filled in their interval colors and outlined,
 *         outlines only, or white cells hiding what lies behind them. */
enum PlotTypeEnum : std::int16_t { PolyEdge = 1, HiddenWireFrame = 2, WireFrame = 3 };

/*!
 * \brief The 3D relief colored by value intervals: a grid over the turned wafer, seen from an
 *        elevation, each node as high as the interpolated value, with the interval legend
 *        (plot type 1 only) and the turned and tilted wafer symbol beside it.
 *
 * The drawing area raises MouseDown, MouseMove and MouseUp in its own pixels and no Click.
 */
class QUORVEL_EXPORT Plot3D : public GridReliefControl<IntervalColorControl> {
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
    /*! \brief PolyEdge, HiddenWireFrame or WireFrame. */
    Q_PROPERTY(qint16 PlotType READ PlotType WRITE setPlotType NOTIFY PlotTypeChanged)

public:
    /*! \brief A 3D relief colored by value intervals. */
    explicit Plot3D(QWidget *parent = nullptr);

    /*! \brief PolyEdge, HiddenWireFrame or WireFrame, stored as given. Help: "Definition of
     *         the plot characteristics." */
    qint16 PlotType() const { return m_plotType; }
    /*! \brief Sets PlotType. */
    void setPlotType(qint16 type);

    /*! \brief Prints the plot into the rectangle: 2 without data or print target, 1 below
     *         2500 × 1750 (1/1440 inch), otherwise 0. */
    Q_INVOKABLE qint16 PrintPlot(float left, float top, float width, float height);
    /*! \brief Prints the interval legend block: 1 without data or print target, else 0. */
    Q_INVOKABLE qint16 PrintLegend(float left, float top);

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
    /*! \brief PlotType was set; \a value is its new value. */
    void PlotTypeChanged(qint16 value);

protected:
    void applyPlotDefaults() override;
    void updateLegend() override;
    void drawPlot(PlotSurface &plota) override;
    void runOptionsDialog() override;
    std::vector<PersistedProperty> persistedOptions() const override;
    void initOptions() override;
    void loadingData() override;
    void gridChanged() override;

private:
    // The drawing's options, the modern style's too: the same on the screen and in print.
    ReliefOptions reliefOptions() const;
    qint16 m_plotType = PolyEdge;
};

} // namespace quorvel
