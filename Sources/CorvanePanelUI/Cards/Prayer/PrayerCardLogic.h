#pragma once

#include "PrayerRow.h"

#include "CorvaneModels/Calendar/CalendarContext.h"
#include "CorvaneModels/Prayer/PrayerSchedule.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// What the prayer card shows for the model's schedule at a tick of its clock, as the
/// singleton `PrayerCardLogic`. The schedule is the model's `prayer`: a prayerSchedule, or
/// `undefined` (an invalid QVariant) while there is none.
class PrayerCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Seconds between the card's ticks.
    Q_PROPERTY(double tickPeriod READ tickPeriod CONSTANT FINAL)

public:
    using QObject::QObject;

    /// At most this many of the day's prayers are shown.
    static constexpr qsizetype maximumRows = 5;

    [[nodiscard]] static double tickPeriod() { return 30; }

    /// The rows of the day's first five prayers at `now`: the next prayer (by the schedule's
    /// own rule, which may name tomorrow's first prayer) is highlighted with its countdown,
    /// passed ones dimmed, bells on the prayers in `adhanNames` (exact names).
    Q_INVOKABLE [[nodiscard]] static QList<PrayerRow> rows(const QVariant &schedule, const QStringList &adhanNames,
                                                          bool use24Hour, const QDateTime &now);
    [[nodiscard]] static QList<PrayerRow> rows(const PrayerSchedule &schedule, const QStringList &adhanNames,
                                               bool use24Hour, const QDateTime &now, const CalendarContext &calendar);
    /// The position of the next prayer's row among rows() (a list of prayerRow); -1 when none
    /// is next or there are no rows.
    Q_INVOKABLE [[nodiscard]] static int nextIndex(const QVariant &rows);
    /// The header's trailing text: the schedule's day, empty without a schedule.
    Q_INVOKABLE [[nodiscard]] static QString headerDate(const QVariant &schedule);
    /// The one line shown without a schedule: why there is none.
    Q_INVOKABLE [[nodiscard]] static QString emptyText(const QString &city, bool useCurrentLocation);

private:
    [[nodiscard]] static std::optional<PrayerSchedule> scheduleOf(const QVariant &schedule);
};
