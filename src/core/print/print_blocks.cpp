// The print object itself and its information blocks: target, standard state, text and frame
// helpers, number formats, the remarks, size and statistics blocks, both legends and the
// wafer style box.

#include "draw/color_scale.h"
#include "print/print_wafer.h"
#include <QuorvelPlots/colors.h>
#include <QuorvelPlots/legend.h>
#include <QuorvelPlots/number_format.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/plot_surface.h>
#include <QuorvelPlots/wafer.h>
#include <QuorvelPlots/wafer_statistics.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace quorvel {

namespace {

constexpr Color FrameColor = 0x404040;

// Layout of the information blocks, in 1/1440 inch.
constexpr float BlockWidth = PrintBlockWidth;
constexpr float LegendHeight = PrintLegendHeight;
constexpr float RowsLeft = 210.0f; // legend rows inside their frame
constexpr float RowsTop = 500.0f;
constexpr std::size_t RemarkLength = 15; // characters of a remark or unit value

// Texts are UTF-8: cuts remove whole characters, never a part of one.
bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

void dropLastCharacter(std::string &text)
{
    while (!text.empty() && isContinuationByte(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

void dropFirstCharacter(std::string &text)
{
    std::size_t n = text.empty() ? 0 : 1;
    while (n < text.size() && isContinuationByte(text[n]))
        ++n;
    text.erase(0, n);
}

/*! \brief The first \a count characters of \a text. */
std::string firstCharacters(const std::string &text, std::size_t count)
{
    std::size_t end = 0;
    for (std::size_t chars = 0; end < text.size() && chars < count; ++chars) {
        ++end;
        while (end < text.size() && isContinuationByte(text[end]))
            ++end;
    }
    return text.substr(0, end);
}

/*! \brief The color box of a legend row, its corners rounded to device pixels. */
std::array<DevicePoint, 4> rowBox(float x, float y0, float width, float height)
{
    const std::int32_t left = toInt32(x);
    const std::int32_t right = toInt32(x + width);
    const std::int32_t top = toInt32(y0);
    const std::int32_t bottom = toInt32(y0 + height);
    return {DevicePoint{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

DevicePoint devicePoint(float x, float y)
{
    return {toInt32(x), toInt32(y)};
}

} // namespace

PrintWafer::PrintWafer()
    : pi(4.0f * std::atan(1.0f))
{
}

PlotSurface &PrintWafer::target() const
{
    if (PrinterObj == nullptr)
        throw InvalidArgumentError("PrintWafer: no target surface (PrinterObj is not set)");
    return *PrinterObj;
}

void PrintWafer::ResetPrinterObj()
{
    PlotSurface &t = target();
    t.setFont(SurfaceFont{"Arial", 8.0f, false, false});
    t.setFontTransparent(true);
    t.setScaleMode(ScaleMode::Twips);
    t.setDrawWidth(1);
    t.setDrawStyle(DrawSolid);
    t.setFillStyle(FillSolid);
    t.setFillColor(White);
    t.setForeColor(Black);
}

void PrintWafer::DrawTitledFrame(const std::string &title, float left, float top, float width,
                                 float height)
{
    ResetPrinterObj();
    PlotSurface &t = target();
    const float tw = t.TextWidth(title);
    const float th = t.TextHeight(title);
    t.setDrawWidth(t.isPrinter() ? 3 : 2);

    // An open path round the frame, leaving a gap in the top edge for the title. A title
    // wider than the frame ends the gap at the right corner instead of drawing the top edge
    // outwards through the title.
    const float y0 = top + th;
    const float right = left + width;
    const float bottom = y0 + height;
    const float gapEnd = std::min(left + tw + 200.0f, right);
    t.Line(left + 100.0f, y0, left, y0, FrameColor);
    t.LineTo(left, bottom, FrameColor);
    t.LineTo(right, bottom, FrameColor);
    t.LineTo(right, y0, FrameColor);
    if (gapEnd < right)
        t.LineTo(gapEnd, y0, FrameColor);

    if (!title.empty()) {
        // The top edge runs through the middle of the title.
        t.setForeColor(Black);
        t.setCurrentX(left + 150.0f);
        t.setCurrentY(top + th / 2.0f);
        t.PrintText(title);
    }
    ResetPrinterObj();
}

void PrintWafer::PrintTextLeft(std::string text, float x, float y, float maxWidth,
                               std::int16_t color)
{
    PlotSurface &t = target();
    while (!text.empty() && t.TextWidth(text) > maxWidth)
        dropLastCharacter(text);
    t.setDrawStyle(DrawSolid);
    t.setForeColor(paletteColor(color));
    t.setFontTransparent(true);
    t.setCurrentX(x);
    t.setCurrentY(y);
    t.PrintText(text);
}

void PrintWafer::PrintTextCentered(std::string text, float x, float y, float maxWidth,
                                   std::int16_t color)
{
    PlotSurface &t = target();
    // The width is compared rounded to whole units; it is converted to 16 bits only once it
    // fits, so that a text too wide for 16 bits is cut rather than refused.
    double w = roundHalfEven(t.TextWidth(text));
    while (!text.empty() && w > maxWidth) {
        dropFirstCharacter(text);
        dropLastCharacter(text);
        w = roundHalfEven(t.TextWidth(text));
    }
    const std::int16_t width = toInt16(w);
    t.setForeColor(paletteColor(color));
    t.setFontTransparent(true);
    t.setCurrentX(static_cast<float>(toInt32(x - width / 2.0)));
    t.setCurrentY(y);
    t.PrintText(text);
}

void PrintWafer::PrintSigmaSign(float x, float y, std::int16_t color)
{
    PlotSurface &t = target();
    const SurfaceFont kept = t.Font();
    // The Symbol font shows "s" as a lower-case sigma.
    t.setFont(SurfaceFont{"Symbol", 14.0f, false, false});
    t.setDrawStyle(DrawSolid);
    t.setForeColor(paletteColor(color));
    t.setCurrentX(x);
    t.setCurrentY(y - t.TextHeight("s") / 4.0f);
    t.PrintText("s");
    t.setFont(kept);
}

std::string PrintWafer::FormatLbl(float value) const
{
    return quorvel::FormatLbl(value);
}

std::string PrintWafer::FormatSignificant(float value, const std::string &pattern) const
{
    return quorvel::FormatSignificant(value, pattern);
}

void PrintWafer::DrawInfoRow(int row, const std::string &label, const std::string &value,
                             float left, float top)
{
    const float y = top + 120.0f + 240.0f * static_cast<float>(row);
    if (!label.empty())
        PrintTextLeft(label, left + 120.0f, y, 975.0f, 0);
    if (!value.empty())
        PrintTextLeft(value, left + 1080.0f, y, 975.0f, 0);
}

void PrintWafer::DrawWaferRemarks(const wafer &wafobj, float left, float top)
{
    DrawTitledFrame("Wafer Remarks ", left, top, BlockWidth, 1875.0f);
    const std::array<std::pair<const char *, const std::string *>, 7> rows = {{
        {"Operator ID:", &wafobj.Operator},
        {"FAB Name:", &wafobj.FAB},
        {"Equip Info:", &wafobj.equip},
        {"Wafer ID:", &wafobj.waferId},
        {"Lot:", &wafobj.lot},
        {"Meas. Equip:", &wafobj.meq},
        {"Special:", &wafobj.Special},
    }};
    int k = 0;
    for (const auto &[label, value] : rows)
        DrawInfoRow(++k, label, firstCharacters(*value, RemarkLength), left, top);
    ResetPrinterObj();
}

void PrintWafer::DrawWaferSize(const wafer &wafobj, float left, float top)
{
    DrawTitledFrame("Wafer Size ", left, top, BlockWidth, 1155.0f);
    DrawInfoRow(1, "Wafer Diam:", FormatSignificant(wafobj.WafDiam, "00.00") + " mm", left, top);
    DrawInfoRow(2, "Test Diam:", FormatSignificant(wafobj.test_diam, "00.00") + " mm", left, top);
    DrawInfoRow(3, "No. Sites:", std::to_string(toInt32(wafobj.GetNop())), left, top);
    DrawInfoRow(4, "Style:", wafobj.flat_ratio == 1.0f ? "Notch" : "Flat", left, top);
    ResetPrinterObj();
}

void PrintWafer::DrawWaferStatistics(const wafer &wafobj, float left, float top)
{
    // The same figures the controls report as their statistics properties.
    const WaferStatistics s = statisticsOf(wafobj);
    DrawTitledFrame("Wafer Statistics ", left, top, BlockWidth, 2115.0f);
    DrawInfoRow(1, "Mean:", FormatLbl(s.mean), left, top);
    DrawInfoRow(2, "Maximum:", FormatLbl(s.maximum), left, top);
    DrawInfoRow(3, "Minimum:", FormatLbl(s.minimum), left, top);
    DrawInfoRow(4, "Std. Dev:", FormatLbl(s.stdDev), left, top);
    if (wafobj.mean > 0.0)
        DrawInfoRow(5, "", FormatSignificant(s.stdDevPercent, "0.00") + " %", left, top);
    DrawInfoRow(6, "Range:", FormatLbl(s.range), left, top);
    DrawInfoRow(7, "Hi/Lo Var:", FormatSignificant(s.hiLo, "0.00") + " %", left, top);
    DrawInfoRow(8, "Unit:", firstCharacters(wafobj.Meas_unit, RemarkLength), left, top);
    ResetPrinterObj();
}

void PrintWafer::DrawColoredLegend(const wafer &wafobj, float left, float top)
{
    DrawTitledFrame("Legend ", left, top, BlockWidth, LegendHeight);
    DrawIntervalRows(wafobj, left + RowsLeft, top + RowsTop);
}

void PrintWafer::DrawIntervalRows(const wafer &wafobj, float x, float y)
{
    // The captions and colors of the on-screen legend, row 0 the highest interval.
    LegendModel legend;
    wafobj.scale_colored(legend);

    ResetPrinterObj();
    PlotSurface &t = target();
    const float px = t.PixelSizeX();
    const float py = t.PixelSizeY();
    x /= px;
    y /= py;
    const float p = 240.0f / px;
    const float b = 255.0f / py;
    const float textOffset = toInt16(450.0f / px);
    const float m = 2000.0f / px;
    t.setScaleMode(ScaleMode::Pixels);
    t.setFillStyle(FillSolid);

    for (int i = 0; i < 10; ++i) {
        const LegendRow &row = legend[static_cast<std::size_t>(i)];
        const float rowTop = y + static_cast<float>(i) * p;
        PrintTextLeft(row.caption, x + textOffset, rowTop + 0.2f * p, m, 0);
        t.setFillColor(row.color);
        const auto box = rowBox(x, rowTop, b, p);
        t.Polygon(box);
    }
    ResetPrinterObj();
}

void PrintWafer::DrawSigmaLegend(const wafer &wafobj, float left, float top, float sigma)
{
    DrawTitledFrame("Legend ", left, top, BlockWidth, LegendHeight);
    DrawSigmaRows(left + RowsLeft, top + RowsTop, sigma, wafobj);
}

void PrintWafer::DrawSigmaLegend_No_Frame(const wafer &wafobj, float left, float top, float sigma)
{
    DrawSigmaRows(left, top, sigma, wafobj);
}

void PrintWafer::DrawSigmaRows(float x, float y, float sigma, const wafer &wafobj)
{
    ResetPrinterObj();
    PlotSurface &t = target();
    t.setScaleMode(ScaleMode::Pixels);
    t.setFillStyle(FillSolid);
    const float px = t.PixelSizeX();
    const float py = t.PixelSizeY();
    x /= px;
    y /= py;
    const float p = 240.0f / px;
    const float b = 255.0f / py;
    const float textOffset = 400.0f / px;
    const float m = 2000.0f / px;

    const std::string s = FormatSignificant(sigma, "0.0");
    const struct {
        int row;
        std::string text;
        SigmaClass cls;
    } rows[] = {{0, ">   " + s, SigmaClass::Above},
                {2, "+-  " + s, SigmaClass::Within},
                {4, "< - " + s, SigmaClass::Below}};
    for (const auto &r : rows) {
        const float rowTop = y + static_cast<float>(r.row) * p;
        t.setFillColor(sigmaColor(wafobj, r.cls));
        PrintTextLeft(r.text, x + textOffset, rowTop + 0.2f * p, m, 0);
        PrintSigmaSign(x + textOffset + t.TextWidth(r.text) + textOffset / 8.0f, rowTop, 0);
        const auto box = rowBox(x, rowTop, b, p);
        t.Polygon(box);
    }
    ResetPrinterObj();
}

void PrintWafer::DrawWaferStyleBox(float x, float y, float flat_ratio, float rotation, float tilt)
{
    // The symbol goes first: at screen resolutions the notch's white wedge reaches the
    // frame's bottom edge, which drawn afterwards stays whole.
    DrawWaferSymbol(x + 488.0f, y + 800.0f, flat_ratio, 350.0f, rotation, tilt);
    DrawTitledFrame(flat_ratio == 1.0f ? "Notch" : "Flat", x, y, 975.0f, 1095.0f);
}

void PrintWafer::DrawWaferSymbol(float x, float y, float flat_ratio, float radius, float rotation,
                                 float tilt)
{
    ResetPrinterObj();
    PlotSurface &t = target();
    t.setScaleMode(ScaleMode::Pixels);
    t.setDrawWidth(t.isPrinter() ? 2 : 1);
    x /= t.PixelSizeX();
    y /= t.PixelSizeY();
    const float s = radius / t.PixelSizeX();

    const auto radians = [this](float degrees) { return degrees * pi / 180.0f; };
    const float squeeze = std::sin(radians(tilt));
    // The point at angle a (degrees, 0 at the bottom, 90 at the right) of radius r.
    const auto at = [&](float degrees, float r) {
        const float a = radians(degrees);
        return std::array<float, 2>{x + r * std::sin(a), y + r * squeeze * std::cos(a)};
    };
    const auto toDevice = [](const std::array<float, 2> &p) { return devicePoint(p[0], p[1]); };

    t.setForeColor(Black);
    t.setFillColor(White);
    t.Circle(x, y, s, {}, {}, {}, squeeze);

    t.setForeColor(White);
    t.setFillColor(White);
    t.setFillStyle(FillSolid);
    if (flat_ratio == 1.0f) {
        // A white wedge erases the outline at the notch; red edges mark it.
        const auto outerA = at(rotation + 10.0f, 4.0f / 3.0f * s);
        const auto outerC = at(rotation - 10.0f, 4.0f / 3.0f * s);
        const auto tip = at(rotation, 0.8f * s);
        const std::array wedge = {toDevice(outerA), toDevice(tip), toDevice(outerC)};
        t.Polygon(wedge);
        const auto a = at(rotation + 10.0f, s);
        const auto c = at(rotation - 10.0f, s);
        t.Line(a[0], a[1], tip[0], tip[1], Red);
        t.Line(tip[0], tip[1], c[0], c[1], Red);
    } else {
        // A white quadrilateral cuts the segment beyond the chord away; a red chord marks it.
        const auto a = at(rotation + 35.0f, s);
        const auto c = at(rotation - 35.0f, s);
        const auto outerA = at(rotation + 35.0f, 5.0f / 4.0f * s);
        const auto outerC = at(rotation - 35.0f, 5.0f / 4.0f * s);
        const std::array cut = {toDevice(a), toDevice(c), toDevice(outerC), toDevice(outerA)};
        t.Polygon(cut);
        t.Line(a[0], a[1], c[0], c[1], Red);
    }
    ResetPrinterObj();
}

} // namespace quorvel
