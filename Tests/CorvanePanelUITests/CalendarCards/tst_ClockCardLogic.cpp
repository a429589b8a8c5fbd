#include "CorvaneModels/Calendar/ClockFace.h"
#include "CorvanePanelUI/Cards/Clock/ClockCardLogic.h"

#include <QtCore/QTimeZone>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ClockCardLogicTest {

/// The clock card's lines by its three settings, in English whatever the language, and its
/// symbol, badge, refresh periods and sizes.
class tst_ClockCardLogic : public QObject
{
    Q_OBJECT

private slots:
    void lines_data()
    {
        QTest::addColumn<bool>("utc");
        QTest::addColumn<bool>("hours24");
        QTest::addColumn<bool>("seconds");
        QTest::addColumn<QString>("time");

        // The tests run in UTC; the local lines of another zone are the clock feature's business.
        QTest::newRow("24-hour") << false << true << false << u"21:05"_s;
        QTest::newRow("24-hour with seconds") << false << true << true << u"21:05:09"_s;
        QTest::newRow("12-hour") << false << false << false << u"9:05 PM"_s;
        QTest::newRow("12-hour with seconds") << true << false << true << u"9:05:09 PM"_s;
    }
    void lines()
    {
        QFETCH(bool, utc);
        QFETCH(bool, hours24);
        QFETCH(bool, seconds);
        QFETCH(QString, time);
        const QDateTime date(QDate(2026, 3, 9), QTime(21, 5, 9), Qt::UTC);
        // The user's language plays no part.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        QCOMPARE(ClockFace::timeText(date, utc, hours24, seconds), time);
        QCOMPARE(ClockFace::dateText(date, utc), u"Mon, Mar 9"_s);
        QLocale::setDefault(QLocale::c());
    }

    void utcShowsUTCWhateverTheZone()
    {
        // 23:30 in UTC is already Tuesday in Tokyo.
        const QDateTime date(QDate(2026, 3, 9), QTime(23, 30), Qt::UTC);
        const QDateTime tokyo = date.toTimeZone(QTimeZone("Asia/Tokyo"));
        QCOMPARE(ClockFace::timeText(tokyo, true, true, false), u"23:30"_s);
        QCOMPARE(ClockFace::dateText(tokyo, true), u"Mon, Mar 9"_s);
    }

    void choices()
    {
        QCOMPARE(ClockCardLogic::symbol(true), u"globe"_s);
        QCOMPARE(ClockCardLogic::symbol(false), u"clock.fill"_s);
        QCOMPARE(ClockCardLogic::zoneBadge(true), u"UTC"_s);
        QCOMPARE(ClockCardLogic::zoneBadge(false), u"LOCAL"_s);
        QCOMPARE(ClockCardLogic::timePeriod(true), 1.0);
        QCOMPARE(ClockCardLogic::timePeriod(false), 60.0);
        QCOMPARE(ClockCardLogic::timeSize(true), 19.0);
        QCOMPARE(ClockCardLogic::timeSize(false), 23.0);
    }
};

} // namespace ClockCardLogicTest

QTEST_MAIN(ClockCardLogicTest::tst_ClockCardLogic)
#include "tst_ClockCardLogic.moc"
