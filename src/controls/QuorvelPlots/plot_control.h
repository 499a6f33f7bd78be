#pragma once

#include <QuorvelPlots/bounded_array.h>
#include <QuorvelPlots/colors.h>
#include <QuorvelPlots/figure_style_widget.h>
#include <QuorvelPlots/host_services.h>
#include <QuorvelPlots/plot_frame_traits.h>
#include <QuorvelPlots/quorvel_export.h>
#include <QuorvelPlots/wafer.h>
#include <QuorvelPlots/wafer_statistics.h>

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class QMouseEvent;
class QPushButton;

/*!
 * \file plot_control.h
 * \brief PlotControl, the frame every plot control shares: data, common properties,
 *        statistics, printing, mouse events and persistence.
 */

namespace quorvel {

class CaptionGroupBox;
class EventLoopSafety;
class MouseRelay;
class PictureArea;
class PlotControlPrivate;
class PrintWafer;
class PropertyBag;

/*! \brief Wafer styles: the edge marker of the wafer. */
enum WaferSt : std::int16_t {
    Notch = 1, //!< a notch
    Flat = 2,  //!< a flat
};

/*! \brief Whether sites are marked on a map. */
enum Sites : std::int16_t {
    ShowSite = -1, //!< the sites are marked
    HideSite = 0,  //!< the sites are not marked
};

/*!
 * \brief The frame every plot control shares: the owned data set, the common properties and
 *        statistics, the data methods, the plot frame with its drawing area and options
 *        button, mouse events and persistence.
 *
 * A control creates its own areas and layout, and adds its options, its drawing and its
 * persisted keys through the protected hooks. Lengths are 1/1440 inch, converted to pixels
 * with the widget's logical resolution. Properties are Qt properties too, so that hosts can
 * set them by name; every public setter emits propertyChanged with the property's name.
 *
 * A constructed control is newly placed: it has the properties InitProperties gives, so that
 * a form's setters (uic's setupUi, QUiLoader) keep what they set and the control plots at
 * once. A host that restores a control from its store calls ReadProperties instead.
 *
 * Errors: the methods a host calls raise the library's errors (QuorvelError) to it, and
 * those that answer with a result code leave a readable reason in errorString(). Code that
 * Qt runs (event handlers, the options button, work the control postponed to the event
 * loop) never lets an error out: it shows it in the host's message box and emits
 * errorOccurred. The host's events run only where that is safe (see EventGate): never while
 * Qt delivers a show, resize, move, layout or paint to the control or an ancestor, never
 * inside another pass of pending events, and a control deleted meanwhile is not touched again.
 */
class QUORVEL_EXPORT PlotControl : public FigureStyleWidget {
    Q_OBJECT
    /*! \brief Background of the control and its frames (0x00BBGGRR or a system color). */
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor NOTIFY BackColorChanged
                   DESIGNABLE false)
    /*! \brief BackColor as a color; a system color reads as the palette's entry. */
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor NOTIFY backColorChanged)
    /*! \brief The wafer's edge marker: Notch (1) or Flat (2). */
    Q_PROPERTY(qint16 WaferStyle READ WaferStyle WRITE setWaferStyle NOTIFY WaferStyleChanged)
    /*! \brief Diameter of the measured area in mm. */
    Q_PROPERTY(
        float TestDiameter READ TestDiameter WRITE setTestDiameter NOTIFY TestDiameterChanged)
    /*! \brief Wafer diameter in mm; setting it empties the data set. */
    Q_PROPERTY(
        float WaferDiameter READ WaferDiameter WRITE setWaferDiameter NOTIFY WaferDiameterChanged)
    /*! \brief Whether the legend is hidden (a flag, -1 or 0). */
    Q_PROPERTY(qint16 HideLegend READ HideLegend WRITE setHideLegend NOTIFY HideLegendChanged
                   DESIGNABLE false)
    /*! \brief HideLegend as a bool. */
    Q_PROPERTY(
        bool legendHidden READ isLegendHidden WRITE setLegendHidden NOTIFY legendHiddenChanged)
    /*! \brief The caption of the plot frame. */
    Q_PROPERTY(QString PlotCaption READ PlotCaption WRITE setPlotCaption NOTIFY PlotCaptionChanged)
    /*! \brief The pointer shape over the control (PointerShape). */
    Q_PROPERTY(
        qint16 MousePointer READ MousePointer WRITE setMousePointer NOTIFY MousePointerChanged)
    /*! \brief The pointer picture shown for MousePointer PointerCustom (99). */
    Q_PROPERTY(QPixmap MouseIcon READ MouseIcon WRITE setMouseIcon NOTIFY MouseIconChanged)
    /*! \brief Native drawing-context handle, 0 under Qt; read-only. */
    Q_PROPERTY(qint32 hdc READ hdc NOTIFY hostServicesChanged)
    /*! \brief Native window handle, 0 where there is none; read-only. */
    Q_PROPERTY(qint32 hwnd READ hwnd NOTIFY hostServicesChanged)
    /*! \brief Arithmetic mean of the site values; read-only. */
    Q_PROPERTY(float mean READ mean NOTIFY statisticsChanged)
    /*! \brief Sample standard deviation of the site values; read-only. */
    Q_PROPERTY(float StdDev READ StdDev NOTIFY statisticsChanged)
    /*! \brief StdDev in percent of a positive mean, else 0; read-only. */
    Q_PROPERTY(float StdDevPercent READ StdDevPercent NOTIFY statisticsChanged)
    /*! \brief Largest site value; read-only. */
    Q_PROPERTY(float Maximum READ Maximum NOTIFY statisticsChanged)
    /*! \brief Smallest site value; read-only. */
    Q_PROPERTY(float Minimum READ Minimum NOTIFY statisticsChanged)
    /*! \brief Maximum - Minimum; read-only. */
    Q_PROPERTY(float range READ range NOTIFY statisticsChanged)
    /*! \brief |(Maximum - Minimum) / (Maximum + Minimum)| × 100; read-only. */
    Q_PROPERTY(float HiLo READ HiLo NOTIFY statisticsChanged)
    /*! \brief Why the last method with a result code failed; read-only. */
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)

