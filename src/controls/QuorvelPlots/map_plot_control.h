#pragma once

#include <QuorvelPlots/legend.h>
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/quorvel_export.h>

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSizeF>

#include <optional>

/*!
 * \file map_plot_control.h
 * \brief MapPlotControl, the frame of the map controls: the plot beside a legend column.
 */

namespace quorvel {

class HoverTracker;
class LegendPanel;
class StretchImage;
struct MapOptions;
struct ReliefOptions;
struct BarOptions;
struct ContourOptions;
struct ValuePlotOptions;

/*! \brief What a map shows at one point: the wafer position and the value there. */
struct QUORVEL_EXPORT MapReadout {
    QPointF position; //!< x and y in mm from the wafer centre
    float value = 0;  //!< the control's Interpolation at the position

    /*! \brief "x 12.3 mm, y -4.5 mm: 89.63": the position to one decimal, the value in the
     *         legend's number format. */
    QString text() const;
};

/*!
 * \brief The frame of the seven map controls: the plot frame as a square beside a legend
 *        column with the legend and the wafer symbol, the cached image of the last finished
 *        plot, and the draw routine around the control's renderer.
 */
class QUORVEL_EXPORT MapPlotControl : public PlotControl {
    Q_OBJECT

public:
    ~MapPlotControl() override;

    /*! \brief The cached image of the last finished plot, and whether it is shown in place of
     *         the drawing area. */
    QImage cachedImage() const;
    /*! \brief Whether the cached image is shown in place of the drawing area. */
    bool isCachedImageShown() const;

    /*! \brief The legend as shown beside the plot. */
    const LegendModel &legend() const { return m_legend; }

    /*! \brief The legend column and the wafer symbol box in it; in the modern style it holds
     *         the options button alone, below the plot (the figure has its own color bar). */
    QWidget &legendColumn() const;
    /*! \brief The picture in the wafer symbol box that the symbol is drawn on. */
    PictureArea &symbolArea() const { return *m_fnpic; }
    /*! \brief The caption of the wafer symbol box: "Notch" or "Flat" once drawn. */
    QString symbolCaption() const;

    /*!
     * \brief The wafer position and the interpolated value shown at \a point (pixels of the
     *        control), over the drawing area or the cached image of a finished 2D map; none
     *        outside the test circle, off the plot, before a plot, and for the 3D controls.
     *        Raises what Interpolation raises.
     */
    std::optional<MapReadout> readoutAt(QPointF point) const;

    /*! \brief Whether the control follows the pointer over its plot and reports the readout
     *         there with readoutChanged (off by default). */
    bool followsPointer() const;
    /*! \brief Sets followsPointer. */
    void setFollowsPointer(bool on);
    /*! \brief The readout under the pointer while followsPointer; none off the wafer, off
     *         the plot or when not following. */
    std::optional<MapReadout> readoutUnderPointer() const;
    /*! \brief Whether the readout also shows as a tooltip following the pointer (off by
     *         default); on also turns followsPointer on. */
    bool showsReadoutTip() const { return m_readoutTip; }
    /*! \brief Sets showsReadoutTip. */
    void setShowsReadoutTip(bool on);

signals:
    /*! \brief The readout under the pointer changed: MapReadout::text(), or empty off the
     *         wafer; only while followsPointer. */
    void readoutChanged(const QString &text);

protected:
    /*! \brief A map control with \a traits: the plot frame, the legend column with the legend
     *         and the wafer symbol box, and the cached image. */
    MapPlotControl(FrameTraits traits, QWidget *parent);

    /*! \brief How the wafer symbol is turned and tilted, in degrees. */
    struct SymbolView {
        float rotation = 0;     //!< turn of the wafer
        float inclination = 90; //!< elevation of the view, 90 from above
    };

    /*! \brief In the modern style, gives the map \a options it and the control's modern
     *         settings (the sites shown as \a options marks them); in the classic style leaves
     *         them as they are. Raises when the color limits do not resolve for the data. */
    void applyFigureStyle(MapOptions &options) const;
    /*! \brief As for a map: the relief's \a options in the modern style. */
    void applyFigureStyle(ReliefOptions &options) const;
    /*! \brief As for a map: the bars' \a options in the modern style. */
    void applyFigureStyle(BarOptions &options) const;
    /*! \brief As for a map: the contour plot's \a options in the modern style. */
    void applyFigureStyle(ContourOptions &options) const;
    /*! \brief As for a map: the value plot's \a options in the modern style. */
    void applyFigureStyle(ValuePlotOptions &options) const;

    // ---- Hooks of the map controls ---------------------------------------------------------

    /*! \brief Step 6 of Plot: the control's option defaults (a resolution of 0 becomes 5). */
    virtual void applyPlotDefaults() {}
    /*! \brief Plot-type checks before drawing (the resolution check). */
    virtual void checkBeforeDrawing() {}
    /*! \brief The legend as the layout shows it (the interval scale); the default fills it
     *         from the data set's colored scale. */
    virtual void updateLegend();
    /*! \brief Draws the plot on the drawing area. */
    virtual void drawPlot(PlotSurface &plota) = 0;
    /*! \brief The turn and tilt of the wafer symbol; flat and untilted by default. */
    virtual SymbolView symbolView() const { return {}; }

