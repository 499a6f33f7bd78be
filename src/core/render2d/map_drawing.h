#pragma once

#include "draw/color_scale.h"
#include <QuorvelPlots/numeric.h>

#include <cstdint>

namespace quorvel {

class PlotSurface;
class wafer;

/*!
 * \brief The map wafer::D2Plot draws on \a plot's whole scale area, with the colors spanning
 *        \a range instead of \a data's own plot range: maps of several data sets drawn on one
 *        range share one legend.
 *
 * \a style, \a sigmaRange and \a markSites are D2Plot's PlotStyle, SigmaRange and markSites.
 * Sets Low and the plot limits of \a data as D2Plot does.
 */
void drawMapInRange(wafer &data, PlotSurface &plot, double resolution, std::int16_t style,
                    float sigmaRange, Flag markSites, const PlotRange &range);

} // namespace quorvel
