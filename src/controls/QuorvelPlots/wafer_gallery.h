#pragma once

#include <QuorvelPlots/figure_style_widget.h>
#include <QuorvelPlots/map_plot_control.h>
#include <QuorvelPlots/quorvel_export.h>
#include <QuorvelPlots/wafer.h>

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

/*!
 * \file wafer_gallery.h
 * \brief WaferGallery: many data sets side by side as small maps with one common legend.
 */

class QPainter;

namespace quorvel {

struct GalleryEntry;
struct GalleryLayout;
struct GalleryStyle;

/*! \brief What the gallery shows at one point: the wafer under it, the position and the
 *         value there. */
struct QUORVEL_EXPORT GalleryReadout {
    int index = -1;     //!< the wafer, in the order it was added
    QString caption;    //!< its caption
    MapReadout readout; //!< the position on it and the value there

    /*! \brief "W07: x 12.3 mm, y -4.5 mm: 89.63". */
    QString text() const;
};

/*!
 * \brief A lot of wafers at a glance: each data set drawn as a small colored map (the map of
 *        Plot2D) or sigma map (the map of Plot2DS) with its caption above it and its mean
 *        and standard deviation below it, in a grid beside one legend for all of them.
 *
 * The legend's limits span the values of every wafer, so a color means the same value in
 * every cell, or they are fixed with setPlotLimit(), as a control's SetPlotLimit fixes them.
 * A cell draws exactly what a Plot2D (or Plot2DS) of the cell's map size draws with these
 * limits. A wafer whose data could not be loaded shows the reason in its cell; the others draw
 * as usual. The grid takes as many columns as give the largest maps in the widget (or the
 * fixed number of columns()), so it follows the widget's width.
 *
 * The maps are drawn on all cores, each on its own image, and painted in order: the result
 * does not depend on the number of cores. render() paints the gallery onto any painter (a
 * printer, a PDF or SVG generator, an image) at the painter's resolution.
 *
 * The modern style's properties (FigureStyleWidget) are those of the controls; the classic
 * maps do not show the options after FigureStyle. In the Modern style every cell is the modern
 * map (the field filling the test circle, the wafer outline, site dots when sitesMarked)
 * without axes or a bar of its own, all in one color scale: ColorLimits resolved for the
 * values of every wafer, or the common limits above; ColorMap, ColorBands and DivergingCentre
 * as on a control. One color bar with the Unit stands in place of the legend, its ends marked
 * where a wafer has values beyond the scale; sigma maps show their three classes in the
 * modern colors with a key. ShowStatisticsTitle puts every statistic in the cells' line.
 *
 * The pointer over a map reports the wafer, position and value with readoutChanged() (and a
 * tooltip); a click on a cell emits waferClicked().
 */
class QUORVEL_EXPORT WaferGallery : public FigureStyleWidget {
    Q_OBJECT
    /*! \brief The kind of map every cell shows. */
    Q_PROPERTY(MapKind mapKind READ mapKind WRITE setMapKind NOTIFY mapKindChanged)
    /*! \brief The number of columns; 0 for as many as give the largest maps. */
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)
    /*! \brief Edge of a raster square of the maps in mm. */
    Q_PROPERTY(float Resolution READ Resolution WRITE setResolution NOTIFY ResolutionChanged)
    /*! \brief The sigma maps' band in standard deviations. */
    Q_PROPERTY(float SigmaRange READ SigmaRange WRITE setSigmaRange NOTIFY SigmaRangeChanged)
    /*! \brief Whether the sites are marked on the maps. */
    Q_PROPERTY(bool sitesMarked READ sitesMarked WRITE setSitesMarked NOTIFY sitesMarkedChanged)
    /*! \brief The ten interval colors, highest interval first. */
    Q_PROPERTY(QList<QColor> intervalColors READ intervalColors WRITE setIntervalColors NOTIFY
                   intervalColorsChanged)
    /*! \brief The sigma colors: above, within, below the band. */
    Q_PROPERTY(
        QList<QColor> sigmaColors READ sigmaColors WRITE setSigmaColors NOTIFY sigmaColorsChanged)
    /*! \brief The number of wafers. */
    Q_PROPERTY(int count READ count NOTIFY waferListChanged)

public:
    /*! \brief The kind of map every cell shows. */
    enum MapKind {
        ColoredMap, //!< ten interval colors over the plot limits, as Plot2D
        SigmaMap    //!< above, within and below mean ± SigmaRange standard deviations, as Plot2DS
    };
    Q_ENUM(MapKind)

