#pragma once

#include <QLineEdit>
#include <QString>

namespace quorvel::demo {

/*!
 * \brief How a number box of the demonstration windows checks its text on every change, and
 *        what it puts back or takes.
 */
struct BoxRule {
    enum class Check {
        TestDiameter, // a whole number between -1 and the wafer diameter + 1 (exclusive); the
                      // box has no value
        Number,       // a number without exponent; a lone "-" passes while typing
        WholeNumber,  // a whole number as typed
        Angle,        // a whole number between -1 and 361 (exclusive)
    };

    Check check = Check::Number;
    double emptyValue = 0;      //!< the value while the box is empty
    QString fallback;           //!< the text a rejected entry is replaced with
    int maxLength = 5;          //!< characters the user may type
    double capAbove = 0;        //!< Angle: an accepted value above this ..
    QString capText;            //!< .. puts this text back instead (none when empty)
    double waferDiameter = 200; //!< TestDiameter: the wafer the test circle lies on, mm

    /*! \brief The test diameter box of a wafer of \a waferDiameter mm: a whole number up to
     *         the wafer diameter; empty becomes "0", a rejected text \a fallback. */
    static BoxRule testDiameter(double waferDiameter = 200,
                                const QString &fallback = QStringLiteral("194"));
    /*! \brief A decimal number; empty gives \a emptyValue. */
    static BoxRule number(double emptyValue, const QString &fallback, int maxLength);
    /*! \brief A whole number of up to three characters; empty gives 0. */
    static BoxRule wholeNumber(const QString &fallback);
    /*! \brief An angle of up to three characters; empty gives 0, a value above \a capAbove
     *         becomes \a capText. */
    static BoxRule angle(const QString &fallback, double capAbove, const QString &capText);
};

/*!
 * \brief A right-aligned text box holding a number: every change of its text is checked by
 *        its rule and either taken as the box's value or replaced by the rule's fallback text
 *        (which changes the box again and is then taken). Nothing is ever reported.
 */
class NumericBox : public QLineEdit {
    Q_OBJECT
public:
    NumericBox(const BoxRule &rule, const QString &startText, QWidget *parent = nullptr);

    /*! \brief The value last taken from the text. */
    double value() const { return m_value; }
    /*! \brief Checks the text by \a rule from now on (the text is checked at its next change). */
    void setRule(const BoxRule &rule);

private:
    void checkText(const QString &text);
    bool passes(const QString &text) const;

    BoxRule m_rule;
    double m_value = 0;
};

} // namespace quorvel::demo
