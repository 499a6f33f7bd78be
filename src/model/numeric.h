#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

/*!
 * \file numeric.h
 * \brief The numeric rules every part of the library follows: the error classes, flags,
 *        integer conversion with halves to even and a range check, and checked division.
 */

namespace quorvel {

/*! \brief Base class of every error the library raises to its caller. */
class QuorvelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/*! \brief A number does not fit the type it is converted to (also NaN and infinities). */
class OverflowError : public QuorvelError {
public:
    using QuorvelError::QuorvelError;
};

/*! \brief A division whose divisor is zero. */
class DivisionByZeroError : public QuorvelError {
public:
    using QuorvelError::QuorvelError;
};

/*! \brief An argument outside what an operation accepts. */
class InvalidArgumentError : public QuorvelError {
public:
    using QuorvelError::QuorvelError;
};

/*! \brief An index outside the bounds of an array, or an array that was never allocated. */
class SubscriptError : public QuorvelError {
public:
    using QuorvelError::QuorvelError;
};

/*! \brief A value of another type than the operation needs. */
class TypeMismatchError : public QuorvelError {
public:
    using QuorvelError::QuorvelError;
};

/*! \brief A file that cannot be opened, read or written. */
class FileError : public QuorvelError {
public:
    using QuorvelError::QuorvelError;
};

/*! \brief A 16-bit flag of the public interface: -1 is true, 0 is false. */
using Flag = std::int16_t;
inline constexpr Flag FlagTrue = -1;
inline constexpr Flag FlagFalse = 0;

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
double roundHalfEven(double v) noexcept;

/*! \brief \a v rounded halves to even; raises OverflowError outside -32768 .. 32767. */
std::int16_t toInt16(double v);

/*! \brief \a v rounded halves to even; raises OverflowError outside the 32-bit range. */
std::int32_t toInt32(double v);

/*!
 * \brief \a v rounded to single precision; raises OverflowError when a finite \a v lies
 *        beyond the largest single. NaN and infinities pass through unchanged.
 */
float toSingle(double v);

/*! \brief \a v as short text for messages: up to nine significant digits. */
std::string numberText(double v);

/*! \brief \a num / \a den; raises DivisionByZeroError when \a den is zero. */
double checkedDivide(double num, double den);

} // namespace quorvel
