/*
 * Runs tables of typed texts through the input checks and through the conversions between text and
 * number. The checks differ in what they let pass: ValidateField demands a number inside an open
 * interval and appends a line to the caller's message, IsInRange objects to numbers alone, and
 * IsIntegerText and IsNumberText judge the spelling and accept empty text. The conversions differ
 * in how they fail: numericValue returns no value, while textToSingle throws one error for text
 * that is no number and another for a number too large.
 */
#include "forms/input_checks.h"
#include "support/qt_printers.h"

#include <QuorvelPlots/numeric.h>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>

using namespace quorvel;

namespace {

struct ValidateCase {
    const char *text;
    bool valid;
    const char *line; // appended to the message; empty when valid
};

TEST(ValidateField, JudgesTheResolutionField)
{
    // The array deduces its length, so rows can be added freely. A lone blank gets the message for
    // non-numeric text, not the one for empty text, although blanks around a number are accepted.
    const std::array cases = {
        ValidateCase{"5", true, ""},
        ValidateCase{" 5 ", true, ""},
        ValidateCase{"48.999", true, ""},
        ValidateCase{"0.0011", true, ""},
        ValidateCase{"0", false, "Resolution not valid\n"},
        ValidateCase{"0.001", false, "Resolution not valid\n"}, // equal to the lower bound
        ValidateCase{"49", false, "Resolution not valid\n"},    // equal to the upper bound
        ValidateCase{"-5", false, "Resolution not valid\n"},
        ValidateCase{"", false, "Resolution can not be empty\n"},
        ValidateCase{"abc", false, "Resolution must be numeric\n"},
        ValidateCase{"-", false, "Resolution must be numeric\n"},
        ValidateCase{"1,5", false, "Resolution must be numeric\n"},
        ValidateCase{"nan", false, "Resolution must be numeric\n"},
        ValidateCase{" ", false, "Resolution must be numeric\n"},
    };
    for (const ValidateCase &c : cases) {
        SCOPED_TRACE(c.text);
        QString message = QStringLiteral("earlier line\n");
        EXPECT_EQ(ValidateField(QString::fromUtf8(c.text), 0.001, 49, message,
                                QStringLiteral("Resolution ")),
                  c.valid);
        EXPECT_EQ(message, QStringLiteral("earlier line\n") + QString::fromUtf8(c.line))
            << "a line is appended, earlier lines stay";
    }
}

TEST(ValidateField, CollectsOneLinePerFailingField)
{
    // Three calls share one message, and the valid one in the middle adds nothing, which leaves
    // two lines in call order. The field name is passed with its trailing blank, which separates
    // it from the words that follow.
    QString message;
    EXPECT_FALSE(ValidateField({}, 0.001, 50, message, QStringLiteral("Resolution ")));
    EXPECT_TRUE(ValidateField(QStringLiteral("2"), 0.001, 1000, message, QStringLiteral("X ")));
    EXPECT_FALSE(ValidateField(QStringLiteral("1000"), 0.001, 1000, message,
                               QStringLiteral("Sigma Range ")));
    EXPECT_EQ(message, QStringLiteral("Resolution can not be empty\nSigma Range not valid\n"));
}

TEST(IsInRange, RejectsOnlyNumbersOutsideTheOpenInterval)
{
    // Text that is no number passes, so a caller that needs a number must check for that
    // separately. Both bounds count as outside: 0 and 360 are rejected, 359.9 is not.
    const std::array<std::pair<const char *, bool>, 9> cases = {{
        {"abc", true},
        {"", true},
        {"-", true},
        {"180", true},
        {" 359.9 ", true},
        {"400", false},
        {"360", false},
        {"0", false},
        {"-1", false},
    }};
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(IsInRange(QString::fromUtf8(text), 0, 360), expected) << text;
}

TEST(IsIntegerText, AcceptsWholeNumbersAsTyped)
{
    // The spelling decides, not the value: 15. and 1e3 stand for whole numbers and are still
    // refused. A lone minus is refused too, unlike in IsNumberText while typing.
    const std::array<std::pair<const char *, bool>, 13> cases = {{
        {"", true},
        {"15", true},
        {"-15", true},
        {" 15 ", true},
        {"1.5", false},
        {"15.", false},
        {"1,5", false},
        {"1e3", false},
        {"1E3", false},
        {"2d1", false},
        {"abc", false},
        {"-", false},
        {"+", false},
    }};
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(IsIntegerText(QString::fromUtf8(text)), expected) << text;
}

TEST(IsNumberText, AcceptsNumbersWithoutExponent)
{
    struct Case {
        const char *text;
        bool strict;
        bool expected;
    };
    // The modes part on the lone minus, which is accepted while typing, when digits may still
    // follow, and refused when strict. Exponents are refused in both.
    const std::array cases = {
        Case{"", true, true},      Case{"", false, true},     Case{"-", false, true},
        Case{"-", true, false},    Case{"1.5", true, true},   Case{"1.5", false, true},
        Case{"-2.5", true, true},  Case{".5", false, true},   Case{"1e3", false, false},
        Case{"1E3", true, false},  Case{"2d1", false, false}, Case{"2D1", false, false},
        Case{"abc", false, false}, Case{"inf", false, false}, Case{"1,5", false, false},
        Case{"--", false, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsNumberText(QString::fromUtf8(c.text), c.strict), c.expected)
            << c.text << (c.strict ? " strict" : " while typing");
}

TEST(NumericValue, ReadsTheWholeTextInTheCLocale)
{
    EXPECT_EQ(numericValue(QStringLiteral(" -1.5 ")), std::optional<double>(-1.5));
    // An exponent converts here although IsNumberText refuses it, so a text can have a value and
    // still fail the entry check.
    EXPECT_EQ(numericValue(QStringLiteral("1e3")), std::optional<double>(1000.0));
    // The comma is accepted neither as decimal sign nor as group separator, and 1e400 lies beyond
    // the range of a double.
    for (const char *text : {"", "-", "1,5", "1,500", "5 6", "nan", "inf", "1e400", "0x10"})
        EXPECT_EQ(numericValue(QString::fromUtf8(text)), std::nullopt) << text;
}

TEST(TextToSingle, ConvertsNumbersAndRefusesEverythingElse)
{
    EXPECT_FLOAT_EQ(textToSingle(QStringLiteral("194.5")), 194.5f);
    EXPECT_FLOAT_EQ(textToSingle(QStringLiteral(" -3 ")), -3.0f);
    for (const char *text : {"", "-", "abc"})
        EXPECT_THROW(textToSingle(QString::fromUtf8(text)), TypeMismatchError) << text;
    // Fits a double but exceeds the largest single, about 3.4e38, so it counts as an overflow and
    // not as a text that is no number.
    EXPECT_THROW(textToSingle(QStringLiteral("1e39")), OverflowError);
}

TEST(PlainNumberText, WritesShortestDecimalsWithoutExponent)
{
    // The text is the shortest that reads back as the same single: 0.1f widened to double is about
    // 0.100000001, yet 0.1 is expected. The small and large rows would tempt a general format into
    // an exponent.
    const std::array<std::pair<float, const char *>, 9> cases = {{
        {200.0f, "200"},
        {194.5f, "194.5"},
        {5.0f, "5"},
        {0.5f, "0.5"},
        {0.1f, "0.1"}, // not the double nearest the single
        {-2.25f, "-2.25"},
        {0.00001f, "0.00001"},
        {1e10f, "10000000000"},
        {0.0f, "0"},
    }};
    for (const auto &[value, text] : cases)
        EXPECT_EQ(plainNumberText(value), QString::fromLatin1(text)) << text;
}

} // namespace
