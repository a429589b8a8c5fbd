/*
 * Checks the rules for a period of keeping awake: the offered lengths, the time left and the
 * expiry at a given instant, and the stored form of the end. A period without end is a special
 * instant, and the time left is then absent rather than a large number.
 */
#include "CorvaneModels/Clipboard/KeepAwake.h"

#include "CorvanePlatform/Json/Json.h"

#include <QtCore/QTimeZone>
#include <QtTest/QTest>

#include <cmath>

namespace KeepAwakeTest {

namespace {

// Passed in as the current time, so the results don't depend on the clock.
const QDateTime keepAwakeNow(QDate(2024, 3, 31), QTime(1, 30), QTimeZone::utc());

} // namespace

class tst_KeepAwake : public QObject
{
    Q_OBJECT

private slots:
    void presets();
    void period_data();
    void period();
    void distantFutureSurvivesTheStoredForm();
};

void tst_KeepAwake::presets()
{
    // The entry without a value is the choice that runs until turned off.
    QCOMPARE(KeepAwake::presets(), (QList<std::optional<double>>{3600.0, 7200.0, std::nullopt}));
}

void tst_KeepAwake::period_data()
{
    QTest::addColumn<QDateTime>("until");
    QTest::addColumn<std::optional<double>>("remaining");
    QTest::addColumn<bool>("expired");

    QTest::newRow("ended 90 seconds ago") << keepAwakeNow.addSecs(-90) << std::optional<double>(0.0) << true;
    // The end itself already counts as expired; no time is left at that instant.
    QTest::newRow("ends now") << keepAwakeNow << std::optional<double>(0.0) << true;
    QTest::newRow("ends in 1.5 seconds") << keepAwakeNow.addMSecs(1500) << std::optional<double>(1.5) << false;
    QTest::newRow("ends in two hours") << keepAwakeNow.addSecs(7200) << std::optional<double>(7200.0) << false;
    QTest::newRow("until turned off") << KeepAwake::distantFuture() << std::optional<double>() << false;
    // The special end is recognised by its instant, not by its zone or its displayed time.
    QTest::newRow("until turned off, in another zone")
        << KeepAwake::distantFuture().toTimeZone(QTimeZone("Asia/Tokyo")) << std::optional<double>() << false;
    // An invalid date counts as expired, so a damaged end can't keep a period running.
    QTest::newRow("unreadable end") << QDateTime() << std::optional<double>(0.0) << true;
}

void tst_KeepAwake::period()
{
    QFETCH(QDateTime, until);
    QFETCH(std::optional<double>, remaining);
    QFETCH(bool, expired);

    QCOMPARE(KeepAwake::remaining(until, keepAwakeNow), remaining);
    QCOMPARE(KeepAwake::isExpired(until, keepAwakeNow), expired);
}

void tst_KeepAwake::distantFutureSurvivesTheStoredForm()
{
    // The model stores the end instant; a period without end must still read as one.
    const auto read = Json::decodeBytes<QDateTime>(Json::encodeBytes(KeepAwake::distantFuture()));
    // Must come first, since the lines below dereference the result.
    QVERIFY(read);
    QVERIFY(!KeepAwake::remaining(*read, keepAwakeNow));
    QVERIFY(!KeepAwake::isExpired(*read, keepAwakeNow));
    // Fixes the exact number written to storage; another one would no longer match periods already
    // stored.
    QCOMPARE(Json::encode(KeepAwake::distantFuture()).toDouble(), 63113904000.0);
}

} // namespace KeepAwakeTest

QTEST_GUILESS_MAIN(KeepAwakeTest::tst_KeepAwake)
#include "tst_KeepAwake.moc"
