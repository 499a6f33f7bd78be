// The plot prints: where the square, the style box and the histogram area land, how the style
// box shows the wafer, the line scan's labels and line widths, and a look at the pixels.

#include "print/print_wafer.h"
#include "render1d/histogram.h"
#include "render1d/profile.h"
#include "render2d/map_drawing.h"
#include "support/image_checks.h"
#include "support/recording_surface.h"
#include "support/wafer_fixtures.h"
#include <QuorvelPlots/contour.h>
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/histogram.h>
#include <QuorvelPlots/line_scan_geometry.h>
#include <QuorvelPlots/number_format.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/sample_data.h>
#include <QuorvelPlots/wafer.h>

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// A recording surface of 1200 × 900 pixels of 15/1440 inch: 18000 × 13500 units.
constexpr float Px = 15.0f;

struct Rect {
    float left, top, width, height;
};

// The rectangle of the worked example: 3300 × 3300 at (50, 1020).
constexpr Rect Example{50.0f, 1020.0f, 3300.0f, 3300.0f};

/*! \brief Table cases show their name in test output. */
template <typename Case>
requires requires(const Case &c)
{
    c.name;
}
std::ostream &operator<<(std::ostream &os, const Case &c)
{
    return os << c.name;
}

using PrintCall = std::function<void(PrintWafer &, wafer &, const Rect &)>;

struct Printed {
    wafer data = sampleWafer();
    RecordingSurface surface;
    float th = 0; // text height of "0" in the standard font, 1/1440 inch

    explicit Printed(SurfaceKind kind = SurfaceKind::Other, float pixelSize = Px)
        : surface(1200, 900, kind, pixelSize)
    {
    }

    void print(const PrintCall &call, const Rect &r = Example)
    {
        PrintWafer p;
        p.PrinterObj = &surface;
        call(p, data, r);
        // Every print leaves the standard state behind, in which th is measured.
        th = surface.TextHeight("0");
    }

    std::vector<RecordedCall> textsStarting(const std::string &prefix) const
    {
        std::vector<RecordedCall> found;
        for (const RecordedCall &c : surface.callsNamed("PrintText"))
            if (c.text.rfind(prefix, 0) == 0)
                found.push_back(c);
        return found;
    }

    std::vector<RecordedCall> linesIn(Color color) const
    {
        std::vector<RecordedCall> found;
        for (const RecordedCall &c : surface.callsNamed("Line"))
            if (c.color == color)
                found.push_back(c);
        return found;
    }
};

/*! \brief A coordinate of a recorded call in 1/1440 inch, whatever unit it was drawn in. */
double twips(const RecordedCall &c, double v)
{
    return c.state.scaleMode == ScaleMode::Pixels ? v * Px : v;
}

/*! \brief The circle recorded closest to (x, y), 1/1440 inch; none farther than a pixel. */
std::optional<RecordedCall> circleAt(const Printed &p, double x, double y)
{
    for (const RecordedCall &c : p.surface.callsNamed("Circle"))
        if (std::hypot(twips(c, c.args[0]) - x, twips(c, c.args[1]) - y) <= Px)
            return c;
    return std::nullopt;
}

// ---- The operations, called with the arguments a control passes ------------------------------

