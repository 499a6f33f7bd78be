#pragma once

#include <QuorvelPlots/bounded_array.h>
#include <QuorvelPlots/colors.h>
#include <QuorvelPlots/host_services.h>
#include <QuorvelPlots/quorvel_export.h>
#include <QuorvelPlots/wafer.h>
#include <QuorvelPlots/wafer_statistics.h>

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <array>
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
class EventGate;
class PictureArea;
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

/*! \brief What mouse actions over the drawing area do. */
enum class DrawingAreaMouse {
    PassedOn, //!< they count as actions over the plot frame
    Taken,    //!< the area takes them and raises nothing
    Raised,   //!< MouseDown, MouseMove and MouseUp in the area's pixels, no Click
};

/*! \brief How the control varies the shared frame. */
struct QUORVEL_EXPORT PlotFrameTraits {
    QString prefix; //!< of the persisted keys, e.g. "2D"
    //! caption of a map control's legend frame: a source text, translated when shown
    QString legendTitle = QT_TRANSLATE_NOOP("quorvel::MapPlotControl", "Legend");
    bool negativeTestDiameterTakesWafer = false; //!< t < 0 becomes WafDiam
    bool waferDiameterDefaultsTo200 = false;     //!< d <= 0 becomes 200
    bool waferDiameterInvalidatesPlot = false;   //!< a new wafer diameter makes the plot stale
    bool clearKeepsPlotValid = false;            //!< clear leaves the plot valid
    bool skipsUnchangedLimits = false;           //!< SetPlotLimit false at once for the same limits
    DrawingAreaMouse drawingAreaMouse = DrawingAreaMouse::PassedOn; //!< see DrawingAreaMouse
    bool cachedImagePressShowsDrawing = false; //!< a press shows the drawing area, MouseDown
    bool plotDrawsAtOnce = false;              //!< Plot draws instead of laying out
    bool fixedLegendWidth = false;             //!< the layout keeps the legend column's width
    bool legendFrameTakesMouse = false;  //!< the legend column's inner frame swallows the mouse
    double keptSmallWidth = 0;           //!< a map kept below its minimum asks for this width ..
    double keptSmallHeight = 0;          //!< .. and height (1/1440 inch) instead of nothing
    bool surfaceClickRaisesClick = true; //!< a click on the control's own surface raises Click
    bool prefixesGeometryKeys = true;    //!< the prefix also goes before "BackColor" .. "WAFERDM"
    bool persistsCaption = true;         //!< PlotCaption is persisted and set on a new control
    QString captionDefault = QStringLiteral("Wafer"); //!< persisted and set on a new control
    const char *waferStyleChangeName = "WaferStyle";  //!< the name propertyChanged gives WaferStyle
};

/*! \brief A persisted property: its key word, the property's name and default. */
struct QUORVEL_EXPORT PersistedProperty {
    QString key;           //!< the key in the property bag
    const char *property;  //!< the name of the Qt property
    QVariant defaultValue; //!< what a missing key reads as; its type is the stored type
};

/*!
 * \brief The frame every plot control shares: the owned data set, the common properties and
 *        statistics, the data methods, the plot frame with its drawing area and options
 *        button, mouse events and persistence.
 *
 * A control creates its own areas and layout, and adds its options, its drawing and its
 * persisted keys through the protected hooks. Lengths are 1/1440 inch, converted to pixels
 * with the widget's logical resolution.
 *
 * Properties are Qt properties too, so that hosts can set them by name; every public setter
 * emits propertyChanged with the property's name.
 *
 * A constructed control is newly placed: it has the properties InitProperties gives, so that
 * a form's setters (uic's setupUi, QUiLoader) keep what they set and the control plots at
 * once. A host that restores a control from its store calls ReadProperties instead.
 *
 * Errors: the methods a host calls raise the library's errors (QuorvelError) to it, and
 * those that answer with a result code leave a readable reason in errorString(). Code that
 * Qt runs (event handlers, the options button, work the control postponed to the event
 * loop) never lets an error out: it shows it in the host's message box and emits
 * errorOccurred.
 * The host's events run only where that is safe (see EventGate): never while Qt delivers a
 * show, resize, move, layout or paint to the control or an ancestor, never inside another
 * pass of pending events, and a control deleted meanwhile is not touched again.
 */
