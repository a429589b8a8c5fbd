#pragma once

#include "CorvaneModels/Calendar/CalendarContext.h"
#include "CorvanePlatform/Json/Field.h"
#include "PrayerTime.h"
#include "UpcomingPrayer.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>
#include <tuple>

/// A day of prayer times for one place, with the following day's when the provider gives them.
/// Clock texts are read in the calendar the caller passes; `date` and `timeZoneIdentifier` are
/// labels only.
struct PrayerSchedule {
    Q_GADGET
    QML_VALUE_TYPE(prayerSchedule)
    Q_PROPERTY(QString date MEMBER date CONSTANT FINAL)
    Q_PROPERTY(QList<PrayerTime> times MEMBER times CONSTANT FINAL)
    // Each optional field reaches QML as its value (empty or invalid when absent) beside a
    // `has…` flag.
    Q_PROPERTY(QString timeZoneIdentifier READ timeZoneIdentifierOrEmpty CONSTANT FINAL)
    Q_PROPERTY(bool hasTimeZoneIdentifier READ hasTimeZoneIdentifier CONSTANT FINAL)
    Q_PROPERTY(QString source READ sourceOrEmpty CONSTANT FINAL)
    Q_PROPERTY(bool hasSource READ hasSource CONSTANT FINAL)
    Q_PROPERTY(QDateTime validUntil READ validUntilOrInvalid CONSTANT FINAL)
    Q_PROPERTY(bool hasValidUntil READ hasValidUntil CONSTANT FINAL)
    Q_PROPERTY(QList<PrayerTime> followingDayTimes READ followingDayTimesOrNone CONSTANT FINAL)
    Q_PROPERTY(bool hasFollowingDayTimes READ hasFollowingDayTimes CONSTANT FINAL)

public:
    /// The day the times belong to, as the provider writes it.
    QString date;
    /// The day's prayers in the provider's (chronological) order.
    QList<PrayerTime> times;
    std::optional<QString> timeZoneIdentifier;
    /// A short label of where the times come from.
    std::optional<QString> source;
    /// Until when this schedule holds, when the provider says.
    std::optional<QDateTime> validUntil;
    std::optional<QList<PrayerTime>> followingDayTimes;

    [[nodiscard]] QString timeZoneIdentifierOrEmpty() const { return timeZoneIdentifier.value_or(QString()); }
    [[nodiscard]] bool hasTimeZoneIdentifier() const { return timeZoneIdentifier.has_value(); }
    [[nodiscard]] QString sourceOrEmpty() const { return source.value_or(QString()); }
    [[nodiscard]] bool hasSource() const { return source.has_value(); }
    [[nodiscard]] QDateTime validUntilOrInvalid() const { return validUntil.value_or(QDateTime()); }
    [[nodiscard]] bool hasValidUntil() const { return validUntil.has_value(); }
    [[nodiscard]] QList<PrayerTime> followingDayTimesOrNone() const { return followingDayTimes.value_or(QList<PrayerTime>()); }
    [[nodiscard]] bool hasFollowingDayTimes() const { return followingDayTimes.has_value(); }

    friend bool operator==(const PrayerSchedule &, const PrayerSchedule &) = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("date", &PrayerSchedule::date),
                          Json::field("times", &PrayerSchedule::times),
                          Json::field("timeZoneIdentifier", &PrayerSchedule::timeZoneIdentifier),
                          Json::field("source", &PrayerSchedule::source),
                          Json::field("validUntil", &PrayerSchedule::validUntil),
                          Json::field("followingDayTimes", &PrayerSchedule::followingDayTimes)};
    }

    /// The first prayer strictly after `now`. When any of today's entries has an exact moment,
    /// only exact moments count (today's, then the following day's); otherwise the clock texts
    /// of today's entries are read on the day of `now`, in list order, and when all have passed
    /// the first entry on the next day is next.
    [[nodiscard]] std::optional<UpcomingPrayer>
    nextPrayer(const QDateTime &now = QDateTime::currentDateTimeUtc(),
               const CalendarContext &calendar = CalendarContext::current()) const;

    /// The first prayer named in `enabledNames` (exact names) that began between `grace`
    /// seconds ago and now, both ends included. An entry's moment is its exact moment, or else
    /// its clock text on the day of `now`.
    [[nodiscard]] std::optional<PrayerTime>
    duePrayer(const QDateTime &now, const QSet<QString> &enabledNames, double grace = 60,
              const CalendarContext &calendar = CalendarContext::current()) const;
    /// duePrayer() now.
    [[nodiscard]] std::optional<PrayerTime> duePrayer(const QSet<QString> &enabledNames) const;
};
