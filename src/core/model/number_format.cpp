#include <QuorvelPlots/number_format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace quorvel {

namespace {

// The only place the decimal separator is chosen.
constexpr char kDecimalSeparator = '.';

// glibc prints "%.*e" exactly; 800 digits cover the longest exact expansion of a double (767
// significant digits).
constexpr int kExactDigits = 800;

/*! \brief A parsed display pattern. */
struct Pattern {
    int minInt = 0;    // '0's before the separator
    int intPlaces = 0; // '0's and '#'s before the separator
    bool hasPoint = false;
    int minFrac = 0; // '0's after the separator
    int maxFrac = 0; // '0's and '#'s after the separator
    bool hasExp = false;
    char expLetter = 'E';
    bool expPlus = false; // "E+": the exponent sign is always shown
    int minExpDigits = 1;
};

/*! \brief Unsigned decimal number: digits[0] has the weight 10^exp; no digits means zero. */
struct Decimal {
    std::string digits;
    int exp = 0;
};

Pattern parsePattern(std::string_view text)
{
    enum class Section { Int, Frac, Exp } section = Section::Int;
    Pattern p;
    int expZeros = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (section == Section::Exp) {
            expZeros += c == '0' ? 1 : 0;
        } else if (c == 'E' || c == 'e') {
            p.hasExp = true;
            p.expLetter = c;
            section = Section::Exp;
            if (i + 1 < text.size() && (text[i + 1] == '+' || text[i + 1] == '-'))
                p.expPlus = text[++i] == '+';
        } else if (c == '.' && section == Section::Int) {
            p.hasPoint = true;
            section = Section::Frac;
        } else if (c == '0' || c == '#') {
            const int required = c == '0' ? 1 : 0;
            if (section == Section::Int) {
                p.minInt += required;
                ++p.intPlaces;
            } else {
                p.minFrac += required;
                ++p.maxFrac;
            }
        }
    }
    p.minExpDigits = std::max(1, expZeros);
    return p;
}

/*! \brief The exact decimal expansion of a finite, non-negative \a magnitude. */
Decimal exactDecimal(double magnitude)
{
    if (magnitude == 0)
        return {};
    std::array<char, kExactDigits + 16> buf{};
    std::snprintf(buf.data(), buf.size(), "%.*e", kExactDigits, magnitude);
    const std::string_view text(buf.data());
    const std::size_t e = text.find('e');
    Decimal d;
    d.digits = std::string(1, text[0]) + std::string(text.substr(2, e - 2));
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    d.exp = std::atoi(text.data() + e + 1); // a few digits, always in range
    return d;
}

/*! \brief Rounds \a d to the digit of weight 10^lowest, halves away from zero. */
Decimal roundAt(Decimal d, int lowest)
{
    const long keep = static_cast<long>(d.exp) - lowest + 1;
    if (keep >= static_cast<long>(d.digits.size()))
        return d;
    if (keep < 0)
        return {};
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        auto it = d.digits.rbegin();
        for (; it != d.digits.rend() && *it == '9'; ++it)
            *it = '0';
        if (it == d.digits.rend()) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exp;
        } else {
            ++*it;
        }
    }
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    return d.digits.empty() ? Decimal{} : d;
}

char digitAt(const Decimal &d, int weight)
{
    const long index = static_cast<long>(d.exp) - weight;
    return index >= 0 && index < static_cast<long>(d.digits.size())
               ? d.digits[static_cast<std::size_t>(index)]
               : '0';
}

/*! \brief Integer digits, separator and fraction of an already rounded \a d. */
std::string fixedBody(const Decimal &d, const Pattern &p, int minInt)
{
    std::string out;
    const int top = d.digits.empty() ? minInt - 1 : std::max(d.exp, minInt - 1);
    for (int w = top; w >= 0; --w)
        out += digitAt(d, w);
    if (!p.hasPoint)
        return out;
    out += kDecimalSeparator;
    std::string frac;
    for (int w = -1; w >= -p.maxFrac; --w)
        frac += digitAt(d, w);
    while (static_cast<int>(frac.size()) > p.minFrac && frac.back() == '0')
        frac.pop_back();
    return out + frac;
}

std::string exponentText(const Pattern &p, int exponent)
{
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < p.minExpDigits)
        digits.insert(0, static_cast<std::size_t>(p.minExpDigits) - digits.size(), '0');
    const char *sign = exponent < 0 ? "-" : (p.expPlus ? "+" : "");
    return p.expLetter + (sign + digits);
}

/*! \brief Mantissa with the pattern's integer digit count, then the exponent. */
std::string scientificBody(const Decimal &d, const Pattern &p)
{
    const int intDigits = std::max(1, p.intPlaces);
    if (d.digits.empty())
        return fixedBody(d, p, intDigits) + exponentText(p, 0);
    // Rounding may carry into a new leading digit; the exponent follows the rounded value.
    Decimal r = roundAt(d, d.exp - (intDigits - 1) - p.maxFrac);
    const int exponent = r.exp - (intDigits - 1);
    r.exp = intDigits - 1;
    return fixedBody(r, p, intDigits) + exponentText(p, exponent);
}

/*! \brief True when \a text reads back as the number 0 or shows no number at all. */
bool readsAsZero(const std::string &text)
{
    double parsed = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (ec == std::errc::result_out_of_range)
        return false; // non-zero digits beyond the range of a double
    return ec != std::errc() || parsed == 0;
}

/*!
 * \brief Formats with \a pattern, adding one fraction digit until the text does not read as 0.
 *
 * Each step adds a fraction place, so by 10^-324 every non-zero double shows a digit; the
 * exponent form always shows a non-zero leading digit and never loops.
 */
std::string formatUntilNonZero(double value, std::string_view pattern)
{
    std::string grown(pattern);
    std::string text = formatNumber(value, grown);
    while (value != 0 && std::isfinite(value) && readsAsZero(text)) {
        grown += parsePattern(grown).hasPoint ? "0" : ".0";
        text = formatNumber(value, grown);
    }
    return text;
}

} // namespace

std::string formatNumber(double value, std::string_view pattern)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    const Pattern p = parsePattern(pattern);
    const Decimal exact = exactDecimal(std::fabs(value));
    const std::string body =
        p.hasExp ? scientificBody(exact, p) : fixedBody(roundAt(exact, -p.maxFrac), p, p.minInt);
    return value < 0 ? "-" + body : body;
}

std::string FormatLbl(float v)
{
    if (v == 0.0f)
        return "0.0";
    const float a = std::fabs(v);
    if (a > 100000.0f || a < 1e-7f)
        return formatNumber(v, "0.###E+#0");
    if (a < 1.0f)
        return formatNumber(v, "0.0######");
    return formatNumber(v, a <= 10000.0f ? "0.0###" : "0.0#");
}

std::string FormatAxisValue(float v, std::string_view fmt)
{
    if (v == 0.0f)
        return std::string(fmt);
    if (v > 99999.99f || std::fabs(v) < 0.00001f)
        return formatNumber(v, "0.00E+0");
    return formatUntilNonZero(v, fmt);
}

std::string FormatSignificant(double value, std::string_view pattern)
{
    if (value == 0)
        return std::string(pattern);
    return formatUntilNonZero(value, pattern);
}

} // namespace quorvel