public:
    ~PlotControl() override;

    // ---- Common properties ---------------------------------------------------------------

    /*! \brief The print target: the default printer at creation (null without one), or any
     *         surface the host lends; not owned. */
    PlotSurface *PrinterObj() const;
    void setPrinterObj(PlotSurface *surface); //!< Sets PrinterObj; null prints nowhere.
    qint32 hdc() const; //!< The native drawing-context handle the host services report; 0 under Qt.
    qint32 hwnd() const;         //!< The native window handle the host reports; 0 without one.
    qint16 MousePointer() const; //!< The pointer shape: a PointerShape or a host's pointer number.
    void setMousePointer(qint16 shape); //!< Sets MousePointer and shows it at once.
    QPixmap MouseIcon() const; //!< The pointer picture while MousePointer is PointerCustom.
    void setMouseIcon(const QPixmap &icon); //!< Sets MouseIcon, shown at once for PointerCustom.
    quint32 BackColor() const; //!< Background of the control and its frames (not the drawing area).
    void setBackColor(quint32 color); //!< Sets BackColor.
    QColor backColor() const;         //!< BackColor as a color, a system color through the palette.
    void setBackColor(const QColor &color); //!< Sets BackColor to the RGB of \a color (no alpha).
    /*! \brief Sets BackColor to \a color, which is a color, not an integer BackColor. */
    void setBackColor(Qt::GlobalColor color) { setBackColor(QColor(color)); }
    qint16 WaferStyle() const;        //!< Flat (2) or notch (1); any value but 2 stores a notch.
    void setWaferStyle(qint16 style); //!< Sets WaferStyle; redraws the symbol, the plot is stale.
    float TestDiameter() const;       //!< Diameter in mm of the measured area the plots cover.
    void setTestDiameter(float diameter); //!< Sets TestDiameter; drops sites outside a smaller one.
    float WaferDiameter() const;          //!< Wafer diameter in mm.
    void setWaferDiameter(float diameter); //!< Sets the wafer diameter; empties the data set.
    qint16 HideLegend() const; //!< FlagTrue while the legend (a map's legend column) is hidden.
    void setHideLegend(qint16 hide); //!< Hides the legend unless \a hide is 0; lays out.
    bool isLegendHidden() const;     //!< HideLegend as a bool.
    /*! \brief Sets HideLegend from a bool. */
    void setLegendHidden(bool hidden) { setHideLegend(toFlag(hidden)); }
    QString PlotCaption() const;                 //!< The caption of the plot frame.
    void setPlotCaption(const QString &caption); //!< Sets PlotCaption.

    // ---- Statistics of the loaded data (read-only) ---------------------------------------

    float mean() const;          //!< Arithmetic mean of the site values (statisticsOf).
    float StdDev() const;        //!< Sample standard deviation of the site values.
    float StdDevPercent() const; //!< |StdDev / mean| × 100 for a positive mean, else 0.
    float Maximum() const;       //!< Largest site value, whatever the plot limits.
    float Minimum() const;       //!< Smallest site value, whatever the plot limits.
    float range() const;         //!< Maximum - Minimum.
    float HiLo() const; //!< |(Maximum - Minimum) / (Maximum + Minimum)| × 100, 0 when the sum is 0.

    // ---- Methods -------------------------------------------------------------------------

    /*! \brief Lays out, and draws when the plot is not valid; 1 without data. */
    Q_INVOKABLE qint16 Plot();
    Q_INVOKABLE void clear();           //!< Clears the drawing area.
    Q_INVOKABLE void SetPlotNotVaild(); //!< The next Plot or resize draws again.
    Q_INVOKABLE void ShowPlotOption();  //!< Opens the options dialog, as "Plot- Options" does.
    Q_INVOKABLE void About() {}         //!< Has no effect.

    // ---- Data methods --------------------------------------------------------------------

    /*! \brief Loads the sites from three arrays with equal bounds: 0 success, 1 upper bounds
     *         differ, 2 lower bounds differ, 4 any other failure (the previous data stay). */
    qint16 SetWaferData(const BoundedArray<float> &x, const BoundedArray<float> &y,
                        const BoundedArray<float> &Z);
    /*! \brief SetWaferData for generic values, each of which must hold an array of singles
     *         (BoundedArray<float> or QList<float>, the latter from 0); raises
     *         TypeMismatchError otherwise. */
    Q_INVOKABLE qint16 SetWaferData_Variant(const QVariant &x, const QVariant &y,
                                            const QVariant &Z);
    /*! \brief Loads the sites from three sequences of equal length, as doubles (x and y in
     *         mm, the values): SetWaferData's checks and result codes, with sequences of
     *         different lengths as differing upper bounds (1) and a number beyond single
     *         precision as a failure (4). */
    qint16 loadSites(std::span<const double> x, std::span<const double> y,
                     std::span<const double> values);
    /*! \brief Loads the sites at \a positions (in mm) with one value each, as loadSites. */
    qint16 loadSites(const QList<QPointF> &positions, std::span<const double> values);
    /*! \brief Loads \a nops sites from the binary data file \a datafile: 0 or 4. */
    Q_INVOKABLE qint16 SetDataFile(const QString &datafile, float nops);
    /*! \brief Fills the arrays with the sites (bounds 1 .. N) and returns N; 0 without data,
     *         the arrays untouched. */
    float GetWaferData(BoundedArray<float> &x, BoundedArray<float> &y,
                       BoundedArray<float> &Z) const;
    /*! \brief Fixes the plot limits at LPL .. UPL; false when LPL >= UPL. */
    Q_INVOKABLE qint16 SetPlotLimit(float LPL, float UPL);
    Q_INVOKABLE void ReleasePlotLimit(); //!< Lets the plot limits follow the data again.
    /*! \brief The value the plots interpolate at (x, y) mm; both must be numbers
     *         (TypeMismatchError otherwise). */
    Q_INVOKABLE float Interpolation(const QVariant &x, const QVariant &y) const;

    // ---- Printing on PrinterObj (positions and sizes in 1/1440 inch) -----------------------

    /*! \brief Prints the statistics block with \a units as the measuring unit (which the data
     *         set keeps): 1 without data or print target, otherwise 0. */
    Q_INVOKABLE qint16 PrintWaferStatistic(float left, float top, const QString &units);
    /*! \brief Prints the wafer size block: 1 without data or print target, otherwise 0. */
    Q_INVOKABLE qint16 PrintWaferSize(float left, float top);

    // ---- Persistence ---------------------------------------------------------------------

    void InitProperties(); //!< Resets the control to the properties of a newly placed one.
    /*! \brief Reads every property from \a bag, a missing key giving its default. */
    void ReadProperties(const PropertyBag &bag);
    void WriteProperties(PropertyBag &bag) const; //!< Writes every property with its default.

    // ---- Errors, layout, host and state ----------------------------------------------------

    /*! \brief Why the last data, plot, plot-limit or print method that answers with a result
     *         code failed: one English sentence (e.g. the site that does not fit the neighbour
     *         index or the print minimum the control is below). Empty after a success. */
    QString errorString() const;
    QSize sizeHint() const override;        //!< The control's design size.
    QSize minimumSizeHint() const override; //!< The smallest size the control draws at.
    HostServices &host() const; //!< The host services the control calls (Qt's by default).
    /*! \brief Replaces the host services (by default those of a Qt application). */
    void setHostServices(std::shared_ptr<HostServices> host);
    const wafer &data() const; //!< The data set the control owns.
    bool isPlotValid() const; //!< Whether the drawing is up to date (Plot or resize need not draw).
    /*! \brief Whether Plot was called since the last load, clear or new wafer diameter. */
    bool isPlotRequested() const;
    bool keepsLimits() const;   //!< Whether SetPlotLimit fixed the limits (until ReleasePlotLimit).
    bool isLegendShown() const; //!< Whether the legend is shown: the opposite of HideLegend.
    QWidget &plotFrame() const; //!< The captioned frame around the drawing area and options button.
    /*! \brief The drawing area inside the plot frame, which the renderer draws on. */
    PictureArea &drawingArea() const;
    QPushButton &optionsButton() const; //!< The "Plot- Options" button.
    int pixels(double twips) const;     //!< Pixels for \a twips (1/1440 inch) on this widget.
    double twips(int pixels) const;     //!< 1/1440 inch for \a pixels on this widget.
    double innerWidth() const;          //!< The inner width in 1/1440 inch.
    double innerHeight() const;         //!< The inner height in 1/1440 inch.

