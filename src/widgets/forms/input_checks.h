#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

/*!
 * \file input_checks.h
 * \brief The checks the dialogs and property pages apply to the text of their number fields,
 *        and the plain decimal text they write into those fields.
 *
 * A text is numeric when the whole of it, leading and trailing spaces allowed, reads as a
 * finite number in the C locale ("5", " -1.5 ", "1e3"; not "1,5", "2d1", "inf" or "-").
 */

namespace quorvel {

/*! \brief The number \a text reads as, or nothing when the text is not numeric. */
std::optional<double> numericValue(const QString &text);

/*! \brief The single \a text reads as; raises TypeMismatchError when the text is not numeric
 *         (an empty text or a lone "-" included), OverflowError beyond the largest single. */
float textToSingle(const QString &text);

/*!
 * \brief Checks the field \a fieldName (ending with a space, e.g. "Resolution "): true when
 *        \a text is a number strictly between \a lo and \a hi.
 *
 * Otherwise appends one line to \a message and returns false: fieldName followed by
 * "can not be empty" for an empty text, "not valid" for a number outside the bounds and
 * "must be numeric" for any other text.
 */
bool ValidateField(const QString &text, double lo, double hi, QString &message,
                   const QString &fieldName);

/*! \brief False only for a numeric \a text whose value is not strictly between \a lo and
 *         \a hi; an empty or non-numeric text passes. */
bool IsInRange(const QString &text, double lo, double hi);

/*! \brief Whether \a text is empty or a whole number as typed: numeric, with none of "e",
 *         "E", ",", ".", "d", "D". */
bool IsIntegerText(const QString &text);

/*! \brief Whether \a text is empty, a lone "-" while typing (\a strict false) or numeric
 *         without an exponent (none of "e", "E", "d", "D"). */
bool IsNumberText(const QString &text, bool strict);

/*! \brief \a value as a single, or nothing when it lies beyond the largest single. */
std::optional<float> fitSingle(double value);

/*! \brief Whether \a text is empty or a whole number (IsIntegerText) strictly between -1 and
 *         361: the keystroke check of the angle boxes. */
bool IsAngleText(const QString &text);

/*! \brief The 16-bit integer \a text reads as, halves to even; raises TypeMismatchError when
 *         the text is not numeric, OverflowError outside -32768 .. 32767. */
qint16 textToInt16(const QString &text);

/*! \brief \a value as plain decimal text, without exponent, with the fewest digits that read
 *         back as the same single: 200 gives "200", 194.5 gives "194.5", 0.1 gives "0.1". */
QString plainNumberText(float value);

} // namespace quorvel
