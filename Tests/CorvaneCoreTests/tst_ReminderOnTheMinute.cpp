#include "CorvaneFeatures/Reminder/ReminderFeature.h"
#include "CorvaneFeatures/SystemBanners/SystemBannersFeature.h"
#include "ModelUnderTest.h"

#include "DbusMockService.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ReminderOnTheMinuteTest {

namespace {

/// 09:40:00 on the fake clock's day: ten minutes after its origin, on a whole minute.
QDateTime tenPastNineForty(int second = 0)
{
    return QDateTime(FakeAppModelFactory::origin().date(), QTime(9, 40, second), Qt::UTC);
}

/// Moves the fake clock of `test` to `date` and lets what woke finish.
void advanceReminderClock(ModelUnderTest &test, const QDateTime &date)
{
    test.factory->manualClock.advance(static_cast<double>(test.model->now().msecsTo(date)) / 1000);
    AsyncTestSupport::settle();
}

} // namespace

/// A reminder set on a whole minute: its alarm and its notification fall due at the same
/// moment, and the notification is shown whichever of the two waits wakes first.
class tst_ReminderOnTheMinute : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void bothWakeAtOnce_data();
    void bothWakeAtOnce();

private:
    std::unique_ptr<DbusMockService> m_server;
};

void tst_ReminderOnTheMinute::init()
{
    m_server = std::make_unique<DbusMockService>();
    QVERIFY2(m_server->startTemplate(u"notification_daemon"_s), qPrintable(m_server->errorString()));
}

void tst_ReminderOnTheMinute::cleanup()
{
    m_server.reset();
}

void tst_ReminderOnTheMinute::bothWakeAtOnce_data()
{
    QTest::addColumn<bool>("armedBeforeLaunch");
    QTest::addColumn<QStringList>("order");
    // Arming waits for the notification first; a launch with a reminder armed earlier waits
    // for the alarm first.
    QTest::newRow("armed in the panel: the notification's wait wakes first")
        << false << QStringList{u"notifyReminder"_s, u"fireReminder"_s};
    QTest::newRow("armed before launch: the alarm's wait wakes first")
        << true << QStringList{u"fireReminder"_s, u"notifyReminder"_s};
}

void tst_ReminderOnTheMinute::bothWakeAtOnce()
{
    QFETCH(bool, armedBeforeLaunch);
    QFETCH(QStringList, order);

    ModelUnderTest test([this, armedBeforeLaunch](FakeAppModelFactory &factory) {
        factory.notificationBus = m_server->connection();
        if (armedBeforeLaunch) {
            factory.defaults().set(u"reminderTitle"_s, u"Stand up"_s);
            factory.defaults().set(u"reminderDate"_s, tenPastNineForty());
        }
    });
    AbstractAppModel &model = *test.model;
    test.settleAndForget();
    if (armedBeforeLaunch) {
        model.start();
    } else {
        model.reminder()->setReminderTitle(u"Stand up"_s);
        model.reminder()->armReminder(10);
    }
    AsyncTestSupport::settle();
    QCOMPARE(model.reminder()->state()->reminderDate(), std::optional(tenPastNineForty()));

    advanceReminderClock(test, tenPastNineForty().addSecs(-1));
    QCOMPARE(m_server->methodCalls(u"Notify"_s).size(), 0);
    QCOMPARE(test.factory->beeps, 0);

    test.operations.clear();
    advanceReminderClock(test, tenPastNineForty());
    QStringList woke = test.operations;
    woke.removeIf([](const QString &operation) {
        return operation != "notifyReminder"_L1 && operation != "fireReminder"_L1;
    });
    QCOMPARE(woke, order);
    QTRY_COMPARE(m_server->methodCalls(u"Notify"_s).size(), 1);
    const QVariantList notify = m_server->methodCalls(u"Notify"_s).constFirst();
    QCOMPARE(notify.at(3).toString(), u"Stand up"_s);
    QCOMPARE(notify.at(4).toString(), u"Reminder from Corvane"_s);
    QCOMPARE(test.factory->beeps, 1);
    QVERIFY(model.systemBanners()->state()->systemEvent());
    QCOMPARE(model.systemBanners()->state()->systemEvent()->title, u"Reminder"_s);
    QCOMPARE(model.reminder()->state()->reminderDate(), std::nullopt);

    // Shown once: nothing is left waiting to show it again.
    advanceReminderClock(test, tenPastNineForty().addSecs(120));
    QCOMPARE(m_server->methodCalls(u"Notify"_s).size(), 1);
    QCOMPARE(test.factory->beeps, 1);
}

} // namespace ReminderOnTheMinuteTest

QTEST_MAIN(ReminderOnTheMinuteTest::tst_ReminderOnTheMinute)
#include "tst_ReminderOnTheMinute.moc"
