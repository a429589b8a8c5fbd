#pragma once

#include "CalendarAccess.h"
#include "CalendarAuthorization.h"
#include "CalendarStoreEvent.h"

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QStringList>

/// Where the calendar reader gets its events: the user's calendars, or a fake in tests.
/// Called from the GUI thread; the work behind each call must not block it.
class CalendarStore
{
public:
    virtual ~CalendarStore();

    /// The current authorisation, read afresh.
    virtual QCoro::Task<CalendarAuthorization> authorization() = 0;
    /// Asks for full access where there is someone to ask; the answer to this request.
    virtual QCoro::Task<CalendarAccess> requestFullAccess() = 0;
    /// Every event occurrence that overlaps [start, end), in the store's own order.
    virtual QCoro::Task<QList<CalendarStoreEvent>> events(QDateTime start, QDateTime end) = 0;
    /// User-facing sentences about the calendars that could not be read, or not wholly, at
    /// the last read.
    [[nodiscard]] virtual QStringList problems() const { return {}; }
};
