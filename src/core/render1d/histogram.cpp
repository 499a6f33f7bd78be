#include <QuorvelPlots/histogram.h>

#include "draw/color_scale.h"
#include "draw/target_area.h"
#include "model/steps.h"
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

} // namespace

/*!
 * \brief One drawing of the histogram with its working values: the geometry in device pixels,
 *        the class floor F and width w, and the class counts.
 *
 * Every step that can fail runs through the step runner, so that a failure falls back to the
 * geometry at 300 dots per inch and the drawing goes on with the next step.
 */
class wafer::HistogramDrawing {
public:
    HistogramDrawing(wafer &data, PlotSurface &plot, PlotSurface &histPic, Form form,
                     const Geometry &given, float statResol, std::int16_t showDisp)
        : m_data(data)
        , m_plot(plot)
        , m_hist(histPic)
        , m_form(form)
        , m_given(given)
        , m_exchanged(exchanged(given, isTurned(form)))
        , m_g(given)
        , m_step(GeometryFallback{m_g, m_exchanged})
        , m_statResol(statResol)
        , m_printing(showDisp == 1)
    {
    }

    HistogramDrawing(const HistogramDrawing &) = delete;
    HistogramDrawing &operator=(const HistogramDrawing &) = delete;

    void prepare();
    void countClasses();
    void scaleGauss();
    void drawStanding();
    void drawTurned();

private:
    static Geometry exchanged(Geometry g, bool turned)
    {
        if (turned)
            std::swap(g.breite, g.hoehe);
        return g;
    }

    // ---- Coordinates -------------------------------------------------------------------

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
        const double origin = isTurned(m_form) ? m_g.left : m_g.top;
        return base + origin - (m_g.hoehe - h) * sign;
    }

    /*! \brief How far value \a x lies from the floor along the class axis. */
    double alongClasses(double x) const
    {
        return checkedDivide(double{m_g.breite} * (x - m_floor), double{m_data.maximal} - m_floor);
    }

    /*! \brief The Gauss curve at \a x relative to the top of the count axis (1 reaches it). */
    double relativeHeight(double x) const
    {
        return checkedDivide(m_data.GaussMax, m_data.maxHauf) * m_data.Gauss(toSingle(x));
    }

    /*! \brief The Gauss curve and the sigma markers are scaled to the top of the count axis;
     *         without one (no value in range and a small expected count) they are left out. */
    bool hasGaussScale() const { return m_data.StdDev != 0.0 && m_data.maxHauf > 0; }

    std::int16_t &classCount(std::int32_t k)
    {
        if (k < 1 || k > static_cast<std::int32_t>(m_classCount.size()))
            throw SubscriptError("histogram class " + std::to_string(k) + " is not among the " +
                                 std::to_string(m_classCount.size()) + " classes");
        return m_classCount[static_cast<std::size_t>(k - 1)];
    }

    /*! \brief The color of the Gauss curve and the sigma markers. */
    Color curveColor() const { return colorFromSingle(m_data.ColS1); }

    /*! \brief bw, the class width on the surface; 0 when there is none. */
    float classWidth()
    {
        return m_step.value(0.0f, [&] { return toSingle(checkedDivide(m_g.breite, m_statResol)); });
    }

    std::int32_t classTotal() const { return static_cast<std::int32_t>(m_classCount.size()); }

    // ---- Pieces of the drawing -------------------------------------------------------------

    void countTicksStanding();
    void classTick(double e, bool longer);
    void sigmaMarkersStanding();
    void gaussCurve();
    void axisLabelsStanding();
    void countTicksTurned();
    void controlLimits();
    void sigmaMarkersTurned();
    void countLabelsTurned();
    void refreshOnScreen();
    static std::string sigmaText(int k);
    void sigmaLabel(int k, double x, double y);
    double sigmaLabelWidth(int k);

    wafer &m_data;
    PlotSurface &m_plot;
    PlotSurface &m_hist;
    Form m_form;
    Geometry m_given;     // as the caller passed it
    Geometry m_exchanged; // the same with the class axis first
    Geometry m_g;         // in device pixels once prepared
    Runner m_step;
    float m_statResol;
    bool m_printing;
    double m_countTick = 10; // T, the count tick length of the turned form
    float m_floor = 0;       // F
    float m_width = 0;       // w
    std::vector<std::int16_t> m_classCount;
};

// ---- Preparation and counting ----------------------------------------------------------------