class QUORVEL_EXPORT PlotControl : public QWidget {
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
    PlotSurface *PrinterObj() const { return m_printerObj; }
    /*! \brief Sets PrinterObj; see there. Null prints nowhere. */
    void setPrinterObj(PlotSurface *surface) { m_printerObj = surface; }

    /*! \brief The native drawing-context handle the host services report; 0 under Qt. */
    qint32 hdc() const;
    /*! \brief The native window handle of the control as the host services report it; 0
     *         where the control has no native window. */
    qint32 hwnd() const;

    /*! \brief The pointer shape over the control: a PointerShape or another of the host's
     *         pointer numbers (see QtHostServices). */
    qint16 MousePointer() const { return m_mousePointer; }
    /*! \brief Sets MousePointer and shows it at once. */
    void setMousePointer(qint16 shape);
    /*! \brief The picture shown as the pointer while MousePointer is PointerCustom. */
    QPixmap MouseIcon() const { return m_mouseIcon; }
    /*! \brief Sets MouseIcon; shown at once while MousePointer is PointerCustom. */
    void setMouseIcon(const QPixmap &icon);

    /*! \brief Background of the control and of the frames of its plot and legend (the
     *         drawing area keeps its own). */
    quint32 BackColor() const { return m_backColor; }
    /*! \brief Sets BackColor; see there. */
    void setBackColor(quint32 color);
    /*! \brief BackColor as a color: a system color resolved through the control's palette. */
    QColor backColor() const;
    /*! \brief Sets BackColor to the red, green and blue of \a color (alpha is ignored). */
    void setBackColor(const QColor &color);
    /*! \brief Sets BackColor to \a color, which is a color, not an integer BackColor. */
    void setBackColor(Qt::GlobalColor color) { setBackColor(QColor(color)); }

    /*! \brief Flat (2) or notch (1); any value but 2 stores a notch. */
    qint16 WaferStyle() const;
    /*! \brief Sets WaferStyle; redraws the wafer symbol and makes the plot stale. */
    void setWaferStyle(qint16 style);

    /*! \brief Diameter of the measured area in mm, the circle the plots cover. */
    float TestDiameter() const { return m_data.test_diam; }
    /*! \brief Sets the test diameter; a smaller one drops the loaded sites outside it. */
    void setTestDiameter(float diameter);

    /*! \brief Wafer diameter in mm. */
    float WaferDiameter() const { return m_data.WafDiam; }
    /*! \brief Sets the wafer diameter; empties the data set. */
    void setWaferDiameter(float diameter);

    /*! \brief FlagTrue while the legend (on a map control the legend column) is hidden. */
    qint16 HideLegend() const { return toFlag(!m_legendShown); }
    /*! \brief Hides the legend for any non-zero \a hide, shows it for 0, and lays out. */
    void setHideLegend(qint16 hide);
    /*! \brief Whether the legend is hidden: HideLegend as a bool. */
    bool isLegendHidden() const { return !m_legendShown; }
    /*! \brief Sets HideLegend from a bool. */
    void setLegendHidden(bool hidden) { setHideLegend(toFlag(hidden)); }

    /*! \brief The caption of the plot frame. */
    QString PlotCaption() const;
    /*! \brief Sets PlotCaption; see there. */
    void setPlotCaption(const QString &caption);

    // ---- Statistics of the loaded data (read-only) ---------------------------------------

    /*! \brief Arithmetic mean of the site values (statisticsOf). */
    float mean() const;
    /*! \brief Sample standard deviation of the site values. */
    float StdDev() const;
    /*! \brief |StdDev / mean| × 100 for a positive mean, else 0. */
    float StdDevPercent() const;
    /*! \brief Largest site value, whatever the plot limits. */
    float Maximum() const;
    /*! \brief Smallest site value, whatever the plot limits. */
    float Minimum() const;
    /*! \brief Maximum - Minimum. */
    float range() const;
    /*! \brief |(Maximum - Minimum) / (Maximum + Minimum)| × 100, 0 when the sum is 0. */
    float HiLo() const;

