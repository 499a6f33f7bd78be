#include "cli/property_text.h"

#include <cmath>
#include <limits>

namespace quorvel::cli {

namespace {

std::optional<qlonglong> wholeNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return -1; // flags are -1 for true
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return 0;
    bool ok = false;
    const qlonglong value = t.toLongLong(&ok, 0);
    if (ok)
        return value;
    const qulonglong unsignedValue = t.toULongLong(&ok, 0);
    if (ok && unsignedValue <= static_cast<qulonglong>(std::numeric_limits<qlonglong>::max()))
        return static_cast<qlonglong>(unsignedValue);
    return std::nullopt;
}

template <typename Int> std::optional<QVariant> integerValue(const QString &text)
{
    const auto value = wholeNumber(text);
    if (!value || *value < static_cast<qlonglong>(std::numeric_limits<Int>::min()) ||
        *value > static_cast<qlonglong>(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return QVariant::fromValue(static_cast<Int>(*value));
}

std::optional<QVariant> singleValue(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) ||
        std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return QVariant::fromValue(static_cast<float>(value));
}

} // namespace

std::optional<QVariant> propertyValue(const QMetaProperty &property, const QString &text)
{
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
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        return ok && std::isfinite(value) ? std::optional<QVariant>(value) : std::nullopt;
    }
    case QMetaType::Bool: {
        const auto value = wholeNumber(text);
        return value ? std::optional<QVariant>(*value != 0) : std::nullopt;
    }
    case QMetaType::QString:
        return QVariant(text);
    default:
        return std::nullopt;
    }
}

} // namespace quorvel::cli