void wafer::HistogramDrawing::prepare()
{
    const bool turned = isTurned(m_form);
    m_step([&] {
        if (!m_printing) {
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
        g.breite =
            toSingle(turned ? checkedDivide(m_given.hoehe, py) : checkedDivide(m_given.breite, px));
        g.hoehe =
            toSingle(turned ? checkedDivide(m_given.breite, px) : checkedDivide(m_given.hoehe, py));
        g.laenge = toInt16(checkedDivide(m_given.laenge, py));
        g.left = toSingle(checkedDivide(m_given.left, px));
        g.top = toSingle(checkedDivide(m_given.top, py));
        m_g = g;
    });
    if (m_printing)
        m_plot.setFillColor(PrintFillColor);
    m_countTick = m_plot.isPrinter() ? 40 : 10;
    m_plot.setDrawWidth(1);
    m_hist.setDrawWidth(1);
}

void wafer::HistogramDrawing::countClasses()
{
    const float maximal = m_data.maximal;
    const float minimal = m_data.minimal;
    // The floor lies below maximal also for a flat data set, so that it has a class width.
    m_step([&] { m_floor = maximal != minimal ? minimal : mapFloor(minimal, maximal); });
    m_step([&] {
        const std::int16_t classes = toInt16(m_statResol);
        if (classes < 1)
            throw InvalidArgumentError("a histogram needs at least one class, not " +
                                       numberText(m_statResol));
        m_classCount.assign(static_cast<std::size_t>(classes), 0);
    });
    if (!(m_data.Nop > 3.0f))
        return;

    m_data.GaussMax = 1.0f;
    m_step([&] { m_width = toSingle(checkedDivide(double{maximal} - m_floor, m_statResol)); });
    for (const float v : m_data.SiteValue) {
        m_step([&] {
            if (m_floor < v && v < maximal) {
                // Halves to even: a value on an inner boundary F + j·w goes to class j for an
                // even j and to class j + 1 for an odd one.
                const double position = checkedDivide(double{v} - m_floor, m_width) + 0.5;
                // Only rounding can carry a value below maximal past the last class.
                ++classCount(std::min(toInt32(position), classTotal()));
            } else if (v == m_floor) {
                ++classCount(1);
            } else if (v == maximal) {
                ++classCount(classTotal());
            }
        });
    }
    m_data.maxHauf = 0;
    if (!m_classCount.empty())
        m_data.maxHauf = *std::max_element(m_classCount.begin(), m_classCount.end());
}

void wafer::HistogramDrawing::scaleGauss()
{
    if (m_data.StdDev == 0.0)
        return;
    double d = 0;
    m_step([&] {
        // The expected count of the class centred on the mean: the density summed over half a
        // class on each side, in ten steps.
        d = checkedDivide(m_width, m_data.StdDev) / 2.0 / 10.0;
        float sum = 0.0f;
        for (int j = 0; j <= 10; ++j)
            sum = toSingle(double{sum} + m_data.StdNormal(toSingle(j * d)));
        m_data.GaussMax = sum;
    });
    m_step([&] { m_data.GaussMax = toSingle(m_data.GaussMax * 2.0 * d * m_data.Nop); });
    m_step([&] {
        if (m_data.maxHauf < m_data.GaussMax)
            m_data.maxHauf = toInt16(m_data.GaussMax);
    });
    // The density peaks near 0.4: GaussMax / maxHauf · Gauss(mean) is the expected count
    // relative to the top of the count axis.
    m_step([&] { m_data.GaussMax = toSingle(m_data.GaussMax / 0.4); });
}

// ---- Shared pieces ------------------------------------------------------------------------

void wafer::HistogramDrawing::refreshOnScreen()
{
    if (!m_printing) {
        m_hist.Refresh();
        m_plot.Refresh();
    }
}

std::string wafer::HistogramDrawing::sigmaText(int k)
{
    const int index = k + 3;
    return std::string(SigmaLabels[static_cast<std::size_t>(index)]);
}

/*! \brief Writes sigma label \a k with its top left corner at (x, y); "Mean" stands out in a
 *         fresh font. */
void wafer::HistogramDrawing::sigmaLabel(int k, double x, double y)
{
    if (k == 0) {
        const FontScope mean(m_hist, SurfaceFont{});
        writeAt(m_hist, x, y, sigmaText(k));
    } else {
        writeAt(m_hist, x, y, sigmaText(k));
    }
}

/*! \brief The width of sigma label \a k in the font it is written in. */
double wafer::HistogramDrawing::sigmaLabelWidth(int k)
{
    if (k == 0) {
        const FontScope mean(m_hist, SurfaceFont{});
        return m_hist.TextWidth(sigmaText(k));
    }
    return m_hist.TextWidth(sigmaText(k));
}

void wafer::HistogramDrawing::gaussCurve()
{
    m_hist.setForeColor(LabelBlue);
    m_plot.setDrawWidth(m_plot.isPrinter() ? 4 : 2);
    const bool turned = isTurned(m_form);
    if (!hasGaussScale())
        return;
    const double span = double{m_data.maximal} - m_floor;
    double g0 = 0;
    std::int32_t first = 1;
    std::int32_t steps = 0;
    m_step([&] {
        const std::int32_t all = toInt32(std::floor(m_g.breite));
        // Segment i runs from i - 1 to i units past its origin; only those that reach the
        // surface, with the pen's width around it, are drawn, so that a rectangle far beyond
        // the page costs no more than the page.
        const double origin = turned ? double{m_g.top} + m_g.breite : double{m_g.left};
        const double extent = turned ? m_plot.ScaleHeight() : m_plot.ScaleWidth();
        const double unitPixels =
            turned ? m_plot.devicePixelsY(1.0) : m_plot.devicePixelsX(1.0); // pixels per unit
        const double pen = m_plot.DrawWidth() / std::max(unitPixels, 1e-9);
        const double lowest = (turned ? origin - extent : -origin) - pen;
        const double highest = (turned ? origin + 1.0 : extent - origin + 1.0) + pen;
        const std::int32_t from =
            toInt32(std::clamp(std::floor(lowest), 1.0, std::max(1.0, static_cast<double>(all))));
        g0 = relativeHeight(from == 1 ? m_floor
                                      : m_floor + (from - 1) * checkedDivide(span, m_g.breite));
        first = from;
        steps = toInt32(std::clamp(std::ceil(highest), 0.0, static_cast<double>(all)));
    });
    for (std::int32_t i = first; i <= steps; ++i) {
        m_step([&] {
            const double x = m_floor + i * checkedDivide(span, m_g.breite);
            const double g1 = relativeHeight(x);
            // The curve above the top of the count axis is left out.
            if (g0 <= 1.0 && g1 <= 1.0) {
                const double h0 = atCount(g0 * m_g.hoehe);
                const double h1 = atCount(g1 * m_g.hoehe);
                if (turned) {
                    const double y = double{m_g.top} + m_g.breite;
                    m_plot.Line(toSingle(h0), toSingle(y - (i - 1)), toSingle(h1), toSingle(y - i),
                                curveColor());
                } else {
                    m_plot.Line(toSingle(i + m_g.left - 1.0), toSingle(h0),
                                toSingle(i + double{m_g.left}), toSingle(h1), curveColor());
                }
            }
            g0 = g1;
        });
    }
}

// ---- Standing form ---------------------------------------------------------------------------

void wafer::HistogramDrawing::drawStanding()
{
    countTicksStanding();
    const float bw = classWidth();
    if (m_data.Nop > 3.0f && m_data.maxHauf > 0) {
        for (std::int32_t i = 1; i <= classTotal(); ++i) {
            m_step([&] {
                const std::int16_t count = classCount(i);
                if (count < 1)
                    return;
                const double unit = checkedDivide(m_g.hoehe, m_data.maxHauf);
                const auto x1 = toSingle(m_g.left + (i - 1) * double{bw});
                const auto y1 = toSingle(atCount(unit * count));
                const auto x2 = toSingle(m_g.left + i * double{bw});
                const auto y2 = toSingle(atCount(0));
                m_plot.Line(x1, y1, x2, y2, colorFromSingle(m_data.ColS2), LineShape::FilledBox);
                m_plot.Line(x1, y1, x2, y2, Black, LineShape::Box);
            });
            m_step([&] { classTick((i - 1) * double{bw}, false); });
            m_step([&] { classTick(i * double{bw}, true); });
        }
    }
    m_step([&] { classTick(std::trunc(m_statResol) * bw, false); });
    m_step([&] { classTick(m_g.breite, true); });
    refreshOnScreen();

    if (m_data.StdDev != 0.0) {
        sigmaMarkersStanding();
        gaussCurve();
        if (!m_printing)
            m_plot.Refresh();
        m_plot.setDrawWidth(1);
    }
    axisLabelsStanding();
}

void wafer::HistogramDrawing::countTicksStanding()
{
    if (m_data.maxHauf <= 0)
        return;
    for (std::int32_t i = 1; i <= m_data.maxHauf; ++i) {
        m_step([&] {
            // B and Xt, the baseline and the tick start in histPic, are whole pixels.
            const double baseline = toInt32(double{m_g.hoehe} + m_g.y0);
            const double start = toInt32(double{m_g.x0} - m_g.laenge);
            const auto y = toSingle(baseline - i * checkedDivide(m_g.hoehe, m_data.maxHauf));
            m_hist.Line(toSingle(start), y, m_g.x0, y, TickColor);
        });
    }
}

/*! \brief A class tick at \a e along the class axis, below the area; on screen a right edge
 *         (\a longer) reaches 2 pixels further. */
void wafer::HistogramDrawing::classTick(double e, bool longer)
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

void wafer::HistogramDrawing::sigmaMarkersStanding()
{
    m_plot.setDrawWidth(2);
    if (!m_printing)
        m_hist.setFont(screenLabelFont());
    m_step([&] { m_hist.setForeColor(curveColor()); });
    if (!hasGaussScale())
        return;
    const double overhang = m_form == Form::Bottom ? StandingOverhang : 0.0;
    for (int k = -3; k <= 3; ++k) {
        m_step([&] {
            const double value = m_data.mean + k * m_data.StdDev;
            const double xk = alongClasses(value);
            if (!(0.0 < xk && xk < m_g.breite))
                return;
            const double g = relativeHeight(value);
            const auto x = toSingle(xk + m_g.left);
            m_plot.Line(x, toSingle(atCount(g * m_g.hoehe)), x, toSingle(atCount(-overhang)),
                        curveColor());
            const double half = sigmaLabelWidth(k) / 2.0;
            if (m_printing)
                sigmaLabel(k, xk + m_g.left - half,
                           double{m_g.top} + m_g.hoehe + 2.0 * m_hist.TextHeight("0"));
            else
                sigmaLabel(k, xk + m_given.x0 - half, m_plot.ScaleHeight() + 30.0);
        });
    }
}

void wafer::HistogramDrawing::axisLabelsStanding()
{
    const std::string count = FormatAxisValue(m_data.maxHauf, "0");
    const bool bottom = m_form == Form::Bottom;
    const std::string upper = bottom ? count : "0";
    const std::string lower = bottom ? "0" : count;
    const float maximal = m_data.maximal;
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
        m_step([&] { writeAt(m_hist, m_g.left - centred(m_floor), y, FormatLbl(m_floor)); });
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
    m_step([&] {
        writeAt(m_hist, plotLeft - centred(m_floor), plotHeight + 20.0, FormatLbl(m_floor));
    });
    m_step([&] {
        writeAt(m_hist, plotLeft + m_plot.ScaleWidth() - centred(maximal), plotHeight + 20.0,
                FormatLbl(maximal));
    });
}

// ---- Turned form ---------------------------------------------------------------------------

void wafer::HistogramDrawing::drawTurned()
{
    countTicksTurned();
    const float bw = classWidth();
    if (m_data.Nop > 3.0f && m_data.maxHauf > 0) {
        for (std::int32_t i = 1; i <= classTotal(); ++i) {
            m_step([&] {
                const std::int16_t count = classCount(i);
                if (count < 1)
                    return;
                const double unit = checkedDivide(m_g.hoehe, m_data.maxHauf);
                const double bottom = double{m_g.top} + m_g.breite;
                const auto x1 = toSingle(atCount(unit * count));
                const auto y1 = toSingle(bottom - (i - 1) * double{bw});
                const auto x2 = toSingle(atCount(0));
                const auto y2 = toSingle(bottom - i * double{bw});
                m_plot.Line(x1, y1, x2, y2, colorFromSingle(m_data.ColS2), LineShape::FilledBox);
                m_plot.Line(x1, y1, x2, y2, Black, LineShape::Box);
            });
        }
    }
    refreshOnScreen();

    if (m_data.StdDev != 0.0) {
        if (!m_printing)
            m_hist.setFont(screenLabelFont());
        if (isSet(histogramControlLimits().shown))
            controlLimits();
        sigmaMarkersTurned();
        gaussCurve();
    }
    if (!m_printing)
        m_plot.Refresh();
    m_plot.setDrawWidth(1);
    countLabelsTurned();
}

void wafer::HistogramDrawing::countTicksTurned()
{
    if (m_data.maxHauf <= 0)
        return;
    for (std::int32_t i = 1; i <= m_data.maxHauf; ++i) {
        m_step([&] {
            const double along = i * checkedDivide(m_g.hoehe, m_data.maxHauf);
            const auto p = toSingle((m_printing ? m_g.left : m_g.x0) + along);
            const double q =
                m_printing ? double{m_g.top} + m_g.breite : double{m_g.breite} + m_g.y0;
            m_hist.Line(p, toSingle(q + m_countTick), p, toSingle(q), TickColor);
        });
    }
}

void wafer::HistogramDrawing::controlLimits()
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
            const double y = double{m_g.top} + m_g.breite - alongClasses(limit.value);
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

void wafer::HistogramDrawing::sigmaMarkersTurned()
{
    m_plot.setDrawWidth(2);
    m_step([&] { m_hist.setForeColor(curveColor()); });
    if (!hasGaussScale())
        return;
    const double lo = m_g.left;
    const double hi = double{m_g.left} + m_g.hoehe;
    for (int k = -3; k <= 3; ++k) {
        m_step([&] {
            const double value = m_data.mean + k * m_data.StdDev;
            const double yk = alongClasses(value);
            if (!(0.0 < yk && yk < m_g.breite))
                return;
            const double g = relativeHeight(value);
            double curve = atCount(g * m_g.hoehe);
            if (m_plot.isPrinter())
                curve = std::clamp<double>(toInt32(curve), lo, hi);
            const double y = double{m_g.top} + m_g.breite - yk;
            m_plot.Line(toSingle(curve), toSingle(y), toSingle(atCount(-TurnedOverhang)),
                        toSingle(y), curveColor());
            const double half = m_hist.TextHeight("0") / 2.0;
            if (m_printing)
                sigmaLabel(k, m_g.left - 1.5 * m_hist.TextWidth("Mean"), y - half);
            else
                sigmaLabel(k, 0.0, m_g.y0 + y - half);
        });
    }
}

void wafer::HistogramDrawing::countLabelsTurned()
{
    const std::string count = FormatAxisValue(m_data.maxHauf, "0");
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
        const double half = m_hist.TextWidth(FormatAxisValue(m_data.maxHauf, "0.0")) / 2.0;
        writeAt(m_hist, plotLeft + m_plot.ScaleWidth() - half, y, rightEnd);
    });
}

