#include "render1d/histogram.h"

#include "draw/color_scale.h"
#include "draw/target_area.h"
#include "model/steps.h"
#include "render1d/histogram_counts.h"
#include <QuorvelPlots/histogram.h>
#include <QuorvelPlots/number_format.h>
#include <QuorvelPlots/plot_surface.h>
#include <QuorvelPlots/wafer.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace quorvel {

ControlLimitSetting &histogramControlLimits()
{
    static ControlLimitSetting setting;
    return setting;
}

namespace {

constexpr Color TickColor = paletteColor(1);  // dark blue
constexpr Color LimitColor = paletteColor(1); // dark blue
constexpr Color LabelBlue = paletteColor(9);
constexpr Color PrintFillColor = paletteColor(2);

/*! \brief Pixels beyond the baseline that a sigma marker reaches in the bottom form and in
 *         the turned forms. */
constexpr double StandingOverhang = 10.0;
constexpr double TurnedOverhang = 5.0;

/*! \brief The plot area of one drawing: at (x0, y0) inside histPic and at (left, top) on Plot,
 *         breite long along the class axis and hoehe along the count axis; laenge is the tick
 *         length. */
struct Geometry {
    float x0 = 0, y0 = 0, breite = 0, hoehe = 0;
    std::int16_t laenge = 0;
    float left = 0, top = 0;
};

/*!
 * \brief After a failed step the geometry is the caller's, read as 1/1440 inch on a
 *        300-dot-per-inch printer, and the drawing carries on.
 *
 * It is taken from the caller's values every time, so that a second failure does not shrink
 * an area that was already converted.
 */
struct GeometryFallback {
    Geometry &geometry;
    Geometry given; // breite and hoehe already exchanged for the turned form

    void operator()() const
    {
        const auto pixels = [](float twips) { return toSingle(printerPixels(twips)); };
        geometry = {pixels(given.x0),
                    pixels(given.y0),
                    pixels(given.breite),
                    pixels(given.hoehe),
                    printerPixels16(given.laenge),
                    pixels(given.left),
                    pixels(given.top)};
    }
};

using Runner = StepRunner<GeometryFallback>;

enum class Form { Bottom, Top, Left, Right };

bool isTurned(Form form)
{
    return form == Form::Left || form == Form::Right;
}

/*! \brief The font the labels take on screen once the sigma markers are drawn. */
SurfaceFont screenLabelFont()
{
    return {"MS Sans Serif", 8.0f, false, false};
}

void writeAt(PlotSurface &surface, double x, double y, const std::string &text)
{
    surface.setCurrentX(toSingle(x));
    surface.setCurrentY(toSingle(y));
    surface.PrintText(text);
}

/*! \brief Sets a font for one label and puts the previous one back afterwards. */
class FontScope {
public:
    FontScope(PlotSurface &surface, const SurfaceFont &font)
        : m_surface(surface)
        , m_previous(surface.Font())
    {
        surface.setFont(font);
    }
    ~FontScope() { m_surface.setFont(m_previous); }
    FontScope(const FontScope &) = delete;
    FontScope &operator=(const FontScope &) = delete;

private:
    PlotSurface &m_surface;
    SurfaceFont m_previous;
};

/*!
 * \brief One drawing of the histogram with its working values: the geometry in device pixels
 *        and the counts and scale of countHistogram.
 *
 * The standing and the turned forms are drawn by the same pieces: a point is given along the
 * class axis and the count axis, and onSurface puts the class axis along x (standing) or y
 * (turned). Every step that can fail runs through the step runner, so that a failure falls
 * back to the geometry at 300 dots per inch and the drawing goes on with the next step.
 */
class HistogramDrawing {
public:
    HistogramDrawing(const wafer &data, const HistogramCounts &counts, PlotSurface &plot,
                     PlotSurface &histPic, const HistogramOptions &options,
                     const RenderTarget &target)
        : m_data(data)
        , m_counts(counts)
        , m_plot(plot)
        , m_hist(histPic)
        , m_form(formOf(options.orientation))
        , m_given{options.x0,         options.y0,  options.width, options.height,
                  options.tickLength, target.left, target.top}
        , m_exchanged(exchanged(m_given, isTurned(m_form)))
        , m_g(m_given)
        , m_step(GeometryFallback{m_g, m_exchanged})
        , m_statResol(options.classes)
        , m_printing(target.isRectangle())
        , m_twips(target.unit == TargetUnit::Twips)
    {
    }