    // ---- Methods -------------------------------------------------------------------------

    /*! \brief Lays the control out and draws when the plot is not valid; 1 without data. */
    Q_INVOKABLE qint16 Plot();

    /*! \brief Clears the drawing area. */
    Q_INVOKABLE void clear();

    /*! \brief Makes the next Plot or resize draw again instead of showing the cached image. */
    Q_INVOKABLE void SetPlotNotVaild();

    /*! \brief Opens the options dialog (as the "Plot- Options" button does). */
    Q_INVOKABLE void ShowPlotOption();

    /*! \brief Has no effect. */
    Q_INVOKABLE void About() {}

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

    /*! \brief Lets the plot limits follow the data again. */
    Q_INVOKABLE void ReleasePlotLimit();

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

    /*! \brief Gives the control the properties of a newly placed control, which a constructed
     *         control already has: a reset to them. */
    void InitProperties();
    /*! \brief Reads every property from \a bag, a missing key giving its default. */
    void ReadProperties(const PropertyBag &bag);
    /*! \brief Writes every property to \a bag with its default. */
    void WriteProperties(PropertyBag &bag) const;

    // ---- Errors ----------------------------------------------------------------------------

    /*!
     * \brief Why the last data, plot, plot-limit or print method that answers with a result
     *        code failed: one English sentence, e.g. the site that does not fit the neighbour
     *        index or the print minimum the control is below. Empty after a success.
     */
    QString errorString() const { return m_errorString; }

    // ---- Layout ----------------------------------------------------------------------------

    /*! \brief The control's design size. */
    QSize sizeHint() const override;
    /*! \brief The smallest size at which the control lays itself out and draws. */
    QSize minimumSizeHint() const override;

    // ---- Host and state --------------------------------------------------------------------

    /*! \brief The host services the control calls: those of a Qt application by default. */
    HostServices &host() const { return *m_host; }
    /*! \brief Replaces the host services (by default those of a Qt application). */
    void setHostServices(std::shared_ptr<HostServices> host);

    /*! \brief The data set the control owns. */
    const wafer &data() const { return m_data; }

    /*! \brief Whether the drawing is up to date: the next Plot or resize need not draw. */
    bool isPlotValid() const { return m_plotValid; }
    /*! \brief Whether Plot was called since the last load, clear or new wafer diameter. */
    bool isPlotRequested() const { return m_plotRequested; }
    /*! \brief Whether SetPlotLimit fixed the plot limits, which loads then keep, until
     *         ReleasePlotLimit. */
    bool keepsLimits() const { return m_keepLimits; }
    /*! \brief Whether the legend is shown: the opposite of HideLegend. */
    bool isLegendShown() const { return m_legendShown; }

    /*! \brief The captioned frame around the plot, its drawing area and the options button. */
    QWidget &plotFrame() const;
    /*! \brief The drawing area inside the plot frame, which the renderer draws on. */
    PictureArea &drawingArea() const { return *m_plota; }
    /*! \brief The "Plot- Options" button, which opens the options dialog. */
    QPushButton &optionsButton() const { return *m_command1; }

    /*! \brief Pixels for \a twips (1/1440 inch) on this widget. */
    int pixels(double twips) const;
    /*! \brief 1/1440 inch for \a pixels on this widget. */
    double twips(int pixels) const;

