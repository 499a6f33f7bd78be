#pragma once

#include <QuorvelPlots/quorvel_export.h>
#include <QuorvelPlots/sigma_map_control.h>

/*!
 * \file plot2ds.h
 * \brief Plot2DS, the 2D map colored by sigma class.
 */

namespace quorvel {

/*!
 * \brief The 2D sigma-range map: each cell colored by whether its value lies above, within or
 *        below mean ± SigmaRange standard deviations, with a three-row legend.
 */
class QUORVEL_EXPORT Plot2DS : public SigmaMapControl {
    Q_OBJECT
    /*! \brief Raster spacing in mm. */
    Q_PROPERTY(float Resolution READ Resolution WRITE setResolution NOTIFY ResolutionChanged)
    /*! \brief Whether the sites are marked: ShowSite (-1) or HideSite (0). */
    Q_PROPERTY(
        qint16 ShowSites READ ShowSites WRITE setShowSites NOTIFY ShowSitesChanged DESIGNABLE false)
    /*! \brief ShowSites as a bool. */
    Q_PROPERTY(bool sitesMarked READ sitesMarked WRITE setSitesMarked NOTIFY sitesMarkedChanged)

public:
    /*! \brief A 2D sigma-range map. */
    explicit Plot2DS(QWidget *parent = nullptr);

    /*! \brief Raster spacing in mm, limited as Plot2D's. Help: "Plot resolution in mm". */
    float Resolution() const { return m_resolution; }
    /*! \brief Sets Resolution, limited as Plot2D's. Makes the plot stale. */
    void setResolution(float resolution);

    /*! \brief ShowSite (-1) or HideSite (0). Help: "Show or hide sites on plot". */
    qint16 ShowSites() const { return m_showSites; }
    /*! \brief Sets ShowSites; any non-zero value shows the sites. Makes the plot stale. */
    void setShowSites(qint16 show);
    /*! \brief ShowSites as a bool. */
    bool sitesMarked() const { return ShowSites() != 0; }
    /*! \brief Sets ShowSites from a bool: -1 for true, 0 for false. */
    void setSitesMarked(bool on) { setShowSites(toFlag(on)); }

    /*! \brief Takes the options from the options dialog as they are, without the setters'
     *         checks. */
    void takeDialogOptions(float resolution, float sigmaRange, qint16 showSites);

    /*! \brief Prints the plot into the rectangle: 2 without data or print target, 1 below
     *         750 × 750 (1/1440 inch), otherwise 0. */
    Q_INVOKABLE float PrintPlot(float left, float top, float width, float height);

signals:
    /*! \brief Resolution was set; \a value is its new value. */
    void ResolutionChanged(float value);
    /*! \brief ShowSites was set; \a value is its new value. */
    void ShowSitesChanged(qint16 value);
    /*! \brief ShowSites was set; \a value is sitesMarked. */
    void sitesMarkedChanged(bool value);

protected:
    void applyPlotDefaults() override;
    void checkBeforeDrawing() override;
    void drawPlot(PlotSurface &plota) override;
    std::optional<MapPlacement> mapPlacement(QSizeF picture) const override;
    void runOptionsDialog() override;
    std::vector<PersistedProperty> persistedOptions() const override;
    void initOptions() override;

private:
    float m_resolution = 5.0f;
    qint16 m_showSites = HideSite;
};

} // namespace quorvel