signals:
    void Click();    //!< The control or its plot frame was clicked (not a double click's release).
    void DblClick(); //!< The control or its plot frame was double-clicked.
    /*! \brief A mouse button went down: \a Button 1 left, 2 right, 4 middle; \a Shift 1 Shift,
     *         2 Ctrl, 4 Alt; (\a x, \a y) in 1/1440 inch of the area, pixels of a drawing area
     *         that raises its own events. */
    void MouseDown(qint16 Button, qint16 Shift, float x, float y);
    /*! \brief The mouse moved; \a Button holds every button down, the rest as MouseDown. */
    void MouseMove(qint16 Button, qint16 Shift, float x, float y);
    /*! \brief A mouse button was released; the arguments as MouseDown. */
    void MouseUp(qint16 Button, qint16 Shift, float x, float y);
    void propertyChanged(const QString &name);  //!< A public property was set.
    void BackColorChanged(quint32 value);       //!< BackColor was set; \a value is its new value.
    void backColorChanged(const QColor &value); //!< BackColor was set; \a value is backColor.
    void WaferStyleChanged(qint16 value);       //!< WaferStyle was set; \a value is its new value.
    void TestDiameterChanged(float value);  //!< TestDiameter was set; \a value is its new value.
    void WaferDiameterChanged(float value); //!< WaferDiameter was set; \a value is its new value.
    void HideLegendChanged(qint16 value);   //!< HideLegend was set; \a value is its new value.
    void legendHiddenChanged(bool value);   //!< HideLegend was set; \a value is legendHidden.
    void PlotCaptionChanged(const QString &value); //!< PlotCaption was set to \a value.
    void MousePointerChanged(qint16 value); //!< MousePointer was set; \a value is its new value.
    void MouseIconChanged(const QPixmap &value); //!< MouseIcon was set; \a value is its new value.
    void hostServicesChanged(); //!< New host services were set: hdc and hwnd may read differently.
    void statisticsChanged();   //!< The statistics of the loaded data (mean, StdDev, ...) changed.
    void errorStringChanged(const QString &value); //!< errorString changed to \a value.
    /*! \brief Code that Qt ran for the control (an event, the options button, a deferred
     *         drawing) failed with \a message; the host's message box shows it too. */
    void errorOccurred(const QString &message);