    HistogramDrawing(const HistogramDrawing &) = delete;
    HistogramDrawing &operator=(const HistogramDrawing &) = delete;

    void prepare();
    void draw();

private:
    static Form formOf(PlotTyEnum orientation)
    {
        switch (orientation) {
        case vbTop:
            return Form::Top;
        case vbLeft:
            return Form::Left;
        case vbRight:
            return Form::Right;
        case vbbottom:
            break;
        }
        return Form::Bottom;
    }

    static Geometry exchanged(Geometry g, bool turned)
    {
        if (turned)
            std::swap(g.breite, g.hoehe);
        return g;
    }

    bool turned() const { return isTurned(m_form); }

    // ---- Coordinates -------------------------------------------------------------------

    /*! \brief The surface point at \a c along the class axis and \a h along the count axis:
     *         the standing forms lay the class axis along x, the turned forms along y. */
    std::pair<float, float> onSurface(double c, double h) const
    {
        return turned() ? std::pair{toSingle(h), toSingle(c)} : std::pair{toSingle(c), toSingle(h)};
    }

    /*! \brief A line on Plot from (c1, h1) to (c2, h2), given along the class and count axes. */
    void line(double c1, double h1, double c2, double h2, Color color,
              LineShape shape = LineShape::Segment)
    {
        const auto [x1, y1] = onSurface(c1, h1);
        const auto [x2, y2] = onSurface(c2, h2);
        m_plot.Line(x1, y1, x2, y2, color, shape);
    }

    /*! \brief The coordinate of a length \a e along the class axis: from the left edge to the
     *         right when standing, from the bottom edge upwards when turned. */
    double atClass(double e) const
    {
        return turned() ? double{m_g.top} + m_g.breite - e : double{m_g.left} + e;
    }

    /*! \brief The coordinate of a length \a h along the count axis, measured from the
     *         baseline: O + (top or left) - (hoehe - h)·s. */
    double atCount(double h) const
    {
        double base = 0; // O
        double sign = 0; // s
        switch (m_form) {
        case Form::Bottom:
        case Form::Right:
            base = 0;
            sign = -1;
            break;
        case Form::Top:
        case Form::Left:
            base = m_g.hoehe;
            sign = 1;
            break;
        }
        const double origin = turned() ? m_g.left : m_g.top;
        return base + origin - (m_g.hoehe - h) * sign;
    }

    /*! \brief The color of the Gauss curve and the sigma markers. */
    Color curveColor() const { return colorFromSingle(m_data.ColS1); }

    /*! \brief bw, the class width on the surface; 0 when there is none. */
    float classWidth()
    {
        return m_step.value(0.0f, [&] { return toSingle(checkedDivide(m_g.breite, m_statResol)); });
    }

    // ---- Pieces of the drawing -------------------------------------------------------------

    void bar(std::int32_t i, float bw);
    void countTicksStanding();
    void countTicksTurned();
    void classTick(double e, bool longer);
    void controlLimits();
    void sigmaMarkers();
    void sigmaLabelStanding(int k, double along);
    void sigmaLabelTurned(int k, double y);
    void gaussCurve();
    void axisLabelsStanding();
    void countLabelsTurned();
    void refreshOnScreen();
    static std::string sigmaText(int k);
    void sigmaLabel(int k, double x, double y);
    double sigmaLabelWidth(int k);