    /*! \brief The inner width in 1/1440 inch. */
    double innerWidth() const;
    /*! \brief The inner height in 1/1440 inch. */
    double innerHeight() const;

signals:
    /*! \brief The control or its plot frame was clicked (not the release of a double click). */
    void Click();
    /*! \brief The control or its plot frame was double-clicked. */
    void DblClick();
    /*! \brief A mouse button went down: \a Button 1 left, 2 right, 4 middle; \a Shift 1 Shift,
     *         2 Ctrl, 4 Alt; (\a x, \a y) in 1/1440 inch of the area, pixels of a drawing area
     *         that raises its own events. */
    void MouseDown(qint16 Button, qint16 Shift, float x, float y);
    /*! \brief The mouse moved; \a Button holds every button down, the rest as MouseDown. */
    void MouseMove(qint16 Button, qint16 Shift, float x, float y);
    /*! \brief A mouse button was released; the arguments as MouseDown. */
    void MouseUp(qint16 Button, qint16 Shift, float x, float y);
    /*! \brief A public property was set. */
    void propertyChanged(const QString &name);
    /*! \brief BackColor was set; \a value is its new value. */
    void BackColorChanged(quint32 value);
    /*! \brief BackColor was set; \a value is backColor, the color it stands for. */
    void backColorChanged(const QColor &value);
    /*! \brief WaferStyle was set; \a value is its new value. */
    void WaferStyleChanged(qint16 value);
    /*! \brief TestDiameter was set; \a value is its new value. */
    void TestDiameterChanged(float value);
    /*! \brief WaferDiameter was set; \a value is its new value. */
    void WaferDiameterChanged(float value);
    /*! \brief HideLegend was set; \a value is its new value. */
    void HideLegendChanged(qint16 value);
    /*! \brief HideLegend was set; \a value is legendHidden. */
    void legendHiddenChanged(bool value);
    /*! \brief PlotCaption was set; \a value is its new value. */
    void PlotCaptionChanged(const QString &value);
    /*! \brief MousePointer was set; \a value is its new value. */
    void MousePointerChanged(qint16 value);
    /*! \brief MouseIcon was set; \a value is its new value. */
    void MouseIconChanged(const QPixmap &value);
    /*! \brief New host services were set: hdc and hwnd may read differently. */
    void hostServicesChanged();
    /*! \brief The statistics of the loaded data (mean, StdDev, ...) changed. */
    void statisticsChanged();
    /*! \brief errorString changed; \a value is its new text. */
    void errorStringChanged(const QString &value);
    /*! \brief Code that Qt ran for the control (an event, the options button, a deferred
     *         drawing) failed with \a message; the host's message box shows it too. */
    void errorOccurred(const QString &message);

protected:
    /*! \brief How a control varies the frame. */
    using FrameTraits = PlotFrameTraits;
    /*! \brief A persisted property, as the hooks list them. */
    using PersistedProperty = quorvel::PersistedProperty;

    /*! \brief A control with \a traits; the default printer is its print target. */
    PlotControl(FrameTraits traits, QWidget *parent);

    /*!
     * \brief Takes the areas every control has, created by the control's constructor and
     *        owned by their Qt parents: the frame whose caption is PlotCaption, the drawing
     *        area inside it and the options button. Wires the button and the mouse rules of
     *        the drawing area, and raises the mouse events over the control and the frame.
     */
    void setFrameAreas(CaptionGroupBox &frame, PictureArea &drawingArea,
                       QPushButton &optionsButton);
    /*! \brief Mouse actions over \a area raise the control's events, in the area's 1/1440 inch;
     *         a click there raises Click. */
    void raiseMouseEventsOver(QWidget &area);

    /*! \brief The data set the control owns, for writing. */
    wafer &mutableData() { return m_data; }
    /*! \brief The traits the control was made with. */
    const FrameTraits &traits() const { return m_traits; }
    /*!
     * \brief The last step of a concrete control's constructor: the control becomes newly
     *        placed (InitProperties, with the control's own hooks), laid out at its design
     *        size; its drawing area, still blank, is not cleared. A class deriving from a
     *        concrete control gets this from that control's constructor.
     */
    void placeNewly();

    // ---- Hooks of the controls -------------------------------------------------------------

