/*
 * Turns the text of number fields into values and judges it, with numericValue as the one parser
 * behind the field checks and the text conversions. The checks build on its empty result: some let
 * unreadable text pass, others refuse it. The conversions throw instead, then leave narrowing to
 * toSingle or toInt16. In the other direction, plainNumberText writes a single back as text that
 * the same parser reads.
 */
#include "forms/input_checks.h"

#include <QuorvelPlots/numeric.h>

#include <QCoreApplication>
#include <QStringView>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace quorvel {

namespace {

/*! \brief Whether \a text holds any of the characters of \a forbidden. */
bool containsAnyOf(const QString &text, QStringView forbidden)
{
    for (const QChar c : forbidden)
        if (text.contains(c))
            return true;
    return false;
}

} // namespace

std::optional<double> numericValue(const QString &text)
{
    // QString::toDouble reads the C locale, skips surrounding spaces and takes no group
    // separators; infinities and NaN are not numbers a user can mean.
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

float textToSingle(const QString &text)
{
    const std::optional<double> value = numericValue(text);
    if (!value)
        throw TypeMismatchError("\"" + text.toStdString() + "\" is not a number");
    return toSingle(*value);
}

bool ValidateField(const QString &text, double lo, double hi, QString &message,
                   const QString &fieldName)
{
    // Tested before parsing, since an empty text would otherwise be reported as not numeric; a
    // text of spaces only does get that message.
    if (text.isEmpty()) {
        message += fieldName +
                   QCoreApplication::translate("quorvel::ValidateField", "can not be empty") +
                   QLatin1Char('\n');
        return false;
    }
    const std::optional<double> value = numericValue(text);
    if (!value) {
        message += fieldName +
                   QCoreApplication::translate("quorvel::ValidateField", "must be numeric") +
                   QLatin1Char('\n');
        return false;
    }
    // Both bounds are excluded: with lo 0 and hi 10, "0" and "10" fail while "0.5" passes.
    if (*value > lo && *value < hi)
        return true;
    message += fieldName + QCoreApplication::translate("quorvel::ValidateField", "not valid") +
               QLatin1Char('\n');
    return false;
}

bool IsInRange(const QString &text, double lo, double hi)
{
    const std::optional<double> value = numericValue(text);
    return !value || (*value > lo && *value < hi);
}

bool IsIntegerText(const QString &text)
{
    if (text.isEmpty())
        return true;
    // The characters are checked as well as the value, so "1e3" and "5.0" are refused although
    // both are whole numbers.
    return numericValue(text) && !containsAnyOf(text, u"eE,.dD");
}

bool IsNumberText(const QString &text, bool strict)
{
    if (text.isEmpty() || (!strict && text == QLatin1String("-")))
        return true;
    return numericValue(text) && !containsAnyOf(text, u"eEdD");
}

std::optional<float> fitSingle(double value)
{
    // Compared as doubles, before narrowing, so a value too large for a single gives an empty
    // result here.
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return toSingle(value);
}

bool IsAngleText(const QString &text)
{
    // With these exclusive bounds "0" and "360" pass, "-1" and "361" do not; a lone "-" already
    // fails IsIntegerText.
    return IsIntegerText(text) && IsInRange(text, -1.0, 361.0);
}

qint16 textToInt16(const QString &text)
{
    const std::optional<double> value = numericValue(text);
    if (!value)
        throw TypeMismatchError("\"" + text.toStdString() + "\" is not a number");
    return toInt16(*value);
}

QString plainNumberText(float value)
{
    // Fixed notation with the shortest digits that round-trip the single; the longest such
    // text (the smallest denormal) has 47 characters.
    std::array<char, 64> buffer{};
    const std::to_chars_result result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                      value, std::chars_format::fixed);
    // to_chars writes no terminating null, so the length comes from the end pointer it returns.
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

} // namespace quorvel
