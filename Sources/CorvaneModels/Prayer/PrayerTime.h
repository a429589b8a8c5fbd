#pragma once

#include "CorvanePlatform/Json/Field.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>
#include <tuple>

/// One prayer of a day as a provider gives it. Its identity is its name.
struct PrayerTime {
    Q_GADGET
    QML_VALUE_TYPE(prayerTime)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QString value MEMBER value CONSTANT FINAL)
    /// The exact moment; invalid when hasScheduledAt is false.
    Q_PROPERTY(QDateTime scheduledAt READ scheduledAtOrInvalid CONSTANT FINAL)
    Q_PROPERTY(bool hasScheduledAt READ hasScheduledAt CONSTANT FINAL)

public:
    /// The provider's name of the prayer, for example "Fajr".
    QString name;
    /// The clock time in 24-hour "HH:mm" form, as the provider writes it.
    QString value;
    /// The exact moment, when the provider gives one.
    std::optional<QDateTime> scheduledAt;

    friend bool operator==(const PrayerTime &, const PrayerTime &) = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("name", &PrayerTime::name), Json::field("value", &PrayerTime::value),
                          Json::field("scheduledAt", &PrayerTime::scheduledAt)};
    }

    [[nodiscard]] const QString &id() const { return name; }
    [[nodiscard]] QDateTime scheduledAtOrInvalid() const { return scheduledAt.value_or(QDateTime()); }
    [[nodiscard]] bool hasScheduledAt() const { return scheduledAt.has_value(); }

    /// `value` as it stands, or in 12-hour form ("5:07 AM") when `use24Hour` is false and the
    /// value is a valid clock time.
    [[nodiscard]] QString displayValue(bool use24Hour) const;
    /// "HH:mm" in 12-hour form with "AM" or "PM"; none unless the text is exactly two whole
    /// numbers separated by ":" with the hour in 0...23 and the minute in 0...59.
    [[nodiscard]] static std::optional<QString> twelveHour(QStringView text);

    /// The symbol name of this prayer.
    [[nodiscard]] QString symbol() const;
    /// The symbol name for a prayer name, ignoring case and surrounding white space.
    [[nodiscard]] static QString symbol(const QString &prayerName);
};
