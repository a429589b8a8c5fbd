/*
 * Checks which date-time texts InternetDateTime::read turns into a UTC QDateTime and which it
 * answers with an empty optional. Qt Test calls reads() and refuses() once for each row of the
 * _data slot with the matching name, so a new case needs only a new row there.
 */
#include "CorvaneServices/Networking/InternetDateTime.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace InternetDateTimeTest {

class tst_InternetDateTime : public QObject
{
    Q_OBJECT

private slots:
    void reads_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        const auto utc = [](int y, int mo, int d, int h, int mi, int s, int ms = 0) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
        };
        QTest::newRow("Z") << u"2024-06-01T12:00:00Z"_s << utc(2024, 6, 1, 12, 0, 0);
        QTest::newRow("milliseconds") << u"2024-06-01T12:00:00.250Z"_s << utc(2024, 6, 1, 12, 0, 0, 250);
        QTest::newRow("one fraction digit") << u"2024-06-01T12:00:00.5Z"_s << utc(2024, 6, 1, 12, 0, 0, 500);
        // Digits past the third are dropped, not rounded: .123999 gives 123 ms, where rounding
        // would give 124.
        QTest::newRow("microseconds cut to the millisecond")
            << u"2024-06-01T12:00:00.123999Z"_s << utc(2024, 6, 1, 12, 0, 0, 123);
        QTest::newRow("offset with colon") << u"2024-06-01T14:00:00+02:00"_s << utc(2024, 6, 1, 12, 0, 0);
        QTest::newRow("offset without colon") << u"2024-06-01T14:00:00+0200"_s << utc(2024, 6, 1, 12, 0, 0);
        // The offset is subtracted to reach UTC: 20:30 minus -05:30 is 26:00, so 02:00 on the next
        // day, which here also carries into the next month and year.
        QTest::newRow("negative offset over midnight") << u"2024-12-31T20:30:00-05:30"_s << utc(2025, 1, 1, 2, 0, 0);
        QTest::newRow("fraction and offset") << u"2024-06-01T12:00:00.1-00:00"_s << utc(2024, 6, 1, 12, 0, 0, 100);
        QTest::newRow("leap day") << u"2024-02-29T23:59:59Z"_s << utc(2024, 2, 29, 23, 59, 59);
    }

    void reads()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const std::optional<QDateTime> read = InternetDateTime::read(text);
        QVERIFY(read);
        QCOMPARE(*read, expected);
        // QDateTime values compare equal when they name the same instant, whatever their time
        // spec, so the comparison above would also accept a local or offset time.
        QCOMPARE(read->timeSpec(), Qt::UTC);
    }

    void refuses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("bare date") << u"2024-06-01"_s;
        QTest::newRow("no zone") << u"2024-06-01T12:00:00"_s;
        QTest::newRow("no seconds") << u"2024-06-01T12:00Z"_s;
        QTest::newRow("space for T") << u"2024-06-01 12:00:00Z"_s;
        QTest::newRow("lower-case t") << u"2024-06-01t12:00:00Z"_s;
        QTest::newRow("lower-case z") << u"2024-06-01T12:00:00z"_s;
        QTest::newRow("point without digits") << u"2024-06-01T12:00:00.Z"_s;
        QTest::newRow("month 13") << u"2024-13-01T12:00:00Z"_s;
        QTest::newRow("30 February") << u"2024-02-30T12:00:00Z"_s;
        QTest::newRow("hour 24") << u"2024-06-01T24:00:00Z"_s;
        // QTime has no second 60, so the text is refused instead of being moved on to the next
        // minute.
        QTest::newRow("leap second") << u"2024-06-30T23:59:60Z"_s;
        QTest::newRow("offset hour 24") << u"2024-06-01T12:00:00+24:00"_s;
        QTest::newRow("offset of hours only") << u"2024-06-01T12:00:00+02"_s;
        QTest::newRow("trailing text") << u"2024-06-01T12:00:00Zjunk"_s;
        QTest::newRow("leading blank") << u" 2024-06-01T12:00:00Z"_s;
        QTest::newRow("two-digit year") << u"24-06-01T12:00:00Z"_s;
        // Unicode counts these as digits and QChar::isDigit accepts them, but read() must take
        // ASCII digits only.
        QTest::newRow("Arabic-Indic digits") << u"٢٠٢٤-06-01T12:00:00Z"_s;
    }

    void refuses()
    {
        QFETCH(QString, text);
        QVERIFY(!InternetDateTime::read(text));
    }
};

} // namespace InternetDateTimeTest

QTEST_GUILESS_MAIN(InternetDateTimeTest::tst_InternetDateTime)
#include "tst_InternetDateTime.moc"
