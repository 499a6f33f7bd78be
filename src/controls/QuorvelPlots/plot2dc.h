#pragma once

#include <QuorvelPlots/contour.h>
#include <QuorvelPlots/map_plot_control.h>
#include <QuorvelPlots/quorvel_export.h>

class QLabel;

/*!
 * \file plot2dc.h
 * \brief Plot2DC, the contour plot.
 */

namespace quorvel {

/*!
 * \brief The contour plot: a white wafer disc with a line at the mean value and further lines
 *        every Interval percent above and below it, optionally marking the measured sites or
 *        the conversion points. The legend column shows the line distance.
 */
class QUORVEL_EXPORT Plot2DC : public MapPlotControl {
    Q_OBJECT
    /*! \brief Distance between the lines in percent. */
    Q_PROPERTY(float Interval READ Interval WRITE setInterval NOTIFY IntervalChanged)
    /*! \brief What is marked on the disc (ExconEnum). */
    Q_PROPERTY(qint16 markSites READ markSites WRITE setMarkSites NOTIFY markSitesChanged)
    /*! \brief The size of the conversion grid (ResoEnum). */
    Q_PROPERTY(qint16 Resolution READ Resolution WRITE setResolution NOTIFY ResolutionChanged)
    /*! \brief Colored or black lines (DrawColEnum). */
    Q_PROPERTY(qint16 PlotColored READ PlotColored WRITE setPlotColored NOTIFY PlotColoredChanged
                   DESIGNABLE false)
    /*! \brief PlotColored as a bool. */
    Q_PROPERTY(bool colored READ isColored WRITE setColored NOTIFY coloredChanged)
    /*! \brief Color of the line at the mean (ColS2). */
    Q_PROPERTY(quint32 MeanCurveColor READ MeanCurveColor WRITE setMeanCurveColor NOTIFY
                   MeanCurveColorChanged DESIGNABLE false)
    /*! \brief MeanCurveColor as a color. */
    Q_PROPERTY(QColor meanCurveColor READ meanCurveColor WRITE setMeanCurveColor NOTIFY
                   meanCurveColorChanged)
    /*! \brief Color of the lines above the mean (ColS1). */
    Q_PROPERTY(quint32 UpperCurveColor READ UpperCurveColor WRITE setUpperCurveColor NOTIFY
                   UpperCurveColorChanged DESIGNABLE false)
    /*! \brief UpperCurveColor as a color. */
    Q_PROPERTY(QColor upperCurveColor READ upperCurveColor WRITE setUpperCurveColor NOTIFY
                   upperCurveColorChanged)
    /*! \brief Color of the lines below the mean (ColS3). */
    Q_PROPERTY(quint32 LowerCurveColor READ LowerCurveColor WRITE setLowerCurveColor NOTIFY
                   LowerCurveColorChanged DESIGNABLE false)
    /*! \brief LowerCurveColor as a color. */
    Q_PROPERTY(QColor lowerCurveColor READ lowerCurveColor WRITE setLowerCurveColor NOTIFY
                   lowerCurveColorChanged)

public:
    /*! \brief A contour plot whose legend frame shows the line distance. */
    explicit Plot2DC(QWidget *parent = nullptr);

    /*! \brief The line distance in percent; a value not above 0 becomes 1. */
    float Interval() const { return m_interval; }
    /*! \brief Sets Interval; see there. Makes the plot stale. */
    void setInterval(float percent);

    /*! \brief Exact (1), Converted (2) or None (3), stored as given. */
    qint16 markSites() const { return m_markSites; }
    /*! \brief Sets markSites; see there. Makes the plot stale. */
    void setMarkSites(qint16 marks);

    /*! \brief LowQuality (0), HighQuality (1) or Automatic (2), stored as given; any other
     *         value draws as Automatic. */
    qint16 Resolution() const { return m_resolution; }
    /*! \brief Sets Resolution; see there. Makes the plot stale. */
    void setResolution(qint16 reso);

    /*! \brief ColorPlot (-1) or BWhitePlot (0); any non-zero value is stored as -1. */
    qint16 PlotColored() const { return m_plotColored; }
    /*! \brief Sets PlotColored; see there. Makes the plot stale. */
    void setPlotColored(qint16 colored);
    /*! \brief PlotColored as a bool. */
    bool isColored() const { return PlotColored() != 0; }
    /*! \brief Sets PlotColored from a bool: -1 for true, 0 for false. */
    void setColored(bool on) { setPlotColored(toFlag(on)); }

