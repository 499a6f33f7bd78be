/*
 * Checks the reading of numbers from text and the quoting of text for display. Both parsers must
 * accept the whole text or return no value, so a valid beginning such as the "1.2" of "1.2.3" is
 * not enough.
 */
#include "model/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace quorvel;

namespace {

// Spaces around a number are accepted, but a line break is not. Too large an exponent gives a
// signed infinity and too small a one gives 0, so callers that need a finite value must test for
// it.
TEST(NumberText, DecimalGrammar)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char *text;
        std::optional<double> value;
    } cases[] = {
        {"0", 0.0},
        {"-4.5", -4.5},
        {"+6", 6.0},
        {" 12 ", 12.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"5e1", 50.0},
        {"-2.5E-3", -0.0025},
        {"1e+2", 100.0},
        {"007", 7.0},
        {"1e400", inf},
        {"-1e400", -inf},
        {"0.00001e-400", 0},
        {"+-1", std::nullopt},
        {"-+1", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"e5", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"1.2.3", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"1,5", std::nullopt},
        {"1 2", std::nullopt},
        {"1\n", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseDecimal(c.text), c.value);
    }
}

// A leading zero does not mean octal: "010" is 10. The 0x prefix needs the flag, and a sign goes
// before it. Values outside 64 bits give no value rather than the nearest limit.
TEST(NumberText, WholeNumbers)
{
    const struct {
        const char *text;
        bool hexadecimal;
        std::optional<std::int64_t> value;
    } cases[] = {
        {"010", false, 10},
        {"-32768", false, -32768},
        {"+5", false, 5},
        {"0x00FF00", true, 0xFF00},
        {"0x00FF00", false, std::nullopt},
        {"-0x10", true, -16},
        {"0x-1", true, std::nullopt},
        {"+-1", false, std::nullopt},
        {"1.0", false, std::nullopt},
        {"9223372036854775807", false, std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", false, std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", false, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseWholeNumber(c.text, c.hexadecimal), c.value);
    }
}

TEST(NumberText, QuotedTextStaysOneReadableLine)
{
    EXPECT_EQ(quotedText("a b"), "'a b'");
    EXPECT_EQ(quotedText("two\nlines\r\tand\x7F"), "'two\\nlines\\r\\tand\\x7F'");
    // The explicit length of 8 carries the text past its embedded NUL, where a plain literal would
    // end.
    EXPECT_EQ(quotedText(std::string("nul\0byte", 8)), "'nul\\x00byte'");
    EXPECT_EQ(quotedText(std::string(10'000'000, '9'), 5), "'99999...'");
    // The cut keeps a multi-byte character whole: five characters, the last one "ü".
    EXPECT_EQ(quotedText("abcd\xC3\xBC\xC3\xBC", 5), "'abcd\xC3\xBC...'");
}

} // namespace