const PrintCall Plot2D = [](PrintWafer &p, wafer &w, const Rect &r) {
    p.Print_2DPlot(w, r.left, r.top, r.width, r.height, 2.0f, "2D Plot", FlagTrue);
};
const PrintCall Plot2DThn = [](PrintWafer &p, wafer &w, const Rect &r) {
    p.Print_2DPlot_THN(w, r.left, r.top, r.width, r.height, 2.0f, "2D Plot", "Lot 7");
};
const PrintCall Sigma2D = [](PrintWafer &p, wafer &w, const Rect &r) {
    p.Print_2DSigmaPlot(w, r.left, r.top, r.width, r.height, 2.0f, 1.0f, "Sigma", FlagFalse);
};
const PrintCall Sigma2DThn = [](PrintWafer &p, wafer &w, const Rect &r) {
    p.Print_2DSigmaPlot_THN(w, r.left, r.top, r.width, r.height, 2.0f, 1.0f, "Sigma");
};
const PrintCall Values2D = [](PrintWafer &p, wafer &w, const Rect &r) {
    p.Print_2DNPlot(w, r.left, r.top, r.width, r.height, "Values");
};
const PrintCall Relief = [](PrintWafer &p, wafer &w, const Rect &r) {
    p.Print_3DPlot(w, r.left, r.top, r.width, r.height, 1, 8.0f, 8.0f, 20.0f, 0.0f, 30.0f, 40.0f,
                   "3D Plot");
};
const PrintCall SigmaRelief = [](PrintWafer &p, wafer &w, const Rect &r) {
    p.Print_3DSigmaPlot(w, r.left, r.top, r.width, r.height, 8.0f, 8.0f, 20.0f, 0.0f, 30.0f, 40.0f,
                        1.0f, "3D Sigma");
};
const PrintCall Beams = [](PrintWafer &p, wafer &w, const Rect &r) {
    p.Print_2DBPlot(w, r.left, r.top, r.width, r.height, 3.0f, 3.0f, 5.0f, 0.0f, 30.0f, 40.0f,
                    "Beams");
};
const PrintCall Contour = [](PrintWafer &p, wafer &w, const Rect &r) {
    p.Print_Contour(w, r.left, r.top, r.width, r.height, 10.0f, Exact, LowQuality, ColorPlot,
                    "Contour");
};
const PrintCall ContourThn = [](PrintWafer &p, wafer &w, const Rect &r) {
    p.Print_Contour_THN(w, r.left, r.top, r.width, r.height, 10.0f, Exact, LowQuality, ColorPlot,
                        "Contour");
};
const PrintCall Histo = [](PrintWafer &p, wafer &w, const Rect &r) {
    p.Print_Histo(vbbottom, w, r.left, r.top, r.width, r.height, 10.0f, 0.0f, "Histogram");
};
const PrintCall HistoThn = [](PrintWafer &p, wafer &w, const Rect &r) {
    p.Print_Histo_THN(vbbottom, w, r.left, r.top, r.width, r.height, 10.0f, 0.0f, "Histogram");
};

/*! \brief The line scan from (x2, y2) towards (x3, y3), or through (x1, y1) at 30°. */
PrintCall lineScan(std::int16_t mode, float x2 = 0, float y2 = 0, float x3 = 30, float y3 = 40)
{
    return [=](PrintWafer &p, wafer &w, const Rect &r) {
        p.Print_1DPlot(w, 30, mode, 5.0f, -5.0f, x2, y2, x3, y3, "Line Scan", r.left, r.top,
                       r.width, r.height);
    };
}

// ---- Print square and style box ---------------------------------------------------------------

struct SquareCase {
    const char *name;
    Rect rect;
    float left, topBelowText, side; // the square, its top less th
};

class PrintPlotsSquare : public ::testing::TestWithParam<SquareCase> {};

