#pragma once

#include <QuorvelPlots/quorvel_export.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

/*!
 * \file numeric.h
 * \brief The numeric rules every part of the library follows: the error classes, flags,
 *        integer conversion with halves to even and a range check, and checked division.
 */

/*!
 * \namespace quorvel
 * \brief Everything of Quorvel Plots: the controls, the data set, the drawing surfaces and
 *        printing.
 */

namespace quorvel {

/*! \brief Base class of every error the library raises to its caller. */
class QUORVEL_EXPORT QuorvelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/*! \brief A number does not fit the type it is converted to (also NaN and infinities). */
class QUORVEL_EXPORT OverflowError : public QuorvelError {
public:
    using QuorvelError::QuorvelError;
};

/*! \brief A division whose divisor is zero. */
class QUORVEL_EXPORT DivisionByZeroError : public QuorvelError {
public:
    using QuorvelError::QuorvelError;
};

/*! \brief An argument outside what an operation accepts. */
class QUORVEL_EXPORT InvalidArgumentError : public QuorvelError {
public:
    using QuorvelError::QuorvelError;
};

/*! \brief An index outside the bounds of an array, or an array that was never allocated. */
class QUORVEL_EXPORT SubscriptError : public QuorvelError {
public:
    using QuorvelError::QuorvelError;
};

/*! \brief A value of another type than the operation needs. */
class QUORVEL_EXPORT TypeMismatchError : public QuorvelError {
public:
    using QuorvelError::QuorvelError;
};

/*! \brief A file that cannot be opened, read or written. */
class QUORVEL_EXPORT FileError : public QuorvelError {
public:
    using QuorvelError::QuorvelError;
};

/*! \brief A 16-bit flag of the public interface: -1 is true, 0 is false. */
using Flag = std::int16_t;
inline constexpr Flag FlagTrue = -1; //!< The flag for true.
inline constexpr Flag FlagFalse = 0; //!< The flag for false.

/*! \brief The flag for \a b. */
constexpr Flag toFlag(bool b) noexcept
{
    return b ? FlagTrue : FlagFalse;
}

/*! \brief True for every non-zero flag, as hosts may pass 1 as well as -1. */
constexpr bool isSet(Flag f) noexcept
{
    return f != FlagFalse;
}

/*!
 * \brief Rounds \a v to the nearest integer, halves to even, as a double.
 *
 * Independent of the floating-point environment's rounding mode. NaN and infinities are
 * returned unchanged; the range checks of the conversions below reject them.
 */
inline double roundHalfEven(double v) noexcept
{
    // std::round takes halves away from zero; an exact half then goes to the even neighbour.
    // Both differences are exact for every double.
    const double r = std::round(v);
    if (std::fabs(r - v) == 0.5)
        return 2.0 * std::round(v / 2.0);
    return r;
}

namespace detail {
[[noreturn]] void throwConversionOverflow(double v, const char *typeName);
} // namespace detail

/*! \brief \a v rounded halves to even; raises OverflowError outside -32768 .. 32767. */
inline std::int16_t toInt16(double v)
{
    const double r = roundHalfEven(v);
    // The comparisons are false for NaN, so NaN takes the error path as well.
    if (!(r >= -32768.0 && r <= 32767.0))
        detail::throwConversionOverflow(v, "16-bit integer");
    return static_cast<std::int16_t>(r);
}

/*! \brief \a v rounded halves to even; raises OverflowError outside the 32-bit range. */
inline std::int32_t toInt32(double v)
{
    const double r = roundHalfEven(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        detail::throwConversionOverflow(v, "32-bit integer");
    return static_cast<std::int32_t>(r);
}

/*!
 * \brief \a v rounded to single precision; raises OverflowError when a finite \a v lies
 *        beyond the largest single. NaN and infinities pass through unchanged.
 */
inline float toSingle(double v)
{
    if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()) && std::isfinite(v))
        detail::throwConversionOverflow(v, "single");
    return static_cast<float>(v);
}

/*! \brief \a v as short text for messages: up to nine significant digits. */
QUORVEL_EXPORT std::string numberText(double v);

/*! \brief \a num / \a den; raises DivisionByZeroError when \a den is zero. */
QUORVEL_EXPORT double checkedDivide(double num, double den);

} // namespace quorvel
