#pragma once

#include <QuorvelPlots/figure_style_meta.h>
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
 * The pointer over a map reports the wafer, position and value with readoutChanged() (and a
 * tooltip); a click on a cell emits waferClicked().
 */
class QUORVEL_EXPORT WaferGallery : public QWidget {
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
    /*! \brief How the maps are drawn: Classic (the default) or Modern. */
    Q_PROPERTY(quorvel::FigureStyle FigureStyle READ figureStyle WRITE setFigureStyle NOTIFY
                   FigureStyleChanged)
    /*! \brief The unit of the modern color bar ("nm", "%"); empty for none. */
    Q_PROPERTY(QString Unit READ Unit WRITE setUnit NOTIFY UnitChanged)
    /*! \brief The modern color map: viridis (the default), cividis, coolwarm or classic. */
    Q_PROPERTY(QString ColorMap READ colorMap WRITE setColorMap NOTIFY ColorMapChanged)
    /*! \brief The modern color scale's bands: 0 for continuous (the default), else 2 .. 64. */
    Q_PROPERTY(int ColorBands READ ColorBands WRITE setColorBands NOTIFY ColorBandsChanged)
    /*! \brief The modern color limits as "LO,HI"; empty for the common plot limits. */
    Q_PROPERTY(QString ColorLimits READ colorLimits WRITE setColorLimits NOTIFY ColorLimitsChanged)
    /*! \brief The value a diverging color map centres on (0 by default). */
    Q_PROPERTY(double DivergingCentre READ DivergingCentre WRITE setDivergingCentre NOTIFY
                   DivergingCentreChanged)
    /*! \brief Whether each modern map has the statistics title line (off by default). */
    Q_PROPERTY(bool ShowStatisticsTitle READ ShowStatisticsTitle WRITE setShowStatisticsTitle NOTIFY
                   ShowStatisticsTitleChanged)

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

    // The modern style, as on the controls: in Classic the options after FigureStyle change
    // nothing drawn. Getters whose property shares a type's name start in lower case.

    /*! \brief FigureStyle: Classic (the default) or Modern. */
    FigureStyle figureStyle() const { return m_figureStyle; }
    /*! \brief Sets FigureStyle; raises InvalidArgumentError for a value of no style. */
    void setFigureStyle(FigureStyle style);
    /*! \brief The unit of the modern color bar; empty (the default) for none. */
    QString Unit() const { return m_unit; }
    /*! \brief Sets Unit. */
    void setUnit(const QString &unit);
    /*! \brief ColorMap: "viridis" by default. */
    QString colorMap() const { return m_colorMap; }
    /*! \brief Sets ColorMap; raises InvalidArgumentError for a name of no color map. */
    void setColorMap(const QString &name);
    /*! \brief The modern color scale's bands; 0 (the default) for continuous. */
    int ColorBands() const { return m_colorBands; }
    /*! \brief Sets ColorBands; raises InvalidArgumentError unless 0 or 2 .. 64. */
    void setColorBands(int bands);
    /*! \brief ColorLimits; empty (the default) for the common plot limits. */
    QString colorLimits() const { return m_colorLimits; }
    /*! \brief Sets ColorLimits; raises InvalidArgumentError for a text parseColorLimits
     *         refuses. */
    void setColorLimits(const QString &limits);
    /*! \brief The centre of a diverging color map; 0 by default. */
    double DivergingCentre() const { return m_divergingCentre; }
    /*! \brief Sets DivergingCentre; raises InvalidArgumentError unless finite. */
    void setDivergingCentre(double centre);
    /*! \brief Whether each modern map has the statistics title line. */
    bool ShowStatisticsTitle() const { return m_showStatisticsTitle; }
    /*! \brief Sets ShowStatisticsTitle. */
    void setShowStatisticsTitle(bool shown);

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
     *         draws; null for a failed wafer. Raises as allocatePicture for \a size. */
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
    /*! \brief FigureStyle changed. */
    void FigureStyleChanged(quorvel::FigureStyle style);
    /*! \brief Unit changed. */
    void UnitChanged(const QString &unit);
    /*! \brief ColorMap changed. */
    void ColorMapChanged(const QString &name);
    /*! \brief ColorBands changed. */
    void ColorBandsChanged(int bands);
    /*! \brief ColorLimits changed. */
    void ColorLimitsChanged(const QString &limits);
    /*! \brief DivergingCentre changed. */
    void DivergingCentreChanged(double centre);
    /*! \brief ShowStatisticsTitle changed. */
    void ShowStatisticsTitleChanged(bool shown);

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

private:
    GalleryStyle style() const;
    GalleryLayout layoutFor(const QRect &area, const QPaintDevice *device) const;
    std::vector<GalleryEntry *> entries(std::size_t first, std::size_t last) const;
    GalleryEntry &entryAt(int index) const;
    int waferUnder(QPointF point) const;
    void changed();
    void modernOptionChanged();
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
    FigureStyle m_figureStyle = FigureStyle::Classic;
    QString m_unit;
    QString m_colorMap = QStringLiteral("viridis");
    int m_colorBands = 0;
    QString m_colorLimits;
    double m_divergingCentre = 0.0;
    bool m_showStatisticsTitle = false;
    std::vector<QImage> m_maps; // the drawn maps of the widget, by wafer; empty when stale
    int m_mapSide = 0;          // the map side they were drawn for
    QString m_readout;
    int m_pressed = -1;
};

} // namespace quorvel
