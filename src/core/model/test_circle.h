#pragma once

#include <limits>

namespace quorvel {

/*!
 * \brief Whether the site (\a x, \a y) mm lies within the test circle of diameter
 *        \a testDiameter mm, the circle itself included: x² + y² <= (t/2)², in double
 *        precision.
 *
 * The data set holds coordinates in single precision, which moves a site given on the circle
 * by up to half a unit in their last place, as often outwards as inwards. The circle is
 * therefore taken one single-precision epsilon (a part in 2^23) wider, so that such a site
 * still counts as on it; a site farther out than that lies outside.
 */
inline bool insideTestCircle(float x, float y, float testDiameter)
{
    const double radius =
        double{testDiameter} / 2.0 * (1.0 + double{std::numeric_limits<float>::epsilon()});
    return double{x} * x + double{y} * y <= radius * radius;
}

} // namespace quorvel
