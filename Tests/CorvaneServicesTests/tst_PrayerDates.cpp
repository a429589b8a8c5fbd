/*
 * Checks the date helpers used for prayer times: finding the end of a local day, reading and
 * writing fixed patterns, and reading internet date-times. Expected instants are given in UTC, so
 * a row's answer does not depend on where the test runs. The pattern and day tests switch the
 * process time zone first and repeat their cases under both zones, which exposes a helper that
 * slips into local time. Text that must be refused is paired with an invalid QDateTime.
 */
#include "CorvaneServices/Prayer/PrayerDates.h"

#include <QtTest/QTest>

#include <ctime>

using namespace Qt::StringLiterals;

namespace PrayerDatesTest {

namespace {

/// Every row runs under these process zones: nothing here may read local time.
const QList<QByteArray> processZones{"UTC", "Pacific/Kiritimati"};

// tzset() makes the C library read TZ again; changing the variable alone can leave the earlier
// zone in force, and the row would then run under the wrong one.
void useProcessZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

QDateTime utc(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc());
}

} // namespace

class tst_PrayerDates : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { qunsetenv("TZ"); }

    // The process zone travels as a column because data rows are built before the test body runs;
    // dayEnds() applies it just before calling the helper.
    void dayEnds_data()
    {
        QTest::addColumn<QByteArray>("processZone");
        QTest::addColumn<QDateTime>("fajr");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDateTime>("end");

        for (const QByteArray &processZone : processZones) {
            // The clocks go forward that night: the day starts at 23:00 UTC on the 29th (UTC+1)
            // and ends at 22:00 UTC on the 30th (UTC+2). Adding 24 hours to midnight would give
            // 23:00, an hour late.
            QTest::addRow("%s: Fajr on 30 March 2025 in Paris, a 23-hour day", processZone.constData())
                << processZone << utc(2025, 3, 30, 3, 45) << u"Europe/Paris"_s << utc(2025, 3, 30, 22, 0);
            // 21:58 UTC on 28 February is 05:58 on 1 March at UTC+8, so the day to close is 1
            // March, ending at 16:00 UTC. Taking the date from UTC would end it a day early.
            QTest::addRow("%s: Fajr 05:58 in Kuala Lumpur", processZone.constData())
                << processZone << utc(2025, 2, 28, 21, 58) << u"Asia/Kuala_Lumpur"_s << utc(2025, 3, 1, 16, 0);
            // The clocks go back: the day runs from 22:00 UTC on the 25th to 23:00 UTC on the
            // 26th.
            QTest::addRow("%s: a 25-hour day in Paris", processZone.constData())
                << processZone << utc(2025, 10, 26, 5, 0) << u"Europe/Paris"_s << utc(2025, 10, 26, 23, 0);
        }
    }

    void dayEnds()
    {
        QFETCH(QByteArray, processZone);
        QFETCH(QDateTime, fajr);
        QFETCH(QString, zone);
        QFETCH(QDateTime, end);
        useProcessZone(processZone);
        QCOMPARE(PrayerDates::endOfDay(fajr, QTimeZone(zone.toUtf8())), end);
    }

    void readsFixedPatterns_data()
    {
        QTest::addColumn<QByteArray>("processZone");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QDateTime>("instant");

        const QString malaysian = u"dd-MMM-yyyy HH:mm:ss"_s;
        for (const QByteArray &processZone : processZones) {
            const char *z = processZone.constData();
            QTest::addRow("%s: Malaysian day and time", z)
                << processZone << u"01-Mar-2025 05:58:00"_s << malaysian << utc(2025, 2, 28, 21, 58);
            QTest::addRow("%s: lower-case month", z)
                << processZone << u"01-mar-2025 05:58:00"_s << malaysian << utc(2025, 2, 28, 21, 58);
            // Month names are matched in English whatever the locale, so "Mac" gives no value
            // instead of being taken for March.
            QTest::addRow("%s: Malay month not read", z) << processZone << u"01-Mac-2025 05:58:00"_s << malaysian << QDateTime();
            QTest::addRow("%s: 31 February", z) << processZone << u"31-Feb-2025 05:58:00"_s << malaysian << QDateTime();
            QTest::addRow("%s: hour 24", z) << processZone << u"01-Mar-2025 24:00:00"_s << malaysian << QDateTime();
            QTest::addRow("%s: trailing text", z) << processZone << u"01-Mar-2025 05:58:00 "_s << malaysian << QDateTime();
            QTest::addRow("%s: seconds missing", z) << processZone << u"01-Mar-2025 05:58"_s << malaysian << QDateTime();
            QTest::addRow("%s: two-digit year", z) << processZone << u"01-Mar-25 05:58:00"_s << malaysian << QDateTime();
        }
    }

    void readsFixedPatterns()
    {
        QFETCH(QByteArray, processZone);
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(QDateTime, instant);
        useProcessZone(processZone);
        const std::optional<QDateTime> read = PrayerDates::parse(text, pattern, QTimeZone("Asia/Kuala_Lumpur"));
        // A refused text becomes an invalid QDateTime here, and two invalid ones compare equal, so
        // the refusal rows share this one comparison with the rows that succeed.
        QCOMPARE(read.value_or(QDateTime()), instant);
    }

    void writesFixedPatterns()
    {
        for (const QByteArray &processZone : processZones) {
            useProcessZone(processZone);
            // 23:30 UTC lies on different dates: 07:30 on the 5th in Singapore and Kuala Lumpur,
            // 00:30 on the 5th in Paris, and 18:30 still on the 4th in New York.
            const QDateTime instant = utc(2026, 1, 4, 23, 30);
            QCOMPARE(PrayerDates::format(instant, QTimeZone("Asia/Singapore"), u"yyyy-MM-dd"), u"2026-01-05"_s);
            QCOMPARE(PrayerDates::format(instant, QTimeZone("Asia/Kuala_Lumpur"), u"dd-MMM-yyyy"), u"05-Jan-2026"_s);
            QCOMPARE(PrayerDates::format(instant, QTimeZone("Europe/Paris"), u"dd-MM-yyyy"), u"05-01-2026"_s);
            QCOMPARE(PrayerDates::format(instant, QTimeZone("America/New_York"), u"HH:mm"), u"18:30"_s);
        }
    }

    void internetDateTimes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("instant");
        QTest::newRow("offset") << u"2025-03-01T05:58:00+08:00"_s << utc(2025, 2, 28, 21, 58);
        QTest::newRow("Z") << u"2025-03-01T05:58:00Z"_s << utc(2025, 3, 1, 5, 58);
        // A negative offset is added to reach UTC: 05:58 + 5:30 = 11:28.
        QTest::newRow("negative offset") << u"2025-03-01T05:58:00-05:30"_s << utc(2025, 3, 1, 11, 28);
        QTest::newRow("fraction refused") << u"2025-03-01T05:58:00.5Z"_s << QDateTime();
        QTest::newRow("no zone refused") << u"2025-03-01T05:58:00"_s << QDateTime();
        QTest::newRow("no seconds refused") << u"2025-03-01T05:58+08:00"_s << QDateTime();
        QTest::newRow("clock only refused") << u"05:58"_s << QDateTime();
        QTest::newRow("lower-case t refused") << u"2025-03-01t05:58:00Z"_s << QDateTime();
        QTest::newRow("30 February refused") << u"2025-02-30T05:58:00Z"_s << QDateTime();
        QTest::newRow("offset without colon refused") << u"2025-03-01T05:58:00+0800"_s << QDateTime();
    }

    void internetDateTimes()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, instant);
        QCOMPARE(PrayerDates::internetDateTime(text).value_or(QDateTime()), instant);
    }
};

} // namespace PrayerDatesTest

// A core application without a GUI is enough here. The .moc include that follows supplies the
// meta-object code for a Q_OBJECT class declared in a .cpp file.
QTEST_GUILESS_MAIN(PrayerDatesTest::tst_PrayerDates)
#include "tst_PrayerDates.moc"
