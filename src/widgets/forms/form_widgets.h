#pragma once

#include "forms/input_checks.h"
#include "forms/twips.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <algorithm>

/*!
 * \file form_widgets.h
 * \brief Building blocks of the fixed-layout forms of the dialogs and property pages: widgets
 *        placed at positions in 1/1440 inch, as a classic form places them.
 */

namespace quorvel::form {

/*! \brief Default heights of a one-line label and text box, in 1/1440 inch. */
inline constexpr double LabelHeight = 255.0;
inline constexpr double TextBoxHeight = 285.0;

/*! \brief A label showing \a text on \a parent at (left, top), width × height. */
inline QLabel *addLabel(QWidget &parent, const QString &text, double left, double top, double width,
                        double height = LabelHeight)
{
    auto *label = new QLabel(text, &parent);
    placeTwips(*label, left, top, width, height);
    return label;
}

/*!
 * \brief A text box named \a objectName on \a parent at (left, top), width × height, taking
 *        at most \a typingLimit typed characters.
 */
inline QLineEdit *addTextBox(QWidget &parent, const QString &objectName, double left, double top,
                             double width, int typingLimit, double height = TextBoxHeight)
{
    auto *box = new QLineEdit(&parent);
    box->setObjectName(objectName);
    box->setMaxLength(typingLimit);
    placeTwips(*box, left, top, width, height);
    return box;
}

/*! \brief A check box named \a objectName showing \a text; with \a textLeft the text stands
 *         left of the box. */
inline QCheckBox *addCheckBox(QWidget &parent, const QString &text, const QString &objectName,
                              double left, double top, double width, double height,
                              bool textLeft = false)
{
    auto *box = new QCheckBox(text, &parent);
    box->setObjectName(objectName);
    if (textLeft)
        box->setLayoutDirection(Qt::RightToLeft);
    placeTwips(*box, left, top, width, height);
    return box;
}

/*! \brief The sigma sign "σ" beside a sigma-range field: bold, half again the usual size. */
inline QLabel *addSigmaSign(QWidget &parent, double left, double top)
{
    QLabel *sign = addLabel(parent, QStringLiteral("σ"), left, top, 375.0, 435.0);
    sign->setObjectName(QStringLiteral("sigmaSign"));
    QFont font = sign->font();
    font.setBold(true);
    if (font.pointSizeF() > 0.0)
        font.setPointSizeF(font.pointSizeF() * 1.5);
    else
        font.setPixelSize(font.pixelSize() * 3 / 2);
    sign->setFont(font);
    return sign;
}

/*!
 * \brief Shows \a text in \a box whole: the typing limit only limits what a user types, so a
 *        longer value from a control is raised to fit instead of being cut (and later written
 *        back cut).
 */
inline void showFieldText(QLineEdit &box, const QString &text, int typingLimit)
{
    box.setMaxLength(std::max(typingLimit, static_cast<int>(text.size())));
    box.setText(text);
}

/*!
 * \brief The entry filter of the number boxes: an empty text, a lone "-" (while typing) or a
 *        number without exponent stays; any other text is replaced by \a resetText. The
 *        replacement comes back through the box's change signal, where it passes.
 */
inline void keepNumberText(QLineEdit &box, const QString &resetText)
{
    if (!IsNumberText(box.text(), false))
        box.setText(resetText);
}

} // namespace quorvel::form
