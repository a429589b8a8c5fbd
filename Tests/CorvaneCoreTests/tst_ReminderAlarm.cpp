/*
 * Drives a reminder through the model on a fake clock, with a mock notification daemon on D-Bus,
 * and checks when the desktop notification and the in-app alarm each happen. A test arms a
 * reminder, or stores one before launch, then moves the clock to just before and exactly onto the
 * moments that matter. What it reads are the daemon's Notify calls, the beep count and the banner.
 * A new mock server is started before each test and dropped after it, so counted calls don't carry
 * over.
 */
#include "CorvaneFeatures/Reminder/ReminderFeature.h"
#include "CorvaneFeatures/SystemBanners/SystemBannersFeature.h"
#include "ModelUnderTest.h"

#include "DbusMockService.h"

#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Desktop/DesktopNotifications.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ReminderAlarmTest {

namespace {

/// The fake clock starts at 09:30:00 UTC; the tests run in UTC.
QDateTime at(int hour, int minute, int second)
{
    return QDateTime(FakeAppModelFactory::origin().date(), QTime(hour, minute, second), Qt::UTC);
}

/// A started model whose notifications go to `bus`, with a reminder armed as arming does.
struct ReminderFixture {
    // Must stay declared before `model`, which is bound to what it holds: members are initialised
    // in declaration order.
    ModelUnderTest test;
    AbstractAppModel &model = *test.model;

    explicit ReminderFixture(const QDBusConnection &bus)
        : test([&bus](FakeAppModelFactory &factory) { factory.notificationBus = bus; })
    {
        test.settleAndForget();
    }

    void arm(const QDateTime &date, const QString &title)
    {
        model.reminder()->setReminderTitle(title);
        model.reminder()->setReminderTime(date);
        // Title and time have to be in place before arming, which takes both from the state. The
        // settling below lets what arming started run before a test moves the clock.
        model.reminder()->armReminder();
        QCOMPARE(model.reminder()->state()->reminderDate(), std::optional(date));
        AsyncTestSupport::settle();
    }

    /// Moves the fake clock to `date` and lets what woke finish.
    void advanceTo(const QDateTime &date)
    {
        // The clock takes a step in seconds, not a target: from 09:30:00 to 09:39:59 is 599000 ms,
        // so it advances by 599.0. The cast comes before the division to keep fractions of a
        // second.
        test.factory->manualClock.advance(static_cast<double>(model.now().msecsTo(date)) / 1000);
        AsyncTestSupport::settle();
    }

    [[nodiscard]] int beeps() const { return test.factory->beeps; }
    // An empty string stands for no banner, so comparing with QString() checks that it is gone.
    [[nodiscard]] QString banner() const { return model.systemBanners()->state()->systemEvent() ? model.systemBanners()->state()->systemEvent()->title : QString(); }
};

} // namespace

class tst_ReminderAlarm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void notifiesAtTheMinuteAndRingsAtTheSecond();
    void rearmingLeavesOneNotificationAndOneAlarm();
    void launchAfterTheMomentRingsAtOnceWithoutNotification();
    void withoutNotificationServerTheAlarmStillRings();
    void withdrawnNotificationIsNeverShown();

private:
    std::unique_ptr<DbusMockService> m_server;
};

void tst_ReminderAlarm::init()
{
    m_server = std::make_unique<DbusMockService>();
    // A failure here makes Qt Test skip the test function, so no test runs without its daemon.
    QVERIFY2(m_server->startTemplate(u"notification_daemon"_s), qPrintable(m_server->errorString()));
}

void tst_ReminderAlarm::cleanup()
{
    m_server.reset();
}

void tst_ReminderAlarm::notifiesAtTheMinuteAndRingsAtTheSecond()
{
    ReminderFixture fixture(m_server->connection());
    fixture.arm(at(9, 40, 45), u"Call the bank"_s);

    fixture.advanceTo(at(9, 39, 59));
    QCOMPARE(m_server->methodCalls(u"Notify"_s).size(), 0);

    // The notification comes at the start of the minute, as a calendar trigger would.
    fixture.advanceTo(at(9, 40, 0));
    // Polled, because the call crosses the bus in real time, which the fake clock doesn't govern.
    QTRY_COMPARE(m_server->methodCalls(u"Notify"_s).size(), 1);
    const QVariantList notify = m_server->methodCalls(u"Notify"_s).constFirst();
    // Notify's arguments go by position: 0 is the application name, 3 the summary and 4 the body.
    QCOMPARE(notify.at(0).toString(), u"Corvane"_s);
    QCOMPARE(notify.at(3).toString(), u"Call the bank"_s);
    QCOMPARE(notify.at(4).toString(), u"Reminder from Corvane"_s);
    QCOMPARE(fixture.beeps(), 0);
    // The notification leaves the reminder armed; the alarm 45 seconds later is what clears it.
    QVERIFY(fixture.model.reminder()->state()->reminderDate());

    fixture.advanceTo(at(9, 40, 44));
    QCOMPARE(fixture.beeps(), 0);
    fixture.advanceTo(at(9, 40, 45));
    QCOMPARE(fixture.beeps(), 1);
    QCOMPARE(fixture.banner(), u"Reminder"_s);
    QCOMPARE(fixture.model.systemBanners()->state()->systemEvent()->detail, u"Call the bank"_s);
    QCOMPARE(fixture.model.systemBanners()->state()->systemEvent()->symbol, u"alarm.fill"_s);
    QCOMPARE(fixture.model.reminder()->state()->reminderDate(), std::nullopt);
    // After ringing, the time on offer moves five minutes past the moment: 09:40:45 becomes
    // 09:45:45.
    QCOMPARE(fixture.model.reminder()->state()->reminderTime(), at(9, 45, 45));
    // The stored date must go too, as a launch reads it and would ring again.
    QVERIFY(!fixture.model.defaults().contains(u"reminderDate"_s));
    // The banner is an ordinary one: gone after 4 seconds.
    fixture.advanceTo(at(9, 40, 49));
    QCOMPARE(fixture.banner(), QString());
    QCOMPARE(m_server->methodCalls(u"Notify"_s).size(), 1);
}