// The value plot draws its disc of the test diameter into the square, 6 pixels smaller:
// centre and radius give the square back.
TEST_P(PrintPlotsSquare, ValuePlotFillsTheSquareLeftOfTheStyleBox)
{
    const SquareCase &c = GetParam();
    Printed p;
    p.print(Values2D, c.rect);

    const double cx = c.left + c.side / 2.0;
    const double cy = c.topBelowText + p.th + c.side / 2.0;
    const std::optional<RecordedCall> disc = circleAt(p, cx, cy);
    ASSERT_TRUE(disc) << "no disc centred at " << cx << ", " << cy;
    EXPECT_EQ(disc->state.scaleMode, ScaleMode::Pixels);
    EXPECT_NEAR(disc->args[0], cx / Px, 1e-3);
    EXPECT_NEAR(disc->args[1], cy / Px, 1e-3);
    EXPECT_NEAR(disc->args[2], (c.side / Px - 6.0) / 2.0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    PrintPlots, PrintPlotsSquare,
    ::testing::Values(
        // W' = 2050, side = 1845, L' = 152.5, T' = 1020 + th + 727.5.
        SquareCase{"Example", Example, 152.5f, 1020.0f + 727.5f, 1845.0f},
        // As high as 0.9 × the height, centred in the 6750 left of the box.
        SquareCase{"Wide", {0.0f, 0.0f, 8000.0f, 3000.0f}, 2025.0f, 150.0f, 2700.0f},
        SquareCase{"Tall", {0.0f, 0.0f, 3000.0f, 6000.0f}, 87.5f, 2212.5f, 1575.0f}),
    [](const auto &info) { return std::string(info.param.name); });

struct CentreCase {
    const char *name;
    PrintCall call;
};

class PrintPlotsMapCentre : public ::testing::TestWithParam<CentreCase> {};

TEST_P(PrintPlotsMapCentre, MapDiscCentredInTheExampleSquare)
{
    Printed p;
    p.print(GetParam().call);
    EXPECT_TRUE(circleAt(p, 152.5 + 1845.0 / 2.0, 1020.0 + p.th + 727.5 + 1845.0 / 2.0));
}

INSTANTIATE_TEST_SUITE_P(PrintPlots, PrintPlotsMapCentre,
                         ::testing::Values(CentreCase{"Colored", Plot2D},
                                           CentreCase{"Sigma", Sigma2D}),
                         [](const auto &info) { return std::string(info.param.name); });

struct BoxCase {
    const char *name;
    PrintCall call;
    std::optional<float> boxTop; // above the rectangle's bottom; none: no style box
};

class PrintPlotsStyleBox : public ::testing::TestWithParam<BoxCase> {};

// The box's title "Flat" stands 150 right of the box's left edge, half a text height down.
TEST_P(PrintPlotsStyleBox, StandsInTheLowerRightCorner)
{
    const BoxCase &c = GetParam();
    Printed p;
    p.print(c.call);
    const std::vector<RecordedCall> titles = p.textsStarting("Flat");
    if (!c.boxTop) {
        EXPECT_TRUE(titles.empty());
        return;
    }
    ASSERT_EQ(titles.size(), 1u);
    // For the maps: (2135, 2965).
    EXPECT_FLOAT_EQ(titles[0].args[0], 50.0f + 3300.0f - 1215.0f + 150.0f);
    EXPECT_FLOAT_EQ(titles[0].args[1], 1020.0f + 3300.0f - *c.boxTop + p.th / 2.0f);
}

INSTANTIATE_TEST_SUITE_P(
    PrintPlots, PrintPlotsStyleBox,
    ::testing::Values(BoxCase{"Plot2D", Plot2D, 1355.0f}, BoxCase{"Sigma2D", Sigma2D, 1355.0f},
                      BoxCase{"Values2D", Values2D, 1355.0f}, BoxCase{"Relief", Relief, 1355.0f},
                      BoxCase{"SigmaRelief", SigmaRelief, 1355.0f},
                      BoxCase{"Beams", Beams, 1355.0f}, BoxCase{"Contour", Contour, 1195.0f},
                      BoxCase{"LineScan", lineScan(vbAngle), 1195.0f},
                      BoxCase{"Plot2DThn", Plot2DThn, {}}, BoxCase{"Sigma2DThn", Sigma2DThn, {}},
                      BoxCase{"ContourThn", ContourThn, {}}, BoxCase{"Histo", Histo, {}},
                      BoxCase{"HistoThn", HistoThn, {}}),
    [](const auto &info) { return std::string(info.param.name); });

struct SymbolCase {
    const char *name;
    PrintCall call;
    float boxTop;
    bool turned;
};

class PrintPlotsSymbol : public ::testing::TestWithParam<SymbolCase> {};

// The relief turns (30°) and tilts (40°) the symbol like its wafer; the others show it upright:
// a round disc with a level flat.
TEST_P(PrintPlotsSymbol, LiesLikeThePlottedWafer)
{
    const SymbolCase &c = GetParam();
    Printed p;
    p.print(c.call);
    const double cx = 50.0 + 3300.0 - 1215.0 + 488.0;
    const double cy = 1020.0 + 3300.0 - c.boxTop + 800.0;
    const std::optional<RecordedCall> disc = circleAt(p, cx, cy);
    ASSERT_TRUE(disc);
    const double aspect = disc->args[3] / disc->args[2];

    std::vector<RecordedCall> flat;
    for (const RecordedCall &l : p.linesIn(Red))
        if (std::hypot(twips(l, l.args[0]) - cx, twips(l, l.args[1]) - cy) < 500.0)
            flat.push_back(l);
    ASSERT_EQ(flat.size(), 1u);
    const double rise = flat[0].args[3] - flat[0].args[1];

    if (c.turned) {
        EXPECT_NEAR(aspect, std::sin(40.0 * M_PI / 180.0), 0.01);
        EXPECT_GT(std::fabs(rise), 1.0);
    } else {
        EXPECT_DOUBLE_EQ(aspect, 1.0);
        EXPECT_EQ(rise, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(PrintPlots, PrintPlotsSymbol,
                         ::testing::Values(SymbolCase{"Relief", Relief, 1355.0f, true},
                                           SymbolCase{"Plot2D", Plot2D, 1355.0f, false},
                                           SymbolCase{"Contour", Contour, 1195.0f, false},
                                           SymbolCase{"LineScan", lineScan(vbline), 1195.0f,
                                                      false}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Contour ----------------------------------------------------------------------------------

struct ContourCase {
    const char *name;
    bool withBox;
    float distance;
    ContourResult result;
    float side; // 0.9 × the smaller of height and the width left of the box
};

class PrintContour : public ::testing::TestWithParam<ContourCase> {};

TEST_P(PrintContour, DiscInTheSquareAndTheRenderersResult)
{
    const ContourCase &c = GetParam();
    Printed p;
    ContourResult result{};
    p.print([&](PrintWafer &pw, wafer &w, const Rect &r) {
        result = c.withBox ? pw.Print_Contour(w, r.left, r.top, r.width, r.height, c.distance, None,
                                              LowQuality, BWhitePlot, "Contour")
                           : pw.Print_Contour_THN(w, r.left, r.top, r.width, r.height, c.distance,
                                                  None, LowQuality, BWhitePlot, "Contour");
    });
    EXPECT_EQ(result, c.result);

    // Drawn in 1/1440 inch with the radius side / 2, halves to even.
    const double roomLeft = c.withBox ? 3300.0 - 1215.0 : 3300.0;
    const double cx = 50.0 + (roomLeft - c.side) / 2.0 + c.side / 2.0;
    const double cy = 1020.0 + p.th + (3300.0 - c.side) / 2.0 + c.side / 2.0;
    const std::optional<RecordedCall> disc = circleAt(p, cx, cy);
    ASSERT_TRUE(disc);
    EXPECT_EQ(disc->state.scaleMode, ScaleMode::Twips);
    EXPECT_EQ(disc->args[0], roundHalfEven(cx));
    EXPECT_EQ(disc->args[1], roundHalfEven(cy));
    EXPECT_EQ(disc->args[2], roundHalfEven(c.side / 2.0));

    const std::vector<RecordedCall> interval = p.textsStarting("Interval: ");
    ASSERT_EQ(interval.size(), c.withBox ? 1u : 0u);
    if (c.withBox) {
        EXPECT_EQ(interval[0].text,
                  "Interval: " + std::string(c.distance == 10.0f ? "10" : "0") + "%");
        EXPECT_FLOAT_EQ(interval[0].args[0], 50.0f + 3300.0f - 1215.0f);
        EXPECT_FLOAT_EQ(interval[0].args[1], 1020.0f + 3300.0f - 1555.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    PrintContour, PrintContour,
    ::testing::Values(ContourCase{"Drawn", true, 10.0f, ContourResult::Drawn, 1876.5f},
                      ContourCase{"TooSmall", true, 0.0f, ContourResult::DistanceTooSmall, 1876.5f},
                      ContourCase{"ThnDrawn", false, 10.0f, ContourResult::Drawn, 2970.0f},
                      ContourCase{"ThnTooSmall", false, 0.0f, ContourResult::DistanceTooSmall,
                                  2970.0f}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- Histogram --------------------------------------------------------------------------------

struct HistoCase {
    const char *name;
    PrintCall call;
    float marginY;
    float areaHeight;
};

class PrintHisto : public ::testing::TestWithParam<HistoCase> {};

// On 5000 × 3000 at (100, 200): mx = 400, so the area is 4200 wide; the framed print keeps 600
// above and 720 below it.
TEST_P(PrintHisto, AreaInsideTheMargins)
{
    const HistoCase &c = GetParam();
    const Rect r{100.0f, 200.0f, 5000.0f, 3000.0f};
    Printed p;
    p.print(c.call, r);
    const float areaLeft = 500.0f;
    const float areaTop = 200.0f + c.marginY;
    const float areaBottom = areaTop + c.areaHeight;

    std::vector<RecordedCall> border;
    for (const RecordedCall &b : p.surface.callsNamed("Box"))
        if (b.state.scaleMode == ScaleMode::Twips)
            border.push_back(b);
    ASSERT_EQ(border.size(), 1u);
    EXPECT_EQ(border[0].color, paletteColor(1));
    EXPECT_EQ(border[0].args, (std::vector<double>{areaLeft, areaTop, 4700.0, areaBottom}));

    // The class ticks hang below the area from its left to its right end, 60 long.
    std::vector<RecordedCall> ticks;
    for (const RecordedCall &l : p.linesIn(paletteColor(1)))
        if (l.state.scaleMode == ScaleMode::Pixels && l.args[0] == l.args[2])
            ticks.push_back(l);
    ASSERT_GE(ticks.size(), 2u);
    const auto [first, last] =
        std::minmax_element(ticks.begin(), ticks.end(),
                            [](const auto &a, const auto &b) { return a.args[0] < b.args[0]; });
    EXPECT_NEAR(first->args[0], areaLeft / Px, 1e-4);
    EXPECT_NEAR(last->args[0], (areaLeft + 4200.0f) / Px, 1e-4);
    for (const RecordedCall &t : ticks) {
        EXPECT_NEAR(t.args[3], areaBottom / Px, 1e-4);
        EXPECT_NEAR(t.args[1] - t.args[3], 60.0 / Px, 1e-4);
    }
    EXPECT_EQ(p.surface.state().scaleMode, ScaleMode::Twips);
    EXPECT_EQ(p.textsStarting("Histogram").size(), c.marginY > 0 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(PrintHisto, PrintHisto,
                         ::testing::Values(HistoCase{"Framed", Histo, 600.0f, 1680.0f},
                                           HistoCase{"Thn", HistoThn, 0.0f, 3000.0f}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Line scan --------------------------------------------------------------------------------

std::vector<std::string> textsOf(const std::vector<RecordedCall> &calls)
{
    std::vector<std::string> texts;
    for (const RecordedCall &c : calls)
        texts.push_back(c.text);
    return texts;
}

// From (0, 0) towards (30, 40) on the 194 mm test circle: the whole chord through both points,
// from beyond the start point to beyond the end point.
TEST(PrintLineScan, LineModeLabelsTheWholeChordFromTheStartSide)
{
    Printed p;
    p.print(lineScan(vbline, 0.0f, 0.0f, 30.0f, 40.0f));
    EXPECT_EQ(textsOf(p.textsStarting("X=")),
              (std::vector<std::string>{"X=-58.20", "X=-29.10", "X=0.00", "X=29.10", "X=58.20"}));
    EXPECT_EQ(textsOf(p.textsStarting("Y=")),
              (std::vector<std::string>{"Y=-77.60", "Y=-38.80", "Y=0.00", "Y=38.80", "Y=77.60"}));
    EXPECT_TRUE(p.textsStarting("Angle: ").empty());

    // The section on the symbol, inside its disc: 312.5 units per 100 mm about the centre.
    const std::vector<RecordedCall> section = p.linesIn(paletteColor(2));
    ASSERT_EQ(section.size(), 1u);
    const double cx = 50.0 + 3300.0 - 1215.0 + 488.0;
    const double cy = 1020.0 + 3300.0 - 1555.0 + 1160.0;
    EXPECT_EQ(
        section[0].args,
        (std::vector<double>{roundHalfEven(cx - 58.2 * 3.125), roundHalfEven(cy + 77.6 * 3.125),
                             roundHalfEven(cx + 58.2 * 3.125), roundHalfEven(cy - 77.6 * 3.125)}));
}

TEST(PrintLineScan, AngleModeWritesTheAngle)
{
    // Finer pixels: the recorded text metric would cut the degree sign at 935 units.
    Printed p(SurfaceKind::Other, 10.0f);
    p.print(lineScan(vbAngle));
    const std::vector<RecordedCall> angle = p.textsStarting("Angle: ");
    ASSERT_EQ(angle.size(), 1u);
    EXPECT_EQ(angle[0].text, "Angle: 30 °");
    EXPECT_FLOAT_EQ(angle[0].args[0], 50.0f + 3300.0f - 1215.0f);
    EXPECT_FLOAT_EQ(angle[0].args[1], 1020.0f + 3300.0f - 1555.0f);
}

// The value labels run from maximal at the top to Low at the bottom, a quarter of the profile
// apart, each a line's middle on its grid line.
TEST(PrintLineScan, ValueLabelsFromMaximalDownToLow)
{
    Printed p;
    p.print(lineScan(vbAngle));
    const wafer &w = p.data;
    const float mid = (w.Low + w.maximal) / 2.0f;
    const std::vector<std::string> expected = {FormatLbl(w.maximal),
                                               FormatLbl((mid + w.maximal) / 2.0f), FormatLbl(mid),
                                               FormatLbl((mid + w.Low) / 2.0f), FormatLbl(w.Low)};
    std::vector<RecordedCall> labels;
    for (const RecordedCall &c : p.surface.callsNamed("PrintText"))
        if (c.color == paletteColor(1) && c.args[0] == 50.0f + 3300.0f / 60.0f)
            labels.push_back(c);
    ASSERT_EQ(textsOf(labels), expected);
    const float top = 1020.0f + 500.0f;
    const float height = 3300.0f - 1015.0f;
    for (std::size_t j = 0; j < labels.size(); ++j)
        EXPECT_FLOAT_EQ(labels[j].args[1], top - 90.0f + static_cast<float>(j) * height / 4.0f);
}

// A vertical section at x = 150 mm misses the 194 mm circle: the frame and the style box are
// printed, then the error reaches the caller.
TEST(PrintLineScan, SectionMissingTheCircleFailsAfterFrameAndBox)
{
    Printed p;
    EXPECT_THROW(p.print(lineScan(vbline, 150.0f, 0.0f, 150.0f, 10.0f)), InvalidArgumentError);
    EXPECT_EQ(p.textsStarting("Line Scan").size(), 1u);
    EXPECT_EQ(p.textsStarting("Flat").size(), 1u);
    EXPECT_TRUE(p.linesIn(paletteColor(2)).empty());
    EXPECT_TRUE(p.textsStarting("X=").empty());
    EXPECT_TRUE(p.linesIn(paletteColor(4)).empty());
}

struct WidthCase {
    const char *name;
    SurfaceKind kind;
    std::int16_t grid, profile;
};

class PrintLineScanWidths : public ::testing::TestWithParam<WidthCase> {};

TEST_P(PrintLineScanWidths, PrinterDrawsWider)
{
    const WidthCase &c = GetParam();
    Printed p(c.kind);
    p.print(lineScan(vbline));
    const auto widths = [&](Color color) {
        std::vector<std::int16_t> w;
        for (const RecordedCall &l : p.linesIn(color))
            w.push_back(l.state.drawWidth);
        std::sort(w.begin(), w.end());
        w.erase(std::unique(w.begin(), w.end()), w.end());
        return w;
    };
    // The grid (10 lines) and the start cross (2) in dark blue, the profile in dark red.
    EXPECT_EQ(p.linesIn(paletteColor(1)).size(), 12u);
    EXPECT_EQ(widths(paletteColor(1)), std::vector<std::int16_t>{c.grid});
    EXPECT_EQ(p.linesIn(paletteColor(4)).size(), 88u);
    EXPECT_EQ(widths(paletteColor(4)), std::vector<std::int16_t>{c.profile});
    EXPECT_EQ(widths(paletteColor(2)), std::vector<std::int16_t>{1});
}

INSTANTIATE_TEST_SUITE_P(PrintLineScan, PrintLineScanWidths,
                         ::testing::Values(WidthCase{"Printer", SurfaceKind::Printer, 2, 4},
                                           WidthCase{"PictureArea", SurfaceKind::PictureArea, 1, 2},
                                           WidthCase{"Other", SurfaceKind::Other, 1, 2}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- On an image ------------------------------------------------------------------------------

QImage printedImage(const PrintCall &call, const Rect &r)
{
    QImage image(1200, 900, QImage::Format_RGB32);
    image.fill(Qt::white);
    PainterSurface surface(&image, SurfaceKind::PictureArea);
    wafer w = sampleWafer();
    PrintWafer p;
    p.PrinterObj = &surface;
    call(p, w, r);
    surface.flush();
    return image;
}

// 1/1440 inch to pixels of the image (96 dots per inch).
int px(double twipsValue)
{
    return static_cast<int>(std::floor(twipsValue / 15.0));
}

TEST(PrintPlotsImage, MapInTheSquareAndTheWhiteSymbolInTheBox)
{
    const Rect r{300.0f, 300.0f, 15000.0f, 11000.0f};
    const QImage image = printedImage(Plot2D, r);
    // The map covers the middle of its square: W' = 13750, side = 9900.
    const double side = 9900.0;
    const double squareLeft = 300.0 + (13750.0 - side) / 2.0;
    const QRgb middle = image.pixel(px(squareLeft + side / 2.0), px(300.0 + 200.0 + 5500.0));
    EXPECT_NE(middle, WhitePixel);
    // Nothing between the square and the style box.
    EXPECT_EQ(countColor(image, QRect(px(squareLeft + side) + 2, px(1000), 10, px(side) - px(1000)),
                         WhitePixel),
              10 * (px(side) - px(1000)));
    // The symbol: a white disc with the flat cut in red.
    const double boxLeft = 300.0 + 15000.0 - 1215.0;
    const double boxTop = 300.0 + 11000.0 - 1355.0;
    EXPECT_EQ(image.pixel(px(boxLeft + 488.0), px(boxTop + 800.0)), WhitePixel);
    EXPECT_GT(countColor(image, QRect(px(boxLeft), px(boxTop), px(975), px(1300)), rgbOf(Red)), 10);
}

TEST(PrintPlotsImage, LineScanProfileInsideItsArea)
{
    const Rect r{300.0f, 300.0f, 15000.0f, 11000.0f};
    const QImage image = printedImage(lineScan(vbline), r);
    // Every dark red pixel lies in the profile area: right of the value labels, above the
    // position labels, left of the corner.
    QRect red;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == rgbOf(paletteColor(4)))
                red |= QRect(x, y, 1, 1);
    ASSERT_FALSE(red.isEmpty());
    EXPECT_GE(red.top(), px(300.0 + 500.0) - 2);
    EXPECT_LE(red.bottom(), px(300.0 + 500.0 + 11000.0 - 1015.0) + 2);
    EXPECT_LE(red.right(), px(300.0 + 15000.0 - 1215.0));
    EXPECT_GT(red.left(), px(300.0 + 15000.0 / 60.0));
}

// The modern prints keep the caption: one bold line at the top of the rectangle, the figure
// below it; a blank caption takes no room.
TEST(PrintModernCaption, StandsAboveTheFigureAndABlankOneTakesNoRoom)
{
    using ModernPrint = std::function<void(PrintWafer &, wafer &, const std::string &)>;
    const Rect r = Example;
    const struct {
        const char *name;
        ModernPrint print;
    } cases[] = {
        {"map",
         [&](PrintWafer &p, wafer &d, const std::string &caption) {
             p.PrintModernMap(d, r.left, r.top, r.width, r.height,
                              {.resolution = 5.0f, .style = FigureStyle::Modern}, caption);
         }},
        {"histogram",
         [&](PrintWafer &p, wafer &d, const std::string &caption) {
             HistogramOptions options;
             options.style = FigureStyle::Modern;
             p.PrintModernHistogram(d, r.left, r.top, r.width, r.height, options, caption);
         }},
        {"line scan",
         [&](PrintWafer &p, wafer &d, const std::string &caption) {
             ProfileOptions options;
             options.style = FigureStyle::Modern;
             p.PrintModernProfile(d, r.left, r.top, r.width, r.height, options, caption);
         }},
    };
    const auto printed = [](const ModernPrint &print, const std::string &caption) {
        auto result = std::make_unique<Printed>();
        result->print([&](PrintWafer &p, wafer &d, const Rect &) { print(p, d, caption); });
        return result;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto captioned = printed(c.print, "  Lot 7 thickness ");
        const std::vector<CanvasCall> texts = captioned->surface.canvas().callsNamed("drawText");
        const auto caption = std::find_if(texts.begin(), texts.end(), [](const CanvasCall &t) {
            return t.text == "Lot 7 thickness";
        });
        ASSERT_NE(caption, texts.end());
        EXPECT_TRUE(caption->font.bold);
        // Centred over the rectangle (1/1440 inch over 15 per logical unit), above the rest.
        EXPECT_NEAR(caption->points[0].x, (r.left + r.width / 2.0) / Px, 1e-6);
        EXPECT_GT(caption->points[0].y, r.top / Px);
        for (const CanvasCall &t : texts) {
            if (&t != &*caption) {
                EXPECT_GT(t.points[0].y, caption->points[0].y + 4.0) << t.text;
            }
        }

        // A blank caption draws what no caption does.
        const auto blank = printed(c.print, " \t ");
        const auto none = printed(c.print, "");
        const std::vector<CanvasCall> &b = blank->surface.canvas().calls();
        const std::vector<CanvasCall> &n = none->surface.canvas().calls();
        ASSERT_EQ(b.size(), n.size());
        for (std::size_t i = 0; i < b.size(); ++i) {
            EXPECT_EQ(b[i].op, n[i].op);
            EXPECT_EQ(b[i].text, n[i].text);
            EXPECT_EQ(b[i].rect.top, n[i].rect.top);
        }
    }
}

} // namespace
