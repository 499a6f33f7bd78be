#pragma once

#include <QuorvelPlots/histogram.h>
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/quorvel_export.h>

#include <QPoint>

/*!
 * \file histo.h
 * \brief Histo, the histogram control.
 */

namespace quorvel {

class LineOverlay;

/*!
 * \brief The histogram control: class bars of the site values with the fitted Gauss curve,
 *        sigma markers and, in the turned forms, the process-wide control limits.
 *
 * The bars and the curve are drawn on the drawing area, the ticks and labels on the picture
 * around it (histogramArea()); in the modern style the drawing area covers that picture and
 * the modern histogram draws its axes itself. There is no legend column and no cached image:
 * HideLegend only hides the "Plot-Options" button, and every layout of a requested plot draws
 * it again.
 *
 * The bar and curve colors live in the data set as singles (ColS2, ColS1). A plain color
 * 0x00BBGGRR stays below 2^24 and is held exactly; a system color (bit 31 set) keeps only its
 * top bits, so it reads back as 0x80000000 (its index is lost).
 */
class QUORVEL_EXPORT Histo : public PlotControl {
    Q_OBJECT
    /*! \brief Where the bars stand (PlotTyEnum). */
    Q_PROPERTY(qint16 PlotType READ PlotType WRITE setPlotType NOTIFY PlotTypeChanged)
    /*! \brief The number of classes. */
    Q_PROPERTY(float Resolution READ Resolution WRITE setResolution NOTIFY ResolutionChanged)
    /*! \brief Fill color of the bars. */
    Q_PROPERTY(quint32 BeamColor READ BeamColor WRITE setBeamColor NOTIFY BeamColorChanged
                   DESIGNABLE false)
    /*! \brief BeamColor as a color. */
    Q_PROPERTY(QColor beamColor READ beamColor WRITE setBeamColor NOTIFY beamColorChanged)
    /*! \brief Color of the Gauss curve and the sigma markers. */
    Q_PROPERTY(quint32 GaussCurveColor READ GaussCurveColor WRITE setGaussCurveColor NOTIFY
                   GaussCurveColorChanged DESIGNABLE false)
    /*! \brief GaussCurveColor as a color. */
    Q_PROPERTY(QColor gaussCurveColor READ gaussCurveColor WRITE setGaussCurveColor NOTIFY
                   gaussCurveColorChanged)
    // The colors as the property store holds them: the singles of the data set.
    /*! \brief BeamColor as persisted: the single ColS2. A single that holds no color reads
     *         back as the default. */
    Q_PROPERTY(float StoredBeamColor READ storedBeamColor WRITE setStoredBeamColor
                   DESIGNABLE false SCRIPTABLE false NOTIFY StoredBeamColorChanged)
    /*! \brief GaussCurveColor as persisted: the single ColS1, read back as StoredBeamColor. */
    Q_PROPERTY(float StoredGaussCurveColor READ storedGaussCurveColor WRITE setStoredGaussCurveColor
                   DESIGNABLE false SCRIPTABLE false NOTIFY StoredGaussCurveColorChanged)

public:
    /*! \brief A histogram control; switches the process-wide control limits off. */
    explicit Histo(QWidget *parent = nullptr);

    /*! \brief Where the bars stand (PlotTyEnum); a value outside 1 .. 4 becomes vbbottom. */
    qint16 PlotType() const { return m_plotType; }
    /*! \brief Sets PlotType; see there. Makes the plot stale. */
    void setPlotType(qint16 type);

    /*! \brief The number of classes, a whole number: 0 becomes 10, any other value is rounded
     *         (halves to even). */
    float Resolution() const { return m_resolution; }
    /*! \brief Sets Resolution; see there. Makes the plot stale. */
    void setResolution(float resolution);

    /*! \brief Fill color of the bars (ColS2). */
    quint32 BeamColor() const;
    /*! \brief Sets BeamColor; see there. Makes the plot stale. */
    void setBeamColor(quint32 color);
    /*! \brief BeamColor as a color: a system color resolved through the palette. */
    QColor beamColor() const { return resolvedColor(BeamColor()); }
    /*! \brief Sets BeamColor to the red, green and blue of \a color (alpha is ignored). */
    void setBeamColor(const QColor &color) { setBeamColor(colorValue(color)); }
    /*! \brief Sets BeamColor to \a color, which is a color, not an integer BeamColor. */
    void setBeamColor(Qt::GlobalColor color) { setBeamColor(QColor(color)); }

