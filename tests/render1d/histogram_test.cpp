// Histogram: class counts and the Gauss scale, bars, sigma markers, control limits and labels
// in the four orientations, on screen and printed, and the fallback of a failed step.

#include "support/image_checks.h"
#include "support/recording_surface.h"
#include "support/wafer_fixtures.h"
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/histogram.h>
#include <QuorvelPlots/number_format.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/sample_data.h>
#include <QuorvelPlots/wafer.h>

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace quorvel;
using namespace quorvel::test;

namespace {

constexpr Color DarkBlue = paletteColor(1);

// The Histo control's screen layout: the plot area at (40, 16) in histPic, breite × hoehe
// pixels (the area's width and height less one), ticks 4 long.
constexpr float X0 = 40, Y0 = 16;
constexpr float Breite = 419, Hoehe = 343;
constexpr std::int16_t Laenge = 4;

// Printing: a 3 × 2 inch area one inch from the corner, on a 96-dot-per-inch printer.
constexpr float PrintLeft = 1440, PrintTop = 1440, PrintWidth = 4320, PrintHeight = 2880;
constexpr float PixelSize = 15;

/*! \brief A data set with \a values at sites 10 mm apart, optionally with plot limits. */
wafer valuesWafer(const std::vector<float> &values,
                  std::optional<std::pair<float, float>> limits = {})
{
    std::vector<Site> sites;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::size_t row = i / 10, column = i % 10;
        sites.push_back({static_cast<float>(column) * 10.0f - 45.0f,
                         static_cast<float>(row) * 10.0f - 45.0f, values[i]});
    }
    wafer w = makeWafer();
    loadSites(w, sites);
    if (limits)
        w.setMaximalMinial(limits->first, limits->second);
    return w;
}

std::vector<float> oneTo(int n)
{
    std::vector<float> values;
    for (int v = 1; v <= n; ++v)
        values.push_back(static_cast<float>(v));
    return values;
}

/*! \brief The two surfaces of a screen drawing: the plot area and the picture around it. */
struct Screen {
    RecordingSurface plot{Breite + 1, Hoehe + 1};
    RecordingSurface hist{Breite + 81, Hoehe + 57};

    void draw(wafer &w, std::int16_t type, float classes = 10)
    {
        w.Statistic(type, plot, hist, X0, Y0, Breite, Hoehe, classes, Laenge, 0, 0, 0);
    }
};

/*! \brief A printer surface with Arial 8 and black text, as the print object leaves it. */
struct Printer {
    RecordingSurface page;

    explicit Printer(SurfaceKind kind = SurfaceKind::Printer, float pixelSize = PixelSize)
        : page(1000, 1000, kind, pixelSize)
    {
        page.setFont({"Arial", 8.0f, false, false});
    }

    void draw(wafer &w, std::int16_t type, float classes = 10)
    {
        w.Statistic(type, page, page, PrintLeft, PrintTop, PrintWidth, PrintHeight, classes, 60,
                    PrintLeft, PrintTop, 1);
    }
};

/*! \brief Width of \a text in an 8-point font on a recording surface. */
double width8(const std::string &text)
{
    return 6.0 * 8.0 / 8.25 * static_cast<double>(text.size());
}

constexpr double Height8 = 13.0 * 8.0 / 8.25;

/*! \brief Where \a text was written (its top left corner), if it was. */
std::optional<RecordedCall> textCall(const RecordingSurface &s, const std::string &text)
{
    for (const RecordedCall &call : s.callsNamed("PrintText"))
        if (call.text == text)
            return call;
    return std::nullopt;
}

/*! \brief The lines on \a s drawn in \a color. */
std::vector<RecordedCall> linesIn(const RecordingSurface &s, Color color)
{
    std::vector<RecordedCall> lines;
    for (const RecordedCall &call : s.callsNamed("Line"))
        if (call.color == color)
            lines.push_back(call);
    return lines;
}

/*! \brief The sigma markers among the lines on \a s: straight lines in the curve color, drawn
 *         across the class axis (the curve's segments advance one pixel along it). */
std::vector<RecordedCall> sigmaMarkers(const RecordingSurface &s, const wafer &w, bool turned)
{
    std::vector<RecordedCall> markers;
    for (const RecordedCall &line : linesIn(s, colorFromSingle(w.ColS1)))
        if ((turned ? line.args[1] == line.args[3] : line.args[0] == line.args[2]))
            markers.push_back(line);
    return markers;
}

