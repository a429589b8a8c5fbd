#pragma once

#include "CorvanePlatform/Json/RawEnum.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QLatin1StringView>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <concepts>
#include <limits>
#include <span>

// The forms of a row of the settings table (SettingKeys.h): the key's stored text, the kind of
// value kept under it, and what a reading falls back to. The store and the reader take these
// rows, so a call names a key only through the table and writes only the kind the row keeps.

/// A Boolean.
struct FlagSetting {
    using Value = bool;
    QLatin1StringView name;
    bool fallback = false;
    [[nodiscard]] static QVariant stored(bool value) { return value; }
};

/// A number kept as a double, limited to [low, high] when read.
struct NumberSetting {
    using Value = double;
    QLatin1StringView name;
    double fallback = 0;
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    [[nodiscard]] static QVariant stored(double value) { return value; }
};

/// A number kept as a 64-bit integer, limited to [low, high] when read.
struct WholeNumberSetting {
    using Value = qint64;
    QLatin1StringView name;
    qint64 fallback = 0;
    qint64 low = std::numeric_limits<qint64>::min();
    qint64 high = std::numeric_limits<qint64>::max();
    [[nodiscard]] static QVariant stored(qint64 value) { return value; }
};

/// A text: free text, an address, a path, an identifier's text.
struct TextSetting {
    using Value = QString;
    QLatin1StringView name;
    QLatin1StringView fallback = {};
    [[nodiscard]] static QVariant stored(const QString &value) { return value; }
};

/// A list of texts.
struct TextListSetting {
    using Value = QStringList;
    QLatin1StringView name;
    std::span<const QLatin1StringView> fallback = {};
    [[nodiscard]] static QVariant stored(const QStringList &value) { return value; }
    [[nodiscard]] QStringList fallbackList() const
    {
        QStringList texts;
        for (QLatin1StringView text : fallback)
            texts.append(QString(text));
        return texts;
    }
};

/// A case of E kept as its raw text.
// E may be only declared where the table names it; its raw texts are needed where it is read.
template <typename E>
struct ChoiceSetting {
    using Value = E;
    QLatin1StringView name;
    /// The default case's raw text.
    QLatin1StringView fallback;
    [[nodiscard]] static QVariant stored(E value) { return toRaw(value); }
    [[nodiscard]] E fallbackCase() const { return *fromRaw<E>(QString(fallback)); }
};

/// Data holding the JSON of a T; the writer encodes it.
template <typename T>
struct DataSetting {
    using Value = QByteArray;
    using Decoded = T;
    QLatin1StringView name;
    [[nodiscard]] static QVariant stored(const QByteArray &value) { return value; }
};

/// A date.
struct DateSetting {
    using Value = QDateTime;
    QLatin1StringView name;
    [[nodiscard]] static QVariant stored(const QDateTime &value) { return value; }
};

/// A map of text keys.
struct MapSetting {
    using Value = QVariantMap;
    QLatin1StringView name;
    [[nodiscard]] static QVariant stored(const QVariantMap &value) { return value; }
};

/// A row of the settings table, of any form.
template <typename Row>
concept SettingRow = requires(const Row &row) {
    typename Row::Value;
    { row.name } -> std::convertible_to<QLatin1StringView>;
};

/// Exactly the kind a row keeps: a write of another kind (an int for a double, a text view for
/// a text) would change the stored form, so it does not compile.
template <typename Row, typename V>
concept SettingValueOf = SettingRow<Row> && std::same_as<std::remove_cvref_t<V>, typename Row::Value>;
