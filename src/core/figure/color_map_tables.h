#pragma once

#include <QuorvelPlots/color_map.h>

#include <array>

namespace quorvel::figure {

// The 256-entry tables of the continuous maps, lowest value first (color_map_tables.cpp,
// written by scripts/generate-color-maps).
extern const std::array<ColorMapEntry, 256> viridisTable;
extern const std::array<ColorMapEntry, 256> cividisTable;
extern const std::array<ColorMapEntry, 256> coolwarmTable;

} // namespace quorvel::figure
