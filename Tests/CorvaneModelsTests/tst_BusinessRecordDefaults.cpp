/*
 * Checks the values that freshly built business records hold and how the days left on a site's
 * certificate are counted. A small builder makes a check with a chosen expiry; the day-count test
 * feeds it to certDaysLeft against a fixed time, and the list test puts such checks into an
 * UptimeState and reads expiringSoon. Qt Test runs the private slots in order and calls
 * certificateDaysLeft once for each row of its _data slot.
 */
#include "CorvaneModels/Business/GASnapshot.h"
#include "CorvaneModels/Business/GitLabDetails.h"
#include "CorvaneModels/Business/MetaAdsState.h"
#include "CorvaneModels/Business/PolarState.h"
#include "CorvaneModels/Business/UptimeState.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace BusinessRecordDefaultsTest {

namespace {

// certExpiry is the value under test; the other fields keep their defaults, so checkedAt is the
// time of the call.
UptimeCheck checkExpiringAt(const QDateTime &expiry)
{
    UptimeCheck check;
    check.isUp = true;
    check.certExpiry = expiry;
    return check;
}

} // namespace

/// What the business cards show before their first refresh: the records' fresh values, and
/// the certificate days of the uptime card.
class tst_BusinessRecordDefaults : public QObject
{
    Q_OBJECT

private slots:
    void freshRecords();
    void certificateDaysLeft_data();
    void certificateDaysLeft();
    void expiringSoon();
};

void tst_BusinessRecordDefaults::freshRecords()
{
    // Taken before the records are built, so their own timestamps can be bracketed: not earlier
    // than this and, for analytics, not later than a second reading.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const GASnapshot analytics;
    QVERIFY(analytics.updatedAt >= before && analytics.updatedAt <= QDateTime::currentDateTimeUtc());
    QCOMPARE(analytics.activeNow, qint64(0));
    QVERIFY(analytics.minutes.isEmpty() && analytics.topPages.isEmpty());
    QCOMPARE(analytics.breakdown, std::nullopt);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    QCOMPARE(analytics.today, (GAMetrics{0, 0, 0, 0}));
    QCOMPARE(analytics.yesterday, GAMetrics());
    QCOMPARE(GABreakdown(), (GABreakdown{{}, {}, {}, {}, {}}));

    const MetaAdsState ads;
    QVERIFY(!ads.snapshot && ads.accounts.isEmpty() && ads.accountID.isEmpty() && ads.status.isEmpty());
    QVERIFY(!ads.busy && !ads.connected && !ads.stale && !ads.updatedAt);

    const PolarState revenue;
    QVERIFY(!revenue.snapshot && revenue.status.isEmpty() && !revenue.busy && !revenue.connected && !revenue.stale);
    QCOMPARE(revenue.updatedAt, std::nullopt);

    const UptimeState uptime;
    QVERIFY(uptime.sites.isEmpty() && uptime.results.isEmpty() && !uptime.busy && !uptime.updatedAt);

    // Not loaded differs from loaded and empty.
    const GitLabDetails details;
    // These members test as false until something is loaded, so a default that was present but
    // empty would fail here.
    QVERIFY(!details.pipelines && !details.failedJobs && !details.reviews && !details.issues && !details.todos);

    const UptimeCheck check;
    QVERIFY(check.checkedAt >= before);
    QCOMPARE(check.certDaysLeft(), std::nullopt);
}

void tst_BusinessRecordDefaults::certificateDaysLeft_data()
{
    QTest::addColumn<qint64>("secondsAhead");
    QTest::addColumn<qint64>("days");

    // Days are rounded down, not towards zero: 36 hours give 1, while 12 hours past is -0.5 days
    // and gives -1. A certificate that has just expired therefore never reads as 0 days left.
    QTest::newRow("36 hours ahead") << qint64(36 * 3600) << qint64(1);
    QTest::newRow("12 hours past") << qint64(-12 * 3600) << qint64(-1);
    QTest::newRow("14 days and 23 hours ahead") << qint64((14 * 24 + 23) * 3600) << qint64(14);
    QTest::newRow("exactly 15 days ahead") << qint64(15 * 86400) << qint64(15);
    QTest::newRow("now") << qint64(0) << qint64(0);
}

void tst_BusinessRecordDefaults::certificateDaysLeft()
{
    QFETCH(qint64, secondsAhead);
    QFETCH(qint64, days);
    // A fixed time makes the row "exactly 15 days ahead" exact; with the real clock a few
    // milliseconds would turn 15 into 14.
    const QDateTime now(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
    QCOMPARE(checkExpiringAt(now.addSecs(secondsAhead)).certDaysLeft(now), std::optional<qint64>(days));
}

void tst_BusinessRecordDefaults::expiringSoon()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    UptimeState state;
    state.sites = {u"https://soon.example"_s, u"https://later.example"_s, u"https://expired.example"_s,
                   u"https://unchecked.example"_s, u"https://plain.example"_s};
    // 14 days and 23 hours counts as 14 and so meets the limit of 14. The spare 23 hours also
    // absorb the time that passes before the call that reads the clock itself.
    state.results.insert(u"https://soon.example"_s, checkExpiringAt(now.addSecs((14 * 24 + 23) * 3600)));
    state.results.insert(u"https://later.example"_s, checkExpiringAt(now.addDays(16)));
    state.results.insert(u"https://expired.example"_s, checkExpiringAt(now.addDays(-1)));
    state.results.insert(u"https://plain.example"_s, UptimeCheck());

    // The result follows the order of sites. The unchecked site has no result and the plain one
    // has no expiry, so both stay out, while the expired one, at -1 days, is in.
    const QList<QString> expected{u"https://soon.example"_s, u"https://expired.example"_s};
    // Must equal the call with 14 below, which pins the default limit. With 30 the site at 16 days
    // joins, in its place between the other two.
    QCOMPARE(state.expiringSoon(), expected);
    QCOMPARE(state.expiringSoon(14, now), expected);
    QCOMPARE(state.expiringSoon(30, now), (QList<QString>{u"https://soon.example"_s, u"https://later.example"_s,
                                                          u"https://expired.example"_s}));
}

} // namespace BusinessRecordDefaultsTest

QTEST_GUILESS_MAIN(BusinessRecordDefaultsTest::tst_BusinessRecordDefaults)
#include "tst_BusinessRecordDefaults.moc"
