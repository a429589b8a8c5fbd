#pragma once

#include "PrayerRow.h"

#include "CorvaneFeatures/Location/LocationState.h"
#include "CorvaneFeatures/Prayer/PrayerState.h"
#include "CorvaneModels/Calendar/CalendarContext.h"
#include "CorvaneModels/Prayer/PrayerSchedule.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtQml/qqmlregistration.h>

/// What the prayer card shows for the prayer feature's schedule at a tick of its clock: the
/// schedule's day, the rows of the day's first five prayers and which is next, or why there is
/// no schedule.
class PrayerCardModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PrayerState *state READ state WRITE setState NOTIFY changed FINAL)
    /// The place settings, for the line shown without a schedule.
    Q_PROPERTY(LocationState *location READ location WRITE setLocation NOTIFY changed FINAL)
    /// The time of the card clock's latest tick.
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY changed FINAL)

    /// Told on its own, and only when it changes: the card's clock runs on it, and the clock's
    /// ticks, which change the other outputs, must not count as its change.
    Q_PROPERTY(bool hasSchedule READ hasSchedule NOTIFY hasScheduleChanged FINAL)
    /// The rows at `now`: the next prayer highlighted with its countdown, passed ones dimmed.
    Q_PROPERTY(QList<PrayerRow> rows READ rows NOTIFY changed FINAL)
    /// The position of the next prayer's row; -1 when none is next or there are no rows.
    Q_PROPERTY(int nextIndex READ nextIndex NOTIFY changed FINAL)
    /// The header's trailing text: the schedule's day, empty without a schedule.
    Q_PROPERTY(QString headerDate READ headerDate NOTIFY changed FINAL)
    /// The one line shown without a schedule: why there is none.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed FINAL)
    /// Seconds between the card's ticks.
    Q_PROPERTY(double tickPeriod READ tickPeriod CONSTANT FINAL)

public:
    /// At most this many of the day's prayers are shown.
    static constexpr qsizetype maximumRows = 5;

    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] PrayerState *state() const { return m_state.get(); }
    void setState(PrayerState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] LocationState *location() const { return m_location.get(); }
    void setLocation(LocationState *location) { follow(m_location.slot(), location); }
    [[nodiscard]] QDateTime now() const { return m_now; }
    void setNow(const QDateTime &now);

    [[nodiscard]] bool hasSchedule() const { return m_hasSchedule; }
    [[nodiscard]] QList<PrayerRow> rows() const { return m_rows; }
    [[nodiscard]] int nextIndex() const { return nextIndex(m_rows); }
    [[nodiscard]] QString headerDate() const { return m_headerDate; }
    [[nodiscard]] QString emptyText() const;
    [[nodiscard]] static double tickPeriod() { return 30; }

    /// The rows of the day's first five prayers at `now`: the next prayer (by the schedule's
    /// own rule, which may name tomorrow's first prayer) is highlighted with its countdown,
    /// passed ones dimmed, bells on the prayers in `adhanNames` (exact names).
    [[nodiscard]] static QList<PrayerRow> rows(const PrayerSchedule &schedule, const QSet<QString> &adhanNames,
                                               bool use24Hour, const QDateTime &now, const CalendarContext &calendar);
    [[nodiscard]] static int nextIndex(const QList<PrayerRow> &rows);
    [[nodiscard]] static QString emptyText(const QString &city, bool useCurrentLocation);

signals:
    void hasScheduleChanged();

protected:
    void recompute() override;

private:
    FollowedInput<PrayerState> m_state;
    FollowedInput<LocationState> m_location;
    QDateTime m_now;

    bool m_hasSchedule = false;
    QList<PrayerRow> m_rows;
    QString m_headerDate;
};
