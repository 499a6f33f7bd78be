// The print object's blocks on a recording surface (rows, texts, frames, legend boxes, the
// wafer symbol, the state left behind) and, once, on an image.

#include "draw/color_scale.h"
#include "print/print_wafer.h"
#include "support/image_checks.h"
#include "support/recording_surface.h"
#include "support/wafer_fixtures.h"
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/wafer.h>

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

using namespace quorvel;
using namespace quorvel::test;

namespace quorvel {

/*! \brief Reaches the private helpers of PrintWafer that the plot prints build on. */
struct PrintWaferTesting {
    // The helpers are private, so these static functions pass their arguments on unchanged and add
    // no behavior of their own to what the tests see.
    static void styleBox(PrintWafer &p, float x, float y, float flatRatio, float rotation,
                         float tilt)
    {
        p.DrawWaferStyleBox(x, y, flatRatio, rotation, tilt);
    }
    static void frame(PrintWafer &p, const std::string &title, float left, float top, float width,
                      float height)
    {
        p.DrawTitledFrame(title, left, top, width, height);
    }
    static void textLeft(PrintWafer &p, std::string text, float x, float y, float maxWidth,
                         std::int16_t color)
    {
        p.PrintTextLeft(std::move(text), x, y, maxWidth, color);
    }
    static void textCentered(PrintWafer &p, std::string text, float x, float y, float maxWidth,
                             std::int16_t color)
    {
        p.PrintTextCentered(std::move(text), x, y, maxWidth, color);
    }
};

} // namespace quorvel

