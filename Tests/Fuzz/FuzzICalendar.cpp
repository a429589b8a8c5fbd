// Calendar files from anywhere (a web address, a file): any bytes give a calendar or a reason,
// and a calendar expands for one week.

#include "CorvaneServices/Calendar/ICalendar.h"
#include "FuzzTarget.h"

#include <QtCore/QTimeZone>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QString error;
    const std::optional<ICalendarData> calendar = ICalendar::parse(FuzzTarget::bytes(data, size).toByteArray(), &error);
    if (!calendar) {
        FuzzTarget::check(!error.isEmpty(), "calendar refused without a reason");
        return 0;
    }
    const QDateTime start(QDate(2024, 3, 25), QTime(0, 0), Qt::UTC);
    const QTimeZone local(QByteArrayLiteral("Europe/Dublin"));
    const QList<CalendarStoreEvent> events = ICalendar::expand(*calendar, QStringLiteral("Fuzz"), start, start.addDays(7), local);
    Q_UNUSED(events);
    return 0;
}
