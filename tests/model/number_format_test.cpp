/*
 * Checks how numbers become text, mostly through tables that pair a value and a pattern with the
 * exact text wanted. The formatNumber tests come first: hand-written tables fix the pattern and
 * rounding rules, then integer arithmetic and printf supply independent answers for thousands of
 * values. The label, axis and significant-digit functions are tested after that, on what they add:
 * choosing a pattern by magnitude, or adding decimals until a small value no longer reads as zero.
 * Texts are compared character by character, so signs, padding and trailing zeros all count.
 */
#include <QuorvelPlots/number_format.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace quorvel {
namespace {

// Values are doubles. A single-precision input is cast in the table, which keeps its rounding
// error visible: 0.1f with nine decimals must print as 0.100000001.
struct Case {
    double value;
    const char *pattern;
    const char *expected;
};

// Runs one table through any formatter with the formatNumber signature. EXPECT_EQ lets the
// remaining cases run after a mismatch.
void expectAll(const Case *begin, const Case *end, std::string (*format)(double, std::string_view))
{
    for (const Case *c = begin; c != end; ++c) {
        char trace[128];
        // Seventeen significant digits identify a double uniquely, so 2.675 shows in the trace as
        // the value slightly below it that is really being rounded. The trace is needed because
        // all cases fail at the same source line.
        std::snprintf(trace, sizeof trace, "value %.17g pattern \"%s\"", c->value, c->pattern);
        SCOPED_TRACE(trace);
        EXPECT_EQ(format(c->value, c->pattern), c->expected);
    }
}

// Deduces the table length from the array type, so adding a case needs no count. The call inside
// passes three arguments and therefore selects the pointer overload instead of recursing.
template <std::size_t N>
void expectAll(const Case (&cases)[N], std::string (*format)(double, std::string_view))
{
    expectAll(cases, cases + N, format);
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMinDenormal = std::numeric_limits<double>::denorm_min();

// A '0' always yields a digit, while a '#' yields one only where it is needed: 0.5 with "#.00"
// loses its leading zero. The separator stays even when no digit is left, so 0.0 with "#.##" gives
// a lone point. Integer digits beyond the pattern are never cut, and negative zero prints without
// a sign.
TEST(FormatNumber, FixedPatterns)
{
    const Case cases[] = {
        {0.0, "0", "0"},
        {0.0, "00.00", "00.00"},
        {-0.0, "0.0", "0.0"},
        {5.0, "00.00", "05.00"},
        {200.0, "00.00", "200.00"},
        {7.0, "0", "7"},
        {0.5, "0.0######", "0.5"},
        {12.3456, "0.0###", "12.3456"},
        {1.0, "0.0###", "1.0"},
        {1.2, "0.0#", "1.2"},
        {-3.0, "0.0###", "-3.0"},
        {0.5, "#.00", ".50"},
        {0.0, "#.##", "."},
        {1e20, "0", "100000000000000000000"},
        {1e20, "0.0", "100000000000000000000.0"},
        // Digits are the exact value of the double, not a shortest round-trip form.
        {1e23, "0", "99999999999999991611392"},
        {static_cast<double>(0.1f), "0.000000000", "0.100000001"},
        {static_cast<double>(95.87f), "0.0###", "95.87"},
    };
    expectAll(cases, formatNumber);
}

// Rounding comes before optional zeros are dropped: 1.005 with "0.0#" first becomes 1.00, then
// 1.0. A carry may lengthen the integer part, as when 9.9996 at three decimals becomes 10.000.
TEST(FormatNumber, RoundsHalvesAwayFromZeroOnTheExactValue)
{
    const Case cases[] = {
        {0.5, "0", "1"},
        {1.5, "0", "2"},
        {2.5, "0", "3"}, // half-even would give 2
        {-2.5, "0", "-3"},
        {0.125, "0.00", "0.13"}, // exact half, half-even would give 0.12
        {-0.125, "0.00", "-0.13"},
        {2.675, "0.00", "2.67"}, // the double is 2.67499999...
        {1.005, "0.00", "1.00"}, // the double is 1.00499999...
        {1.005, "0.0#", "1.0"},
        {0.05, "0.0", "0.1"}, // 0.05000000000000000277
        {9.9996, "0.000", "10.000"},
        {99.95, "0.0", "100.0"},
        {999.9999, "0.0#", "1000.0"},
        {0.0049, "0.00", "0.00"},
        {-0.0001, "0.0", "-0.0"}, // the sign stays although the digits read as zero
        {-0.4, "0", "-0"},
    };
    expectAll(cases, formatNumber);
}

// "E+" writes the exponent's sign in both directions, "E-" only when it is negative, and the case
// of the letter follows the pattern. Zeros after the sign set a minimum width, so "E+00" gives
// E+00 for 5.0 but still three digits for 1e-300.
TEST(FormatNumber, ExponentPatterns)
{
    const Case cases[] = {
        {250000.0, "0.###E+#0", "2.5E+5"},
        {200000.0, "0.###E+#0", "2.E+5"},
        {static_cast<double>(0.00000005f), "0.###E+#0", "5.E-8"},
        {150000.0, "0.00E+0", "1.50E+5"},
        {-150000.0, "0.00E+0", "-1.50E+5"},
        {0.00001234, "0.00E+0", "1.23E-5"},
        {1.0, "0.00E+0", "1.00E+0"},
        {0.0, "0.00E+0", "0.00E+0"},
        {9.9996, "0.000E+0", "1.000E+1"},  // carry renormalises the exponent
        {0.99996, "0.000E+0", "1.000E+0"}, // ... also from a negative to a zero exponent
        {5.0, "0.0E+00", "5.0E+00"},
        {1e-300, "0.00E+00", "1.00E-300"},
        {1.5e300, "0.00E+0", "1.50E+300"},
        {kMinDenormal, "0.00E+0", "4.94E-324"},
        {DBL_MAX, "0.###E+#0", "1.798E+308"},
        {12345.0, "0.00E-0", "1.23E4"},
        {0.012345, "0.00E-0", "1.23E-2"},
        {12345.0, "0.00e+0", "1.23e+4"},
    };
    expectAll(cases, formatNumber);
}

// The pattern has no influence here, and the sign bit of a NaN is ignored while that of an
// infinity is shown.
TEST(FormatNumber, NonFiniteValuesGiveTheirNames)
{
    for (const char *pattern : {"0", "0.00", "0.###E+#0", ""}) {
        SCOPED_TRACE(pattern);
        EXPECT_EQ(formatNumber(kNaN, pattern), "NaN");
        EXPECT_EQ(formatNumber(-kNaN, pattern), "NaN");
        EXPECT_EQ(formatNumber(kInf, pattern), "Infinity");
        EXPECT_EQ(formatNumber(-kInf, pattern), "-Infinity");
    }
}

TEST(FormatNumber, LargestDoublePrintsAllIntegerDigits)
{
    const std::string text = formatNumber(DBL_MAX, "0.0");
    // DBL_MAX has 309 integer digits; the point and one decimal bring the length to 311.
    EXPECT_EQ(text.size(), 311u);
    EXPECT_EQ(text.substr(0, 17), "17976931348623157");
    EXPECT_EQ(text.substr(text.size() - 2), ".0");
}

// Multiples of 1/8 are exact in binary and hit exact halves at 0, 1 and 2 decimals; integer
// arithmetic gives the expected text independently of the formatter.
TEST(FormatNumber, EighthsMatchIntegerRounding)
{
    // The index is the number of decimals, so the order must match the loop below.
    const char *patterns[] = {"0", "0.0", "0.00", "0.000"};
    for (int decimals = 0; decimals <= 3; ++decimals) {
        std::int64_t scale = 1;
        for (int i = 0; i < decimals; ++i)
            scale *= 10;
        for (std::int64_t n = -4000; n <= 4000; ++n) {
            // Rounding the magnitude sends halves away from zero for both signs; integer division
            // of a negative n would truncate towards zero instead.
            const std::int64_t magnitude = n < 0 ? -n : n;
            // For n = -1 at two decimals, (1 * 100 * 2 + 8) / 16 is 13, which gives "-0.13".
            const std::int64_t q = (magnitude * scale * 2 + 8) / 16; // floor(x + 1/2)
            // The sign comes from n, not from q, so -1/8 without decimals is expected as "-0",
            // matching the formatter's rule for values that round to zero.
            std::string expected = (n < 0 ? "-" : "") + std::to_string(q / scale);
            if (decimals > 0) {
                // The remainder loses its leading zeros and must be padded: n = 8 at two decimals
                // gives q = 100 and remainder 0, which becomes "00" in "1.00".
                std::string frac = std::to_string(q % scale);
                expected += "." + std::string(decimals - frac.size(), '0') + frac;
            }
            ASSERT_EQ(formatNumber(static_cast<double>(n) / 8.0, patterns[decimals]), expected)
                << "n = " << n;
        }
    }
}

// A random double carries far more binary fraction digits than an exact half needs (a half at 6
// decimals needs the lowest set bit at 2^-7), so below 1e7 it is never one, nor ever a half at 4
// significant digits at any magnitude. glibc's correctly rounded printf is then an independent
// oracle across many magnitudes and carries.
TEST(FormatNumber, RandomValuesMatchCorrectlyRoundedPrintf)
{
    // The fixed seed makes a failing run repeatable.
    std::mt19937_64 rng(20240607);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    // An exponent of at most 6 with a mantissa within 10 keeps the fixed-point values within the
    // 1e7 on which the argument above about halves depends.
    std::uniform_int_distribution<int> fixedExponent(-12, 6);
    std::uniform_int_distribution<int> anyExponent(-300, 300);
    char buf[512];
    for (int i = 0; i < 20000; ++i) {
        const double small = mantissa(rng) * std::pow(10.0, fixedExponent(rng));
        std::snprintf(buf, sizeof buf, "%.6f", small);
        ASSERT_EQ(formatNumber(small, "0.000000"), buf) << "value " << small;

        const double any = mantissa(rng) * std::pow(10.0, anyExponent(rng));
        std::snprintf(buf, sizeof buf, "%.3e", any);
        std::string expected(buf);
        // printf writes a lower-case 'e', whereas the pattern asks for 'E'. The exponents already
        // agree, since both use at least two digits.
        expected[expected.find('e')] = 'E';
        ASSERT_EQ(formatNumber(any, "0.000E+00"), expected) << "value " << any;
    }
}

// Pairs of neighbouring floats pin the limits: 100000 is still written in full and the next float
// above it switches to an exponent, while 1e-7f is the last small value without one. In between,
// fewer decimals are shown as the value grows: seven for 0.1234568, four for 1.1235, two for
// 10000.12. Negative values follow the same limits by magnitude.
TEST(FormatLbl, ChoosesPatternByMagnitude)
{
    struct LblCase {
        float value;
        const char *expected;
    };
    const LblCase cases[] = {
        {0.0f, "0.0"},
        {-0.0f, "0.0"},
        {0.5f, "0.5"},
        {-0.5f, "-0.5"},
        {12.3456f, "12.3456"},
        {12345.678f, "12345.68"},
        {250000.0f, "2.5E+5"},
        {-250000.0f, "-2.5E+5"},
        {0.00000005f, "5.E-8"},
        {89.6314f, "89.6314"},
        {95.87f, "95.87"},
        {11.25f, "11.25"},
        {-3.0f, "-3.0"},
        {0.123456789f, "0.1234568"},
        {1.0f, "1.0"},
        {1.123456789f, "1.1235"},
        {9999.123f, "9999.123"},
        {10000.0f, "10000.0"},
        {10000.123f, "10000.12"},
        {100000.0f, "100000.0"},
        {std::nextafter(100000.0f, 1e9f), "1.E+5"},
        {1e-7f, "0.0000001"},
        {std::nextafter(1e-7f, 0.0f), "1.E-7"},
        {-1e-9f, "-1.E-9"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const LblCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.value));
        EXPECT_EQ(FormatLbl(c.value), c.expected);
    }
}

// Unlike FormatLbl, the exponent form already starts at 100000 itself. 99999.99f lies below that
// limit and stays in fixed form, although it rounds to 100000.0.
TEST(FormatAxisValue, FormatsTicks)
{
    struct AxisCase {
        float value;
        const char *fmt;
        const char *expected;
    };
    const AxisCase cases[] = {
        {0.0f, "0.0", "0.0"},
        {0.0f, "0", "0"},
        {-0.0f, "0.00", "0.00"},
        {0.002f, "0.0", "0.002"},
        {-0.002f, "0.0", "-0.002"}, // "-0.0" reads as zero and grows too
        {0.05f, "0.0", "0.1"},
        {0.04f, "0.0", "0.04"},
        {0.04f, "0", "0.04"}, // a pattern without separator grows into "0.0", "0.00"
        {2.0f, "0.0", "2.0"},
        {7.0f, "0", "7"},
        {150000.0f, "0.0", "1.50E+5"},
        {100000.0f, "0.0", "1.00E+5"},
        {99999.99f, "0.0", "100000.0"},
        {-150000.0f, "0.0", "-150000.0"}, // signed comparison: no exponent form
        {0.000005f, "0.0", "5.00E-6"},
        {-0.000005f, "0.0", "-5.00E-6"},
        {0.00001f, "0.0", "0.00001"},
        {std::numeric_limits<float>::quiet_NaN(), "0.0", "NaN"},
        {std::numeric_limits<float>::infinity(), "0.0", "Infinity"},
        {-std::numeric_limits<float>::infinity(), "0.0", "-Infinity"},
    };
    for (const AxisCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " " + c.fmt);
        EXPECT_EQ(FormatAxisValue(c.value, c.fmt), c.expected);
    }
}

