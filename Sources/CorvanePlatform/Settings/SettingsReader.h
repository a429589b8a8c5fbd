#pragma once

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Json/RawEnum.h"
#include "CorvanePlatform/Settings/SettingKey.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvanePlatform/Settings/UnreadableValueBackup.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QUuid>

#include <optional>

/// Reads settings the way model creation reads every key: one function per stored form. No
/// read fails: an absent key, a value of another kind, a text naming no case or data that does
/// not decode gives the caller's default, and the stored value is never touched. A present
/// value given up is told to the store (SettingsStore::noteDiscarded), which keeps the file
/// aside before a write resets it. Ranges clamp the value read; the clamped value is not
/// written back.
class SettingsReader
{
public:
    explicit SettingsReader(const SettingsStore &store) : m_store(store) { }

    [[nodiscard]] const SettingsStore &store() const { return m_store; }

    /// A stored number (integer or double), else `fallback`; then limited to [low, high].
    [[nodiscard]] double number(const QString &key, double fallback, double low, double high) const;
    /// The store's numeric reading, where 0 (absent, unreadable or stored 0) means `fallback`;
    /// then limited to [low, high].
    [[nodiscard]] double nonZeroNumber(const QString &key, double fallback, double low, double high) const;
    /// A stored number as a whole number (a double is cut toward zero), else `fallback`.
    [[nodiscard]] qint64 wholeNumber(const QString &key, qint64 fallback) const;
    /// As wholeNumber, then limited to [low, high].
    [[nodiscard]] qint64 wholeNumber(const QString &key, qint64 fallback, qint64 low, qint64 high) const;
    /// A stored Boolean, or a number that is exactly 0 or 1; else `fallback`.
    [[nodiscard]] bool boolean(const QString &key, bool fallback) const;
    /// The store's own Boolean reading: false when absent, a non-zero number is true.
    [[nodiscard]] bool flag(const QString &key) const;
    /// The store's text reading (a number reads as its decimal text); `fallback` when absent.
    /// A stored empty text stays empty.
    [[nodiscard]] QString text(const QString &key, const QString &fallback = QString()) const;
    /// A stored text only (a number gives `fallback` too).
    [[nodiscard]] QString storedText(const QString &key, const QString &fallback) const;
    /// The store's text reading, or none.
    [[nodiscard]] std::optional<QString> optionalText(const QString &key) const;
    /// The case whose raw text is stored, else `fallback`. The stored text is left alone.
    template <TextEnum E>
    [[nodiscard]] E enumeration(const QString &key, E fallback) const;
    /// A stored list of texts, else `fallback`.
    [[nodiscard]] QList<QString> textList(const QString &key, const QList<QString> &fallback = {}) const;
    /// The cases named by a stored list of texts, entries naming none dropped; `fallback` when
    /// the key holds no list of texts.
    template <TextEnum E>
    [[nodiscard]] QSet<E> enumerationSet(const QString &key, const QSet<E> &fallback) const;
    /// A stored map whose every value is text; a map with any other value counts as absent.
    [[nodiscard]] std::optional<QMap<QString, QString>> textMap(const QString &key) const;
    /// Stored data decoded as JSON of T, or none.
    template <typename T>
    [[nodiscard]] std::optional<T> decoded(const QString &key) const;
    /// As decoded, but stored data that does not decode is first kept in a backup file beside
    /// the settings (the caller starts over without it and would otherwise overwrite it).
    template <typename T>
    [[nodiscard]] std::optional<T> decodedKeepingUnreadable(const QString &key) const;
    /// A stored text that is a UUID, or none.
    [[nodiscard]] std::optional<QUuid> identifier(const QString &key) const;
    /// A stored path text or file URL text, as a file URL, while something exists there now.
    [[nodiscard]] std::optional<QUrl> fileLocation(const QString &key) const;
    /// A stored number, or none (a text that reads as a number does not count).
    [[nodiscard]] std::optional<double> optionalNumber(const QString &key) const;
    /// A stored date, or none.
    [[nodiscard]] std::optional<QDateTime> date(const QString &key) const;