    /*! \brief An empty gallery of colored maps. */
    explicit WaferGallery(QWidget *parent = nullptr);
    ~WaferGallery() override;

    /*! \brief Adds a copy of the loaded data set \a data under \a caption and returns its
     *         index; a data set without sites shows "no sites" in its cell. */
    int addWafer(const QString &caption, const wafer &data);
    /*! \brief Adds a wafer whose data could not be loaded: its cell shows \a reason. */
    int addFailedWafer(const QString &caption, const QString &reason);
    /*! \brief Removes every wafer. */
    void clear();

    /*! \brief The number of wafers, failed ones included. */
    int count() const;
    // The accessors by index raise SubscriptError for an index outside 0 .. count() - 1.
    /*! \brief The caption of wafer \a index. */
    QString caption(int index) const;
    /*! \brief Whether wafer \a index has data to draw. */
    bool isValid(int index) const;
    /*! \brief Why wafer \a index is not drawn; empty for a valid one. */
    QString errorString(int index) const;
    /*! \brief The data set of wafer \a index as drawn, or nullptr for a failed one. */
    const wafer *data(int index) const;

    /*! \brief The kind of map the cells show (ColoredMap by default). */
    MapKind mapKind() const { return m_mapKind; }
    /*! \brief Sets mapKind. */
    void setMapKind(MapKind kind);

    /*! \brief The number of columns; 0 (the default) takes as many as give the largest maps. */
    int columns() const { return m_columns; }
    /*! \brief Sets columns; raises InvalidArgumentError below 0. */
    void setColumns(int columns);

    /*! \brief The size of the map cells in mm, as Plot2D's Resolution (5 by default); a
     *         finer one than a cell can show is drawn at the finest it can. */
    float Resolution() const { return m_resolution; }
    /*! \brief Sets Resolution; raises InvalidArgumentError unless it is a positive number. */
    void setResolution(float resolution);

    /*! \brief The sigma maps' band in standard deviations, as Plot2DS's SigmaRange (0.5 by
     *         default). */
    float SigmaRange() const { return m_sigmaRange; }
    /*! \brief Sets SigmaRange; raises InvalidArgumentError unless it is a positive number. */
    void setSigmaRange(float range);

    /*! \brief Whether each site is marked on the maps (off by default). */
    bool sitesMarked() const { return m_sitesMarked; }
    /*! \brief Sets sitesMarked. */
    void setSitesMarked(bool marked);

    /*! \brief The ten interval colors, highest interval first; those of a new data set by
     *         default. */
    QList<QColor> intervalColors() const { return m_intervalColors; }
    /*! \brief Sets intervalColors; raises InvalidArgumentError unless there are ten. */
    void setIntervalColors(const QList<QColor> &colors);

    /*! \brief The three sigma colors: above, within, below the band. */
    QList<QColor> sigmaColors() const { return m_sigmaColors; }
    /*! \brief Sets sigmaColors; raises InvalidArgumentError unless there are three. */
    void setSigmaColors(const QList<QColor> &colors);

    /*! \brief Fixes the common plot limits to \a lower .. \a upper, as SetPlotLimit does on a
     *         control; raises InvalidArgumentError unless \a lower lies below \a upper. */
    void setPlotLimit(float lower, float upper);
    /*! \brief Lets the limits span every wafer's values again. */
    void releasePlotLimit();
    /*! \brief Whether setPlotLimit fixed the limits. */
    bool hasFixedLimits() const { return m_fixedLimits.has_value(); }
    /*! \brief The common limits in force: the fixed ones, or the lowest and highest value of
     *         all wafers; none without a valid wafer. */
    std::optional<std::pair<float, float>> plotLimits() const;

    /*! \brief The legend every cell shares. */
    LegendModel legend() const;

    /*! \brief Paints the whole gallery into \a target of \a painter, at the resolution of the
     *         painter's device: for printers, PDF and SVG generators and images. Raises
     *         InvalidArgumentError for a painter that is not active and for a target that is
     *         not finite or lies beyond any device's coordinates. */
    void render(QPainter &painter, const QRectF &target) const;
    /*! \brief The gallery as an image of \a size pixels, as render() paints it; raises as
     *         allocatePicture (picture_size.h). */
    QImage toImage(QSize size) const;