    const wafer &m_data;
    const HistogramCounts &m_counts;
    PlotSurface &m_plot;
    PlotSurface &m_hist;
    Form m_form;
    Geometry m_given;     // as the caller passed it
    Geometry m_exchanged; // the same with the class axis first
    Geometry m_g;         // in device pixels once prepared
    Runner m_step;
    float m_statResol;
    bool m_printing;
    bool m_twips;            // a print area in 1/1440 inch, converted with Plot's pixel size
    double m_countTick = 10; // T, the count tick length of the turned form
};

// ---- Preparation ------------------------------------------------------------------------------

void HistogramDrawing::prepare()
{
    m_step([&] {
        if (!m_printing || !m_twips) {
            m_g = m_exchanged;
            return;
        }
        // Printing: 1/1440 inch to device pixels of Plot; the turned form takes its class axis
        // from the caller's height.
        const double px = m_plot.PixelSizeX();
        const double py = m_plot.PixelSizeY();
        Geometry g;
        g.x0 = toSingle(checkedDivide(m_given.x0, px));
        g.y0 = toSingle(checkedDivide(m_given.y0, py));
        g.breite = toSingle(turned() ? checkedDivide(m_given.hoehe, py)
                                     : checkedDivide(m_given.breite, px));
        g.hoehe = toSingle(turned() ? checkedDivide(m_given.breite, px)
                                    : checkedDivide(m_given.hoehe, py));
        g.laenge = toInt16(checkedDivide(m_given.laenge, py));
        g.left = toSingle(checkedDivide(m_given.left, px));
        g.top = toSingle(checkedDivide(m_given.top, py));
        m_g = g;
    });
    // A failed step of the counting falls back as a failed step of the drawing does.
    if (m_counts.failedSteps > 0)
        GeometryFallback{m_g, m_exchanged}();
    if (m_printing)
        m_plot.setFillColor(PrintFillColor);
    m_countTick = m_plot.isPrinter() ? 40 : 10;
    m_plot.setDrawWidth(1);
    m_hist.setDrawWidth(1);
}

// ---- The drawing --------------------------------------------------------------------------

void HistogramDrawing::draw()
{
    if (turned())
        countTicksTurned();
    else
        countTicksStanding();
    const float bw = classWidth();
    if (m_counts.counted && m_counts.maxHauf > 0) {
        for (std::int32_t i = 1; i <= m_counts.classTotal(); ++i) {
            m_step([&] { bar(i, bw); });
            if (!turned()) {
                m_step([&] { classTick((i - 1) * double{bw}, false); });
                m_step([&] { classTick(i * double{bw}, true); });
            }
        }
    }
    if (!turned()) {
        m_step([&] { classTick(std::trunc(m_statResol) * bw, false); });
        m_step([&] { classTick(m_g.breite, true); });
    }
    refreshOnScreen();

    if (m_counts.stdDev != 0.0) {
        if (!m_printing)
            m_hist.setFont(screenLabelFont());
        if (turned() && isSet(histogramControlLimits().shown))
            controlLimits();
        sigmaMarkers();
        gaussCurve();
    }
    // The standing form leaves Plot as it is when there is no curve.
    if (turned() || m_counts.stdDev != 0.0) {
        if (!m_printing)
            m_plot.Refresh();
        m_plot.setDrawWidth(1);
    }
    if (turned())
        countLabelsTurned();
    else
        axisLabelsStanding();
}

/*! \brief The bar of class \a i, \a bw wide along the class axis, from the baseline to its
 *         count. */
void HistogramDrawing::bar(std::int32_t i, float bw)
{
    const std::int16_t count = m_counts.countOf(i);
    if (count < 1)
        return;
    const double unit = checkedDivide(m_g.hoehe, m_counts.maxHauf);
    const double from = atClass((i - 1) * double{bw});
    const double to = atClass(i * double{bw});
    const double top = atCount(unit * count);
    const double base = atCount(0);
    line(from, top, to, base, colorFromSingle(m_data.ColS2), LineShape::FilledBox);
    line(from, top, to, base, Black, LineShape::Box);
}

void HistogramDrawing::refreshOnScreen()
{
    if (!m_printing) {
        m_hist.Refresh();
        m_plot.Refresh();
    }
}

// ---- Ticks and control limits ---------------------------------------------------------------

void HistogramDrawing::countTicksStanding()
{
    if (m_counts.maxHauf <= 0)
        return;
    for (std::int32_t i = 1; i <= m_counts.maxHauf; ++i) {
        m_step([&] {
            // B and Xt, the baseline and the tick start in histPic, are whole pixels.
            const double baseline = toInt32(double{m_g.hoehe} + m_g.y0);
            const double start = toInt32(double{m_g.x0} - m_g.laenge);
            const auto y = toSingle(baseline - i * checkedDivide(m_g.hoehe, m_counts.maxHauf));
            m_hist.Line(toSingle(start), y, m_g.x0, y, TickColor);
        });
    }
}

void HistogramDrawing::countTicksTurned()
{
    if (m_counts.maxHauf <= 0)
        return;
    for (std::int32_t i = 1; i <= m_counts.maxHauf; ++i) {
        m_step([&] {
            const double along = i * checkedDivide(m_g.hoehe, m_counts.maxHauf);
            const auto p = toSingle((m_printing ? m_g.left : m_g.x0) + along);
            const double q =
                m_printing ? double{m_g.top} + m_g.breite : double{m_g.breite} + m_g.y0;
            m_hist.Line(p, toSingle(q + m_countTick), p, toSingle(q), TickColor);
        });
    }
}

/*! \brief A class tick at \a e along the class axis, below the area; on screen a right edge
 *         (\a longer) reaches 2 pixels further. */
void HistogramDrawing::classTick(double e, bool longer)
{
    if (m_printing) {
        const auto x = toSingle(m_g.left + e);
        const double bottom = double{m_g.top} + m_g.hoehe;
        m_hist.Line(x, toSingle(bottom + m_g.laenge), x, toSingle(bottom), TickColor);
        return;
    }
    const auto x = toSingle(m_g.x0 + e);
    const double baseline = toInt32(double{m_g.hoehe} + m_g.y0);
    m_hist.Line(x, toSingle(baseline + m_g.laenge + (longer ? 2 : 0)), x, toSingle(baseline),
                TickColor);
}

void HistogramDrawing::controlLimits()
{
    m_hist.setForeColor(LabelBlue);
    const ControlLimitSetting limits = histogramControlLimits();
    struct Limit {
        float value;
        const char *text;
    };
    for (const Limit limit : {Limit{limits.lower, "LCL"}, Limit{limits.upper, "UCL"}}) {
        m_step([&] {
            const std::string text = limit.text;
            // The line spans the whole area, also beyond the value range.
            const double y = atClass(m_counts.along(limit.value, m_g.breite));
            m_plot.Line(toSingle(double{m_g.left} + m_g.hoehe), toSingle(y), m_g.left, toSingle(y),
                        LimitColor);
            const double half = m_hist.TextHeight(text) / 2.0;
            if (m_printing)
                writeAt(m_hist, m_g.left - 1.5 * m_hist.TextWidth(text), y - half, text);
            else
                writeAt(m_hist, 0.0, m_g.y0 + y - half, text);
        });
    }
}

// ---- Sigma markers and the Gauss curve ------------------------------------------------------

std::string HistogramDrawing::sigmaText(int k)
{
    const int index = k + 3;
    return std::string(SigmaLabels[static_cast<std::size_t>(index)]);
}

/*! \brief Writes sigma label \a k with its top left corner at (x, y); "Mean" stands out in a
 *         fresh font. */
void HistogramDrawing::sigmaLabel(int k, double x, double y)
{
    if (k == 0) {
        const FontScope mean(m_hist, SurfaceFont{});
        writeAt(m_hist, x, y, sigmaText(k));
    } else {
        writeAt(m_hist, x, y, sigmaText(k));
    }
}

/*! \brief The width of sigma label \a k in the font it is written in. */
double HistogramDrawing::sigmaLabelWidth(int k)
{
    if (k == 0) {
        const FontScope mean(m_hist, SurfaceFont{});
        return m_hist.TextWidth(sigmaText(k));
    }
    return m_hist.TextWidth(sigmaText(k));
}

/*! \brief The markers at mean + k standard deviations inside the value range: lines from the
 *         curve to a little beyond the baseline, with their labels. */
void HistogramDrawing::sigmaMarkers()
{
    m_plot.setDrawWidth(2);
    m_step([&] { m_hist.setForeColor(curveColor()); });
    if (!m_counts.hasGaussScale())
        return;
    const double overhang =
        turned() ? TurnedOverhang : (m_form == Form::Bottom ? StandingOverhang : 0.0);
    const double lo = m_g.left;
    const double hi = double{m_g.left} + m_g.hoehe;
    for (int k = -3; k <= 3; ++k) {
        m_step([&] {
            const double value = m_counts.sigmaValue(k);
            const double along = m_counts.along(value, m_g.breite);
            if (!(0.0 < along && along < m_g.breite))
                return;
            const double g = m_counts.relativeHeight(value);
            double curve = atCount(g * m_g.hoehe);
            // A printer takes the turned marker's end at the curve in whole pixels, inside the
            // area.
            if (turned() && m_plot.isPrinter())
                curve = std::clamp<double>(toInt32(curve), lo, hi);
            const double c = atClass(along);
            line(c, curve, c, atCount(-overhang), curveColor());
            if (turned())
                sigmaLabelTurned(k, c);
            else
                sigmaLabelStanding(k, along);
        });
    }
}

/*! \brief Sigma label \a k centred below its marker, \a along the class axis. */
void HistogramDrawing::sigmaLabelStanding(int k, double along)
{
    const double half = sigmaLabelWidth(k) / 2.0;
    if (m_printing)
        sigmaLabel(k, along + m_g.left - half,
                   double{m_g.top} + m_g.hoehe + 2.0 * m_hist.TextHeight("0"));
    else
        sigmaLabel(k, along + m_given.x0 - half, m_plot.ScaleHeight() + 30.0);
}

/*! \brief Sigma label \a k left of the area, centred on its marker at \a y on Plot. */
void HistogramDrawing::sigmaLabelTurned(int k, double y)
{
    const double half = m_hist.TextHeight("0") / 2.0;
    if (m_printing)
        sigmaLabel(k, m_g.left - 1.5 * m_hist.TextWidth("Mean"), y - half);
    else
        sigmaLabel(k, 0.0, m_g.y0 + y - half);
}

void HistogramDrawing::gaussCurve()
{
    m_hist.setForeColor(LabelBlue);
    m_plot.setDrawWidth(m_plot.isPrinter() ? 4 : 2);
    if (!m_counts.hasGaussScale())
        return;
    const double span = double{m_counts.maximal} - m_counts.floor;
    double g0 = 0;
    std::int32_t first = 1;
    std::int32_t steps = 0;
    m_step([&] {
        const std::int32_t all = toInt32(std::floor(m_g.breite));
        // Segment i runs from i - 1 to i units past its origin; only those that reach the
        // surface, with the pen's width around it, are drawn, so that a rectangle far beyond
        // the page costs no more than the page.
        const double origin = turned() ? double{m_g.top} + m_g.breite : double{m_g.left};
        const double extent = turned() ? m_plot.ScaleHeight() : m_plot.ScaleWidth();
        const double unitPixels =
            turned() ? m_plot.devicePixelsY(1.0) : m_plot.devicePixelsX(1.0); // pixels per unit
        const double pen = m_plot.DrawWidth() / std::max(unitPixels, 1e-9);
        const double lowest = (turned() ? origin - extent : -origin) - pen;
        const double highest = (turned() ? origin + 1.0 : extent - origin + 1.0) + pen;
        const std::int32_t from =
            toInt32(std::clamp(std::floor(lowest), 1.0, std::max(1.0, static_cast<double>(all))));
        g0 = m_counts.relativeHeight(from == 1 ? m_counts.floor
                                               : m_counts.floor +
                                                     (from - 1) * checkedDivide(span, m_g.breite));
        first = from;
        steps = toInt32(std::clamp(std::ceil(highest), 0.0, static_cast<double>(all)));
    });
    for (std::int32_t i = first; i <= steps; ++i) {
        m_step([&] {
            const double x = m_counts.floor + i * checkedDivide(span, m_g.breite);
            const double g1 = m_counts.relativeHeight(x);
            // The curve above the top of the count axis is left out.
            if (g0 <= 1.0 && g1 <= 1.0) {
                // Standing, the segment's start adds i to left in single precision.
                const double from = turned() ? atClass(i - 1.0) : i + m_g.left - 1.0;
                const double to = turned() ? atClass(i) : i + double{m_g.left};
                line(from, atCount(g0 * m_g.hoehe), to, atCount(g1 * m_g.hoehe), curveColor());
            }
            g0 = g1;
        });
    }
}

// ---- Labels ------------------------------------------------------------------------------------

void HistogramDrawing::axisLabelsStanding()
{
    const std::string count = FormatAxisValue(m_counts.maxHauf, "0");
    const bool bottom = m_form == Form::Bottom;
    const std::string upper = bottom ? count : "0";
    const std::string lower = bottom ? "0" : count;
    const float maximal = m_counts.maximal;
    const float floor = m_counts.floor;
    const auto centred = [&](float v) { return m_hist.TextWidth(FormatAxisValue(v, "0.0")) / 2.0; };
    if (m_printing) {
        m_step([&] {
            writeAt(m_hist, m_g.left - m_hist.TextWidth(count) - m_hist.TextWidth("0"),
                    m_g.top - m_hist.TextHeight(count) / 2.0, upper);
        });
        m_step([&] {
            writeAt(m_hist, m_g.left - 2.0 * m_hist.TextWidth("0"),
                    double{m_g.top} + m_g.hoehe - m_hist.TextHeight("0") / 2.0, lower);
        });
        const double y = double{m_g.top} + m_g.hoehe + 20.0;
        m_step([&] { writeAt(m_hist, m_g.left - centred(floor), y, FormatLbl(floor)); });
        m_step([&] {
            writeAt(m_hist, double{m_g.left} + m_g.breite - centred(maximal), y,
                    FormatLbl(maximal));
        });
        return;
    }
    const double plotLeft = m_given.x0;
    const double plotHeight = m_plot.ScaleHeight();
    const double x = plotLeft - m_hist.TextWidth(count) - 6.0;
    m_step([&] { writeAt(m_hist, x, 4.0, upper); });
    m_step([&] { writeAt(m_hist, x, plotHeight, lower); });
    m_step(
        [&] { writeAt(m_hist, plotLeft - centred(floor), plotHeight + 20.0, FormatLbl(floor)); });
    m_step([&] {
        writeAt(m_hist, plotLeft + m_plot.ScaleWidth() - centred(maximal), plotHeight + 20.0,
                FormatLbl(maximal));
    });
}

void HistogramDrawing::countLabelsTurned()
{
    const std::string count = FormatAxisValue(m_counts.maxHauf, "0");
    const bool right = m_form == Form::Right;
    const std::string leftEnd = right ? count : "0";
    const std::string rightEnd = right ? "0" : count;
    if (m_printing) {
        const double y = double{m_g.top} + m_g.breite + 20.0;
        m_step([&] { writeAt(m_hist, m_g.left - m_hist.TextWidth(leftEnd) / 2.0, y, leftEnd); });
        m_step([&] {
            writeAt(m_hist, double{m_g.left} + m_g.hoehe - m_hist.TextWidth(rightEnd) / 2.0, y,
                    rightEnd);
        });
        return;
    }
    const double y = m_plot.ScaleHeight() + 20.0;
    const double plotLeft = m_given.x0;
    m_step([&] { writeAt(m_hist, plotLeft, y, leftEnd); });
    m_step([&] {
        const double half = m_hist.TextWidth(FormatAxisValue(m_counts.maxHauf, "0.0")) / 2.0;
        writeAt(m_hist, plotLeft + m_plot.ScaleWidth() - half, y, rightEnd);
    });
}

/*! \brief The modern histogram on \a canvas in the target area of \a plot; \a histPic is left
 *         blank. A failed step leaves the rest out. */
void drawModern(const wafer &data, const HistogramCounts &counts, PlotSurface &plot,
                PlotSurface &histPic, FigureCanvas &canvas, const HistogramOptions &options,
                const RenderTarget &target)
{
    StepRunner step([] {});
    step([&] {
        if (!target.isRectangle()) {
            plot.Cls();
            plot.Refresh();
            if (&histPic != &plot) {
                histPic.Cls();
                histPic.Refresh();
            }
        }
    });
    step([&] {
        // The area's extent is the options', as the classic drawing reads it.
        RenderTarget sized = target;
        sized.width = options.width;
        sized.height = options.height;
        const PixelRect area = targetArea(plot, sized);
        const double ratio = canvas.devicePixelRatio();
        drawModernHistogram(data, counts, canvas, options.modern, options.orientation,
                            {checkedDivide(area.left, ratio), checkedDivide(area.top, ratio),
                             checkedDivide(area.width, ratio), checkedDivide(area.height, ratio)});
    });
    plot.Refresh();
}

} // namespace