    /*! \brief Color of the Gauss curve, the sigma markers and their labels (ColS1). */
    quint32 GaussCurveColor() const;
    /*! \brief Sets GaussCurveColor; see there. Makes the plot stale. */
    void setGaussCurveColor(quint32 color);
    /*! \brief GaussCurveColor as a color: a system color resolved through the palette. */
    QColor gaussCurveColor() const { return resolvedColor(GaussCurveColor()); }
    /*! \brief Sets GaussCurveColor to the red, green and blue of \a color (alpha is ignored). */
    void setGaussCurveColor(const QColor &color) { setGaussCurveColor(colorValue(color)); }
    /*! \brief Sets GaussCurveColor to \a color, which is a color, not an integer GaussCurveColor.
     */
    void setGaussCurveColor(Qt::GlobalColor color) { setGaussCurveColor(QColor(color)); }

    /*! \brief Places the plot area at \a topC (1/1440 inch from the control's top) with the
     *         height \a heightC, and lays the control out; a top of 0 lets the layout size it.
     *         The modern figure fills the picture whatever the chart's place. */
    Q_INVOKABLE void SetChartDim(float topC, float heightC);

    /*! \brief The border of the plot frame: 0 none, anything else a single line. */
    Q_INVOKABLE void Borderstyle(qint16 Bstyle);

    /*! \brief Shows the control limits LCLs and UCLs in the turned drawings of every Histo of
     *         the process, from their next drawing on; nothing is redrawn. */
    Q_INVOKABLE void ShowControlLimit(float LCLs, float UCLs);
    /*! \brief Hides the control limits for every Histo; nothing is redrawn. */
    Q_INVOKABLE void ResetControlLimit();

    /*! \brief The picture around the drawing area that carries the ticks and labels; in the
     *         modern style the drawing area covers it and draws its own axes. */
    PictureArea &histogramArea() const { return *m_histPic; }

    /*! \brief Prints the histogram into the rectangle with (PrintPlot) or without
     *         (PrintPlot_THN) its frame and margins: 1 when the control is narrower than its
     *         button or lower than 100 (1/1440 inch), even without data; 2 without data or print
     *         target; otherwise 0. */
    Q_INVOKABLE qint16 PrintPlot(float left, float top, float width, float height);
    /*! \brief Prints the histogram without its frame and margins; results as PrintPlot. */
    Q_INVOKABLE qint16 PrintPlot_THN(float left, float top, float width, float height);

signals:
    /*! \brief PlotType was set; \a value is its new value. */
    void PlotTypeChanged(qint16 value);
    /*! \brief Resolution was set; \a value is its new value. */
    void ResolutionChanged(float value);
    /*! \brief BeamColor was set; \a value is its new value. */
    void BeamColorChanged(quint32 value);
    /*! \brief GaussCurveColor was set; \a value is its new value. */
    void GaussCurveColorChanged(quint32 value);
    /*! \brief StoredBeamColor was set; \a value is its new value. */
    void StoredBeamColorChanged(float value);
    /*! \brief StoredGaussCurveColor was set; \a value is its new value. */
    void StoredGaussCurveColorChanged(float value);
    /*! \brief BeamColor was set; \a value is beamColor, the color it stands for. */
    void beamColorChanged(const QColor &value);
    /*! \brief GaussCurveColor was set; \a value is gaussCurveColor, the color it stands for. */
    void gaussCurveColorChanged(const QColor &value);

protected:
    /*! \brief SetPlotNotVaild has no effect: the histogram keeps no cached image. */
    void discardPlot() override {}
    void layoutControl() override;
    void showRequestedPlot() override;
    void showLegendParts(bool shown) override;
    void applyBackColor(Color color) override;
    void runOptionsDialog() override;
    std::vector<PersistedProperty> persistedOptions() const override;
    std::vector<PersistedProperty> persistedColors() const override;
    void initOptions() override;
    void initOptionsAfterLegend() override;
    void redrawPlot() override;
    QSizeF designSize() const override;
    QSizeF minimumLayoutSize() const override;
    /*! \brief In Modern the drawing area covers the whole picture around it and the modern
     *         histogram draws its own axes: the frame lines and corner marks are hidden. */
    void applyFigureStyleLayout() override;

private:
    /*! \brief Whether the control is large enough to print; notes the reason when not. */
    bool printableSize();
    float storedBeamColor() const;
    void setStoredBeamColor(float color);
    float storedGaussCurveColor() const;
    void setStoredGaussCurveColor(float color);

    void placePlotArea();
    void placeFrameLines();

    qint16 m_plotType = vbbottom;
    float m_resolution = 10.0f;
    float m_chartTop = 0.0f;    // 1/1440 inch; 0: the layout sizes the plot area
    float m_chartHeight = 0.0f; // 1/1440 inch

    // Child areas, owned by their Qt parents.
    PictureArea *m_histPic = nullptr;
    QPoint m_plotPlace;                  // the drawing area's place in histPic in the classic style
    LineOverlay *m_frameLines = nullptr; // Line1(0..3) over the drawing area
    LineOverlay *m_cornerMarks = nullptr; // Line2 and Line3 in histPic
};

} // namespace quorvel