// ---- The operations of wafer -------------------------------------------------------------------

void wafer::Statistic(std::int16_t PlotType, PlotSurface &Plot, PlotSurface &histPic, float x0,
                      float y0, float breite, float hoehe, float stat_resol, std::int16_t laenge,
                      float left, float top, std::int16_t ShowDisp)
{
    if (PlotType == vbLeft || PlotType == vbRight) {
        Statistic_Quer(PlotType == vbLeft ? FlagFalse : FlagTrue, Plot, histPic, x0, y0, breite,
                       hoehe, stat_resol, laenge, left, top, ShowDisp);
        return;
    }
    HistogramDrawing h(*this, Plot, histPic, PlotType == vbTop ? Form::Top : Form::Bottom,
                       {x0, y0, breite, hoehe, laenge, left, top}, stat_resol, ShowDisp);
    h.prepare();
    h.countClasses();
    h.scaleGauss();
    h.drawStanding();
}

void wafer::Statistic_Quer(std::int16_t RightD, PlotSurface &Plot, PlotSurface &histPic, float x0,
                           float y0, float breite, float hoehe, float stat_resol,
                           std::int16_t laenge, float left, float top, std::int16_t ShowDisp)
{
    HistogramDrawing h(*this, Plot, histPic, RightD == 0 ? Form::Left : Form::Right,
                       {x0, y0, breite, hoehe, laenge, left, top}, stat_resol, ShowDisp);
    h.prepare();
    h.countClasses();
    h.scaleGauss();
    h.drawTurned();
}

float wafer::Gauss(float hist_x) const
{
    return StdNormal(toSingle(checkedDivide(hist_x - mean, StdDev)));
}

float wafer::StdNormal(float z) const
{
    return toSingle(std::exp(-double{z} * z / 2.0) / std::sqrt(2.0 * pi));
}

} // namespace quorvel
