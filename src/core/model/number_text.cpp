/*
 * Decimal text is checked against the grammar here before std::from_chars converts it, because
 * from_chars alone would take "inf" and "nan" and would stop quietly at trailing text.
 * parseDecimal trims, has decimalParts split the text, converts the unsigned part and puts the
 * sign back last; isTooLarge decides what an out-of-range result becomes. parseWholeNumber shares
 * only the trimming and handles sign, prefix and range itself. quotedText and singleText go the
 * other way, from data to message text. No function keeps state between calls.
 */
#include "model/number_text.h"

#include <charconv>
#include <cstdio>
#include <limits>

namespace quorvel {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view trimmedSpaces(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

/*! \brief The parts of a text that follows the grammar of parseDecimal. */
struct DecimalParts {
    // The views point into the characters handed to decimalParts and own nothing, so the parts
    // must not outlive that text.
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    std::string_view unsignedText; // the number without its sign
};

// Length of the run of digits that starts at the given index; 0 when the index is at the end or on
// another character.
std::size_t digitsAt(std::string_view s, std::size_t at)
{
    std::size_t end = at;
    while (end < s.size() && isDigit(s[end]))
        ++end;
    return end - at;
}

// One pass from left to right, with "at" as the first character not yet accounted for. "-12.5e3"
// gives negative, "12", "5" and the unsigned text "12.5e3".
std::optional<DecimalParts> decimalParts(std::string_view s)
{
    DecimalParts parts;
    std::size_t at = 0;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        parts.negative = s[0] == '-';
        at = 1;
    }
    parts.unsignedText = s.substr(at);
    parts.integerDigits = s.substr(at, digitsAt(s, at));
    at += parts.integerDigits.size();
    if (at < s.size() && s[at] == '.') {
        parts.fractionDigits = s.substr(at + 1, digitsAt(s, at + 1));
        at += 1 + parts.fractionDigits.size();
    }
    // One side of the point may be empty, as in ".5" or "5.", but not both: this turns away "",
    // "+", "." and ".e5".
    if (parts.integerDigits.empty() && parts.fractionDigits.empty())
        return std::nullopt;
    if (at < s.size() && (s[at] == 'e' || s[at] == 'E')) {
        ++at;
        if (at < s.size() && (s[at] == '+' || s[at] == '-'))
            ++at;
        const std::size_t exponentDigits = digitsAt(s, at);
        // Without this "1e" would pass, since from_chars reads the 1 and leaves the rest.
        if (exponentDigits == 0)
            return std::nullopt;
        at += exponentDigits;
    }
    if (at != s.size())
        return std::nullopt;
    return parts;
}

// Whether a number from_chars found out of range is too large (rather than too small): its
// first significant digit lies at a positive power of ten. The exponent text is short
// enough here to read, or huge, which settles the question by its sign.
bool isTooLarge(const DecimalParts &parts)
{
    // Meant for text with a nonzero digit, which an out-of-range result implies. "1e400" gives 400
    // + 1 > 1, too large; "0.001e-400" gives -400 - 2, too small.
    const std::string_view text = parts.unsignedText;
    const auto e = text.find_first_of("eE");
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = text.substr(e + 1);
        const bool negative = !digits.empty() && digits[0] == '-';
        if (!digits.empty() && (digits[0] == '+' || digits[0] == '-'))
            digits.remove_prefix(1);
        const auto [end, ec] =
            std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        // The grammar guarantees digits here, so the only possible error is an exponent beyond
        // long long.
        if (ec != std::errc())
            return !negative;
        exponent = negative ? -exponent : exponent;
    }
    const auto firstSignificant = parts.integerDigits.find_first_not_of('0');
    if (firstSignificant != std::string_view::npos)
        return exponent + static_cast<long long>(parts.integerDigits.size() - firstSignificant) > 1;
    return exponent - static_cast<long long>(parts.fractionDigits.find_first_not_of('0')) > 1;
}

} // namespace

std::optional<double> parseDecimal(std::string_view text)
{
    text = trimmedSpaces(text);
    const std::optional<DecimalParts> parts = decimalParts(text);
    if (!parts)
        return std::nullopt;
    // from_chars rejects a leading plus, so it sees the text without any sign.
    const std::string_view u = parts->unsignedText;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(u.data(), u.data() + u.size(), value);
    // On this error from_chars leaves the value untouched and does not tell overflow from
    // underflow, so the result has to be chosen here.
    if (ec == std::errc::result_out_of_range)
        value = isTooLarge(*parts) ? std::numeric_limits<double>::infinity() : 0.0;
    else if (ec != std::errc() || end != u.data() + u.size())
        return std::nullopt;
    return parts->negative ? -value : value;
}

std::optional<std::int64_t> parseWholeNumber(std::string_view text, bool allowHexadecimal)
{
    text = trimmedSpaces(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    // The size test demands a digit position after the prefix: a bare "0x" stays in base 10, where
    // from_chars stops at the x and the text is refused.
    if (allowHexadecimal && text.size() > 2 && text[0] == '0' &&
        (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    // from_chars takes no sign of its own here, so "+-1" and "0x-1" stay no numbers.
    if (text.empty() || text[0] == '+' || text[0] == '-')
        return std::nullopt;
    // Read unsigned because the magnitude of the smallest int64, 2^63, does not fit the signed
    // type.
    std::uint64_t magnitude = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    constexpr auto maxPositive =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (!negative && magnitude > maxPositive)
        return std::nullopt;
    if (negative && magnitude > maxPositive + 1)
        return std::nullopt;
    // 2^63 is answered directly, as negating its signed conversion would overflow.
    if (negative)
        return magnitude == maxPositive + 1 ? std::numeric_limits<std::int64_t>::min()
                                            : -static_cast<std::int64_t>(magnitude);
    return static_cast<std::int64_t>(magnitude);
}

std::string quotedText(std::string_view text, std::size_t maxLength)
{
    std::string out(1, '\'');
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // UTF-8 continuation bytes have the form 10xxxxxx. They are not counted, so a cut falls
        // only in front of a byte that starts a character.
        const bool continuation = (c & 0xC0) == 0x80;
        // The cut needs one character beyond the limit: with a limit of 3, "abc" stays whole and
        // "abcd" becomes 'abc...'.
        if (!continuation && characters++ == maxLength) {
            out += "...";
            break;
        }
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20 || c == 0x7F) {
            // Backslash, x, two hexadecimal digits and the terminator fill the five bytes exactly.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(c));
            out += escape;
        } else
            out += static_cast<char>(c);
    }
    out += '\'';
    return out;
}

std::string singleText(float v)
{
    // Shortest round trip: at most 9 significant digits and an exponent.
    char buffer[32];
    // to_chars writes no terminator, so the string is built from the range up to result.ptr.
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return {buffer, result.ptr};
}

} // namespace quorvel
