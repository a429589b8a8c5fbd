// The three prayer-time sources' replies, the Malaysian location list and the date readers
// behind them all take bytes from outside.

#include "CorvaneServices/Prayer/InternationalPrayerAPI.h"
#include "CorvaneServices/Prayer/MalaysianPrayerAPI.h"
#include "CorvaneServices/Prayer/PrayerDates.h"
#include "CorvaneServices/Prayer/SingaporePrayerAPI.h"
#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input = FuzzTarget::bytes(data, size).toByteArray();
    const QDateTime malaysianDay(QDate(2025, 3, 1), QTime(0, 0), QTimeZone("Asia/Kuala_Lumpur"));
    const QDateTime singaporeDay(QDate(2026, 1, 5), QTime(9, 0), QTimeZone("Asia/Singapore"));
    Q_UNUSED(MalaysianPrayerAPI::parseSchedule(input, malaysianDay));
    Q_UNUSED(MalaysianPrayerAPI::matchLocation(QStringLiteral("Kuala"), input));
    Q_UNUSED(InternationalPrayerAPI::parse(input));
    Q_UNUSED(SingaporePrayerAPI::parse(input, singaporeDay));
    const QString text = QString::fromUtf8(input);
    Q_UNUSED(PrayerDates::internetDateTime(text));
    Q_UNUSED(PrayerDates::parse(text, u"dd-MMM-yyyy HH:mm:ss", QTimeZone("Asia/Kuala_Lumpur")));
    return 0;
}
