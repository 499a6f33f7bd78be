#pragma once

#include <QuorvelPlots/legend.h>
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/quorvel_export.h>

/*!
 * \file map_plot_control.h
 * \brief MapPlotControl, the frame of the map controls: the plot beside a legend column.
 */

namespace quorvel {

class LegendPanel;
class StretchImage;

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

    /*! \brief The legend column and the wafer symbol box in it. */
    QWidget &legendColumn() const;
    /*! \brief The picture in the wafer symbol box that the symbol is drawn on. */
    PictureArea &symbolArea() const { return *m_fnpic; }
    /*! \brief The caption of the wafer symbol box: "Notch" or "Flat" once drawn. */
    QString symbolCaption() const;

protected:
    /*! \brief A map control with \a traits: the plot frame, the legend column with the legend
     *         and the wafer symbol box, and the cached image. */
    MapPlotControl(FrameTraits traits, QWidget *parent);

    /*! \brief How the wafer symbol is turned and tilted, in degrees. */
    struct SymbolView {
        float rotation = 0;     //!< turn of the wafer
        float inclination = 90; //!< elevation of the view, 90 from above
    };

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
    QSizeF designSize() const override;
    QSizeF minimumLayoutSize() const override;

private:
    class DrawingUnderway;

    void createChildren();
    void fitLegendColumn();
    bool pressOnCachedImage(QEvent *event);

    LegendModel m_legend;
    bool m_drawing = false;      // a draw routine is under way
    bool m_redrawAsked = false;  // and was asked for again meanwhile ..
    quint64 m_redrawAskedAt = 0; // .. at this count of plot resets

    // Child areas, owned by their Qt parents.
    StretchImage *m_replot = nullptr;
    QWidget *m_frmove = nullptr;
    QWidget *m_frame1 = nullptr;
    CaptionGroupBox *m_frleg = nullptr;
    LegendPanel *m_legende = nullptr;
    CaptionGroupBox *m_fnlabel = nullptr;
    PictureArea *m_fnpic = nullptr;
};

} // namespace quorvel
