#pragma once

#include <QuorvelPlots/colors.h>
#include <QuorvelPlots/quorvel_export.h>

#include <array>
#include <string>

/*!
 * \file legend.h
 * \brief The rows of a plot legend, as the data set fills them and a control shows them.
 */

namespace quorvel {

/*! \brief One row of a legend: a color box and its caption. */
struct QUORVEL_EXPORT LegendRow {
    std::string caption; //!< the text beside the box, e.g. the value range of an interval
    Color color = White; //!< the color of the box
    bool visible = true; //!< whether the row is shown

    /*! \brief Rows are equal when caption, color and visibility are. */
    friend bool operator==(const LegendRow &, const LegendRow &) = default;
};

/*! \brief The ten rows of a legend, row 1 (index 0) at the top. A control's legend widget
 *         shows it; wafer::scale_colored and wafer::scale_sigma fill it. */
using LegendModel = std::array<LegendRow, 10>;

} // namespace quorvel
