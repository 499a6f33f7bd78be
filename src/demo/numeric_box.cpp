/*
 * Turns typed text into a number under a replaceable rule. Each text change reaches checkText
 * through textChanged, which stores a value or calls setText with a substitute. That call
 * re-enters checkText before it returns, so the substitute is checked and stored the same way.
 */
#include "demo/numeric_box.h"

#include "forms/input_checks.h"

namespace quorvel::demo {

BoxRule BoxRule::testDiameter(double waferDiameter, const QString &fallback)
{
    BoxRule rule;
    rule.check = Check::TestDiameter;
    rule.fallback = fallback;
    rule.waferDiameter = waferDiameter;
    return rule;
}

BoxRule BoxRule::number(double emptyValue, const QString &fallback, int maxLength)
{
    BoxRule rule;
    rule.emptyValue = emptyValue;
    rule.fallback = fallback;
    rule.maxLength = maxLength;
    return rule;
}

BoxRule BoxRule::wholeNumber(const QString &fallback)
{
    BoxRule rule;
    rule.check = Check::WholeNumber;
    rule.fallback = fallback;
    rule.maxLength = 3;
    return rule;
}

BoxRule BoxRule::angle(const QString &fallback, double capAbove, const QString &capText)
{
    BoxRule rule;
    rule.check = Check::Angle;
    rule.fallback = fallback;
    rule.maxLength = 3;
    rule.capAbove = capAbove;
    rule.capText = capText;
    return rule;
}

NumericBox::NumericBox(const BoxRule &rule, const QString &startText, QWidget *parent)
    : QLineEdit(parent)
    , m_rule(rule)
{
    setAlignment(Qt::AlignRight);
    setMaxLength(rule.maxLength);
    // Connected before the start text is set, so that this text is checked too.
    connect(this, &QLineEdit::textChanged, this, &NumericBox::checkText);
    if (startText.isEmpty())
        checkText(startText); // setting an empty text to an empty box changes nothing
    else
        setText(startText);
}

void NumericBox::setRule(const BoxRule &rule)
{
    // Stored before the length changes: a shorter limit can cut the text at once, and that change
    // must meet the new rule.
    m_rule = rule;
    setMaxLength(rule.maxLength);
}

bool NumericBox::passes(const QString &text) const
{
    switch (m_rule.check) {
    case BoxRule::Check::TestDiameter:
        // Both limits are exclusive: for a 200 mm wafer, 0 to 200 pass while -1 and 201 fail.
        return IsInRange(text, -1, m_rule.waferDiameter + 1) && IsIntegerText(text);
    case BoxRule::Check::Number:
        return IsNumberText(text, false);
    case BoxRule::Check::WholeNumber:
        return IsIntegerText(text);
    case BoxRule::Check::Angle:
        return IsInRange(text, -1, 361) && IsIntegerText(text);
    }
    return false;
}

void NumericBox::checkText(const QString &text)
{
    if (text.isEmpty()) {
        // The nested check stores 0 first, then emptyValue overwrites it; testDiameter() leaves
        // that at 0 as well.
        if (m_rule.check == BoxRule::Check::TestDiameter)
            setText(QStringLiteral("0"));
        m_value = m_rule.emptyValue;
        return;
    }
    if (!passes(text)) {
        // m_value is set by the nested check, so the fallback has to pass the rule itself.
        setText(m_rule.fallback);
        return;
    }
    // A lone "-" passes while a negative number is typed; until a digit follows, the box
    // holds the value of an empty box.
    const std::optional<double> number = numericValue(text);
    m_value = number.value_or(m_rule.emptyValue);
    // With a cap of 180 and the text "180", typing 270 stores 270 briefly, then the nested check
    // stores 180, which is not above the cap.
    if (m_rule.check == BoxRule::Check::Angle && !m_rule.capText.isEmpty() &&
        m_value > m_rule.capAbove)
        setText(m_rule.capText);
}

} // namespace quorvel::demo
