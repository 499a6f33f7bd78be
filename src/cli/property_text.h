#pragma once

#include <QMetaProperty>
#include <QString>
#include <QVariant>

#include <optional>

namespace quorvel::cli {

/*!
 * \brief \a text as a value of \a property's type: whole numbers in decimal or 0x hex within
 *        the type's range, singles and doubles as decimal numbers, "true"/"false" (or -1/0)
 *        for flags, text as it is. Nothing when the text is no such value.
 */
std::optional<QVariant> propertyValue(const QMetaProperty &property, const QString &text);

} // namespace quorvel::cli
