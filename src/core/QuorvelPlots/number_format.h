#pragma once

#include <QuorvelPlots/quorvel_export.h>

#include <string>
#include <string_view>

/*!
 * \file number_format.h
 * \brief Numeric display patterns ("0.00", "0.0#", "0.###E+#0", ...) and the label, axis and
 *        significant-digit formatters built on them.
 *
 * Pattern characters: '0' a digit always shown, '#' a digit shown only when needed (leading
 * integer digits, trailing fraction digits), '.' the decimal separator, "E+" / "E-" an exponent
 * whose sign is always shown / shown only when negative, followed by '0's giving the minimum
 * number of exponent digits. Other characters are ignored.
 */

namespace quorvel {

/*!
 * \brief Formats \a value with \a pattern.
 *
 * The last shown digit is rounded with halves away from zero, decided on the exact decimal value
 * of the double. Fraction zeros beyond the pattern's '0' count are dropped; a separator with no
 * digit after it stays ("2.E+5"). Negative values keep their "-" even when every shown digit is 0;
 * 0 and -0 have no sign. NaN and infinities give "NaN", "Infinity" and "-Infinity".
 */
QUORVEL_EXPORT std::string formatNumber(double value, std::string_view pattern);

/*!
 * \brief Formats a data label: "0.0" for 0, "0.###E+#0" above 100000 or below 1e-7 in
 *        magnitude, otherwise "0.0######" (below 1), "0.0###" (up to 10000) or "0.0#".
 */
QUORVEL_EXPORT std::string FormatLbl(float v);

/*!
 * \brief Formats an axis tick: \a fmt itself for 0, "0.00E+0" above 99999.99 or below 0.00001
 *        in magnitude, otherwise \a fmt grown by one fraction digit at a time until the text
 *        does not read as 0.
 */
QUORVEL_EXPORT std::string FormatAxisValue(float v, std::string_view fmt);

/*!
 * \brief Formats \a value with \a pattern, growing the pattern by one fraction digit at a time
 *        until the text does not read as 0; returns \a pattern itself for 0. Always terminates
 *        for finite values (denormals included); NaN and infinities return at once.
 */
QUORVEL_EXPORT std::string FormatSignificant(double value, std::string_view pattern);

} // namespace quorvel
