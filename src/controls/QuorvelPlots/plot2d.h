#pragma once

#include <QuorvelPlots/interval_color_control.h>
#include <QuorvelPlots/quorvel_export.h>

/*!
 * \file plot2d.h
 * \brief Plot2D, the 2D map colored by ten value intervals.
 */

namespace quorvel {

/*!
 * \brief The 2D colored map: the test area in a raster of squares of the control's
 *        resolution, each in the interval color of its interpolated value, with a legend of
 *        ten intervals and the wafer symbol beside it.
 */
class QUORVEL_EXPORT Plot2D : public IntervalColorControl {
    Q_OBJECT
    /*! \brief Edge of a raster square in mm. */
    Q_PROPERTY(float Resolution READ Resolution WRITE setResolution NOTIFY ResolutionChanged)
    /*! \brief Whether the sites are marked: ShowSite (-1) or HideSite (0). */
    Q_PROPERTY(
        qint16 ShowSites READ ShowSites WRITE setShowSites NOTIFY ShowSitesChanged DESIGNABLE false)
    /*! \brief ShowSites as a bool. */
    Q_PROPERTY(bool sitesMarked READ sitesMarked WRITE setSitesMarked NOTIFY sitesMarkedChanged)

public:
    /*! \brief A 2D colored map. */
    explicit Plot2D(QWidget *parent = nullptr);

    /*! \brief Edge of a raster square in mm: a value <= 0 becomes 5, a value above a quarter
     *         of the test diameter becomes that quarter. */
    float Resolution() const { return m_resolution; }
    /*! \brief Sets Resolution, limited as said there. Makes the plot stale. */
    void setResolution(float resolution);

    /*! \brief ShowSite (-1) or HideSite (0); any non-zero value shows the sites. */
    qint16 ShowSites() const { return m_showSites; }
    /*! \brief Sets ShowSites; see there. Makes the plot stale. */
    void setShowSites(qint16 show);
    /*! \brief ShowSites as a bool. */
    bool sitesMarked() const { return ShowSites() != 0; }
    /*! \brief Sets ShowSites from a bool: -1 for true, 0 for false. */
    void setSitesMarked(bool on) { setShowSites(toFlag(on)); }

    /*! \brief Prints the plot into the rectangle: 2 without data or print target, 1 below
     *         750 × 750 (1/1440 inch), otherwise 0. */
    Q_INVOKABLE qint16 PrintPlot(float left, float top, float width, float height);
    /*! \brief Prints the interval legend block: 1 without data or print target, else 0. */
    Q_INVOKABLE float PrintLegend(float left, float top);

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
