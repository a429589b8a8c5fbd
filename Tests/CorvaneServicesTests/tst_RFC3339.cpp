/*
 * Feeds a table of timestamps to the RFC 3339 reader and compares each result with a moment in UTC
 * or with none. The accepted rows fix how fractions and offsets count, and the others show how
 * strict the form is.
 */
#include "CorvaneServices/Stores/RFC3339.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace RFC3339Test {

class tst_RFC3339 : public QObject
{
    Q_OBJECT

private slots:
    void reads_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QDateTime>>("expected");
        // All accepted rows share one date, so only the time of day is given.
        const auto utc = [](int h, int mi, int s, int ms = 0) {
            return std::optional(QDateTime(QDate(2024, 6, 1), QTime(h, mi, s, ms), Qt::UTC));
        };
        const std::optional<QDateTime> none;
        QTest::newRow("Z") << u"2024-06-01T12:00:00Z"_s << utc(12, 0, 0);
        QTest::newRow("fraction") << u"2024-06-01T12:00:00.250Z"_s << utc(12, 0, 0, 250);
        // The offset is subtracted: 14:30 at +02:30 is 12:00 UTC.
        QTest::newRow("positive offset") << u"2024-06-01T14:30:00+02:30"_s << utc(12, 0, 0);
        QTest::newRow("negative offset with fraction") << u"2024-06-01T05:00:00.5-07:00"_s << utc(12, 0, 0, 500);
        // From here on a single departure from the full form is enough to give nothing.
        QTest::newRow("offset without its colon") << u"2024-06-01T14:00:00+0200"_s << none;
        QTest::newRow("fraction, offset without its colon") << u"2024-06-01T14:00:00.1+0200"_s << none;
        QTest::newRow("offset of hours only") << u"2024-06-01T14:00:00+02"_s << none;
        QTest::newRow("no zone") << u"2024-06-01T12:00:00"_s << none;
        QTest::newRow("bare date") << u"2024-06-01"_s << none;
        QTest::newRow("no seconds") << u"2024-06-01T12:00Z"_s << none;
        QTest::newRow("space for T") << u"2024-06-01 12:00:00Z"_s << none;
        QTest::newRow("trailing blank") << u"2024-06-01T12:00:00Z "_s << none;
        QTest::newRow("month 13") << u"2024-13-01T12:00:00Z"_s << none;
        QTest::newRow("empty") << QString() << none;
    }

    void reads()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<QDateTime>, expected);
        // QDateTime compares moments, so this does not check which zone the result is held in.
        QCOMPARE(RFC3339::read(text), expected);
    }
};

} // namespace RFC3339Test

QTEST_GUILESS_MAIN(RFC3339Test::tst_RFC3339)
#include "tst_RFC3339.moc"