/*! \brief The bounds of every bar: left, top, right, bottom. */
std::vector<double> barBounds(const RecordingSurface &s)
{
    std::vector<double> b = {1e9, 1e9, -1e9, -1e9};
    for (const RecordedCall &bar : s.callsNamed("FilledBox")) {
        b[0] = std::min({b[0], bar.args[0], bar.args[2]});
        b[1] = std::min({b[1], bar.args[1], bar.args[3]});
        b[2] = std::max({b[2], bar.args[0], bar.args[2]});
        b[3] = std::max({b[3], bar.args[1], bar.args[3]});
    }
    return b;
}

/*! \brief The standard normal density, computed independently of the renderer. */
double phi(double z)
{
    return std::exp(-z * z / 2.0) / std::sqrt(2.0 * std::numbers::pi);
}

class HistogramTest : public ::testing::Test {
protected:
    void SetUp() override { histogramControlLimits() = {}; }
    void TearDown() override { histogramControlLimits() = {}; }
};

// ---- Classes and counts ------------------------------------------------------------------

TEST_F(HistogramTest, ClassCountsFollowTheTieRuleAndTheLimits)
{
    struct Case {
        const char *name;
        std::vector<float> values;
        std::optional<std::pair<float, float>> limits; // maximal, minimal
        int classes;
        std::vector<int> counts;
    };
    const Case cases[] = {
        // 1 equals the floor, 10 the top; 2 and 3 lie on the boundaries F + w and F + 2w.
        {"boundaries go to the even class", oneTo(10), {}, 9, {1, 2, 0, 2, 0, 2, 0, 2, 1}},
        {"values outside the limits are left out", oneTo(10), {{8.0f, 3.0f}}, 5, {1, 2, 0, 2, 1}},
        {"constant data fall into the last class", {5, 5, 5, 5}, {}, 4, {0, 0, 0, 4}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        wafer w = valuesWafer(c.values, c.limits);
        Screen s;
        s.draw(w, vbbottom, static_cast<float>(c.classes));

        const int maxHauf = *std::max_element(c.counts.begin(), c.counts.end());
        ASSERT_EQ(w.maxHauf, maxHauf);
        const double bw = Breite / c.classes;
        std::vector<int> counts(c.counts.size(), 0);
        const auto bars = s.plot.callsNamed("FilledBox");
        const auto outlines = s.plot.callsNamed("Box");
        ASSERT_EQ(bars.size(), outlines.size());
        for (std::size_t i = 0; i < bars.size(); ++i) {
            const RecordedCall &bar = bars[i];
            EXPECT_EQ(bar.color, colorFromSingle(w.ColS2));
            EXPECT_EQ(outlines[i].color, Black);
            EXPECT_EQ(outlines[i].args, bar.args);
            EXPECT_EQ(bar.args[3], Hoehe) << "bars stand on the bottom edge";
            const auto k = static_cast<std::size_t>(toInt32(bar.args[0] / bw));
            counts.at(k) = toInt32((bar.args[3] - bar.args[1]) * maxHauf / Hoehe);
        }
        EXPECT_EQ(counts, c.counts);
    }
}

TEST_F(HistogramTest, GaussScaleSetsTheTopOfTheCountAxis)
{
    struct Case {
        const char *name;
        std::vector<float> values;
        int classes;
        std::int16_t maxHauf;
        bool curve; // false: GaussMax stays 1
    };
    const Case cases[] = {
        {"the largest class is the top", oneTo(10), 9, 2, true},
        {"the expected count is the top", oneTo(100), 10, 15, true},
        {"no curve for constant data", {5, 5, 5, 5}, 10, 4, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        wafer w = valuesWafer(c.values);
        Screen s;
        s.draw(w, vbbottom, static_cast<float>(c.classes));
        EXPECT_EQ(w.maxHauf, c.maxHauf);
        if (!c.curve) {
            EXPECT_EQ(w.GaussMax, 1.0f);
            EXPECT_TRUE(linesIn(s.plot, colorFromSingle(w.ColS1)).empty());
            EXPECT_FALSE(textCall(s.hist, "Mean"));
            continue;
        }
        // The expected count of the class centred on the mean, over 0.4.
        const double classWidth = (w.maximal - w.minimal) / c.classes;
        const double d = classWidth / w.StdDev / 20.0;
        double sum = 0;
        for (int j = 0; j <= 10; ++j)
            sum += phi(j * d);
        const double expected = sum * 2.0 * d * static_cast<double>(c.values.size());
        EXPECT_NEAR(w.GaussMax, expected / 0.4, 1e-5 * expected);
        EXPECT_GE(w.maxHauf, toInt32(expected));
    }
}

TEST_F(HistogramTest, ThreeSitesOrFewerCountNothing)
{
    wafer w = valuesWafer({1, 2, 3});
    w.maxHauf = 7;
    Screen s;
    s.draw(w, vbbottom);
    EXPECT_EQ(w.maxHauf, 7) << "keeps the previous top";
    EXPECT_EQ(s.plot.count("FilledBox"), 0u);
    EXPECT_EQ(linesIn(s.hist, DarkBlue).size(), 7u + 2u) << "count ticks and closing ticks";
    EXPECT_TRUE(textCall(s.hist, "7"));
}

TEST_F(HistogramTest, GaussIsTheDensityAtTheStandardisedValue)
{
    wafer w = sampleWafer();
    for (const double k : {-2.0, 0.0, 0.5, 3.0}) {
        const auto x = static_cast<float>(w.mean + k * w.StdDev);
        EXPECT_NEAR(w.Gauss(x), phi((x - w.mean) / w.StdDev), 1e-6) << k;
    }
}

// ---- Labels ---------------------------------------------------------------------------------

TEST_F(HistogramTest, CountAndValueLabelsInEachForm)
{
    struct Label {
        std::string text;
        double x, y;
    };
    // The sample: 30 sites in the largest class, values 84.62 .. 95.87. The centring of the
    // value labels uses their one-decimal forms.
    const double screenX = X0 - width8("30") - 6.0;
    const double plotW = Breite + 1, plotH = Hoehe + 1;
    const double l = PrintLeft / PixelSize, t = PrintTop / PixelSize;
    const double w = PrintWidth / PixelSize, h = PrintHeight / PixelSize;
    const double pt = width8("0");
    struct Case {
        const char *name;
        std::int16_t type;
        bool printing;
        std::vector<Label> labels;
    };
    const Case cases[] = {
        {"bottom on screen",
         vbbottom,
         false,
         {{"30", screenX, 4},
          {"0", screenX, plotH},
          {"84.62", X0 - width8("84.6") / 2, plotH + 20},
          {"95.87", X0 + plotW - width8("95.9") / 2, plotH + 20}}},
        {"top on screen swaps the counts",
         vbTop,
         false,
         {{"0", screenX, 4},
          {"30", screenX, plotH},
          {"84.62", X0 - width8("84.6") / 2, plotH + 20}}},
        {"left on screen",
         vbLeft,
         false,
         {{"0", X0, plotH + 20}, {"30", X0 + plotW - width8("30.0") / 2, plotH + 20}}},
        {"right on screen",
         vbRight,
         false,
         {{"30", X0, plotH + 20}, {"0", X0 + plotW - width8("30.0") / 2, plotH + 20}}},
        {"bottom printed",
         vbbottom,
         true,
         {{"30", l - width8("30") - pt, t - Height8 / 2},
          {"0", l - 2 * pt, t + h - Height8 / 2},
          {"84.62", l - width8("84.6") / 2, t + h + 20},
          {"95.87", l + w - width8("95.9") / 2, t + h + 20}}},
        {"top printed swaps the counts",
         vbTop,
         true,
         {{"0", l - width8("30") - pt, t - Height8 / 2}, {"30", l - 2 * pt, t + h - Height8 / 2}}},
        // Turned, the class axis is the caller's height and the count axis its width.
        {"left printed",
         vbLeft,
         true,
         {{"0", l - pt / 2, t + h + 20}, {"30", l + w - width8("30") / 2, t + h + 20}}},
        {"right printed",
         vbRight,
         true,
         {{"30", l - width8("30") / 2, t + h + 20}, {"0", l + w - pt / 2, t + h + 20}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        wafer data = sampleWafer();
        Screen s;
        Printer p;
        if (c.printing)
            p.draw(data, c.type);
        else
            s.draw(data, c.type);
        const RecordingSurface &labels = c.printing ? p.page : s.hist;
        for (const Label &label : c.labels) {
            SCOPED_TRACE(label.text);
            const auto call = textCall(labels, label.text);
            ASSERT_TRUE(call);
            EXPECT_NEAR(call->state.currentX, label.x, 1e-3);
            EXPECT_NEAR(call->state.currentY, label.y, 1e-3);
            EXPECT_EQ(call->state.foreColor, paletteColor(9)) << "blue after the curve";
        }
        const bool turned = c.type == vbLeft || c.type == vbRight;
        EXPECT_EQ(textCall(labels, "95.87").has_value(), !turned) << "value labels stand only";
    }
}

TEST_F(HistogramTest, SigmaMarkersReachFromTheCurveBeyondTheBaseline)
{
    struct Case {
        std::int16_t type;
        double beyond; // where the marker ends on the count axis
    };
    const Case cases[] = {
        {vbbottom, Hoehe + 10}, // 10 below the bottom edge
        {vbTop, 0},             // at the top edge
        {vbLeft, -5},           // 5 left of the left edge
        {vbRight, Breite + 5},  // 5 right of the right edge
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        wafer w = sampleWafer();
        Screen s;
        s.draw(w, c.type);
        const bool turned = c.type == vbLeft || c.type == vbRight;
        // Turned, the class axis runs up the area's height and the counts across its width.
        const double classAxis = turned ? Hoehe : Breite;
        const double countAxis = turned ? Breite : Hoehe;
        const auto markers = sigmaMarkers(s.plot, w, turned);
        // mean ± 3 standard deviations lie outside 84.62 .. 95.87: neither marker nor label.
        ASSERT_EQ(markers.size(), 5u);
        EXPECT_FALSE(textCall(s.hist, "-3s"));
        EXPECT_FALSE(textCall(s.hist, "3s"));
        for (std::size_t i = 0; i < markers.size(); ++i) {
            const int k = static_cast<int>(i) - 2;
            SCOPED_TRACE(k);
            const RecordedCall &m = markers[i];
            const double value = w.mean + k * w.StdDev;
            const double along = classAxis * (value - w.minimal) / (w.maximal - w.minimal);
            const double g = w.GaussMax / w.maxHauf * w.Gauss(static_cast<float>(value));
            // Bottom and right count from the far edge, top and left from the near one.
            const bool fromFar = c.type == vbbottom || c.type == vbRight;
            const double curve = fromFar ? countAxis * (1 - g) : countAxis * g;
            EXPECT_EQ(m.state.drawWidth, 2);
            EXPECT_NEAR(turned ? m.args[1] : m.args[0], turned ? classAxis - along : along, 1e-3);
            EXPECT_NEAR(turned ? m.args[0] : m.args[1], curve, 1e-3);
            EXPECT_NEAR(turned ? m.args[2] : m.args[3], c.beyond, 1e-3);

            const std::string text(SigmaLabels[i + 1]);
            const auto label = textCall(s.hist, text);
            ASSERT_TRUE(label);
            EXPECT_EQ(label->state.foreColor, colorFromSingle(w.ColS1));
            const SurfaceFont expectedFont =
                k == 0 ? SurfaceFont{} : SurfaceFont{"MS Sans Serif", 8.0f, false, false};
            EXPECT_EQ(label->state.font, expectedFont);
            if (turned) { // at the left of histPic, centred on the marker
                EXPECT_EQ(label->state.currentX, 0.0f);
                EXPECT_NEAR(label->state.currentY + Height8 / 2, Y0 + classAxis - along, 1e-3);
            } else { // below the area, centred on the marker in the font it is written in
                const double size = label->state.font.size / 8.0;
                EXPECT_NEAR(label->state.currentX + size * width8(text) / 2, X0 + along, 1e-3);
                EXPECT_NEAR(label->state.currentY, Hoehe + 1 + 30, 1e-3);
            }
        }
        EXPECT_EQ(s.hist.Font(), (SurfaceFont{"MS Sans Serif", 8.0f, false, false}))
            << "the font after \"Mean\" is restored";
    }
}

// ---- Control limits --------------------------------------------------------------------------

TEST_F(HistogramTest, ControlLimitsShowInTheTurnedFormsWhileSwitchedOn)
{
    struct Case {
        const char *name;
        std::int16_t type;
        bool shown;
        bool drawn;
    };
    const Case cases[] = {
        {"left, shown", vbLeft, true, true},
        {"right, shown", vbRight, true, true},
        {"left, reset", vbLeft, false, false},
        {"bottom never", vbbottom, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        histogramControlLimits() = {FlagTrue, 86.0f, 93.5f};
        if (!c.shown)
            histogramControlLimits().shown = FlagFalse;
        wafer w = sampleWafer();
        Screen s;
        s.draw(w, c.type);
        const auto lines = linesIn(s.plot, DarkBlue);
        if (!c.drawn) {
            EXPECT_TRUE(lines.empty());
            EXPECT_FALSE(textCall(s.hist, "LCL"));
            continue;
        }
        ASSERT_EQ(lines.size(), 2u);
        const std::pair<float, const char *> limits[] = {{86.0f, "LCL"}, {93.5f, "UCL"}};
        for (std::size_t i = 0; i < 2; ++i) {
            const double y =
                Hoehe - (limits[i].first - w.minimal) * Hoehe / (w.maximal - w.minimal);
            // Across the whole area, from the right edge to the left one.
            EXPECT_EQ(lines[i].args[0], Breite);
            EXPECT_EQ(lines[i].args[2], 0.0);
            EXPECT_NEAR(lines[i].args[1], y, 1e-3);
            EXPECT_NEAR(lines[i].args[3], y, 1e-3);
            const auto label = textCall(s.hist, limits[i].second);
            ASSERT_TRUE(label);
            EXPECT_EQ(label->state.foreColor, paletteColor(9));
            EXPECT_EQ(label->state.currentX, 0.0f);
            EXPECT_NEAR(label->state.currentY + Height8 / 2, Y0 + y, 1e-3);
        }
    }
}

// ---- Printing --------------------------------------------------------------------------------

TEST_F(HistogramTest, PrintingConvertsToPixelsAndTurnedFormsExchangeTheAxes)
{
    struct Case {
        const char *name;
        std::int16_t type;
        SurfaceKind kind;
        std::int16_t curveWidth;
        double countTick; // turned form only
    };
    const Case cases[] = {
        {"bottom on the printer", vbbottom, SurfaceKind::Printer, 4, 0},
        {"left on the printer", vbLeft, SurfaceKind::Printer, 4, 40},
        {"right on a picture area", vbRight, SurfaceKind::PictureArea, 2, 10},
    };
    const double l = PrintLeft / PixelSize, t = PrintTop / PixelSize;
    const double w = PrintWidth / PixelSize, h = PrintHeight / PixelSize;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        wafer data = sampleWafer();
        Printer p(c.kind);
        p.draw(data, c.type);
        // The first and last classes and the largest one have sites: the bars fill the
        // caller's rectangle in every form.
        const auto b = barBounds(p.page);
        EXPECT_NEAR(b[0], l, 1e-3);
        EXPECT_NEAR(b[1], t, 1e-3);
        EXPECT_NEAR(b[2], l + w, 1e-3);
        EXPECT_NEAR(b[3], t + h, 1e-3);
        EXPECT_EQ(p.page.callsNamed("FilledBox").front().state.fillColor, paletteColor(2));
        const auto curve = linesIn(p.page, colorFromSingle(data.ColS1));
        ASSERT_FALSE(curve.empty());
        EXPECT_EQ(curve.back().state.drawWidth, c.curveWidth);

        const auto ticks = linesIn(p.page, DarkBlue);
        ASSERT_FALSE(ticks.empty());
        const RecordedCall &tick = ticks.front();
        if (c.type == vbbottom) { // the first count tick, laenge = 60 / 15 left of the area
            EXPECT_EQ(tick.args[0], l - 4);
            EXPECT_EQ(tick.args[2], l);
            EXPECT_NEAR(tick.args[1], t + h - h / 30, 1e-3);
        } else { // the first count tick, below the area
            EXPECT_NEAR(tick.args[0], l + w / 30, 1e-3);
            EXPECT_NEAR(tick.args[1] - tick.args[3], c.countTick, 1e-3);
            EXPECT_NEAR(tick.args[3], t + h, 1e-3);
        }
        if (c.kind == SurfaceKind::Printer && c.type == vbLeft) {
            // On the printer the markers start on whole pixels within the area.
            for (const RecordedCall &m : sigmaMarkers(p.page, data, true))
                EXPECT_EQ(m.args[0], std::round(m.args[0]));
        }
    }
}

// A data set whose values all lie outside the plot limits has no count axis: the curve and the
// markers have no scale. Dividing by the top of 0 used to fail every marker and curve step, and
// each failure moved the printed labels that follow.
TEST_F(HistogramTest, NoValueInRangeLeavesTheLabelsInPlace)
{
    wafer w = valuesWafer({1, 2, 3, 1000}, {{600.0f, 500.0f}});
    Printer p;
    p.draw(w, vbbottom);
    ASSERT_EQ(w.maxHauf, 0);
    EXPECT_EQ(p.page.count("FilledBox"), 0u);
    EXPECT_TRUE(linesIn(p.page, colorFromSingle(w.ColS1)).empty());
    const auto label = textCall(p.page, "600.0");
    ASSERT_TRUE(label);
    EXPECT_NEAR(label->state.currentX, (PrintLeft + PrintWidth) / PixelSize - width8("600.0") / 2,
                1e-3);
    EXPECT_NEAR(label->state.currentY, (PrintTop + PrintHeight) / PixelSize + 20, 1e-3);
}

TEST_F(HistogramTest, FailedStepsFallBackTo300DotsPerInchOnce)
{
    // A printer without a pixel size fails the conversion; a curve color that is no color fails
    // every marker and curve step after it. The labels still stand at 300 dots per inch.
    wafer w = sampleWafer();
    w.ColS1 = -1e20f;
    Printer p(SurfaceKind::Printer, 0.0f);
    p.draw(w, vbbottom);
    const auto b = barBounds(p.page);
    EXPECT_NEAR(b[0], PrintLeft / 4.8, 1e-3);
    EXPECT_NEAR(b[3], (PrintTop + PrintHeight) / 4.8, 1e-3);
    const auto label = textCall(p.page, "95.87");
    ASSERT_TRUE(label);
    EXPECT_NEAR(label->state.currentY, (PrintTop + PrintHeight) / 4.8 + 20, 1e-3);
    EXPECT_FALSE(textCall(p.page, "Mean"));
}

// ---- Pixels ----------------------------------------------------------------------------------

TEST_F(HistogramTest, ImageShowsBarsMarkersAndTicks)
{
    wafer w = sampleWafer();
    QImage plot(static_cast<int>(Breite) + 1, static_cast<int>(Hoehe) + 1, QImage::Format_RGB32);
    QImage pic(500, 400, QImage::Format_RGB32);
    {
        PainterSurface plotSurface(&plot);
        PainterSurface histSurface(&pic);
        plotSurface.setBackColor(White);
        plotSurface.Cls();
        histSurface.setBackColor(White);
        histSurface.Cls();
        w.Statistic(vbbottom, plotSurface, histSurface, X0, Y0, Breite, Hoehe, 10, Laenge, 0, 0, 0);
    }
    // The sample's fourth class holds the 30 sites of the top: its bar fills the whole height.
    const int bw = toInt32(std::floor(Breite / 10));
    const int column = 3 * bw + bw / 4;
    EXPECT_EQ(plot.pixel(column, 2), rgbOf(colorFromSingle(w.ColS2)));
    EXPECT_EQ(plot.pixel(column, toInt32(Hoehe) - 2), rgbOf(colorFromSingle(w.ColS2)));
    // Above the short bar of the ninth class the area stays white.
    EXPECT_EQ(plot.pixel(8 * bw + bw / 2, 40), WhitePixel);
    // The mean's marker, two pixels wide, halfway between its bar's top and the baseline.
    const int meanX = toInt32(Breite * (w.mean - w.minimal) / (w.maximal - w.minimal));
    EXPECT_GE(countColor(plot, QRect(meanX - 2, 300, 5, 1), rgbOf(colorFromSingle(w.ColS1))), 2);
    // The count tick of the top, left of the area at its top edge.
    EXPECT_EQ(pic.pixel(toInt32(X0) - 2, toInt32(Y0)), rgbOf(DarkBlue));
}

} // namespace
