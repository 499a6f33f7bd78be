/*
 * Converts command line text into typed values for Qt properties and writes them to an object.
 * applySetting splits the assignment, looks the name up among writableProperties, lets
 * propertyValue convert the text by the property's type and writes the result. The converters
 * return an empty optional for text they cannot take; applySetting turns that, like an exception
 * from the property itself, into a CliError.
 */
#include "cli/property_text.h"

#include "cli/command.h"
#include "model/number_text.h"
#include <QuorvelPlots/plot_control.h>

#include <QMetaEnum>
#include <QWidget>

#include <cmath>
#include <limits>

namespace quorvel::cli {

namespace {

std::optional<qlonglong> wholeNumber(const QString &text)
{
    const QString t = text.trimmed();
    // The two words are handled before number parsing, so they work for integer properties as well
    // as for flags.
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return -1; // flags are -1 for true
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return 0;
    const std::optional<std::int64_t> value = parseWholeNumber(t.toStdString(), true);
    if (value)
        return static_cast<qlonglong>(*value);
    return std::nullopt;
}

template <typename Int> std::optional<QVariant> integerValue(const QString &text)
{
    const auto value = wholeNumber(text);
    // The range is tested in 64 bits before the cast, which would otherwise change the value:
    // 70000 is refused for a qint16. For a quint32 the -1 that "true" stands for is below the
    // minimum and refused too.
    if (!value || *value < static_cast<qlonglong>(std::numeric_limits<Int>::min()) ||
        *value > static_cast<qlonglong>(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return QVariant::fromValue(static_cast<Int>(*value));
}

std::optional<double> finiteNumber(const QString &text)
{
    const std::optional<double> value = parseDecimal(text.trimmed().toStdString());
    // The extra test keeps infinity and NaN out of properties, whatever the parser lets through.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<QVariant> singleValue(const QString &text)
{
    const std::optional<double> value = finiteNumber(text);
    // Tested as a double, because converting a value outside float's range is undefined. 1e39 is
    // above the maximum of about 3.4e38 and refused; surplus digits are merely rounded.
    if (!value || std::fabs(*value) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return QVariant::fromValue(static_cast<float>(*value));
}

// The value of the enumerator \a text names, in any case ("modern" for Modern).
std::optional<QVariant> enumValue(const QMetaEnum &enumeration, const QString &text)
{
    const QString name = text.trimmed();
    // Keys are compared by name alone, so the number behind an enumerator is not accepted as text.
    for (int i = 0; i < enumeration.keyCount(); ++i) {
        if (name.compare(QLatin1String(enumeration.key(i)), Qt::CaseInsensitive) == 0)
            return QVariant(enumeration.value(i));
    }
    return std::nullopt;
}

// What a property takes, for the message that refuses a value.
QString takenValues(const QMetaProperty &property)
{
    // Gives "a double" for a plain type and the keys joined by " or " for an enumeration.
    if (!property.isEnumType())
        return QStringLiteral("a ") + QString::fromLatin1(property.typeName());
    const QMetaEnum enumeration = property.enumerator();
    QStringList keys;
    for (int i = 0; i < enumeration.keyCount(); ++i)
        keys << QString::fromLatin1(enumeration.key(i));
    return keys.join(QStringLiteral(" or "));
}

} // namespace

std::optional<QVariant> propertyValue(const QMetaProperty &property, const QString &text)
{
    if (property.isEnumType())
        return enumValue(property.enumerator(), text);
    switch (property.metaType().id()) {
    case QMetaType::Short:
        return integerValue<qint16>(text);
    case QMetaType::Int:
        return integerValue<qint32>(text);
    case QMetaType::UInt:
        return integerValue<quint32>(text);
    case QMetaType::Float:
        return singleValue(text);
    case QMetaType::Double: {
        const std::optional<double> value = finiteNumber(text);
        return value ? std::optional<QVariant>(*value) : std::nullopt;
    }
    case QMetaType::Bool: {
        // Any whole number other than 0 counts as true, so 1 and -1 set the flag alike, while a
        // word such as "yes" is refused.
        const auto value = wholeNumber(text);
        return value ? std::optional<QVariant>(*value != 0) : std::nullopt;
    }
    case QMetaType::QString:
        // Kept whole, outer blanks included, and an empty text is a valid value; the other types
        // trim theirs.
        return QVariant(text);
    default:
        return std::nullopt;
    }
}

QStringList writableProperties(const QObject &object)
{
    QStringList names;
    // The control's own properties: those after QWidget's.
    const QMetaObject *meta = object.metaObject();
    // Property indexes count inherited properties first, so starting at QWidget's count skips
    // those of QObject and QWidget. This holds only for an object derived from QWidget.
    for (int i = QWidget::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        if (p.isWritable())
            names << QString::fromLatin1(p.name());
    }
    return names;
}

void applySetting(QObject &object, const QString &assignment)
{
    const qsizetype eq = assignment.indexOf(QLatin1Char('='));
    // Covers both a missing "=" (-1) and an empty name (0). The split is at the first "=", so
    // "Name=a=b" has the value "a=b".
    if (eq <= 0)
        throw CliError(QStringLiteral("--set takes Name=Value, not %1").arg(quoted(assignment)));
    const QString name = assignment.left(eq).trimmed();
    const QString text = assignment.mid(eq + 1);
    const QStringList settable = writableProperties(object);
    // The name must match in case. Passing this test also means that the index lookup below finds
    // a property.
    if (!settable.contains(name))
        throw CliError(
            QStringLiteral("%1 is not a property of %2; use one of %3")
                .arg(quoted(name), object.objectName(), settable.join(QStringLiteral(", "))));
    const QMetaObject *meta = object.metaObject();
    const QMetaProperty property = meta->property(meta->indexOfProperty(name.toLatin1()));
    const std::optional<QVariant> value = propertyValue(property, text);
    if (!value)
        throw CliError(
            QStringLiteral("%1 takes %2, not %3").arg(name, takenValues(property), quoted(text)));
    try {
        // The property's setter runs inside write and may throw; the library's reason is passed on
        // in the message.
        property.write(&object, *value);
    } catch (const QuorvelError &e) {
        throw CliError(QStringLiteral("%1=%2 was refused: %3").arg(name, quoted(text), e.what()));
    }
}

} // namespace quorvel::cli