    // Readings by a row of the settings table (SettingKeys): the row names the key, and its
    // default and range apply. value() is the plain reading of the row's kind; the others read
    // the same kind by the rules their QString forms above state.
    [[nodiscard]] bool value(const FlagSetting &row) const;
    [[nodiscard]] double value(const NumberSetting &row) const;
    [[nodiscard]] qint64 value(const WholeNumberSetting &row) const;
    [[nodiscard]] QString value(const TextSetting &row) const;
    [[nodiscard]] QStringList value(const TextListSetting &row) const;
    template <TextEnum E>
    [[nodiscard]] E value(const ChoiceSetting<E> &row) const;
    /// The data decoded as JSON of T, or none.
    template <typename T>
    [[nodiscard]] std::optional<T> value(const DataSetting<T> &row) const;
    [[nodiscard]] std::optional<QDateTime> value(const DateSetting &row) const;
    [[nodiscard]] std::optional<QVariantMap> value(const MapSetting &row) const;
    [[nodiscard]] bool flag(const FlagSetting &row) const;
    [[nodiscard]] double nonZeroNumber(const NumberSetting &row) const;
    [[nodiscard]] std::optional<double> optionalNumber(const NumberSetting &row) const;
    [[nodiscard]] QString storedText(const TextSetting &row) const;
    [[nodiscard]] std::optional<QString> optionalText(const TextSetting &row) const;
    [[nodiscard]] std::optional<QUuid> identifier(const TextSetting &row) const;
    [[nodiscard]] std::optional<QUrl> fileLocation(const TextSetting &row) const;
    /// The stored list of texts, or none.
    [[nodiscard]] std::optional<QStringList> optionalTextList(const TextListSetting &row) const;
    template <TextEnum E>
    [[nodiscard]] QSet<E> enumerationSet(const TextListSetting &row, const QSet<E> &fallback) const
    {
        return enumerationSet(QString(row.name), fallback);
    }
    [[nodiscard]] std::optional<QMap<QString, QString>> textMap(const MapSetting &row) const;
    template <typename T>
    [[nodiscard]] std::optional<T> decodedKeepingUnreadable(const DataSetting<T> &row) const;

    /// The file URL of a path text or file URL text, while a file or folder exists there now.
    [[nodiscard]] static std::optional<QUrl> existingFile(const QString &pathOrURL);

private:
    const SettingsStore &m_store;
};

template <TextEnum E>
E SettingsReader::enumeration(const QString &key, E fallback) const
{
    const std::optional<QVariant> stored = m_store.value(key);
    const std::optional<E> value =
        stored && stored->typeId() == QMetaType::QString ? fromRaw<E>(stored->toString()) : std::nullopt;
    if (!value)
        m_store.noteDiscarded(key);
    return value.value_or(fallback);
}

template <TextEnum E>
E SettingsReader::value(const ChoiceSetting<E> &row) const
{
    return enumeration(QString(row.name), row.fallbackCase());
}

template <typename T>
std::optional<T> SettingsReader::value(const DataSetting<T> &row) const
{
    return decoded<T>(QString(row.name));
}

template <typename T>
std::optional<T> SettingsReader::decodedKeepingUnreadable(const DataSetting<T> &row) const
{
    return decodedKeepingUnreadable<T>(QString(row.name));
}

template <TextEnum E>
QSet<E> SettingsReader::enumerationSet(const QString &key, const QSet<E> &fallback) const
{
    const std::optional<QStringList> stored = m_store.stringList(key);
    if (!stored)
        return fallback;
    QSet<E> cases;
    for (const QString &raw : *stored) {
        if (const std::optional<E> value = fromRaw<E>(raw))
            cases.insert(*value);
    }
    return cases;
}

template <typename T>
std::optional<T> SettingsReader::decoded(const QString &key) const
{
    const std::optional<QByteArray> data = m_store.data(key);
    if (!data)
        return std::nullopt;
    Json::Result<T> value = Json::decodeBytes<T>(*data);
    if (!value) {
        m_store.noteDiscarded(key);
        return std::nullopt;
    }
    return std::move(value).value();
}

template <typename T>
std::optional<T> SettingsReader::decodedKeepingUnreadable(const QString &key) const
{
    std::optional<T> value = decoded<T>(key);
    if (!value)
        UnreadableValueBackup::keep(m_store, key);
    return value;
}
