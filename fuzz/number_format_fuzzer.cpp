// Fuzzes the number-pattern formatters with a value and a pattern from the input.
//
// Input: the value as text on the first line ("1234.5", "-0", "nan", "4.9e-324"), then the
// pattern (everything after the first line break).

#include <QuorvelPlots/number_format.h>
#include <QuorvelPlots/numeric.h>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace {

std::optional<double> parsedValue(std::string_view text)
{
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Out of range reads as the nearest infinity or zero, so the extremes are reachable.
    if (ec == std::errc::result_out_of_range)
        return text.starts_with('-') ? -std::numeric_limits<double>::infinity()
                                     : std::numeric_limits<double>::infinity();
    if (ec != std::errc() || end == text.data())
        return std::nullopt;
    return value;
}

// The text of a value that is no finite number, whatever the pattern.
std::string_view nonFiniteText(double value)
{
    if (std::isnan(value))
        return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

void formatWith(double value, std::string_view pattern)
{
    const std::string text = quorvel::formatNumber(value, pattern);
    if (!std::isfinite(value) && text != nonFiniteText(value))
        std::abort();
    quorvel::FormatSignificant(value, pattern);
}

void formatAsSingle(double value, std::string_view pattern)
{
    float single = 0.0f;
    try {
        single = quorvel::toSingle(value);
    } catch (const quorvel::OverflowError &) {
        return;
    }
    quorvel::FormatLbl(single);
    quorvel::FormatAxisValue(single, pattern);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::size_t lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos)
        return 0;
    const std::optional<double> value = parsedValue(input.substr(0, lineEnd));
    if (!value)
        return 0;
    const std::string_view pattern = input.substr(lineEnd + 1);
    try {
        formatWith(*value, pattern);
        formatAsSingle(*value, pattern);
    } catch (const quorvel::QuorvelError &) {
        // Refusing a pattern or a value is an expected result.
    }
    return 0;
}
