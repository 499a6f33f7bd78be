/*
 * Formats doubles for error messages and turns division by zero and conversion overflow into
 * exceptions.
 */
#include <QuorvelPlots/numeric.h>

#include <cmath>
#include <limits>
#include <sstream>

namespace quorvel {

std::string numberText(double v)
{
    std::ostringstream s;
    s.precision(9);
    s << v;
    return s.str();
}

namespace detail {

void throwConversionOverflow(double v, const char *typeName)
{
    throw OverflowError("overflow: " + numberText(v) + " does not fit a " + typeName);
}

} // namespace detail

double checkedDivide(double num, double den)
{
    // Negative zero compares equal and raises too; a NaN divisor passes through.
    if (den == 0.0)
        throw DivisionByZeroError("division by zero: " + numberText(num) + " / 0");
    return num / den;
}

} // namespace quorvel
