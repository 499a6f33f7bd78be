#pragma once

#include <QuorvelPlots/colors.h>
#include <QuorvelPlots/quorvel_export.h>

#include <array>
#include <string>

namespace quorvel {

/*! \brief One row of a legend: a color box and its caption. */
struct QUORVEL_EXPORT LegendRow {
    std::string caption;
    Color color = White;
    bool visible = true;

    friend bool operator==(const LegendRow &, const LegendRow &) = default;
};

/*! \brief The ten rows of a legend, row 1 (index 0) at the top. A control's legend widget
 *         shows it; wafer::scale_colored and wafer::scale_sigma fill it. */
using LegendModel = std::array<LegendRow, 10>;

} // namespace quorvel