    /*! \brief The square the map of wafer \a index takes in the widget now (widget pixels). */
    QRect mapRect(int index) const;
    /*! \brief The wafer whose cell holds \a point (widget pixels), or -1. */
    int waferAt(QPointF point) const;
    /*! \brief The wafer, position and value shown at \a point (widget pixels); none off the
     *         maps and outside the test circles. */
    std::optional<GalleryReadout> readoutAt(QPointF point) const;

    /*! \brief The map of wafer \a index as the widget shows it now (null for a failed wafer
     *         or before the widget was painted). */
    QImage mapImage(int index) const;
    /*! \brief The map of wafer \a index in the gallery's colors and limits as a picture of
     *         \a size pixels: what a Plot2D (or Plot2DS) with a drawing area of that size
     *         draws (in the Modern style the cell's modern map); null for a failed wafer.
     *         Raises as allocatePicture for \a size. */
    QImage mapPicture(int index, QSize size) const;

    /*! \brief Twice the size of a 2 × 2 gallery of small maps. */
    QSize sizeHint() const override;
    /*! \brief Room for one small map. */
    QSize minimumSizeHint() const override;

signals:
    /*! \brief A cell was clicked with the left button: the wafer's \a index. */
    void waferClicked(int index);
    /*! \brief The readout under the pointer changed: GalleryReadout::text(), or empty off
     *         the maps. */
    void readoutChanged(const QString &text);
    /*! \brief Wafers were added or removed. */
    void waferListChanged();
    /*! \brief mapKind changed. */
    void mapKindChanged(quorvel::WaferGallery::MapKind kind);
    /*! \brief columns changed. */
    void columnsChanged(int columns);
    /*! \brief Resolution changed. */
    void ResolutionChanged(float resolution);
    /*! \brief SigmaRange changed. */
    void SigmaRangeChanged(float range);
    /*! \brief sitesMarked changed. */
    void sitesMarkedChanged(bool marked);
    /*! \brief intervalColors changed. */
    void intervalColorsChanged(const QList<QColor> &colors);
    /*! \brief sigmaColors changed. */
    void sigmaColorsChanged(const QList<QColor> &colors);
    /*! \brief The common limits changed: fixed, released, or a new wafer widened them. */
    void plotLimitsChanged();

protected:
    /*! \brief Paints the cells, drawing the maps again when the size or a setting changed. */
    void paintEvent(QPaintEvent *event) override;
    /*! \brief Drops the drawn maps: the next paint draws them at the new size. */
    void resizeEvent(QResizeEvent *event) override;
    /*! \brief Reports the readout under the pointer. */
    void mouseMoveEvent(QMouseEvent *event) override;
    /*! \brief Remembers the cell a click starts on. */
    void mousePressEvent(QMouseEvent *event) override;
    /*! \brief Emits waferClicked when the click ends on the cell it began on. */
    void mouseReleaseEvent(QMouseEvent *event) override;
    /*! \brief Clears the readout when the pointer leaves. */
    void leaveEvent(QEvent *event) override;
    /*! \brief A new style draws the maps again; a modern option does in Modern only. */
    void figureStyleSet(const char *property, bool changed) override;

private:
    GalleryStyle style() const;
    void setModernScale(GalleryStyle &style) const;
    void renderModern(QPainter &painter, const GalleryLayout &layout,
                      const GalleryStyle &drawing) const;
    void paintLegendOf(QPainter &painter, const GalleryLayout &layout,
                       const GalleryStyle &drawing) const;
    GalleryLayout layoutFor(const QRect &area, const QPaintDevice *device) const;
    std::vector<GalleryEntry *> entries(std::size_t first, std::size_t last) const;
    GalleryEntry &entryAt(int index) const;
    int waferUnder(QPointF point) const;
    void changed();
    void reportReadout(const QString &text);
    int addEntry(GalleryEntry entry);

    std::vector<std::unique_ptr<GalleryEntry>> m_entries;
    MapKind m_mapKind = ColoredMap;
    int m_columns = 0;
    float m_resolution = 5.0f;
    float m_sigmaRange = 0.5f;
    bool m_sitesMarked = false;
    QList<QColor> m_intervalColors;
    QList<QColor> m_sigmaColors;
    std::optional<std::pair<float, float>> m_fixedLimits;
    std::vector<QImage> m_maps; // the drawn maps of the widget, by wafer; empty when stale
    int m_mapSide = 0;          // the map side they were drawn for
    QString m_readout;
    int m_pressed = -1;
};

} // namespace quorvel