namespace {

// A recording surface measures 6 × 13 pixels per character at 8.25 points: at 15 twips per
// pixel an Arial 8 character is 6 · 8 / 8.25 · 15 ≈ 87.3 twips wide, a line ≈ 189.1 high.
constexpr float Left = 300.0f;
// The upper left corner handed to the blocks, in twips; at 15 twips per pixel it lies at pixel
// (20, 40).
constexpr float Top = 600.0f;

// The position is in the scale in force when the text was printed: twips in the information
// blocks, pixels in the legend rows.
struct Printed {
    std::string text;
    double x, y;
};

/*! \brief The texts printed, in order, with their top left corners. */
std::vector<Printed> printed(const RecordingSurface &s)
{
    std::vector<Printed> texts;
    // The calls come back in the order they were made, and the tests rely on this when they pick a
    // text by its index.
    for (const RecordedCall &c : s.callsNamed("PrintText"))
        texts.push_back({c.text, c.args[0], c.args[1]});
    return texts;
}

/*! \brief The values of an information block (texts at the value column), in order. */
std::vector<std::string> blockValues(const RecordingSurface &s)
{
    std::vector<std::string> values;
    // Values are told from labels by their column, 1080 twips right of the block's edge against
    // 120 for labels. The comparison is exact, which works because 1380 is a whole number that a
    // float holds without error.
    for (const Printed &p : printed(s))
        if (p.x == Left + 1080.0f)
            values.push_back(p.text);
    return values;
}

wafer waferWithValues(const std::vector<float> &values)
{
    wafer w = makeWafer();
    loadSites(w, valued(values));
    return w;
}

// A print object joined to its own recording surface of 1000 × 800 pixels. The print object points
// at the surface beside it, so a copy of this struct would still draw on the surface of the
// original. pixelSize is in twips per pixel.
struct Printing {
    explicit Printing(SurfaceKind kind = SurfaceKind::PictureArea, float pixelSize = 15.0f)
        : surface(1000, 800, kind, pixelSize)
    {
        print.PrinterObj = &surface;
    }
    // Declared before print, so it is destroyed after the object that points to it.
    RecordingSurface surface;
    PrintWafer print;
};

using TextFn = void (*)(PrintWafer &, std::string, float, float, float, std::int16_t);

// Lets the tests below call the private style box like a free function.
void styleBox(PrintWafer &p, float x, float y, float flatRatio, float rotation, float tilt)
{
    PrintWaferTesting::styleBox(p, x, y, flatRatio, rotation, tilt);
}

// The state a print operation must leave on its surface, whatever was set before: Arial 8 on
// transparent ground, twips, thin solid lines, white solid fill and black foreground.
void expectStandardState(const SurfaceState &s)
{
    EXPECT_EQ(s.font, (SurfaceFont{"Arial", 8.0f, false, false}));
    EXPECT_TRUE(s.fontTransparent);
    EXPECT_EQ(s.scaleMode, ScaleMode::Twips);
    EXPECT_EQ(s.drawWidth, 1);
    EXPECT_EQ(s.drawStyle, DrawSolid);
    EXPECT_EQ(s.fillStyle, FillSolid);
    EXPECT_EQ(s.fillColor, White);
    EXPECT_EQ(s.foreColor, Black);
}

TEST(PrintBlocks, InformationRowsLieInsideTheirFrame)
{
    const wafer w = waferWithValues({1, 2, 3, 4, 5});
    // Each block is given with its title, the height of its frame and the rows that carry a label.
    // Row 5 of the statistics has no label, so the list goes from 4 to 6.
    const struct {
        std::function<void(PrintWafer &)> draw;
        std::string title;
        float height;
        std::vector<std::pair<int, std::string>> labels; // row and label
    } blocks[] = {
        {[&](PrintWafer &p) { p.DrawWaferRemarks(w, Left, Top); },
         "Wafer Remarks ",
         1875,
         {{1, "Operator ID:"},
          {2, "FAB Name:"},
          {3, "Equip Info:"},
          {4, "Wafer ID:"},
          {5, "Lot:"},
          {6, "Meas. Equip:"},
          {7, "Special:"}}},
        {[&](PrintWafer &p) { p.DrawWaferSize(w, Left, Top); },
         "Wafer Size ",
         1155,
         {{1, "Wafer Diam:"}, {2, "Test Diam:"}, {3, "No. Sites:"}, {4, "Style:"}}},
        {[&](PrintWafer &p) { p.DrawWaferStatistics(w, Left, Top); },
         "Wafer Statistics ",
         2115,
         {{1, "Mean:"},
          {2, "Maximum:"},
          {3, "Minimum:"},
          {4, "Std. Dev:"},
          {6, "Range:"},
          {7, "Hi/Lo Var:"},
          {8, "Unit:"}}},
    };
    for (const auto &b : blocks) {
        SCOPED_TRACE(b.title);
        // At 15 twips per pixel the 12 characters of "Meas. Equip:" take 1047 twips, more than the
        // 960 between the label and value columns; at 10 they take 698.
        Printing p(SurfaceKind::PictureArea, 10.0f); // every label fits
        b.draw(p.print);
        const std::vector<Printed> texts = printed(p.surface);
        EXPECT_EQ(texts[0].text, b.title);
        // The row is recovered from the height: row n stands 120 + 240 · n twips below Top, so a
        // label at 1080 is in row (1080 - 600 - 120) / 240 = 1.
        std::vector<std::pair<int, std::string>> labels;
        for (const Printed &t : texts)
            if (t.x == Left + 120.0f)
                labels.emplace_back(std::lround((t.y - Top - 120.0) / 240.0), t.text);
        EXPECT_EQ(labels, b.labels);
        // The rounding above would hide a text slightly off its row; this asks for an exact
        // multiple of 240 in both columns.
        for (const Printed &t : texts) {
            if (t.x == Left + 120.0f || t.x == Left + 1080.0f) {
                EXPECT_EQ(std::fmod(t.y - Top - 120.0, 240.0), 0.0) << t.text;
            }
        }
        // Frame 2775 wide, its top edge one text line below Top, enclosing the last row.
        const auto lines = p.surface.callsNamed("Line");
        // The indexing below needs these lines. They run from the left end of the gap to the
        // corner, down the left edge, along the bottom, up the right edge and back to the gap.
        ASSERT_GE(lines.size(), 4u);
        // The height is measured in the font the block leaves behind; at 10 twips per pixel a line
        // is 13 · 8 / 8.25 · 10 ≈ 126.1 twips high.
        const double th = p.surface.TextHeight("x");
        // For the remarks the bottom edge lies at 600 + 126.1 + 1875 = 2601.1, and the last row,
        // 7, ends at 600 + 120 + 1680 + 126.1 = 2526.1, above that edge.
        EXPECT_FLOAT_EQ(lines[1].args[3], Top + th + b.height);
        EXPECT_FLOAT_EQ(lines[2].args[2], Left + 2775.0);
        EXPECT_LT(texts.back().y + th, lines[1].args[3]);
    }
}

TEST(PrintBlocks, RemarksAndUnitAreCutToFifteenCharactersAndTheirWidth)
{
    // 15 characters fit at 5 twips per pixel; at 15, 975 twips hold 11 one-byte characters.
    // UTF-8 texts lose whole characters.
    const std::string omega = "\xCE\xA9";
    // An omega takes two bytes, and the recording surface measures bytes. At 15 twips per pixel 12
    // bytes need 1047 twips and 10 need 873, so 975 twips keep five whole omegas. At 5 twips per
    // pixel the limit of 15 characters applies first and keeps 30 bytes.
    std::string omegas16;
    for (int i = 0; i < 16; ++i)
        omegas16 += omega;
    const struct {
        float pixelSize;
        std::string text;
        std::string expected;
    } cases[] = {
        {5.0f, "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNO"},
        {15.0f, "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJK"},
        {5.0f, omegas16, omegas16.substr(0, 30)},
        {15.0f, omegas16, omegas16.substr(0, 10)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected);
        wafer w = waferWithValues({1, 2});
        // The same text serves as operator and as unit, so both blocks are checked against one
        // expected value. The operator is the one remark filled in, and the unit is the last value
        // of the statistics.
        w.Operator = c.text;
        w.Meas_unit = c.text;
        Printing remarks(SurfaceKind::PictureArea, c.pixelSize);
        remarks.print.DrawWaferRemarks(w, Left, Top);
        EXPECT_EQ(blockValues(remarks.surface), std::vector<std::string>{c.expected})
            << "the other remarks are empty and print nothing";
        Printing stats(SurfaceKind::PictureArea, c.pixelSize);
        stats.print.DrawWaferStatistics(w, Left, Top);
        EXPECT_EQ(blockValues(stats.surface).back(), c.expected);
    }
}

TEST(PrintBlocks, WaferSizeValues)
{
    // The diameters are printed with two decimals and at least two digits before the point, so 6
    // becomes 06.00 and 0 becomes 00.00. A flat ratio of 1 is shown as a notch, 0.98 as a flat.
    const struct {
        float waferDiam, testDiam, flatRatio;
        std::vector<std::string> values;
    } cases[] = {
        {200, 194, 0.98f, {"200.00 mm", "194.00 mm", "49", "Flat"}},
        {6, 0, 1.0f, {"06.00 mm", "00.00 mm", "49", "Notch"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.values[0]);
        wafer w = makeWafer(c.waferDiam, c.testDiam);
        // A grid of 7 × 7 gives the 49 sites that both cases expect.
        loadSites(w, gridSites(7, 1.0f, [](float x, float y) { return x + y; }));
        w.flat_ratio = c.flatRatio;
        Printing p;
        p.print.DrawWaferSize(w, Left, Top);
        EXPECT_EQ(blockValues(p.surface), c.values);
    }
}

TEST(PrintBlocks, StatisticsValues)
{
    // For 1 to 5 the deviation divides by n - 1: √(10 / 4) = 1.5811, which is 52.70 % of the mean
    // 3. The last value is range over maximum plus minimum, 4 / 6 = 66.67 %. For -5 and -1 that
    // quotient is negative and printed without its sign; for -5, 0 and 5 the sum is zero and 0.00
    // % is printed.
    const struct {
        std::vector<float> sites;
        std::vector<std::string> values; // rows 1 to 7; row 5 only for a positive mean
    } cases[] = {
        {{1, 2, 3, 4, 5}, {"3.0", "5.0", "1.0", "1.5811", "52.70 %", "4.0", "66.67 %"}},
        {{-5, 0, 5}, {"0.0", "5.0", "-5.0", "5.0", "10.0", "0.00 %"}},
        {{-5, -1}, {"-3.0", "-1.0", "-5.0", "2.8284", "4.0", "66.67 %"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.values[0]);
        const wafer w = waferWithValues(c.sites);
        Printing p;
        p.print.DrawWaferStatistics(w, Left, Top);
        EXPECT_EQ(blockValues(p.surface), c.values) << "no unit: row 8 prints no value";
        // Seven values mean that the relative deviation of row 5 is present; with a mean of zero
        // or below there are six.
        const bool relative = c.values.size() == 7;
        const auto texts = printed(p.surface);
        // Row 5 has no label, so a text at 600 + 120 + 1200 = 1920 can be nothing but the relative
        // deviation.
        const auto row5 = std::find_if(texts.begin(), texts.end(), [](const Printed &t) {
            return t.y == Top + 120.0 + 240.0 * 5;
        });
        EXPECT_EQ(row5 != texts.end(), relative);
    }
}

TEST(PrintBlocksLegend, IntervalCaptionsWithAndWithoutLimits)
{
    // Ten intervals over the range from 1 to 11 are one unit wide each. The highest comes first,
    // so the captions run from 10.0 - 11.0 down to 1.0 - 2.0.
    wafer plain = waferWithValues({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    wafer limited = waferWithValues({0, 6, 12});
    // The limits 10 and 2 lie inside the data's range of 0 to 12, so the outermost rows are open
    // and collect the values beyond them.
    limited.setMaximalMinial(10, 2);
    const struct {
        const wafer *data;
        std::string first, last;
    } cases[] = {
        {&plain, "10.0 - 11.0", "1.0 - 2.0"},
        {&limited, "10.0 > ", " < 2.0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        Printing p;
        p.print.DrawColoredLegend(*c.data, Left, Top);
        const auto texts = printed(p.surface);
        // The title and ten interval rows.
        ASSERT_EQ(texts.size(), 11u);
        EXPECT_EQ(texts[0].text, "Legend ");
        EXPECT_EQ(texts[1].text, c.first);
        EXPECT_EQ(texts[10].text, c.last);
    }
}

TEST(PrintBlocksLegend, IntervalBoxesLineUpWithTheirTexts)
{
    // At 15 twips per pixel the rows start at (300 + 210, 600 + 500) / 15 = (34, 73.3), a
    // row is 16 pixels high, a box 17 wide, the text 30 pixels right of the box.
    const wafer w = waferWithValues({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    Printing p;
    p.print.DrawColoredLegend(w, Left, Top);
    const auto boxes = p.surface.callsNamed("Polygon");
    const auto texts = printed(p.surface);
    // One box per interval; the loop pairs box i with text i + 1, because text 0 is the title.
    ASSERT_EQ(boxes.size(), 10u);
    // The corners run clockwise from the upper left. The start at 73.3 becomes pixel 73, and the
    // box reaches to 34 + 17 = 51 and 73 + 16 = 89.
    EXPECT_EQ(boxes[0].points, (std::vector<DevicePoint>{{34, 73}, {51, 73}, {51, 89}, {34, 89}}));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(i);
        const auto &box = boxes[i].points;
        // Intervals are numbered from 1, so the topmost box has the color of interval 1.
        EXPECT_EQ(boxes[i].state.fillColor, intervalColor(w, static_cast<int>(i) + 1));
        EXPECT_EQ(boxes[i].state.foreColor, Black);
        EXPECT_EQ(boxes[i].state.scaleMode, ScaleMode::Pixels);
        // The first box has no neighbour above it.
        if (i > 0) {
            EXPECT_EQ(box[0].y, boxes[i - 1].points[2].y) << "adjacent boxes share an edge";
        }
        // 34 + 30 = 64: the distance is counted from the left edge of the box.
        EXPECT_EQ(texts[i + 1].x, 64.0);
        // The text starts slightly below the top of its box, by less than 4 pixels, so that it
        // reads as belonging to this row.
        EXPECT_GT(texts[i + 1].y, box[0].y);
        EXPECT_LT(texts[i + 1].y, box[0].y + 4);
    }
}

TEST(PrintBlocksLegend, SigmaRowsShowPrefixSigmaAndSign)
{
    // The value keeps one decimal for whole numbers and shows further digits where they are
    // needed, as 0.04 does.
    const struct {
        float sigma;
        std::string value;
    } cases[] = {{3.0f, "3.0"}, {0.04f, "0.04"}, {0.0f, "0.0"}};
    const wafer w = waferWithValues({1, 2, 3});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        Printing p;
        p.print.DrawSigmaLegend_No_Frame(w, Left, Top, c.sigma);
        const auto texts = printed(p.surface);
        // The same calls as in texts, kept with their state so that the font of a single text can
        // be checked.
        const auto all = p.surface.callsNamed("PrintText");
        // Two texts per row, the value and the sign; without a frame there is no title in front of
        // them.
        ASSERT_EQ(texts.size(), 6u);
        const std::string prefixes[] = {">   ", "+-  ", "< - "};
        const Color colors[] = {sigmaColor(w, SigmaClass::Above), sigmaColor(w, SigmaClass::Within),
                                sigmaColor(w, SigmaClass::Below)};
        const auto boxes = p.surface.callsNamed("Polygon");
        ASSERT_EQ(boxes.size(), 3u);
        // Row r prints its text at index 2 · r and its sign right after it. The rows go from above
        // through within to below.
        for (int r = 0; r < 3; ++r) {
            const Printed &text = texts[2 * r];
            const Printed &sign = texts[2 * r + 1];
            EXPECT_EQ(text.text, prefixes[r] + c.value);
            // In the Symbol font the letter s is drawn as a small sigma, so both the text and its
            // font are needed.
            EXPECT_EQ(sign.text, "s");
            EXPECT_EQ(all[2 * r + 1].state.font.name, "Symbol");
            // The sign follows the text, an eighth of the text offset (400 / 15 px) after it.
            const double textEnd = text.x + 6.0 * 8.0 / 8.25 * text.text.size();
            // In pixels: the seven characters of ">   3.0" are 7 · 5.82 ≈ 40.7 wide, and the sign
            // follows after a further 400 / 15 / 8 ≈ 3.3.
            EXPECT_NEAR(sign.x - textEnd, 400.0 / 15 / 8, 1e-3);
            // Rows 0, 2 and 4 from (300 / 15, 600 / 15), 16 pixels apart.
            EXPECT_EQ(boxes[r].points[0], (DevicePoint{20, 40 + 32 * r}));
            // The box has the size of those in the interval legend, 17 × 16 pixels: from (20, 40)
            // to (37, 56) in the first row. The empty rows between put the boxes 32 pixels apart.
            EXPECT_EQ(boxes[r].points[2], (DevicePoint{37, 56 + 32 * r}));
            EXPECT_EQ(boxes[r].state.fillColor, colors[r]);
        }
    }
}

TEST(PrintBlocksLegend, SigmaLegendSitsInItsFrame)
{
    const wafer w = waferWithValues({1, 2, 3});
    Printing p;
    p.print.DrawSigmaLegend(w, Left, Top, 2.0f);
    const auto texts = printed(p.surface);
    // The title and the six texts of the three rows.
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[0].text, "Legend ");
    // Inside a frame the rows start 210 twips to the right and 500 below the given corner, at the
    // same pixel as in the interval legend; without a frame they start at the corner itself.
    EXPECT_EQ(p.surface.callsNamed("Polygon")[0].points[0], (DevicePoint{34, 73}));
}

TEST(PrintBlocksFormat, LabelsAndSignificantDigits)
{
    // Formatting needs no surface, so PrinterObj is left unset here.
    PrintWafer print;
    // Whole numbers keep one decimal, and longer ones are rounded to seven significant digits:
    // 12345.678 becomes 12345.68.
    const struct {
        float value;
        std::string text;
    } labels[] = {{0.0f, "0.0"}, {2.5f, "2.5"}, {0.125f, "0.125"}, {12345.678f, "12345.68"}};
    for (const auto &c : labels)
        EXPECT_EQ(print.FormatLbl(c.value), c.text);
}

TEST(PrintBlocks, FrameLineWidthDependsOnTheTarget)
{
    // A printer gets lines one pixel wider than the other targets, and the wafer symbol is drawn
    // one pixel thinner than the frame on every target.
    const struct {
        SurfaceKind kind;
        std::int16_t frame, symbol;
    } cases[] = {
        {SurfaceKind::Printer, 3, 2}, {SurfaceKind::PictureArea, 2, 1}, {SurfaceKind::Other, 2, 1}};
    const wafer w = waferWithValues({1, 2});
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Printing p(c.kind);
        p.print.DrawWaferSize(w, Left, Top);
        const auto lines = p.surface.callsNamed("Line");
        // Five lines, because the title's gap splits the top edge into two.
        ASSERT_EQ(lines.size(), 5u);
        for (const RecordedCall &line : lines) {
            EXPECT_EQ(line.state.drawWidth, c.frame);
            EXPECT_EQ(line.color, 0x404040u);
        }
        // The gap in the top edge runs from 100 to 200 units beyond the title's width.
        const double tw = p.surface.TextWidth("Wafer Size ");
        // The title starts 150 twips from the edge and the gap at 100 and ends 200 past the
        // title's width, which leaves 50 twips free on either side of the text.
        EXPECT_EQ(lines.front().args[0], Left + 100.0);
        EXPECT_FLOAT_EQ(lines.back().args[2], Left + tw + 200.0);
        const Printed title = printed(p.surface)[0];
        EXPECT_EQ(title.x, Left + 150.0);
        // The top edge runs through the middle of the title's height, which is why the frame
        // starts below Top.
        EXPECT_FLOAT_EQ(title.y + p.surface.TextHeight("x") / 2, lines.front().args[1]);

        Printing box(c.kind);
        // Tilt 90 shows the wafer from straight above, as a full circle.
        styleBox(box.print, Left, Top, 1.0f, 0.0f, 90.0f);
        const auto circles = box.surface.callsNamed("Circle");
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_EQ(circles[0].state.drawWidth, c.symbol);
    }
}

TEST(PrintBlocks, TitleWiderThanItsFrameEndsTheGapAtTheCorner)
{
    Printing p;
    // The title's 34 characters take about 2967 twips in a frame 975 wide, so the gap would run
    // far past the right corner.
    PrintWaferTesting::frame(p.print, "A caption far wider than the frame", Left, Top, 975, 1095);
    const auto lines = p.surface.callsNamed("Line");
    ASSERT_EQ(lines.size(), 4u) << "no top edge right of the gap";
    // The lines run in both directions, so the larger of the two x values is the one to compare.
    for (const RecordedCall &line : lines)
        EXPECT_LE(std::max(line.args[0], line.args[2]), Left + 975.0);
}

TEST(PrintBlocks, StyleBoxShowsNotchOrFlat)
{
    // The symbol's centre lies at ((300 + 488) / 15, (600 + 800) / 15), radius 350 / 15;
    // a tilt of 30 halves its height. Angle 0 points down, 90 to the right.
    const double cx = 788.0 / 15;
    // With Left = 300 and Top = 600 the centre lies at about (52.5, 93.3) pixels; the radius below
    // is about 23.3.
    const double cy = 1400.0 / 15;
    const double s = 350.0 / 15;
    // A notch is a wedge of three corners with two red edges, a flat a piece of four corners with
    // one red chord. The notch tip lies at 0.8 of the radius: with tilt 30 and rotation 0 at 93.33
    // + 0.8 · 23.33 / 2 ≈ 102.67. The middle of the chord lies at cos 35° of the radius, at about
    // 102.89.
    const struct {
        float flatRatio;
        float rotation;
        std::string title;
        std::size_t cutCorners, redLines;
        double markX, markY; // notch tip, or middle of the flat's chord
    } cases[] = {
        {1.0f, 0, "Notch", 3, 2, cx, cy + 0.8 * s / 2},
        {1.0f, 90, "Notch", 3, 2, cx + 0.8 * s, cy},
        {0.98f, 0, "Flat", 4, 1, cx, cy + std::cos(35 * std::numbers::pi / 180) * s / 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title + " " + std::to_string(c.rotation));
        Printing p;
        styleBox(p.print, Left, Top, c.flatRatio, c.rotation, 30.0f);
        EXPECT_EQ(printed(p.surface)[0].text, c.title);
        // The frame and the mark are both made of lines, so the color tells them apart; their
        // order within each group is kept.
        std::vector<RecordedCall> frame, red;
        for (const RecordedCall &line : p.surface.callsNamed("Line"))
            (line.color == Red ? red : frame).push_back(line);
        // The element accesses below depend on these two counts.
        ASSERT_EQ(frame.size(), 5u);
        ASSERT_EQ(red.size(), c.redLines);
        EXPECT_FLOAT_EQ(frame[2].args[2], Left + 975.0);
        EXPECT_FLOAT_EQ(frame[1].args[3], Top + p.surface.TextHeight("x") + 1095.0);
        // The title is the final call, after the frame's lines, so the white wedge cannot cover a
        // part of the frame.
        EXPECT_EQ(p.surface.calls().back().op, "PrintText") << "the frame is drawn last";

        const auto circles = p.surface.callsNamed("Circle");
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_NEAR(circles[0].args[0], cx, 1e-4);
        EXPECT_NEAR(circles[0].args[1], cy, 1e-4);
        EXPECT_NEAR(circles[0].args[2], s, 1e-4);
        // The circle becomes an ellipse: sin 30° = 0.5 halves the vertical radius and leaves the
        // horizontal one.
        EXPECT_NEAR(circles[0].args[3], s / 2, 1e-4);
        EXPECT_EQ(circles[0].color, Black);
        EXPECT_EQ(circles[0].state.fillColor, White);

        const auto cut = p.surface.callsNamed("Polygon");
        ASSERT_EQ(cut.size(), 1u);
        EXPECT_EQ(cut[0].points.size(), c.cutCorners);
        // Fill and outline are both white, so the polygon erases the black rim of the circle where
        // the notch or flat lies. The red lines then mark the new edge.
        EXPECT_EQ(cut[0].state.fillColor, White);
        EXPECT_EQ(cut[0].state.foreColor, White);
        // The first edge of a notch ends at the tip; of a flat the middle of the chord is the mean
        // of its two ends.
        const double markX =
            c.redLines == 2 ? red[0].args[2] : (red[0].args[0] + red[0].args[2]) / 2;
        const double markY =
            c.redLines == 2 ? red[0].args[3] : (red[0].args[1] + red[0].args[3]) / 2;
        EXPECT_NEAR(markX, c.markX, 1e-3);
        EXPECT_NEAR(markY, c.markY, 1e-3);
        if (c.redLines == 2) {
            EXPECT_EQ(red[1].args[0], red[0].args[2]) << "the second edge starts at the tip";
        }
    }
}

TEST(PrintText, CutsToTheWidthAndCentres)
{
    // 12 characters are 1047 twips wide; cut at both ends to 10 (873 wide) for 900; centred
    // on 1000 the text starts at 563.5, which rounds to the even 564. A limit nothing meets
    // leaves nothing to print.
    const struct {
        TextFn helper;
        float maxWidth;
        std::string expected;
        // The uncut text is 1047 wide, so centred on 1000 it starts at 476.5, which rounds to the
        // even 476 = 1000 - 524.
        double x;
    } cases[] = {
        {&PrintWaferTesting::textCentered, 900, "BCDEFGHIJK", 564},
        {&PrintWaferTesting::textCentered, 2000, "ABCDEFGHIJKL", 1000 - 524},
        {&PrintWaferTesting::textCentered, -1, "", 1000},
        {&PrintWaferTesting::textLeft, 900, "ABCDEFGHIJ", 1000},
        {&PrintWaferTesting::textLeft, -1, "", 1000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected);
        Printing p;
        // The helpers are called without a block around them, so the font and scale that the
        // expected widths assume must be set up first.
        p.print.ResetPrinterObj();
        c.helper(p.print, "ABCDEFGHIJKL", 1000, 50, c.maxWidth, 1);
        const auto texts = p.surface.callsNamed("PrintText");
        // A text cut down to nothing is still printed, as one call with an empty string.
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, c.expected);
        EXPECT_EQ(texts[0].args, (std::vector<double>{c.x, 50}));
        EXPECT_EQ(texts[0].color, paletteColor(1));
    }
}

TEST(PrintBlocks, EveryOperationLeavesTheStandardState)
{
    const wafer w = waferWithValues({1, 2, 3});
    // The list covers the reset, the information blocks, both legends with and without a frame,
    // and the style box in its notch and flat form.
    const std::function<void(PrintWafer &)> operations[] = {
        [](PrintWafer &p) { p.ResetPrinterObj(); },
        [&](PrintWafer &p) { p.DrawWaferRemarks(w, Left, Top); },
        [&](PrintWafer &p) { p.DrawWaferSize(w, Left, Top); },
        [&](PrintWafer &p) { p.DrawWaferStatistics(w, Left, Top); },
        [&](PrintWafer &p) { p.DrawColoredLegend(w, Left, Top); },
        [&](PrintWafer &p) { p.DrawSigmaLegend(w, Left, Top, 1.0f); },
        [&](PrintWafer &p) { p.DrawSigmaLegend_No_Frame(w, Left, Top, 1.0f); },
        [](PrintWafer &p) { styleBox(p, Left, Top, 1.0f, 45.0f, 60.0f); },
        [](PrintWafer &p) { styleBox(p, Left, Top, 0.98f, 45.0f, 60.0f); },
    };
    int n = 0;
    for (const auto &operation : operations) {
        SCOPED_TRACE(n++);
        // A fresh surface per operation, so the state one leaves cannot help the next.
        Printing p(SurfaceKind::Printer);
        // These settings all differ from the standard state, so an operation that forgets to reset
        // one of them is caught.
        p.surface.setFont({"Times New Roman", 12.0f, true, true});
        p.surface.setFontTransparent(false);
        p.surface.setDrawWidth(7);
        p.surface.setDrawStyle(3);
        p.surface.setFillStyle(FillTransparent);
        p.surface.setFillColor(Red);
        p.surface.setForeColor(Red);
        operation(p.print);
        expectStandardState(p.surface.state());
    }
}

TEST(PrintBlocks, NoTargetIsAnInvalidArgument)
{
    // PrinterObj is left unset, and both the reset and a drawing must refuse to work without it.
    PrintWafer print;
    const wafer w = waferWithValues({1, 2});
    EXPECT_THROW(print.ResetPrinterObj(), InvalidArgumentError);
    EXPECT_THROW(print.DrawWaferSize(w, Left, Top), InvalidArgumentError);
}

TEST(PrintBlocks, ImageShowsFramesBoxesAndSymbol)
{
    const wafer w = waferWithValues({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    // A style box where, at 96 dpi, the notch's wedge reaches the frame's bottom edge.
    constexpr float BoxX = 4000;
    // In twips; at 15 twips per pixel the box starts near pixel (266, 166), well clear of the
    // legend drawn at (20, 40).
    constexpr float BoxY = 2500;
    QImage image(1000, 800, QImage::Format_RGB32);
    image.fill(Qt::white);
    PainterSurface surface(&image);
    PrintWafer print;
    print.PrinterObj = &surface;
    print.DrawColoredLegend(w, Left, Top);
    styleBox(print, BoxX, BoxY, 1.0f, 0.0f, 90.0f);
    // Painting may be buffered, so it is flushed before the pixels of the image are read.
    surface.flush();

    // The boxes as recorded at the image's pixel size: each shows its interval color.
    RecordingSurface recorded(1000, 800, SurfaceKind::Other, surface.PixelSizeX());
    // The same legend is drawn once more with the same pixel size, so the recorded corners are the
    // pixels at which the boxes must lie in the image.
    print.PrinterObj = &recorded;
    print.DrawColoredLegend(w, Left, Top);
    for (const RecordedCall &box : recorded.callsNamed("Polygon")) {
        // The middle of a box lies clear of its black outline: between 34 and 51 this is column
        // 42.
        const int x = (box.points[0].x + box.points[2].x) / 2;
        const int y = (box.points[0].y + box.points[2].y) / 2;
        EXPECT_EQ(image.pixel(x, y), rgbOf(box.state.fillColor)) << x << ", " << y;
    }

    // The frame: gray left edge; its top edge has a gap where the title stands.
    const auto px = [&](float twips) { return static_cast<int>(twips / surface.PixelSizeX()); };
    const QRgb gray = rgbOf(0x404040);
    // The exact row of the top edge depends on the real font's height, so it is searched for over
    // 40 rows, in a column left of the title's gap.
    int top = -1;
    for (int y = px(Top); y < px(Top) + 40 && top < 0; ++y)
        if (image.pixel(px(Left + 50), y) == gray)
            top = y;
    ASSERT_GE(top, 0);
    // The left edge must still be there 100 pixels further down.
    EXPECT_EQ(image.pixel(px(Left), top + 100), gray);
    // Between the start of the gap at 100 twips and the title at 150 the four pixels must be
    // white.
    EXPECT_EQ(countColor(image, QRect(px(Left + 120), top, 2, 2), WhitePixel), 4);
    // The title's width in pixels, as measured by the image surface with its real font.
    const int title = px(surface.TextWidth("Legend "));
    // The strip around the title must hold something other than white: the letters themselves.
    EXPECT_LT(countColor(image, QRect(px(Left + 150), top - 5, title, 10), WhitePixel), title * 10);
    // Far to the right of the title the top edge goes on in gray.
    EXPECT_GT(countColor(image, QRect(px(Left + 1500), top, 10, 1), gray), 0);

    // The notch: red edges inside the style box, whose frame stays whole below the wedge.
    const QRect styleBox(px(BoxX), px(BoxY), px(975), px(1400));
    EXPECT_GT(countColor(image, styleBox, rgbOf(Red)), 4);
    // The search climbs from the bottom of the box to the first gray pixel, 5 pixels right of the
    // left edge so that the left edge itself is not met.
    int bottom = styleBox.bottom();
    while (bottom > styleBox.top() && image.pixel(px(BoxX) + 5, bottom) != gray)
        --bottom;
    // Both rows of the 2 pixels wide edge, the lowest found first.
    const QRect edge(px(BoxX), bottom - 1, px(975) - 1, 2);
    // Every pixel of the edge must be gray; a wedge painted over the frame would leave white or
    // red ones among them.
    EXPECT_EQ(countColor(image, edge, gray), edge.width() * 2);
}

} // namespace
