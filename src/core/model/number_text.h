#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/*!
 * \file number_text.h
 * \brief Numbers read from text by one strict grammar, and text quoted for a message.
 */

namespace quorvel {

/*!
 * \brief \a text as a decimal number, or nothing when it is not one.
 *
 * The grammar: an optional sign, digits with an optional fraction (".5" and "5." included),
 * and an optional exponent ("e" or "E", an optional sign, digits); spaces and tabs around it
 * are ignored. Nothing else is a number: no "+-1", no "inf" or "nan", no hexadecimal, no
 * thousands separators. A number beyond the range of a double reads as an infinity of its
 * sign (the caller's range check rejects it), one too small for a double as zero.
 */
std::optional<double> parseDecimal(std::string_view text);

/*!
 * \brief \a text as a whole number: an optional sign and decimal digits, or with
 *        \a allowHexadecimal also "0x" and hexadecimal digits. Nothing when it is not one or
 *        does not fit 64 bits. A leading zero does not mean octal.
 */
std::optional<std::int64_t> parseWholeNumber(std::string_view text, bool allowHexadecimal = false);

/*!
 * \brief \a text in single quotes for a one-line message: control characters are shown as
 *        escapes (\\n, \\t, \\xNN) and a text longer than \a maxLength characters is cut
 *        there with "..." behind it. Multi-byte UTF-8 characters are kept whole.
 */
std::string quotedText(std::string_view text, std::size_t maxLength = 60);

/*! \brief \a v in the fewest digits that read back as the same single, e.g. "294.001" for the
 *         single nearest 294.001 (nine significant digits would show "294.001007"). */
std::string singleText(float v);

} // namespace quorvel
