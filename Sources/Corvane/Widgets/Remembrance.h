#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

/// A remembrance text: the Arabic, fully vowelled, with its transliteration, its meaning in
/// English and, for quotations, where it comes from.
struct Remembrance {
    QString arabic;
    QString transliteration;
    QString meaning;
    std::optional<QString> source;

    friend bool operator==(const Remembrance &, const Remembrance &) = default;

    /// The seven phrases of the rotating widget, in order.
    [[nodiscard]] static const QList<Remembrance> &adhkar();
    /// Quotations with a source; none so far.
    [[nodiscard]] static const QList<Remembrance> &quotes();
    /// What the rotating widget goes through: the phrases, then the quotations.
    [[nodiscard]] static const QList<Remembrance> &rotatingList();
    [[nodiscard]] static const Remembrance &bismillah();
    [[nodiscard]] static const Remembrance &salam();

    /// The rotating item at `date`: the whole `slot`-second periods since 1970-01-01 00:00 UTC,
    /// modulo the list's length. Dates before 1970 count backwards from the first item, so
    /// the index stays within the list.
    [[nodiscard]] static const Remembrance &rotating(const QDateTime &date, qint64 slot);
    [[nodiscard]] static qsizetype rotatingIndex(const QDateTime &date, qint64 slot);
    /// The whole `slot`-second periods from 1970-01-01 00:00 UTC to `date`, rounded down.
    [[nodiscard]] static qint64 slotNumber(const QDateTime &date, qint64 slot);
};

inline size_t qHash(const Remembrance &item, size_t seed = 0)
{
    return qHashMulti(seed, item.arabic, item.transliteration, item.meaning, item.source.has_value(),
                      item.source.value_or(QString()));
}
