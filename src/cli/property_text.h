#pragma once

#include <QMetaProperty>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace quorvel::cli {

/*!
 * \brief \a text as a value of \a property's type: whole numbers in decimal or 0x hex within
 *        the type's range, singles and doubles as decimal numbers, "true"/"false" (or -1/0)
 *        for flags, text as it is. Nothing when the text is no such value.
 */
std::optional<QVariant> propertyValue(const QMetaProperty &property, const QString &text);

/*! \brief The names of the properties a host can set on \a object (its own, not QWidget's). */
QStringList writableProperties(const QObject &object);

/*! \brief Applies "Name=Value" to \a object (a control, a gallery) through its property of
 *         that name; raises CliError for a missing "=", an unknown property, a value of the
 *         wrong type or a value the object refuses. */
void applySetting(QObject &object, const QString &assignment);

} // namespace quorvel::cli
