#pragma once

#include "CalendarAccess.h"
#include "CorvaneModels/Calendar/CalendarContext.h"
#include "CorvaneModels/Calendar/CalendarEvent.h"
#include "CorvaneModels/Calendar/CalendarState.h"
#include "CalendarStore.h"
#include "CorvanePlatform/Concurrency/SerialExecutor.h"

#include <QCoro/QCoroTask>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtGui/QColor>

#include <memory>
#include <optional>

/// The application's only reader of the user's calendars. It never writes to them and keeps
/// no copy of its own: every call asks the store again. Failures are folded into the results.
/// Its calls reach the store one at a time, in the order made; only waiting for the user's
/// answer to an access request lets other calls go ahead meanwhile.
/// Links it finds come from outside data: open them only through LinkOpener.
class CalendarService
{
public:
    /// Reads `store` (the user's iCalendar sources, or a fake in tests). Each call keeps the
    /// store and its place in line alive until it ends, so the service may go away while a
    /// call runs.
    explicit CalendarService(std::shared_ptr<CalendarStore> store);

    /// Today's ended and coming events, as the calendar card shows them.
    struct Carousel {
        QList<CalendarEvent> previous;
        QList<CalendarEvent> upcoming;
        friend bool operator==(const Carousel &, const Carousel &) = default;
    };

    /// A day's window: its start, and exactly 86,400 seconds later.
    struct DayBounds {
        QDateTime start;
        QDateTime end;
        friend bool operator==(const DayBounds &, const DayBounds &) = default;
    };

    [[nodiscard]] const std::shared_ptr<CalendarStore> &store() const { return m_store; }

    /// The next timed event within 24 hours of `now` (one under way counts), or why there is none.
    QCoro::Task<CalendarState> nextEvent(bool requestAccess, QDateTime now = QDateTime::currentDateTimeUtc());
    /// The timed events of the day of `now` in `calendar`, ended ones included, earliest start first.
    QCoro::Task<QList<CalendarEvent>> timeline(bool requestAccess, QDateTime now = QDateTime::currentDateTimeUtc(),
                                               CalendarContext calendar = CalendarContext::current());
    /// Every event of [start, end), all-day ones included, with calendar colours; never asks.
    QCoro::Task<QList<CalendarEvent>> events(QDateTime start, QDateTime end);

    /// Sentences about the calendars that could not be read, or not wholly, at the last read.
    [[nodiscard]] QStringList problems() const { return m_store->problems(); }

    /// The last `past` ended and the first `next` coming events at `at`, each in the given order.
    [[nodiscard]] static Carousel carousel(const QList<CalendarEvent> &events, int past = 2, int next = 5,
                                           const QDateTime &at = QDateTime::currentDateTimeUtc());
    /// Start of the day of `date` in `calendar`, and that start plus 86,400 seconds (not the
    /// next midnight: on a daylight-saving day the window ends an hour before or after it).
    [[nodiscard]] static DayBounds dayBounds(const QDateTime &date,
                                             const CalendarContext &calendar = CalendarContext::current());
    /// The first link found in the first text that has one; absent texts are skipped. Links
    /// written without a scheme count too: "www." addresses, host-and-path links and plain
    /// domains ("meet.example.com/abc-defg-hij").
    [[nodiscard]] static std::optional<QUrl> firstURL(const QList<std::optional<QString>> &texts);

private:
    static QCoro::Task<CalendarAccess> accessGranted(std::shared_ptr<CalendarStore> store,
                                                     std::shared_ptr<SerialExecutor> calls, bool requestAccess);
    static QCoro::Task<QList<CalendarStoreEvent>> read(std::shared_ptr<CalendarStore> store,
                                                       std::shared_ptr<SerialExecutor> calls, QDateTime start,
                                                       QDateTime end);
    /// "#RRGGBB" of a colour in sRGB, each component clamped to 0..1; none without a colour.
    [[nodiscard]] static std::optional<QString> hex(const std::optional<QColor> &color);
    [[nodiscard]] static std::optional<QUrl> meetingLink(const CalendarStoreEvent &event);
    [[nodiscard]] static CalendarEvent timelineEvent(const CalendarStoreEvent &event);
    [[nodiscard]] static CalendarEvent rangeEvent(const CalendarStoreEvent &event);

    std::shared_ptr<CalendarStore> m_store;
    std::shared_ptr<SerialExecutor> m_calls = std::make_shared<SerialExecutor>();
};
