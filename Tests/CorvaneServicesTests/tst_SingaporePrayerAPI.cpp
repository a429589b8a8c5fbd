#include "CorvaneServices/Prayer/SingaporePrayerAPI.h"

#include "PrayerLoopback.h"

#include <QCoro/QCoroTask>
#include <QtCore/QUrlQuery>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace SingaporePrayerAPITest {

namespace {

QByteArray record(const QString &date, const QString &subuh = u"05:41"_s, const QString &zohor = u"13:05"_s)
{
    return uR"({"_id":1,"Date":"%1","Day":"Mon","Subuh":"%2","Syuruk":"07:05","Zohor":"%3","Asar":"16:29","Maghrib":"19:07","Isyak":"20:21"})"_s
        .arg(date, subuh, zohor)
        .toUtf8();
}

QByteArray recordsReply(const QList<QByteArray> &records, bool success = true)
{
    return "{\"help\":\"x\",\"success\":" + QByteArray(success ? "true" : "false") + ",\"result\":{\"records\":["
        + records.join(',') + "],\"total\":1}}";
}

QDateTime singapore(QDate date, QTime time = QTime(9, 0))
{
    return QDateTime(date, time, QTimeZone("Asia/Singapore"));
}

} // namespace

class tst_SingaporePrayerAPI : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_loopback.start()); }
    void init() { m_loopback.server.clearRequests(); }

    void parsesADay_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<bool>("found");

        const QDateTime fifth = singapore(QDate(2026, 1, 5));
        QTest::newRow("one record") << recordsReply({record(u"2026-01-05"_s)}) << fifth << true;
        QTest::newRow("before 2026-01-01, though answered")
            << recordsReply({record(u"2025-12-31"_s)}) << singapore(QDate(2025, 12, 31)) << false;
        QTest::newRow("two records") << recordsReply({record(u"2026-01-05"_s), record(u"2026-01-05"_s)}) << fifth << false;
        QTest::newRow("no record") << recordsReply({}) << fifth << false;
        QTest::newRow("success false") << recordsReply({record(u"2026-01-05"_s)}, false) << fifth << false;
        QTest::newRow("another day's record") << recordsReply({record(u"2026-01-06"_s)}) << fifth << false;
        QTest::newRow("one-digit hour") << recordsReply({record(u"2026-01-05"_s, u"5:41"_s)}) << fifth << false;
        QTest::newRow("afternoon in 12-hour form") << recordsReply({record(u"2026-01-05"_s, u"05:41"_s, u"01:05"_s)}) << fifth
                                                  << false;
        QTest::newRow("hour 24") << recordsReply({record(u"2026-01-05"_s, u"24:00"_s)}) << fifth << false;
        QTest::newRow("Isyak missing") << QByteArray(recordsReply({record(u"2026-01-05"_s)})).replace("\"Isyak\"", "\"Isya\"")
                                       << fifth << false;
    }

    void parsesADay()
    {
        QFETCH(QByteArray, body);
        QFETCH(QDateTime, at);
        QFETCH(bool, found);
        const std::optional<PrayerSchedule> schedule = SingaporePrayerAPI::parse(body, at);
        QCOMPARE(schedule.has_value(), found);
        if (!found)
            return;
        QCOMPARE(schedule->date, u"2026-01-05"_s);
        QCOMPARE(schedule->source, u"MUIS · official timetable"_s);
        QCOMPARE(schedule->timeZoneIdentifier, u"Asia/Singapore"_s);
        QCOMPARE(schedule->times[0].name, u"Fajr"_s);
        QCOMPARE(schedule->times[0].value, u"05:41"_s);
        QCOMPARE(schedule->times[0].scheduledAt, singapore(QDate(2026, 1, 5), QTime(5, 41)));
        QCOMPARE(schedule->times[4].name, u"Isha"_s);
        QCOMPARE(schedule->validUntil, singapore(QDate(2026, 1, 6), QTime(0, 0)));
        QVERIFY(!schedule->followingDayTimes);
    }

    void asksForTheSingaporeDay_data()
    {
        QTest::addColumn<bool>("lastDay");
        QTest::newRow("today and tomorrow") << false;
        QTest::newRow("the dataset's last day") << true;
    }

    void asksForTheSingaporeDay()
    {
        QFETCH(bool, lastDay);
        m_loopback.server.setHandler([&](const LoopbackRequest &request) {
            const QUrlQuery query(QUrl(request.path).query());
            const QString filters = query.queryItemValue(u"filters"_s, QUrl::FullyDecoded);
            if (filters.contains(u"2026-01-05"))
                return LoopbackResponse{.body = recordsReply({record(u"2026-01-05"_s)})};
            if (filters.contains(u"2026-01-06") && !lastDay)
                return LoopbackResponse{.body = recordsReply({record(u"2026-01-06"_s, u"05:42"_s)})};
            return LoopbackResponse{.body = recordsReply({})};
        });
        // 23:30 UTC on 4 January is already 5 January in Singapore.
        const QDateTime now(QDate(2026, 1, 4), QTime(23, 30), QTimeZone::utc());
        const std::optional<PrayerSchedule> schedule =
            QCoro::waitFor(SingaporePrayerAPI::schedule(m_loopback.server.url(), now));
        QVERIFY(schedule);
        QCOMPARE(schedule->date, u"2026-01-05"_s);
        QCOMPARE(schedule->followingDayTimes.has_value(), !lastDay);
        if (!lastDay)
            QCOMPARE(schedule->followingDayTimes->first().value, u"05:42"_s);

        QCOMPARE(m_loopback.server.requests().size(), 2);
        QStringList filters;
        for (const LoopbackRequest &request : m_loopback.server.requests()) {
            const QUrl url(request.path);
            QCOMPARE(url.path(), u"/api/action/datastore_search"_s);
            const QList<std::pair<QString, QString>> items = QUrlQuery(url.query()).queryItems(QUrl::FullyDecoded);
            QCOMPARE(items.size(), 3);
            QCOMPARE(items[0], (std::pair{u"resource_id"_s, u"d_a6a206cba471fe04b62dd886ef5eaf22"_s}));
            QCOMPARE(items[1].first, u"filters"_s);
            QCOMPARE(items[2], (std::pair{u"limit"_s, u"2"_s}));
            filters.append(items[1].second);
        }
        filters.sort();
        QCOMPARE(filters, (QStringList{uR"({"Date":"2026-01-05"})"_s, uR"({"Date":"2026-01-06"})"_s}));
    }

    void givesNothingWhenTodayFails()
    {
        m_loopback.server.setHandler([](const LoopbackRequest &request) {
            if (request.path.contains(u"2026-01-06"))
                return LoopbackResponse{.body = recordsReply({record(u"2026-01-06"_s)})};
            return LoopbackResponse{.status = 503};
        });
        QVERIFY(!QCoro::waitFor(SingaporePrayerAPI::schedule(m_loopback.server.url(), singapore(QDate(2026, 1, 5)))));
    }

private:
    PrayerLoopback m_loopback;
};

} // namespace SingaporePrayerAPITest

QTEST_GUILESS_MAIN(SingaporePrayerAPITest::tst_SingaporePrayerAPI)
#include "tst_SingaporePrayerAPI.moc"
