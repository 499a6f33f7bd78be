#include <QuorvelPlots/property_bag.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QLocale>
#include <QMetaType>
#include <QPixmap>
#include <QSettings>
#include <QStringList>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>
#include <type_traits>
#include <utility>

namespace quorvel {

namespace {

// ---- Pictures --------------------------------------------------------------------------------

bool isPicture(QMetaType type)
{
    return type == QMetaType::fromType<QPixmap>() || type == QMetaType::fromType<QImage>();
}

// The picture held by value (a QPixmap or a QImage) as a 32-bit ARGB image, so that pictures
// compare by their pixels; a null image for a null picture or any other value.
QImage pictureImage(const QVariant &value)
{
    QImage image;
    if (value.metaType() == QMetaType::fromType<QPixmap>())
        image = value.value<QPixmap>().toImage();
    else if (value.metaType() == QMetaType::fromType<QImage>())
        image = value.value<QImage>();
    if (image.isNull())
        return {};
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The PNG file of image; empty for a null image.
QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    if (image.isNull())
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The picture of type (QPixmap or QImage) stored as PNG bytes (empty: no picture) or as a
// picture; none when the bytes are no PNG file.
std::optional<QVariant> storedPicture(const QVariant &stored, QMetaType type)
{
    QImage image;
    if (isPicture(stored.metaType())) {
        image = pictureImage(stored);
    } else {
        const QByteArray bytes = stored.toByteArray();
        if (!bytes.isEmpty() && !image.loadFromData(bytes, "PNG"))
            return std::nullopt;
    }
    if (type == QMetaType::fromType<QPixmap>())
        return QVariant(QPixmap::fromImage(image));
    return QVariant(image);
}

// ---- Numbers ---------------------------------------------------------------------------------

// Applies f to a null pointer of the arithmetic type of type and returns its result; none for
// a type that is no number (or a character type, which is left to QVariant).
template <typename F>
auto withNumberType(QMetaType type, F &&f)
    -> std::optional<decltype(f(static_cast<int *>(nullptr)))>
{
    switch (type.id()) {
    case QMetaType::Short:
        return f(static_cast<short *>(nullptr));
    case QMetaType::UShort:
        return f(static_cast<unsigned short *>(nullptr));
    case QMetaType::Int:
        return f(static_cast<int *>(nullptr));
    case QMetaType::UInt:
        return f(static_cast<unsigned int *>(nullptr));
    case QMetaType::Long:
        return f(static_cast<long *>(nullptr));
    case QMetaType::ULong:
        return f(static_cast<unsigned long *>(nullptr));
    case QMetaType::LongLong:
        return f(static_cast<qlonglong *>(nullptr));
    case QMetaType::ULongLong:
        return f(static_cast<qulonglong *>(nullptr));
    case QMetaType::SChar:
        return f(static_cast<signed char *>(nullptr));
    case QMetaType::UChar:
        return f(static_cast<unsigned char *>(nullptr));
    case QMetaType::Float:
        return f(static_cast<float *>(nullptr));
    case QMetaType::Double:
        return f(static_cast<double *>(nullptr));
    default:
        return std::nullopt;
    }
}

bool isNumber(QMetaType type)
{
    return withNumberType(type, [](auto *) { return true; }).has_value();
}

constexpr float largestFloat = std::numeric_limits<float>::max();
// The midpoint between the largest float and 2^128: doubles from here on round to infinity.
constexpr double floatRoundsToInfinity = 0x1.ffffffp127;

// The number of type T written in text (surrounding blanks allowed): a whole number in T's
// range for an integer type, a number within T's range (or an infinity or NaN) for a floating
// type; none otherwise. QVariant's own conversions would wrap "40000" into a qint16 and take
// "1e40" as an infinite float.
template <typename T> std::optional<QVariant> parseNumber(const QString &text)
{
    bool ok = false;
    if constexpr (std::is_same_v<T, float>) {
        const double v = text.toDouble(&ok);
        if (!ok)
            return std::nullopt;
        if (std::isfinite(v) && std::fabs(v) > static_cast<double>(largestFloat)) {
            // The shortest text of the largest float reads a little beyond it.
            if (std::fabs(v) >= floatRoundsToInfinity)
                return std::nullopt;
            return QVariant::fromValue(v < 0.0 ? -largestFloat : largestFloat);
        }
        return QVariant::fromValue(static_cast<float>(v));
    } else if constexpr (std::is_same_v<T, double>) {
        const double v = text.toDouble(&ok);
        if (!ok)
            return std::nullopt;
        return QVariant::fromValue(v);
    } else if constexpr (std::is_signed_v<T>) {
        const qlonglong v = text.toLongLong(&ok);
        if (!ok || !std::in_range<T>(v))
            return std::nullopt;
        return QVariant::fromValue(static_cast<T>(v));
    } else {
        const qulonglong v = text.toULongLong(&ok);
        if (!ok || !std::in_range<T>(v))
            return std::nullopt;
        return QVariant::fromValue(static_cast<T>(v));
    }
}

// stored as a number of type (a number type), read from its text: INI files keep numbers as
// text, and a number stored under another type goes the same way, so that it is checked
// against the range of type and never converted out of range.
std::optional<QVariant> storedNumber(const QVariant &stored, QMetaType type)
{
    if (stored.metaType() != QMetaType::fromType<QString>() && !isNumber(stored.metaType()))
        return std::nullopt;
    const QString text = stored.toString();
    return withNumberType(type,
                          [&text](auto *tag) {
                              return parseNumber<std::remove_pointer_t<decltype(tag)>>(text);
                          })
        .value_or(std::nullopt);
}

// The shortest text that reads back as exactly f.
QString floatText(float f)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), f);
    if (result.ec != std::errc())
        return QString::number(static_cast<double>(f), 'g', QLocale::FloatingPointShortest);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

// ---- Other types -----------------------------------------------------------------------------

// stored as a flag: true or false in any case, or a number (non-zero is true, as -1 is);
// none for other text, which QVariant would take as true.
std::optional<QVariant> storedBool(const QVariant &stored)
{
    if (stored.metaType() == QMetaType::fromType<bool>())
        return stored;
    if (stored.metaType() != QMetaType::fromType<QString>() && !isNumber(stored.metaType()))
        return std::nullopt;
    const QString text = stored.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return QVariant(true);
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return QVariant(false);
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return QVariant(v != 0.0);
}

// stored as text. An INI value written by hand with commas and no quotes reads as a list of
// its parts; they are joined back.
std::optional<QVariant> storedText(const QVariant &stored)
{
    if (stored.metaType() == QMetaType::fromType<QStringList>())
        return QVariant(stored.toStringList().join(QLatin1String(", ")));
    QVariant converted = stored;
    if (!converted.convert(QMetaType::fromType<QString>()))
        return std::nullopt;
    return converted;
}

// stored as a value of type; none when it cannot be one.
std::optional<QVariant> convertedTo(const QVariant &stored, QMetaType type)
{
    if (stored.metaType() == type)
        return stored;
    if (isPicture(type))
        return storedPicture(stored, type);
    if (isNumber(type))
        return storedNumber(stored, type);
    if (type == QMetaType::fromType<bool>())
        return storedBool(stored);
    if (type == QMetaType::fromType<QString>())
        return storedText(stored);
    QVariant converted = stored;
    if (!converted.convert(type))
        return std::nullopt;
    return converted;
}

// True when writing value leaves the key as a reader gets it without one: an invalid value,
// a picture with the pixels of the default picture (null pictures over a null or no default),
// or a value equal to the default once converted to the default's type.
bool equalsDefault(const QVariant &value, const QVariant &defaultValue)
{
    if (!value.isValid())
        return true;
    if (isPicture(value.metaType()))
        return (!defaultValue.isValid() || isPicture(defaultValue.metaType())) &&
               pictureImage(value) == pictureImage(defaultValue);
    if (!defaultValue.isValid())
        return false;
    const std::optional<QVariant> converted = convertedTo(value, defaultValue.metaType());
    return converted.has_value() && *converted == defaultValue;
}

// value in the form it is stored in: pictures as PNG files, numbers as types every store
// keeps as plain text in an INI file (a float as its shortest text).
QVariant storedForm(const QVariant &value)
{
    const QMetaType type = value.metaType();
    if (isPicture(type))
        return pngBytes(pictureImage(value));
    if (type == QMetaType::fromType<float>())
        return floatText(value.toFloat());
    const auto integer = withNumberType(type, [&value](auto *tag) -> QVariant {
        using T = std::remove_pointer_t<decltype(tag)>;
        if constexpr (std::is_floating_point_v<T>)
            return value;
        else if constexpr (std::is_signed_v<T>)
            return QVariant(value.toLongLong());
        else
            return QVariant(value.toULongLong());
    });
    return integer.value_or(value);
}

} // namespace

