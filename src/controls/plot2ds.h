#pragma once

#include "controls/plot_control.h"

namespace quorvel {

/*!
 * \brief The 2D sigma-range map: each cell colored by whether its value lies above, within or
 *        below mean ± SigmaRange standard deviations, with a three-row legend.
 */
class Plot2DS : public PlotControl {
    Q_OBJECT
    Q_PROPERTY(float Resolution READ Resolution WRITE setResolution)
    Q_PROPERTY(qint16 ShowSites READ ShowSites WRITE setShowSites)
    Q_PROPERTY(float SigmaRange READ SigmaRange WRITE setSigmaRange)
    Q_PROPERTY(quint32 IntervalColor0 READ IntervalColor0 WRITE setIntervalColor0)
    Q_PROPERTY(quint32 IntervalColor1 READ IntervalColor1 WRITE setIntervalColor1)
    Q_PROPERTY(quint32 IntervalColor2 READ IntervalColor2 WRITE setIntervalColor2)

public:
    explicit Plot2DS(QWidget *parent = nullptr);

    /*! \brief Raster spacing in mm, limited as Plot2D's. Help: "Plot resolution in mm". */
    float Resolution() const { return m_resolution; }
    void setResolution(float resolution);

    /*! \brief ShowSite (-1) or HideSite (0). Help: "Show or hide sites on plot". */
    qint16 ShowSites() const { return m_showSites; }
    void setShowSites(qint16 show);

    /*! \brief k, the half width of the sigma range in standard deviations; a value <= 0
     *         becomes 0.5. */
    float SigmaRange() const { return m_sigmaRange; }
    void setSigmaRange(float range);

    /*! \brief Colors above (0), within (1) and below (2) the sigma range. */
    quint32 IntervalColor0() const;
    quint32 IntervalColor1() const;
    quint32 IntervalColor2() const;
    void setIntervalColor0(quint32 color);
    void setIntervalColor1(quint32 color);
    void setIntervalColor2(quint32 color);

    /*! \brief Takes the options from the options dialog as they are, without the setters'
     *         checks. */
    void takeDialogOptions(float resolution, float sigmaRange, qint16 showSites);

protected:
    void applyPlotDefaults() override;
    void checkBeforeDrawing() override;
    void updateLegend() override;
    void drawPlot(PlotSurface &plota) override;
    void runOptionsDialog() override;
    std::vector<PersistedProperty> persistedOptions() const override;
    std::vector<PersistedProperty> persistedColors() const override;
    void initOptions() override;

private:
    float m_resolution = 5.0f;
    qint16 m_showSites = HideSite;
    float m_sigmaRange = 0.5f;
};

} // namespace quorvel
