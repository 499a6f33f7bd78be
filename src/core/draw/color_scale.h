#pragma once

#include <QuorvelPlots/colors.h>
#include <QuorvelPlots/legend.h>

namespace quorvel {

class wafer;

/*!
 * \brief The value range the interval colors span: the plot limits, widened by one eighth of
 *        their span on each side while limits are in force, in ten steps.
 *
 * With limits in force interval 1 starts exactly at the upper limit and interval 10 ends at
 * the lower limit; values beyond the limits fall into these outer intervals.
 */
struct PlotRange {
    float lo = 0.0f;
    float hi = 0.0f;
    float step = 0.0f;          //!< (hi - lo) / 10
    bool limitsInForce = false; //!< maximal/minimal differ from the data's extremes

    bool isFlat() const { return hi == lo; }
};

/*! \brief The plot range of \a data. */
PlotRange plotRange(const wafer &data);

/*!
 * \brief The floor of a map's value scale, below its lowest value \a lo: a tenth of the span
 *        below it, or, when \a hi equals \a lo, 10 % and 0.001 below (above for a negative
 *        value) so that a flat data set still has a height.
 */
float mapFloor(float lo, float hi);

/*!
 * \brief The interval (1 .. 10) of \a q on a scale whose interval 1 begins at \a top - \a step
 *        and whose intervals are \a step wide downwards; compared in double precision.
 *
 * Used on values (top = hi) and on the renderers' normalized values.
 */
int intervalIndex(double q, double top, double step);

/*! \brief The interval of value \a v in \a range; 6 when all values are equal. */
int intervalOf(double v, const PlotRange &range);

/*! \brief The color of interval \a interval (1 .. 10): col1 .. col10 of \a data. */
Color intervalColor(const wafer &data, int interval);

/*! \brief The ten rows of the interval legend of \a r: each interval's value range (the outer
 *         ones open while limits are in force) in the interval colors of \a colors. */
void fillIntervalLegend(LegendModel &legend, const wafer &colors, const PlotRange &r);

/*! \brief The plot range of fixed limits \a lower .. \a upper, as plotRange() gives it for a
 *         data set whose limits are in force. */
PlotRange fixedPlotRange(float lower, float upper);

/*! \brief The plot range of data spanning \a lowest .. \a highest without limits in force. */
PlotRange spanPlotRange(float lowest, float highest);

/*! \brief The three sigma classes. */
enum class SigmaClass { Above, Within, Below };

/*! \brief The class of \a v against mean ± \a k standard deviations; Within when all values
 *         are equal. */
SigmaClass sigmaClassOf(double v, const wafer &data, float k);

/*! \brief The color of a sigma class: ColS1 above, ColS2 within, ColS3 below. */
Color sigmaColor(const wafer &data, SigmaClass cls);

} // namespace quorvel