    /*! \brief Lays the control out (on every resize and after HideLegend). */
    virtual void layoutControl() = 0;
    /*! \brief The last step of Plot, once the geometry is checked: draw or lay out. */
    virtual void showRequestedPlot() = 0;
    /*! \brief The draw routine: draws the plot now (after the options dialog, for one). */
    virtual void redrawPlot() = 0;
    /*! \brief Shows or hides what HideLegend hides. */
    virtual void showLegendParts(bool shown) = 0;
    /*! \brief Gives the control and its frames \a color (the drawing area keeps its own);
     *         the frame colors the control and the plot frame. */
    virtual void applyBackColor(Color color);
    /*! \brief Whether applyBackColor runs because the palette changed: the colors are
     *         resolved again, and a part with a background of its own keeps it. */
    bool isFollowingPalette() const { return m_followingPalette; }
    /*! \brief Draws the wafer symbol; nothing by default. */
    virtual void drawSymbol() {}
    /*! \brief Drops the cached image of the last plot, if the control keeps one. */
    virtual void dropCachedImage() {}
    /*! \brief SetPlotNotVaild: the next Plot or resize draws again. */
    virtual void discardPlot();
    /*! \brief The plot limits were set or released, before any redraw. */
    virtual void limitsChanged() {}
    /*! \brief Opens the control's options dialog and applies it; nothing by default. */
    virtual void runOptionsDialog() {}
    /*! \brief The control's options in persistence order (between the colors and the
     *         legend flag). */
    virtual std::vector<PersistedProperty> persistedOptions() const = 0;
    /*! \brief The control's color properties, persisted after the geometry. */
    virtual std::vector<PersistedProperty> persistedColors() const = 0;
    /*! \brief The option values of a newly placed control, set after the geometry. */
    virtual void initOptions() = 0;
    /*! \brief The option values of a newly placed control set after the legend flag. */
    virtual void initOptionsAfterLegend() {}
    /*! \brief A load from arrays or a data file begins. */
    virtual void loadingData() {}
    /*! \brief The design size in 1/1440 inch. */
    virtual QSizeF designSize() const = 0;
    /*! \brief The smallest size at which the control lays out every part, in 1/1440 inch. */
    virtual QSizeF minimumLayoutSize() const = 0;

    // ---- Services for the controls ---------------------------------------------------------

    /*! \brief What a print call did. */
    enum PrintResult : qint16 {
        Printed = 0,        //!< printed
        TooSmall = 1,       //!< the control is too small (blocks: nothing to print)
        NothingToPrint = 2, //!< no data or no print target
    };
    /*!
     * \brief The print pattern of the plots: NothingToPrint without data or print target,
     *        TooSmall when the control's inner size is below \a minimumWidth × \a minimumHeight
     *        (1/1440 inch), otherwise \a print with a print object aimed at PrinterObj, and
     *        Printed. Errors of the target or the renderer reach the caller.
     */
    PrintResult printPlotWith(double minimumWidth, double minimumHeight,
                              const std::function<void(PrintWafer &)> &print);
    /*! \brief The print pattern of the blocks: TooSmall (1) without data or print target,
     *         otherwise \a print and Printed. */
    PrintResult printBlockWith(const std::function<void(PrintWafer &)> &print);
    /*! \brief Whether there are sites and a print target. */
    bool hasPrintData() const;
    /*! \brief Why there is nothing to print: no sites or no print target. */
    QString noPrintDataReason() const;
    /*! \brief Why the control is too small to print its plot. */
    QString tooSmallToPrintReason(double minimumWidth, double minimumHeight) const;
    /*! \brief Runs \a print with a print object aimed at PrinterObj; clears errorString. */
    void printOn(const std::function<void(PrintWafer &)> &print);