protected:
    using FrameTraits = PlotFrameTraits;                  //!< How a control varies the frame.
    using PersistedProperty = quorvel::PersistedProperty; //!< A persisted property.

    /*! \brief A control with \a traits; the default printer is its print target. */
    PlotControl(FrameTraits traits, QWidget *parent);

    /*! \brief Takes the areas every control creates (owned by their Qt parents): the frame
     *         captioned PlotCaption, its drawing area and the options button. */
    void setFrameAreas(CaptionGroupBox &frame, PictureArea &drawingArea,
                       QPushButton &optionsButton);
    wafer &mutableData();              //!< The data set the control owns, for writing.
    const FrameTraits &traits() const; //!< The traits the control was made with.
    /*! \brief The last step of a concrete control's constructor: the control becomes newly
     *         placed (InitProperties), laid out at its design size. */
    void placeNewly();

    // ---- Hooks of the controls -------------------------------------------------------------

    virtual void layoutControl() = 0;     //!< Lays out (on every resize and after HideLegend).
    virtual void showRequestedPlot() = 0; //!< Plot's last step: draw or lay out.
    virtual void redrawPlot() = 0;        //!< The draw routine: draws the plot now.
    virtual void showLegendParts(bool shown) = 0; //!< Shows or hides what HideLegend hides.
    virtual void applyBackColor(Color color);     //!< Gives the control and its frames \a color.
    bool isFollowingPalette() const;   //!< Whether applyBackColor runs because the palette changed.
    virtual void drawSymbol() {}       //!< Draws the wafer symbol; nothing by default.
    virtual void dropCachedImage() {}  //!< Drops the cached image of the last plot, if any.
    virtual void discardPlot();        //!< SetPlotNotVaild: the next Plot or resize draws again.
    virtual void limitsChanged() {}    //!< The plot limits were set or released, before any redraw.
    virtual void runOptionsDialog() {} //!< Runs the options dialog; nothing by default.
    /*! \brief A new style makes the plot stale and lays the control out for it
     *         (applyFigureStyleLayout); a modern option makes the plot stale in Modern only. */
    void figureStyleSet(const char *property, bool changed) override;
    /*! \brief FigureStyle changed: shows the parts the new style draws beside the plot, hides
     *         those its figure draws itself, and lays the control out for them; nothing by
     *         default. */
    virtual void applyFigureStyleLayout() {}
    /*! \brief The control's options in persistence order (between colors and legend flag). */
    virtual std::vector<PersistedProperty> persistedOptions() const = 0;
    /*! \brief The control's color properties, persisted after the geometry. */
    virtual std::vector<PersistedProperty> persistedColors() const = 0;
    virtual void initOptions() = 0; //!< A new control's options, set after the geometry.
    /*! \brief The option values of a newly placed control set after the legend flag. */
    virtual void initOptionsAfterLegend() {}
    virtual void loadingData() {}          //!< A load from arrays or a data file begins.
    virtual QSizeF designSize() const = 0; //!< The design size in 1/1440 inch.
    /*! \brief The smallest size at which the control lays out every part, in 1/1440 inch. */
    virtual QSizeF minimumLayoutSize() const = 0;

    // ---- Services for the controls ---------------------------------------------------------

    /*! \brief What a print call did. */
    enum PrintResult : qint16 {
        Printed = 0,        //!< printed
        TooSmall = 1,       //!< the control is too small (blocks: nothing to print)
        NothingToPrint = 2, //!< no data or no print target
    };
    /*! \brief The plots' print pattern: NothingToPrint, TooSmall below \a minimumWidth ×
     *         \a minimumHeight (1/1440 inch), else \a print on PrinterObj and Printed. */
    PrintResult printPlotWith(double minimumWidth, double minimumHeight,
                              const std::function<void(PrintWafer &)> &print);
    /*! \brief The blocks' print pattern: TooSmall without data or print target, else \a print
     *         and Printed. */
    PrintResult printBlockWith(const std::function<void(PrintWafer &)> &print);
    bool hasPrintData() const;         //!< Whether there are sites and a print target.
    QString noPrintDataReason() const; //!< Why there is nothing to print: no sites or no target.
    /*! \brief Why the control is too small to print its plot. */
    QString tooSmallToPrintReason(double minimumWidth, double minimumHeight) const;
    /*! \brief Runs \a print with a print object aimed at PrinterObj; clears errorString. */
    void printOn(const std::function<void(PrintWafer &)> &print);

    void invalidatePlot(); //!< The plot is stale: the next Plot or resize draws; repaints.
    void markChanged(const char *property); //!< Tells the host that \a property was set.
    /*! \brief As markChanged(property), with \a notice as the name propertyChanged gives. */
    void markChanged(const char *property, const char *notice);
    /*! \brief A plot option was set: the plot is stale and the host is told. */
    void optionChanged(const char *property);
    /*! \brief As optionChanged(property), with \a notice as the name propertyChanged gives. */
    void optionChanged(const char *property, const char *notice);
    /*! \brief The modern style resolved for the control's data (FigureStyleWidget). */
    ModernStyleSettings modernStyle() const;
    static quint32 colorValue(const QColor &color); //!< \a color as stored (0x00BBGGRR).
    QColor resolvedColor(quint32 color) const; //!< The color \a color stands for (see backColor).
    quint64 plotResets() const; //!< Counts the loads, clears and new wafer diameters.
    void setErrorString(const QString &reason); //!< Notes why a result code failed; empty: success.
    void setPlotValid(bool valid); //!< Sets the flag the draw routine sets once it has drawn.
    void clearDrawing();           //!< Clears the drawing area.
    void applyDialogBackColor(Color color); //!< Applies an options dialog's background, no notice.
    /*! \brief Enlarges the control to at least the size given in 1/1440 inch; true when a
     *         resize of the visible control has laid it out already. */
    bool growTo(double minimumWidth, double minimumHeight);

    EventLoopSafety &eventLoop(); //!< Postponed work, reported errors, messages, options dialogs.
    MouseRelay &mouseRelay();     //!< The mouse events the control raises for its areas.

    bool event(QEvent *event) override; //!< Marks guarded deliveries; runs postponed work.
    void resizeEvent(QResizeEvent *event) override; //!< Lays out for the new size, errors reported.
    void focusInEvent(QFocusEvent *event) override; //!< Hands the focus on to the options button.
    void changeEvent(QEvent *event) override; //!< A new palette resolves a system BackColor again.
    bool eventFilter(QObject *watched, QEvent *event) override; //!< Raises the areas' mouse events.

private:
    friend class PlotControlPrivate;
    friend class EventLoopSafety;

    void afterLoad();
    std::vector<PersistedProperty> persistedProperties() const;
    void followPalette();

    std::unique_ptr<PlotControlPrivate> d;
};

/*! \brief Gives \a widget a filled background of \a color. */
QUORVEL_EXPORT void setBackground(QWidget &widget, const QColor &color);

} // namespace quorvel

Q_DECLARE_METATYPE(quorvel::BoundedArray<float>)
