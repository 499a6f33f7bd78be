/*
 * Turns doubles into narrower numbers, message text and quotients, raising an exception where a
 * finite value does not fit or a divisor is zero. Both integer conversions share one template that
 * rounds first and range-checks the rounded value, so for 16 bits 32767.4 passes as 32767, while
 * 32767.5 goes to the even 32768 and is refused.
 */
#include "model/numeric.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace quorvel {

namespace {

template <typename Int> Int checkedRound(double v, const char *typeName)
{
    const double r = roundHalfEven(v);
    // The comparisons are false for NaN, so NaN takes the error path as well.
    if (!(r >= static_cast<double>(std::numeric_limits<Int>::min()) &&
          r <= static_cast<double>(std::numeric_limits<Int>::max()))) {
        throw OverflowError("overflow: " + numberText(v) + " does not fit a " + typeName);
    }
    return static_cast<Int>(r);
}

} // namespace

std::string numberText(double v)
{
    // The default stream format switches to an exponent for large values: 1234567890 gives
    // "1.23456789e+09".
    std::ostringstream s;
    s.precision(9);
    s << v;
    return s.str();
}

double roundHalfEven(double v) noexcept
{
    if (!std::isfinite(v))
        return v;
    const double down = std::floor(v);
    const double frac = v - down; // exact: v and floor(v) share their binade or v is whole
    if (frac > 0.5)
        return down + 1.0;
    if (frac < 0.5)
        return down;
    // Only ties get here: 2.5 has the even floor 2 and keeps it, while -2.5 has the odd floor -3
    // and goes up to -2.
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

std::int16_t toInt16(double v)
{
    return checkedRound<std::int16_t>(v, "16-bit integer");
}

std::int32_t toInt32(double v)
{
    return checkedRound<std::int32_t>(v, "32-bit integer");
}

float toSingle(double v)
{
    // The check must precede the cast, because converting a finite double beyond the range of
    // float is undefined behaviour in C++.
    if (std::isfinite(v) && std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        throw OverflowError("overflow: " + numberText(v) + " does not fit a single");
    return static_cast<float>(v);
}

double checkedDivide(double num, double den)
{
    if (den == 0.0)
        throw DivisionByZeroError("division by zero: " + numberText(num) + " / 0");
    return num / den;
}

} // namespace quorvel
