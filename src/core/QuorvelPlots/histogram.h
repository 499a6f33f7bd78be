#pragma once

#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/quorvel_export.h>

#include <array>
#include <cstdint>
#include <string_view>

/*!
 * \file histogram.h
 * \brief The histogram's orientations, marker texts and the process-wide control-limit
 *        setting. The drawing itself is wafer::Statistic and wafer::Statistic_Quer.
 */

namespace quorvel {

/*! \brief Where the histogram's bars stand: on the bottom edge, hanging from the top edge, or
 *         turned to lie along the left or the right edge. */
enum PlotTyEnum : std::int16_t {
    vbbottom = 1, //!< standing on the bottom edge
    vbTop = 2,    //!< hanging from the top edge
    vbLeft = 3,   //!< turned, counts along the left edge
    vbRight = 4,  //!< turned, counts along the right edge
};

/*! \brief The texts of the sigma markers at mean + k standard deviations, at index k + 3 for
 *         k = -3 .. 3. */
inline constexpr std::array<std::string_view, 7> SigmaLabels = {"-3s", "-2s", "-1s", "Mean",
                                                                "1s",  "2s",  "3s"};

/*! \brief The control limits the turned histogram draws as lines labelled "LCL" and "UCL". */
struct QUORVEL_EXPORT ControlLimitSetting {
    Flag shown = FlagFalse; //!< whether the lines are drawn
    float lower = 0.0f;     //!< LCL
    float upper = 0.0f;     //!< UCL
};

/*!
 * \brief The one control-limit setting of the process, read by every turned histogram.
 *
 * Histo's ShowControlLimit sets it to {FlagTrue, LCL, UCL}; ResetControlLimit and the creation
 * of any Histo switch it off. Nothing is redrawn when it changes. User-interface thread only.
 */
QUORVEL_EXPORT ControlLimitSetting &histogramControlLimits();

} // namespace quorvel