    /*! \brief The plot is stale: the next Plot or resize draws; repaints. */
    void invalidatePlot();
    /*! \brief Tells the host that \a property was set: propertyChanged with its name, then
     *         the NOTIFY signals of the property and of its typed twins. */
    void markChanged(const char *property) { markChanged(property, property); }
    /*! \brief As markChanged(property), with \a notice as the name propertyChanged gives. */
    void markChanged(const char *property, const char *notice);
    /*! \brief A plot option was set: the plot is stale and the host is told. */
    void optionChanged(const char *property) { optionChanged(property, property); }
    /*! \brief As optionChanged(property), with \a notice as the name propertyChanged gives. */
    void optionChanged(const char *property, const char *notice)
    {
        invalidatePlot();
        markChanged(property, notice);
    }
    /*!
     * \brief While one lives, the NOTIFY signals of typed twins wait: a typed property that
     *        sets several integer ones (a list of colors) tells its change once, at the end.
     */
    class TwinNoticeBatch {
    public:
        /*! \brief Starts holding back the twins' signals of \a control. */
        explicit TwinNoticeBatch(PlotControl &control);
        /*! \brief Emits each held-back signal once, when the outermost batch ends. */
        ~TwinNoticeBatch();
        TwinNoticeBatch(const TwinNoticeBatch &) = delete;
        TwinNoticeBatch &operator=(const TwinNoticeBatch &) = delete;

    private:
        QPointer<PlotControl> m_control;
    };
    /*! \brief \a color as the library stores colors (0x00BBGGRR). */
    static quint32 colorValue(const QColor &color);
    /*! \brief The color \a color stands for, a system color through the control's palette. */
    QColor resolvedColor(quint32 color) const;
    /*! \brief Shows the hourglass pointer while it lives, then the default pointer, which
     *         replaces any shape the host had set (unless the control is gone by then). */
    class HourglassPointer {
    public:
        /*! \brief Shows the hourglass over \a control. */
        explicit HourglassPointer(PlotControl &control);
        /*! \brief Shows the default pointer, unless the control is gone. */
        ~HourglassPointer();
        /*! \brief Not copyable. */
        HourglassPointer(const HourglassPointer &) = delete;
        /*! \brief Not copyable. */
        HourglassPointer &operator=(const HourglassPointer &) = delete;

    private:
        QPointer<PlotControl> m_control;
    };

    // ---- Living in the host's event loop ---------------------------------------------------

    /*! \brief Whether the host's events may run now (see EventGate). */
    bool mayRunEvents() const;
    /*!
     * \brief The draw routine's one pass of the host's pending events, skipped where it
     *        cannot run safely. False when the control was destroyed meanwhile: the caller
     *        then returns at once and touches nothing of it.
     */
    [[nodiscard]] bool runPendingEvents();
    /*!
     * \brief Shows a message in the host's message box, or from the event loop where no
     *        modal window may open now. False when the control was destroyed while the box
     *        was open.
     */
    bool showMessage(const QString &text, const QString &title, MessageIcon icon);
    /*! \brief Reports an error of code Qt runs: errorOccurred and the host's message box. */
    void reportError(const QString &message);
    /*! \brief Runs \a work for Qt (an event, a slot, a queued call): the library's errors
     *         are reported and go no further. */
    template <typename Work> void runReported(Work &&work)
    {
        const QPointer<PlotControl> self(this);
        QString message;
        try {
            std::forward<Work>(work)();
            return;
        } catch (const std::exception &error) {
            message = QString::fromUtf8(error.what());
        }
        if (self)
            reportError(message);
    }
    /*! \brief Runs \a work from the event loop, reported, in the order postponed, unless
     *         the control is gone by then. */
    void runLater(std::function<void()> work);
    /*!
     * \brief The options-dialog pattern: creates a \a Dialog (a child of the control),
     *        lets \a fill hand it the current options and shows it modally; when the user
     *        confirmed it, lets \a take copy its values and runs the draw routine.
     *
     * Where no modal window may open now, the dialog opens from the event loop instead; a
     * control destroyed while its dialog runs is not touched again.
     */
    template <class Dialog, class Fill, class Take> void runOptions(Fill &&fill, Take &&take)
    {
        if (!mayRunEvents()) {
            runLater([this] { ShowPlotOption(); });
            return;
        }
        const QPointer<PlotControl> self(this);
        const QPointer<Dialog> dialog = new Dialog(*m_host, this);
        std::forward<Fill>(fill)(*dialog);
        const std::shared_ptr<HostServices> host = m_host;
        host->showModal(*dialog);
        if (!self || !dialog)
            return; // the control went, taking its dialog along
        std::unique_ptr<Dialog> owned(dialog.data());
        if (!owned->Redraw())
            return;
        std::forward<Take>(take)(*owned);
        owned.reset(); // the dialog goes before the drawing
        redrawPlot();
    }
    /*! \brief Counts the loads, clears and new wafer diameters: a drawing under way that sees
     *         this change was withdrawn. */
    quint64 plotResets() const { return m_plotResets; }
    /*! \brief Notes the reason of a failed result code; empty for a success. */
    void setErrorString(const QString &reason);

