#pragma once

#include <QuorvelPlots/interval_color_control.h>
#include <QuorvelPlots/quorvel_export.h>

namespace quorvel {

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
class QUORVEL_EXPORT Plot3D : public IntervalColorControl {
    Q_OBJECT
    Q_PROPERTY(float XResolution READ XResolution WRITE setXResolution)
    Q_PROPERTY(float YResolution READ YResolution WRITE setYResolution)
    Q_PROPERTY(qint16 GridRotation READ GridRotation WRITE setGridRotation)
    Q_PROPERTY(qint16 WaferRotation READ WaferRotation WRITE setWaferRotation)
    Q_PROPERTY(qint16 GridInclination READ GridInclination WRITE setGridInclination)
    Q_PROPERTY(qint16 PlotScale READ PlotScale WRITE setPlotScale)
    Q_PROPERTY(qint16 PlotType READ PlotType WRITE setPlotType)

public:
    explicit Plot3D(QWidget *parent = nullptr);

    /*! \brief Grid spacing along x in mm: a value <= 0 becomes 5, one above a quarter of the
     *         test diameter becomes that quarter. Help: "Defines the resolution of the plot in
     *         mm with respect to the actual wafer. This value can be defined for the x and y
     *         direction independently." */
    float XResolution() const { return m_xResolution; }
    void setXResolution(float resolution);
    /*! \brief Grid spacing along y in mm, as XResolution. */
    float YResolution() const { return m_yResolution; }
    void setYResolution(float resolution);

    /*! \brief 0 .. 91 degrees, else 40. Help: "Defines the rotation of the grid below the
     *         wafer. The rotation of the plot grid and the rotation of the wafer above this
     *         grid are independent!" */
    qint16 GridRotation() const { return m_gridRotation; }
    void setGridRotation(qint16 degrees);
    /*! \brief 0 .. 359 degrees, else 40. Help: "Defines the rotation of the wafer in the
     *         plot" */
    qint16 WaferRotation() const { return m_waferRotation; }
    void setWaferRotation(qint16 degrees);
    /*! \brief 0 .. 91 degrees (90 from above), else 35. Help: "Defines the tilting of the
     *         grid." */
    qint16 GridInclination() const { return m_gridInclination; }
    void setGridInclination(qint16 degrees);
    /*! \brief Relief height in mm from the floor to the data maximum; <= 0 becomes 40. Help:
     *         "Definition of the scaling of the z direction of the plot which represents the
     *         height of the values." */
    qint16 PlotScale() const { return m_plotScale; }
    void setPlotScale(qint16 scale);
    /*! \brief PolyEdge, HiddenWireFrame or WireFrame, stored as given. Help: "Definition of
     *         the plot characteristics." */
    qint16 PlotType() const { return m_plotType; }
    void setPlotType(qint16 type);

    /*! \brief Prints the plot into the rectangle: 2 without data or print target, 1 below
     *         2500 × 1750 (1/1440 inch), otherwise 0. */
    Q_INVOKABLE qint16 PrintPlot(float left, float top, float width, float height);
    /*! \brief Prints the interval legend block: 1 without data or print target, else 0. */
    Q_INVOKABLE qint16 PrintLegend(float left, float top);

protected:
    void applyPlotDefaults() override;
    void updateLegend() override;
    void drawPlot(PlotSurface &plota) override;
    SymbolView symbolView() const override;
    void runOptionsDialog() override;
    std::vector<PersistedProperty> persistedOptions() const override;
    void initOptions() override;
    void loadingData() override;

private:
    float m_xResolution = 5.0f;
    float m_yResolution = 5.0f;
    qint16 m_gridRotation = 40;
    qint16 m_waferRotation = 40;
    qint16 m_gridInclination = 35;
    qint16 m_plotScale = 40;
    qint16 m_plotType = PolyEdge;
};

} // namespace quorvel
