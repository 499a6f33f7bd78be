/*
 * Turns a position from 0 to 1 into a color, either by blending a table of entries or by picking
 * one of a list of discrete bands, and finds the built-in maps by name. A data value first goes
 * through ColorScaleMapping::position, whose result suits both at and band. These two clamp what
 * they get and raise an error for NaN, which position hands on unchanged.
 */
#include <QuorvelPlots/color_map.h>

#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/wafer.h>

#include "draw/color_scale.h"
#include "figure/color_map_tables.h"
#include "model/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quorvel {

namespace {

// named and classic pick these by index, so a new order here must be matched there.
constexpr std::array<std::string_view, 4> mapNames = {"viridis", "cividis", "coolwarm", "classic"};

// The classic bands from the lowest (interval 10) to the highest (interval 1).
std::vector<Color> intervalColors(const wafer &data)
{
    std::vector<Color> colors;
    for (int interval = 10; interval >= 1; --interval)
        colors.push_back(intervalColor(data, interval));
    return colors;
}

int component(float v)
{
    return toInt32(std::clamp(double{v}, 0.0, 1.0) * 255.0);
}

double clampedUnit(double t, const char *what)
{
    // std::clamp would let NaN through, and it would then reach the index arithmetic of at and
    // band.
    if (std::isnan(t))
        throw InvalidArgumentError(std::string(what) + ": the position is not a number");
    return std::clamp(t, 0.0, 1.0);
}

} // namespace

ColorMap::ColorMap(std::string name, std::vector<ColorMapEntry> table, bool diverging)
    : m_name(std::move(name))
    , m_table(std::move(table))
    , m_diverging(diverging)
{
}

ColorMap::ColorMap(std::string name, std::vector<Color> bands)
    : m_name(std::move(name))
    , m_bands(std::move(bands))
{
}

// The pointer refers into the static array, so callers share the map and must not delete it. An
// unknown name gives null, which byName turns into an error.
const ColorMap *ColorMap::named(std::string_view name)
{
    // Built on first use (thread-safe) and never changed.
    static const std::array<ColorMap, 4> maps = {
        ColorMap(std::string(mapNames[0]),
                 {figure::viridisTable.begin(), figure::viridisTable.end()}, false),
        ColorMap(std::string(mapNames[1]),
                 {figure::cividisTable.begin(), figure::cividisTable.end()}, false),
        ColorMap(std::string(mapNames[2]),
                 {figure::coolwarmTable.begin(), figure::coolwarmTable.end()}, true),
        ColorMap::classic(wafer{}),
    };
    for (const ColorMap &map : maps) {
        if (map.name() == name)
            return &map;
    }
    return nullptr;
}

const ColorMap &ColorMap::byName(std::string_view name)
{
    if (const ColorMap *map = named(name))
        return *map;
    throw InvalidArgumentError(quotedText(name) +
                               " is not a color map; use viridis, cividis, coolwarm or classic");
}

ColorMap ColorMap::classic(const wafer &data)
{
    return ColorMap(std::string(mapNames[3]), intervalColors(data));
}

Color ColorMap::entryColor(int index) const
{
    // The index is not checked here; at and band keep it within 0 to size() - 1.
    const auto i = static_cast<std::size_t>(index);
    if (discrete())
        return m_bands[i];
    const ColorMapEntry &e = m_table[i];
    return rgb(component(e.red), component(e.green), component(e.blue));
}

Color ColorMap::at(double t) const
{
    const double u = clampedUnit(t, "ColorMap::at");
    const int n = size();
    // With 10 bands, t = 0.37 picks band 3. At t = 1 the product is 10, one past the end, and the
    // minimum brings it back to 9.
    if (discrete())
        return entryColor(std::min(n - 1, toInt32(std::floor(u * n))));
    const double p = u * (n - 1);
    // Stopping at n - 2 keeps entry i + 1 inside the table: with 256 entries and u = 1, i is 254
    // and f is 1, which gives the last entry exactly.
    const int i = std::min(n - 2, toInt32(std::floor(p)));
    const double f = p - i;
    const ColorMapEntry &a = m_table[static_cast<std::size_t>(i)];
    const ColorMapEntry &b = m_table[static_cast<std::size_t>(i) + 1];
    const auto blend = [f](float x, float y) {
        return toInt32(std::clamp(x + (double{y} - x) * f, 0.0, 1.0) * 255.0);
    };
    return rgb(blend(a.red, b.red), blend(a.green, b.green), blend(a.blue, b.blue));
}

Color ColorMap::band(double t, int bands) const
{
    if (bands < 1)
        throw InvalidArgumentError("ColorMap::band: " + std::to_string(bands) +
                                   " bands; use at least one");
    const double u = clampedUnit(t, "ColorMap::band");
    const int k = std::min(bands - 1, toInt32(std::floor(u * bands)));
    // Spreads the bands so that the first and last take the two ends of the table; a single band
    // takes the middle. With 5 bands and 256 entries, t = 0.5 gives k = 2, c = 0.5 and entry 128.
    const double c = bands == 1 ? 0.5 : static_cast<double>(k) / (bands - 1);
    // The table entry c falls into, as a color table resampled to a number of bands picks it.
    const int n = size();
    return entryColor(std::min(n - 1, toInt32(std::floor(c * n))));
}

std::span<const std::string_view> colorMapNames()
{
    return mapNames;
}

double ColorScaleMapping::position(double value) const
{
    if (std::isnan(value))
        return value;
    if (hi == lo)
        return 0.5;
    // Ordering the bounds allows a reversed scale: lo = 10, hi = 0 and value 2.5 give 0.75.
    const double v = std::clamp(value, std::min(lo, hi), std::max(lo, hi));
    if (!centre)
        return (v - lo) / (hi - lo);
    const double c = *centre;
    // Each side of the centre is scaled on its own. With lo = -2, centre 0 and hi = 8, the value 4
    // gives 0.75 and -1 gives 0.25. A centre equal to hi would divide by zero, hence the test.
    if (v >= c)
        return hi > c ? 0.5 + 0.5 * (v - c) / (hi - c) : 0.5;
    return c > lo ? 0.5 - 0.5 * (c - v) / (c - lo) : 0.5;
}

} // namespace quorvel