// ---- The renderer and the operations of wafer --------------------------------------------------

void HistogramResult::storeInto(wafer &data) const
{
    data.maxHauf = maxHauf;
    data.GaussMax = gaussMax;
}

HistogramResult drawHistogram(const wafer &data, PlotSurface &plot, PlotSurface &histPic,
                              const HistogramOptions &options, const RenderTarget &target)
{
    const HistogramCounts counts = countHistogram(data, options.classes);
    if (options.style == FigureStyle::Modern) {
        if (FigureCanvas *canvas = plot.figureCanvas()) {
            drawModern(data, counts, plot, histPic, *canvas, options, target);
            return {counts.maxHauf, counts.gaussMax};
        }
    }
    HistogramDrawing h(data, counts, plot, histPic, options, target);
    h.prepare();
    h.draw();
    return {counts.maxHauf, counts.gaussMax};
}

void wafer::Statistic(std::int16_t PlotType, PlotSurface &Plot, PlotSurface &histPic, float x0,
                      float y0, float breite, float hoehe, float stat_resol, std::int16_t laenge,
                      float left, float top, std::int16_t ShowDisp)
{
    drawHistogram(*this, Plot, histPic,
                  {static_cast<PlotTyEnum>(PlotType), stat_resol, x0, y0, breite, hoehe, laenge},
                  RenderTarget::fromDisplaySwitch(ShowDisp, left, top, breite, hoehe))
        .storeInto(*this);
}

void wafer::Statistic_Quer(std::int16_t RightD, PlotSurface &Plot, PlotSurface &histPic, float x0,
                           float y0, float breite, float hoehe, float stat_resol,
                           std::int16_t laenge, float left, float top, std::int16_t ShowDisp)
{
    drawHistogram(*this, Plot, histPic,
                  {RightD == 0 ? vbLeft : vbRight, stat_resol, x0, y0, breite, hoehe, laenge},
                  RenderTarget::fromDisplaySwitch(ShowDisp, left, top, breite, hoehe))
        .storeInto(*this);
}

float wafer::Gauss(float hist_x) const
{
    return normalDensity(hist_x, mean, StdDev);
}

} // namespace quorvel
