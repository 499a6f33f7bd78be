#pragma once

#include <QuorvelPlots/quorvel_export.h>

#include <QHash>
#include <QString>
#include <QVariant>
#include <QtGlobal>

class QSettings;

/*!
 * \file property_bag.h
 * \brief The stores a control keeps its properties in: PropertyBag, in memory and in QSettings.
 */

namespace quorvel {

/*!
 * \brief The key-value store a host keeps a control's properties in.
 *
 * A key never written reads as the default the reader gives. Writers pass the default along,
 * so that a store may leave out values equal to it.
 */
class QUORVEL_EXPORT PropertyBag {
public:
    virtual ~PropertyBag() = default;

    /*! \brief The value stored under \a key, or \a defaultValue when there is none. */
    virtual QVariant read(const QString &key, const QVariant &defaultValue) const = 0;

    /*! \brief Stores \a value under \a key; \a defaultValue is what a reader would get for a
     *         missing key. */
    virtual void write(const QString &key, const QVariant &value, const QVariant &defaultValue) = 0;

protected:
    /*! \brief For the implementations. */
    PropertyBag() = default;

private:
    Q_DISABLE_COPY(PropertyBag)
};

/*! \brief A property bag in memory; keeps every value written, defaults included. */
class QUORVEL_EXPORT MemoryPropertyBag : public PropertyBag {
public:
    /*! \brief An empty bag. */
    MemoryPropertyBag() = default;
    QVariant read(const QString &key, const QVariant &defaultValue) const override;
    void write(const QString &key, const QVariant &value, const QVariant &defaultValue) override;

    /*! \brief True when \a key has been written. */
    bool contains(const QString &key) const { return m_values.contains(key); }
    /*! \brief The keys in the order they were first written. */
    const QStringList &keys() const { return m_order; }

private:
    Q_DISABLE_COPY(MemoryPropertyBag)

    QHash<QString, QVariant> m_values;
    QStringList m_order;
};

/*!
 * \brief A property bag in a QSettings store (an INI file, the registry, ...) under a group.
 *
 * Values equal to their default (compared in the default's type) are removed instead of
 * written, so the store holds only what differs; reading a missing key gives the default.
 * Values are converted back to the type of the default when read (INI files keep everything
 * as text): numbers must be whole and in range for an integer type and within range for a
 * float; flags are true, false or a number (non-zero is true). A stored value that cannot be
 * one of the default's type reads as the default. Pictures (QPixmap, QImage) are stored as PNG
 * files; numbers are stored as plain text in INI files, a float as its shortest text.
 *
 * Keys are non-empty (an empty one is ignored); they live under "group/key", relative to the
 * settings' current group, which the bag leaves as it is.
 */
class QUORVEL_EXPORT SettingsPropertyBag : public PropertyBag {
public:
    /*! \brief A bag over \a settings (not owned, must outlive the bag) under \a group (empty:
     *         the top level). */
    explicit SettingsPropertyBag(QSettings &settings, QString group = {});

    QVariant read(const QString &key, const QVariant &defaultValue) const override;
    void write(const QString &key, const QVariant &value, const QVariant &defaultValue) override;

private:
    Q_DISABLE_COPY(SettingsPropertyBag)

    QString path(const QString &key) const;

    QSettings &m_settings;
    QString m_group;
};

} // namespace quorvel
