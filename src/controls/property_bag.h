#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

class QSettings;

namespace quorvel {

/*!
 * \brief The key-value store a host keeps a control's properties in.
 *
 * A key never written reads as the default the reader gives. Writers pass the default along,
 * so that a store may leave out values equal to it.
 */
class PropertyBag {
public:
    virtual ~PropertyBag() = default;

    /*! \brief The value stored under \a key, or \a defaultValue when there is none. */
    virtual QVariant read(const QString &key, const QVariant &defaultValue) const = 0;

    /*! \brief Stores \a value under \a key; \a defaultValue is what a reader would get for a
     *         missing key. */
    virtual void write(const QString &key, const QVariant &value, const QVariant &defaultValue) = 0;

protected:
    PropertyBag() = default;
    PropertyBag(const PropertyBag &) = default;
    PropertyBag &operator=(const PropertyBag &) = default;
};

/*! \brief A property bag in memory; keeps every value written, defaults included. */
class MemoryPropertyBag : public PropertyBag {
public:
    QVariant read(const QString &key, const QVariant &defaultValue) const override;
    void write(const QString &key, const QVariant &value, const QVariant &defaultValue) override;

    bool contains(const QString &key) const { return m_values.contains(key); }
    /*! \brief The keys in the order they were first written. */
    const QStringList &keys() const { return m_order; }

private:
    QHash<QString, QVariant> m_values;
    QStringList m_order;
};

/*!
 * \brief A property bag in a QSettings store (an INI file, the registry, ...) under a group.
 *
 * Values equal to their default are removed instead of written, so the store holds only what
 * differs; reading a missing key gives the default. Values are converted back to the type of
 * the default when read (INI files keep everything as text).
 */
class SettingsPropertyBag : public PropertyBag {
public:
    /*! \brief A bag over \a settings (not owned) under \a group (empty: the top level). */
    explicit SettingsPropertyBag(QSettings &settings, QString group = {});

    QVariant read(const QString &key, const QVariant &defaultValue) const override;
    void write(const QString &key, const QVariant &value, const QVariant &defaultValue) override;

private:
    QString path(const QString &key) const;

    QSettings &m_settings;
    QString m_group;
};

} // namespace quorvel
