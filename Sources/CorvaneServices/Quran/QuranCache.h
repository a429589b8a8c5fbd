#pragma once

#include "CorvanePlatform/Json/Json.h"
#include "CorvaneServices/Networking/ReplyJson.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <optional>

/// Downloaded Quran data kept for offline reading: one compact JSON file per key, directly in
/// one folder, written atomically. No index, no expiry. Synchronous: every call is one small
/// file operation. Failures never surface: a read gives none, a write changes nothing.
///
/// Keys name files, so only keys made of ASCII letters, digits, "." and "-" that do not start
/// with "." are used ("surahs", "surah-2", "en.asad-2"); any other key reads none and writes
/// nothing, so no key reaches outside the folder.
class QuranCache
{
public:
    /// The user's cache folder + "/com.corvane.native/quran".
    QuranCache();
    explicit QuranCache(QString directory);

    [[nodiscard]] static QString defaultDirectory();
    [[nodiscard]] static bool isValidKey(QStringView key);

    [[nodiscard]] const QString &directory() const { return m_directory; }
    /// The file of `key`; empty for a key that is not valid.
    [[nodiscard]] QString filePath(QStringView key) const;

    template <typename T>
    [[nodiscard]] std::optional<T> read(QStringView key) const
    {
        const std::optional<QByteArray> bytes = readBytes(key);
        if (!bytes)
            return std::nullopt;
        Json::Result<T> decoded = ReplyJson::decodeBytes<T>(*bytes);
        if (!decoded)
            return std::nullopt;
        return std::move(decoded).value();
    }

    template <typename T>
    void write(const T &value, QStringView key) const
    {
        const QByteArray bytes = Json::encodeBytes(value);
        if (!bytes.isEmpty())
            writeBytes(bytes, key);
    }

private:
    [[nodiscard]] std::optional<QByteArray> readBytes(QStringView key) const;
    /// False when nothing was stored; the previous file is then unchanged.
    bool writeBytes(const QByteArray &bytes, QStringView key) const;

    QString m_directory;
};