    /*! \brief Where a 2D map drawn on a picture puts the wafer centre (picture pixels,
     *         measured from pixel centres) and how many pixels it gives a millimetre. */
    struct MapPlacement {
        QPointF centre;   //!< the wafer centre in picture pixels
        double scale = 0; //!< picture pixels per mm
    };
    /*! \brief The placement of the map on a picture of \a picture pixels; none for controls
     *         that draw no 2D map (the default). */
    virtual std::optional<MapPlacement> mapPlacement(QSizeF picture) const
    {
        Q_UNUSED(picture);
        return std::nullopt;
    }
    /*! \brief The placement of a map spanning \a span mm across a picture of \a picture
     *         pixels, 3 pixels free on each side, about the picture's centre. */
    static MapPlacement centredPlacement(QSizeF picture, double span);
    /*! \brief The span in mm of the raster a map of \a resolution draws on a picture of
     *         \a picture pixels (a resolution of 0 counts as the default 5). */
    double rasterSpan(QSizeF picture, float resolution) const;

    // ---- Services for the map controls -----------------------------------------------------

    /*! \brief The draw routine: hourglass, pending events, checks, symbol, renderer,
     *         snapshot. Asked for again while it runs, it draws once more afterwards instead
     *         of inside itself. */
    void redrawPlot() override;
    /*!
     * \brief The resolution check of the maps: a resolution above a quarter of the test
     *        diameter becomes that quarter, the user is told so, and the options dialog opens
     *        (which may draw once itself); the drawing goes on afterwards.
     */
    void checkMapResolution(float &resolution);
    /*! \brief The legend model to fill and show. */
    LegendModel &legendModel() { return m_legend; }
    /*! \brief Shows the rows of legendModel() in the legend panel. */
    void showLegend();
    /*! \brief The panel in the legend frame that shows the legend rows. */
    LegendPanel &legendPanel() const { return *m_legende; }
    /*! \brief The legend frame and the wafer symbol frame in the legend column. */
    CaptionGroupBox &legendFrame() const { return *m_frleg; }
    /*! \brief The wafer symbol frame in the legend column. */
    CaptionGroupBox &symbolFrame() const { return *m_fnlabel; }

    void layoutControl() override;
    void showRequestedPlot() override;
    void showLegendParts(bool shown) override;
    void applyBackColor(Color color) override;
    /*! \brief Draws the wafer symbol as symbolView() says. */
    void drawSymbol() override;
    void dropCachedImage() override;
    /*! \brief Also takes the mouse over the cached image and the legend frame; a press on
     *         the cached image shows the drawing area where the traits say so. */
    bool eventFilter(QObject *watched, QEvent *event) override;
    /*! \brief Draws a plot drawn while the control was hidden again when it is shown at
     *         another size, instead of stretching it. */
    void showEvent(QShowEvent *event) override;
    QSizeF designSize() const override;
    QSizeF minimumLayoutSize() const override;
    /*! \brief In Modern the figure carries its own color bar and wafer outline: the legend
     *         and the symbol box beside the plot are hidden, the options button stands below
     *         the plot and the plot takes the room. Lays the areas out and draws nothing:
     *         the stale plot is cleared until the next Plot. */
    void applyFigureStyleLayout() override;

private:
    class DrawingUnderway;

    void createChildren();
    void fitLegendColumn();
    /*! \brief Lays the areas out for the control's size and style; false when the control
     *         was too small to (it was enlarged, or its host keeps it small). */
    bool placeAreas();
    /*! \brief The legend column as the style has it: the legend beside the plot (Classic) or
     *         the options button alone below it (Modern). */
    void placeLegendColumn(bool modern);
    bool pressOnCachedImage(QEvent *event);
    std::optional<QPointF> waferPositionAt(QPointF framePoint) const;
    /*! \brief Where the modern 2D figures put the wafer on a picture of \a picture pixels. */
    std::optional<MapPlacement> modernPlacement(QSizeF picture) const;

    LegendModel m_legend;
    bool m_drawing = false;      // a draw routine is under way
    bool m_redrawAsked = false;  // and was asked for again meanwhile ..
    quint64 m_redrawAskedAt = 0; // .. at this count of plot resets
    bool m_drawnUnseen = false;  // the last drawing was made while the control was hidden

    // Child areas, owned by their Qt parents.
    StretchImage *m_replot = nullptr;
    QWidget *m_frmove = nullptr;
    QWidget *m_frame1 = nullptr;
    CaptionGroupBox *m_frleg = nullptr;
    LegendPanel *m_legende = nullptr;
    CaptionGroupBox *m_fnlabel = nullptr;
    PictureArea *m_fnpic = nullptr;
    // The legend column's and button's classic places while the modern style moved them.
    std::optional<QRect> m_classicColumn;
    QPoint m_classicButton;

    HoverTracker *m_hover = nullptr; // while following the pointer; a Qt child
    bool m_readoutTip = false;
};

} // namespace quorvel