    /*! \brief Sets the flag the draw routine sets once it has drawn. */
    void setPlotValid(bool valid) { m_plotValid = valid; }
    /*! \brief Clears the drawing area. */
    void clearDrawing();
    /*! \brief Applies a background chosen in an options dialog, without a change notice, when
     *         it differs from the drawing area's. */
    void applyDialogBackColor(Color color);
    /*! \brief Enlarges the control to at least the size given in 1/1440 inch; true when a
     *         resize of the visible control has laid it out already. */
    bool growTo(double minimumWidth, double minimumHeight);
    /*! \brief MouseDown, MouseMove or MouseUp for \a mouse, its position times
     *         \a unitsPerPixel. */
    void raiseButtonEvent(const QMouseEvent &mouse, double unitsPerPixel);

    /*! \brief Handles \a event, marking the guarded deliveries for the event gate; runs the
     *         work postponed with runLater. */
    bool event(QEvent *event) override;
    /*! \brief Lays the control out for its new size; errors are reported. */
    void resizeEvent(QResizeEvent *event) override;
    /*! \brief Hands the focus on to the options button while it is shown. */
    void focusInEvent(QFocusEvent *event) override;
    /*! \brief Follows a new palette: a system BackColor is resolved again (see followPalette). */
    void changeEvent(QEvent *event) override;
    /*! \brief Raises the mouse events of the areas the control watches. */
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void runPostponed();
    void afterLoad();
    bool raiseMouseEvent(QWidget &area, QEvent *event);
    bool raiseDrawingAreaEvent(QEvent *event);
    std::vector<PersistedProperty> persistedProperties() const;
    void noteStatistics();
    void followPalette();

    FrameTraits m_traits;
    wafer m_data;
    EventGate *m_gate; // a child of the control
    std::shared_ptr<HostServices> m_host;
    std::unique_ptr<PlotSurface> m_defaultPrinter;
    PlotSurface *m_printerObj = nullptr;
    bool m_keepLimits = false;
    bool m_plotRequested = false;
    bool m_plotValid = false;
    bool m_legendShown = true;
    bool m_placing = false;              // placeNewly is under way: nothing to clear yet
    bool m_afterDoubleClick = false;     // the release after a double click raises no Click
    bool m_paletteFollowPending = false; // followPalette is queued
    bool m_applyingBackColor = false;    // the palette changes are the control's own
    bool m_followingPalette = false;     // applyBackColor runs for a new palette
    quint64 m_plotResets = 0;
    std::vector<std::function<void()>> m_postponed; // for runLater
    QString m_errorString;
    WaferStatistics m_statistics;        // as statisticsChanged last told
    int m_twinBatches = 0;               // TwinNoticeBatch objects alive
    QList<QByteArray> m_heldTwinNotices; // the typed twins they hold back
    quint32 m_backColor = systemColor(15);
    qint16 m_mousePointer = PointerDefault;
    QPixmap m_mouseIcon;
    std::vector<QWidget *> m_mouseAreas; // raise the mouse events

    // The shared areas, owned by their Qt parents.
    CaptionGroupBox *m_frplot = nullptr;
    PictureArea *m_plota = nullptr;
    QPushButton *m_command1 = nullptr;
};

/*! \brief Gives \a widget a filled background of \a color. */
QUORVEL_EXPORT void setBackground(QWidget &widget, const QColor &color);

} // namespace quorvel

Q_DECLARE_METATYPE(quorvel::BoundedArray<float>)