// ---- MemoryPropertyBag -----------------------------------------------------------------------

QVariant MemoryPropertyBag::read(const QString &key, const QVariant &defaultValue) const
{
    const auto it = m_values.constFind(key);
    return it != m_values.cend() ? *it : defaultValue;
}

void MemoryPropertyBag::write(const QString &key, const QVariant &value, const QVariant &)
{
    if (!m_values.contains(key))
        m_order.append(key);
    m_values.insert(key, value);
}

// ---- SettingsPropertyBag ---------------------------------------------------------------------

SettingsPropertyBag::SettingsPropertyBag(QSettings &settings, QString group)
    : m_settings(settings)
    , m_group(std::move(group))
{
}

QVariant SettingsPropertyBag::read(const QString &key, const QVariant &defaultValue) const
{
    if (key.isEmpty())
        return defaultValue;
    const QString where = path(key);
    if (!m_settings.contains(where))
        return defaultValue;
    QVariant stored = m_settings.value(where);
    if (!defaultValue.isValid())
        return stored;
    return convertedTo(stored, defaultValue.metaType()).value_or(defaultValue);
}

void SettingsPropertyBag::write(const QString &key, const QVariant &value,
                                const QVariant &defaultValue)
{
    // Removing an empty key would remove every key of the group.
    if (key.isEmpty())
        return;
    if (equalsDefault(value, defaultValue))
        m_settings.remove(path(key));
    else
        m_settings.setValue(path(key), storedForm(value));
}

QString SettingsPropertyBag::path(const QString &key) const
{
    return m_group.isEmpty() ? key : m_group + QLatin1Char('/') + key;
}

} // namespace quorvel
