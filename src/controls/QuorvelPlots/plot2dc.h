#pragma once

#include <QuorvelPlots/contour.h>
#include <QuorvelPlots/map_plot_control.h>
#include <QuorvelPlots/quorvel_export.h>

class QLabel;

namespace quorvel {

/*!
 * \brief The contour plot: a white wafer disc with a line at the mean value and further lines
 *        every Interval percent above and below it, optionally marking the measured sites or
 *        the conversion points. The legend column shows the line distance.
 */
class QUORVEL_EXPORT Plot2DC : public MapPlotControl {
    Q_OBJECT
    Q_PROPERTY(float Interval READ Interval WRITE setInterval)
    Q_PROPERTY(qint16 markSites READ markSites WRITE setMarkSites)
    Q_PROPERTY(qint16 Resolution READ Resolution WRITE setResolution)
    Q_PROPERTY(qint16 PlotColored READ PlotColored WRITE setPlotColored)
    Q_PROPERTY(quint32 MeanCurveColor READ MeanCurveColor WRITE setMeanCurveColor)
    Q_PROPERTY(quint32 UpperCurveColor READ UpperCurveColor WRITE setUpperCurveColor)
    Q_PROPERTY(quint32 LowerCurveColor READ LowerCurveColor WRITE setLowerCurveColor)

public:
    explicit Plot2DC(QWidget *parent = nullptr);

    /*! \brief The line distance in percent; a value not above 0 becomes 1. */
    float Interval() const { return m_interval; }
    void setInterval(float percent);

    /*! \brief Exact (1), Converted (2) or None (3), stored as given. */
    qint16 markSites() const { return m_markSites; }
    void setMarkSites(qint16 marks);

    /*! \brief LowQuality (0), HighQuality (1) or Automatic (2), stored as given; any other
     *         value draws as Automatic. */
    qint16 Resolution() const { return m_resolution; }
    void setResolution(qint16 reso);

    /*! \brief ColorPlot (-1) or BWhitePlot (0); any non-zero value is stored as -1. */
    qint16 PlotColored() const { return m_plotColored; }
    void setPlotColored(qint16 colored);

    /*! \brief The colors of the mean line, the lines above and the lines below it. */
    quint32 MeanCurveColor() const;
    void setMeanCurveColor(quint32 color);
    quint32 UpperCurveColor() const;
    void setUpperCurveColor(quint32 color);
    quint32 LowerCurveColor() const;
    void setLowerCurveColor(quint32 color);

    /*! \brief The line distance as the legend shows it; empty until the first drawing. */
    QString intervalText() const;

    /*! \brief Prints the plot into the rectangle, with (PrintPlot) or without (PrintPlot_THN)
     *         the interval text and wafer style box: 2 without data or print target, 1 below
     *         750 × 750 (1/1440 inch), otherwise 0. A line distance too small for the data is
     *         reported as on screen. */
    Q_INVOKABLE qint16 PrintPlot(float left, float top, float width, float height);
    Q_INVOKABLE qint16 PrintPlot_THN(float left, float top, float width, float height);

protected:
    void applyPlotDefaults() override;
    void updateLegend() override {}
    void drawPlot(PlotSurface &plota) override;
    void applyBackColor(Color color) override;
    void runOptionsDialog() override;
    std::vector<PersistedProperty> persistedOptions() const override;
    std::vector<PersistedProperty> persistedColors() const override;
    void initOptions() override;

private:
    void createIntervalLegend();
    /*! \brief Tells the user when the line distance was too small to draw lines. */
    void reportContour(ContourResult result);

    float m_interval = 1.0f;
    qint16 m_markSites = Exact;
    qint16 m_resolution = LowQuality;
    qint16 m_plotColored = ColorPlot;

    QWidget *m_frInt = nullptr; // owned by the legend frame
    QLabel *m_lbldist = nullptr;
};

} // namespace quorvel