    /*! \brief The colors of the mean line, the lines above and the lines below it. */
    quint32 MeanCurveColor() const;
    /*! \brief Sets MeanCurveColor. Makes the plot stale. */
    void setMeanCurveColor(quint32 color);
    /*! \brief MeanCurveColor as a color: a system color resolved through the palette. */
    QColor meanCurveColor() const { return resolvedColor(MeanCurveColor()); }
    /*! \brief Sets MeanCurveColor to the red, green and blue of \a color (alpha is ignored). */
    void setMeanCurveColor(const QColor &color) { setMeanCurveColor(colorValue(color)); }
    /*! \brief Sets MeanCurveColor to \a color, which is a color, not an integer MeanCurveColor. */
    void setMeanCurveColor(Qt::GlobalColor color) { setMeanCurveColor(QColor(color)); }
    /*! \brief Color of the lines above the mean (ColS1). */
    quint32 UpperCurveColor() const;
    /*! \brief Sets UpperCurveColor. Makes the plot stale. */
    void setUpperCurveColor(quint32 color);
    /*! \brief UpperCurveColor as a color: a system color resolved through the palette. */
    QColor upperCurveColor() const { return resolvedColor(UpperCurveColor()); }
    /*! \brief Sets UpperCurveColor to the red, green and blue of \a color (alpha is ignored). */
    void setUpperCurveColor(const QColor &color) { setUpperCurveColor(colorValue(color)); }
    /*! \brief Sets UpperCurveColor to \a color, which is a color, not an integer UpperCurveColor.
     */
    void setUpperCurveColor(Qt::GlobalColor color) { setUpperCurveColor(QColor(color)); }
    /*! \brief Color of the lines below the mean (ColS3). */
    quint32 LowerCurveColor() const;
    /*! \brief Sets LowerCurveColor. Makes the plot stale. */
    void setLowerCurveColor(quint32 color);
    /*! \brief LowerCurveColor as a color: a system color resolved through the palette. */
    QColor lowerCurveColor() const { return resolvedColor(LowerCurveColor()); }
    /*! \brief Sets LowerCurveColor to the red, green and blue of \a color (alpha is ignored). */
    void setLowerCurveColor(const QColor &color) { setLowerCurveColor(colorValue(color)); }
    /*! \brief Sets LowerCurveColor to \a color, which is a color, not an integer LowerCurveColor.
     */
    void setLowerCurveColor(Qt::GlobalColor color) { setLowerCurveColor(QColor(color)); }

    /*! \brief The line distance as the legend shows it; empty until the first drawing. */
    QString intervalText() const;

    /*! \brief Prints the plot into the rectangle, with (PrintPlot) or without (PrintPlot_THN)
     *         the interval text and wafer style box: 2 without data or print target, 1 below
     *         750 × 750 (1/1440 inch), otherwise 0. A line distance too small for the data is
     *         reported as on screen. */
    Q_INVOKABLE qint16 PrintPlot(float left, float top, float width, float height);
    /*! \brief Prints the plot without the interval text and wafer style box; results as
     *         PrintPlot. */
    Q_INVOKABLE qint16 PrintPlot_THN(float left, float top, float width, float height);

signals:
    /*! \brief Interval was set; \a value is its new value. */
    void IntervalChanged(float value);
    /*! \brief markSites was set; \a value is its new value. */
    void markSitesChanged(qint16 value);
    /*! \brief Resolution was set; \a value is its new value. */
    void ResolutionChanged(qint16 value);
    /*! \brief PlotColored was set; \a value is its new value. */
    void PlotColoredChanged(qint16 value);
    /*! \brief MeanCurveColor was set; \a value is its new value. */
    void MeanCurveColorChanged(quint32 value);
    /*! \brief UpperCurveColor was set; \a value is its new value. */
    void UpperCurveColorChanged(quint32 value);
    /*! \brief LowerCurveColor was set; \a value is its new value. */
    void LowerCurveColorChanged(quint32 value);
    /*! \brief MeanCurveColor was set; \a value is meanCurveColor, the color it stands for. */
    void meanCurveColorChanged(const QColor &value);
    /*! \brief UpperCurveColor was set; \a value is upperCurveColor, the color it stands for. */
    void upperCurveColorChanged(const QColor &value);
    /*! \brief LowerCurveColor was set; \a value is lowerCurveColor, the color it stands for. */
    void lowerCurveColorChanged(const QColor &value);
    /*! \brief PlotColored was set; \a value is colored. */
    void coloredChanged(bool value);

protected:
    void applyPlotDefaults() override;
    void updateLegend() override {}
    void drawPlot(PlotSurface &plota) override;
    std::optional<MapPlacement> mapPlacement(QSizeF picture) const override;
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