// Growth adds one decimal at a time and rounds afresh: 0.00049 still reads 0.000 at three decimals
// and becomes 0.0005 at four. A true zero must keep its pattern, because no number of decimals
// would ever show a digit.
TEST(FormatSignificant, GrowsUntilNonZero)
{
    const Case cases[] = {
        {0.0, "0.00", "0.00"},
        {-0.0, "00.00", "00.00"},
        {0.004, "0.00", "0.004"},
        {-0.004, "0.00", "-0.004"},
        {0.0049, "0.00", "0.005"},
        {0.00049, "0", "0.0005"},
        {0.004, "0.0#", "0.004"},
        {200.0, "00.00", "200.00"},
        {1e20, "0.0", "100000000000000000000.0"},
        {1e-12, "0.00", "0.000000000001"},
        {kNaN, "0.00", "NaN"},
        {kInf, "0.00", "Infinity"},
        {-kInf, "0.00", "-Infinity"},
    };
    expectAll(cases, FormatSignificant);
}

// Growth stops at the first fraction digit that is not zero, down to the smallest denormal.
TEST(FormatSignificant, TerminatesOnDenormalsWithOneSignificantDigit)
{
    // Covers 2^-1074 to 2^-994, crossing from denormals into normal doubles at 2^-1022.
    for (int shift = 0; shift <= 80; shift += 5) {
        for (const double sign : {1.0, -1.0}) {
            const double v = sign * std::ldexp(1.0, -1074 + shift);
            SCOPED_TRACE(shift);
            const std::string text = FormatSignificant(v, "0.0");
            ASSERT_NE(text.back(), '0');
            // The first character that is not a sign, zero or point must also be the last one, so
            // exactly one significant digit is shown.
            EXPECT_EQ(text.find_first_not_of("-0."), text.size() - 1);
            // Dividing by the signed value also checks the sign: a lost minus would make the ratio
            // negative.
            const double ratio = std::strtod(text.c_str(), nullptr) / v;
            EXPECT_GT(ratio, 0.6); // 1.49 shows as 1
            EXPECT_LE(ratio, 2.0); // 0.5 shows as 1
        }
    }
    // The value is about 4.94E-324. At 323 decimals it is below half a unit and still reads as
    // zero; the 324th decimal rounds to 5.
    const std::string smallest = FormatSignificant(kMinDenormal, "0.0");
    EXPECT_EQ(smallest, "0." + std::string(323, '0') + "5");
}

} // namespace
} // namespace quorvel