void tst_ReminderAlarm::rearmingLeavesOneNotificationAndOneAlarm()
{
    ReminderFixture fixture(m_server->connection());
    fixture.arm(at(9, 40, 45), u"First"_s);
    fixture.advanceTo(at(9, 35, 0));
    // Armed again at 09:35:00 without a cancel, while both waits of the first reminder are still
    // pending.
    fixture.arm(at(9, 50, 10), u"Second"_s);

    // Past the first reminder's minute and its second, so silence here shows that its alarm was
    // dropped.
    fixture.advanceTo(at(9, 41, 0));
    QCOMPARE(fixture.beeps(), 0);
    fixture.advanceTo(at(9, 50, 10));
    QTRY_COMPARE(m_server->methodCalls(u"Notify"_s).size(), 1);
    QCOMPARE(m_server->methodCalls(u"Notify"_s).constFirst().at(3).toString(), u"Second"_s);
    QCOMPARE(fixture.beeps(), 1);
    QCOMPARE(fixture.model.systemBanners()->state()->systemEvent()->detail, u"Second"_s);

    fixture.advanceTo(at(10, 30, 0));
    QCOMPARE(fixture.beeps(), 1);
    QCOMPARE(m_server->methodCalls(u"Notify"_s).size(), 1);
}

void tst_ReminderAlarm::launchAfterTheMomentRingsAtOnceWithoutNotification()
{
    ModelUnderTest test([this](FakeAppModelFactory &factory) {
        factory.notificationBus = m_server->connection();
        factory.defaults().set(u"reminderTitle"_s, u"Stretch"_s);
        // Two minutes before the clock's origin, so 09:28:00: already past when the model starts.
        factory.defaults().set(u"reminderDate"_s, FakeAppModelFactory::origin().addSecs(-120));
    });
    test.settleAndForget();
    QVERIFY2(test.model->reminder()->state()->reminderDate(), "the stored reminder was not read");

    test.model->start();
    AsyncTestSupport::settle();

    // The clock was never advanced, so the beep comes from the start itself.
    QCOMPARE(test.factory->beeps, 1);
    QCOMPARE(test.model->systemBanners()->state()->systemEvent()->title, u"Reminder"_s);
    QCOMPARE(test.model->systemBanners()->state()->systemEvent()->detail, u"Stretch"_s);
    QCOMPARE(test.model->reminder()->state()->reminderDate(), std::nullopt);
    QCOMPARE(test.count(u"notifyReminder"_s), 0);
    QCOMPARE(m_server->methodCalls(u"Notify"_s).size(), 0);
}

void tst_ReminderAlarm::withoutNotificationServerTheAlarmStillRings()
{
    // The mock is gone before the model is built. The notification is still attempted at 09:31:00,
    // and the alarm 30 seconds later must not depend on how that went.
    m_server.reset();
    ReminderFixture fixture(QDBusConnection::sessionBus());
    fixture.arm(at(9, 31, 30), u"Tea"_s);

    fixture.advanceTo(at(9, 31, 0));
    QCOMPARE(fixture.test.count(u"notifyReminder"_s), 1);
    fixture.advanceTo(at(9, 31, 30));
    QCOMPARE(fixture.beeps(), 1);
    QCOMPARE(fixture.banner(), u"Reminder"_s);
}

void tst_ReminderAlarm::withdrawnNotificationIsNeverShown()
{
    ReminderFixture fixture(m_server->connection());
    fixture.arm(at(9, 40, 45), u"Cancelled"_s);
    fixture.model.reminder()->cancelReminder();

    // Beyond both 09:40:00 and 09:40:45, so a wait that survived the cancel would show up in one
    // of the counts.
    fixture.advanceTo(at(9, 41, 0));
    QCOMPARE(fixture.test.count(u"notifyReminder"_s), 0);
    QCOMPARE(fixture.beeps(), 0);
    QCOMPARE(m_server->methodCalls(u"Notify"_s).size(), 0);
}

} // namespace ReminderAlarmTest

QTEST_MAIN(ReminderAlarmTest::tst_ReminderAlarm)
#include "tst_ReminderAlarm.moc"
