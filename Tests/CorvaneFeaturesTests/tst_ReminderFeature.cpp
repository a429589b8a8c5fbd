/*
 * Drives a ReminderFeature on a hand-moved clock and checks its state, the settings store, the
 * sound and banner it asks for, and the Notify calls a mock D-Bus daemon receives. ReminderFlow
 * holds the parts that outlive the feature, so a test can change the store, call restart() and see
 * what a new launch makes of it. Tests move time with advanceTo(), which also lets pending work
 * run. Loading and starting are separate steps: restart() only loads, and a test that expects a
 * loaded reminder to ring has to call start() itself.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "AsyncTestSupport.h"
#include "DbusMockService.h"

#include "CorvaneFeatures/Reminder/ReminderFeature.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Desktop/AlertSound.h"
#include "CorvaneServices/Desktop/DesktopNotifications.h"

#include <QtCore/QDir>
#include <QtCore/QMetaProperty>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace ReminderFeatureTest {

namespace {

/// Counts the beeps instead of playing them.
class CountingAlertSound final : public AlertSound
{
public:
    void play() override { ++plays; }
    int plays = 0;
};

/// The test clock's day (1 March 2026, from 09:30 UTC) at the given time; the tests run in UTC.
QDateTime at(int hour, int minute, int second = 0)
{
    return QDateTime(FeatureTestContext::origin().date(), QTime(hour, minute, second), Qt::UTC);
}

/// The feature on test parts, on settings in memory or in a file, its notifications sent on
/// `bus`; `restart()` makes it anew on the same settings, as at the next launch, and reads them.
struct ReminderFlow {
    // The context, sound and notifications are declared before the feature, so they are destroyed
    // after it and the references it obtains from them stay valid for its whole life.
    FeatureTestContext context;
    CountingAlertSound sound;
    DesktopNotifications notifications;
    std::unique_ptr<ReminderFeature> feature;
    // An empty optional is recorded as an entry too, so the list tells "a message was cleared"
    // apart from "nothing was requested".
    QList<std::optional<QString>> messages;
    QList<SystemEvent> banners;

    // The default connection only names a bus that nothing here opens, so a test that doesn't look
    // at notifications needs no D-Bus server.
    explicit ReminderFlow(const QString &path = {}, const QDBusConnection &bus = QDBusConnection(u"no-bus"_s))
        : notifications(bus)
    {
        // The store has to be swapped before restart(), because the feature is built on this
        // context and then loads from these settings.
        if (!path.isEmpty())
            context.settings = std::make_unique<SettingsStore>(path);
        restart();
    }

    void restart()
    {
        // The new feature is fully constructed before the assignment destroys the old one, so both
        // exist for a moment on the same context. The getters capture `this`, so the flow must
        // stay at one address while the feature lives.
        feature = std::make_unique<ReminderFeature>(context.context(), ReminderServices{
            .notifications = [this]() -> DesktopNotifications & { return notifications; },
            .alertSound = [this]() -> AlertSound & { return sound; },
        });
        // The feature is the context object of both connections, so they end with it. Without
        // that, each restart() would add another pair and one request would be recorded several
        // times.
        QObject::connect(&context.requests, &FeatureRequests::workspaceMessageRequested, feature.get(),
                         [this](const std::optional<QString> &message) { messages.append(message); });
        QObject::connect(&context.requests, &FeatureRequests::bannerRequested, feature.get(),
                         [this](const SystemEvent &banner) { banners.append(banner); });
        feature->load(SettingsReader(*context.settings));
    }

    /// Moves the clock to `date` and lets what woke finish.
    void advanceTo(const QDateTime &date)
    {
        // The clock moves by a difference, in seconds: from 09:30:00 to 09:39:59 it advances
        // 599.0. Dividing as a double keeps the milliseconds.
        context.clock.advance(static_cast<double>(context.now().msecsTo(date)) / 1000);
        AsyncTestSupport::settle();
    }

    [[nodiscard]] SettingsStore &store() const { return *context.settings; }
    [[nodiscard]] ReminderState &state() const { return *feature->state(); }
};

} // namespace

// The reminder feature on its own: arming and its refusals, the alarm and its notification,
// cancelling, what a later launch reads back, and a state views cannot write.
class tst_ReminderFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void arming_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<std::optional<double>>("minutes");
        QTest::addColumn<std::optional<QDateTime>>("armed");
        QTest::addColumn<QString>("titleAfter");
        QTest::addColumn<std::optional<QString>>("message");

        // Named so that the column gets its exact type; a bare std::nullopt would not match the
        // std::optional<double> column.
        const auto none = std::optional<double>();
        QTest::newRow("a future time arms with the trimmed title")
            << u"  Tea \n"_s << at(9, 45) << none << std::optional(at(9, 45)) << u"Tea"_s << std::optional<QString>();
        QTest::newRow("a blank title becomes Reminder")
            << u" "_s << at(9, 45) << none << std::optional(at(9, 45)) << u"Reminder"_s << std::optional<QString>();
        // The clock stands at 09:30, so this row pins the boundary: a time equal to now is refused
        // just like an earlier one.
        QTest::newRow("the present moment arms nothing")
            << u"Tea"_s << at(9, 30) << none << std::optional<QDateTime>() << u"Tea"_s
            << std::optional(u"Choose a future reminder time."_s);
        QTest::newRow("a past time arms nothing")
            << u"Tea"_s << at(8, 0) << none << std::optional<QDateTime>() << u"Tea"_s
            << std::optional(u"Choose a future reminder time."_s);
        // The chosen time, 08:00, is already past, yet arming succeeds: with minutes given, the
        // moment is 09:30 plus 15 minutes, and the chosen time plays no part.
        QTest::newRow("minutes from now")
            << u"Tea"_s << at(8, 0) << std::optional(15.0) << std::optional(at(9, 45)) << u"Tea"_s << std::optional<QString>();
        // 0.2 minutes would be 12 seconds; it is raised to a full minute, giving 09:31.
        QTest::newRow("less than a minute counts as one")
            << u"Tea"_s << at(8, 0) << std::optional(0.2) << std::optional(at(9, 31)) << u"Tea"_s << std::optional<QString>();
    }

    void arming()
    {
        QFETCH(QString, title);
        QFETCH(QDateTime, time);
        QFETCH(std::optional<double>, minutes);
        QFETCH(std::optional<QDateTime>, armed);
        QFETCH(QString, titleAfter);
        QFETCH(std::optional<QString>, message);
        ReminderFlow flow;
        flow.feature->setReminderTitle(title);
        flow.feature->setReminderTime(time);
        QVERIFY2(flow.store().keys().isEmpty(), "editing stores nothing");

        if (minutes)
            flow.feature->armReminder(*minutes);
        else
            flow.feature->armReminder();

        QCOMPARE(flow.state().reminderDate(), armed);
        QCOMPARE(flow.state().reminderTitle(), titleAfter);
        // Exactly one request is expected either way: a refusal sends its sentence, a successful
        // arming sends an empty message.
        QCOMPARE(flow.messages, QList<std::optional<QString>>{message});
        // A refused arming leaves both keys absent, which reads as an empty optional. A successful
        // one stores the armed moment under both, so after "minutes from now" the stored time is
        // 09:45 and not the 08:00 that was set.
        QCOMPARE(flow.store().dateValue(u"reminderDate"_s), armed);
        QCOMPARE(flow.store().dateValue(u"reminderTime"_s), armed);
        QCOMPARE(flow.store().contains(u"reminderTitle"_s), armed.has_value());
        if (armed)
            QCOMPARE(flow.store().string(u"reminderTitle"_s), std::optional(titleAfter));
    }

    void ringsAtItsMomentOnce()
    {
        DbusMockService server;
        QVERIFY2(server.startTemplate(u"notification_daemon"_s), qPrintable(server.errorString()));
        ReminderFlow flow({}, server.connection());
        flow.feature->setReminderTitle(u"Call the bank"_s);
        // The 45 seconds matter: they separate the notification, due at the start of the minute,
        // from the beep and banner, due at the exact second.
        flow.feature->setReminderTime(at(9, 40, 45));
        flow.feature->armReminder();

        flow.advanceTo(at(9, 39, 59));
        QCOMPARE(server.methodCalls(u"Notify"_s).size(), 0);
        // The notification at the start of the minute, the beep and the banner at the second.
        flow.advanceTo(at(9, 40, 0));
        // The call crosses D-Bus to the mock service, so it may arrive after advanceTo() has
        // returned and has to be polled for. The beep is local and is compared directly.
        QTRY_COMPARE(server.methodCalls(u"Notify"_s).size(), 1);
        // Argument 3 of Notify is the summary, after the application name, the replaced id and the
        // icon.
        QCOMPARE(server.methodCalls(u"Notify"_s).constFirst().at(3).toString(), u"Call the bank"_s);
        QCOMPARE(flow.sound.plays, 0);
        flow.advanceTo(at(9, 40, 45));
        QCOMPARE(flow.sound.plays, 1);
        QCOMPARE(flow.banners.size(), 1);
        QCOMPARE(flow.banners.constFirst().title, u"Reminder"_s);
        QCOMPARE(flow.banners.constFirst().detail, u"Call the bank"_s);
        QCOMPARE(flow.banners.constFirst().symbol, u"alarm.fill"_s);
        QCOMPARE(flow.state().reminderDate(), std::nullopt);
        // After ringing, the offered time moves five minutes past the alarm: 09:40:45 becomes
        // 09:45:45. The title stays for the next reminder, while the armed date is removed from
        // state and store.
        QCOMPARE(flow.state().reminderTime(), at(9, 45, 45));
        QVERIFY(!flow.store().contains(u"reminderDate"_s));
        QCOMPARE(flow.store().string(u"reminderTitle"_s), std::optional(u"Call the bank"_s));

        flow.advanceTo(at(11, 0));
        QCOMPARE(flow.sound.plays, 1);
        QCOMPARE(server.methodCalls(u"Notify"_s).size(), 1);
    }

    void cancelledNeverRings()
    {
        ReminderFlow flow;
        flow.feature->setReminderTitle(u"Tea"_s);
        flow.feature->armReminder(5);
        // Drops the trace left by arming, so the final comparison sees cancelling alone.
        flow.context.traced.clear();

        flow.feature->cancelReminder();
        // 10:00 is well past the armed 09:35, so an alarm that survived the cancel would have rung
        // by now.
        flow.advanceTo(at(10, 0));

        QCOMPARE(flow.state().reminderDate(), std::nullopt);
        QCOMPARE(flow.state().reminderTitle(), u"Tea"_s);
        // Cancelling clears the armed date only; the time that arming set, 09:30 plus five
        // minutes, stays offered and stored.
        QCOMPARE(flow.state().reminderTime(), at(9, 35));
        QVERIFY(!flow.store().contains(u"reminderDate"_s));
        QCOMPARE(flow.store().dateValue(u"reminderTime"_s), std::optional(at(9, 35)));
        QCOMPARE(flow.sound.plays, 0);
        QCOMPARE(flow.context.traced, QStringList{u"cancelReminder"_s});
    }

    void readsBackAcrossARestart()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"settings.json"_s);
        {
            ReminderFlow flow(path);
            flow.feature->setReminderTitle(u"Stretch"_s);
            flow.feature->setReminderTime(at(10, 15));
            flow.feature->armReminder();
            // Flushed before the scope ends, so the second flow finds the values in the file
            // rather than depending on when the store would write by itself.
            QVERIFY(flow.store().flush());
        }
        ReminderFlow next(path);
        QCOMPARE(next.state().reminderTitle(), u"Stretch"_s);
        QCOMPARE(next.state().reminderTime(), at(10, 15));
        QCOMPARE(next.state().reminderDate(), std::optional(at(10, 15)));
        // Started, it rings at its moment as the first launch would have.
        next.feature->start();
        next.advanceTo(at(10, 15));
        QCOMPARE(next.sound.plays, 1);
    }

    void launchReadsTheTimeNoSoonerThanFiveMinutes_data()
    {
        QTest::addColumn<std::optional<QDateTime>>("stored");
        QTest::addColumn<QDateTime>("offered");

        QTest::newRow("none stored") << std::optional<QDateTime>() << at(9, 35);
        QTest::newRow("stored in the past") << std::optional(at(8, 0)) << at(9, 35);
        // 09:34:59 is one second short of now plus five minutes and is raised to 09:35:00; the
        // next row, one second beyond that limit, is kept as stored.
        QTest::newRow("stored sooner than five minutes") << std::optional(at(9, 34, 59)) << at(9, 35);
        QTest::newRow("stored later") << std::optional(at(9, 35, 1)) << at(9, 35, 1);
    }

    void launchReadsTheTimeNoSoonerThanFiveMinutes()
    {
        QFETCH(std::optional<QDateTime>, stored);
        QFETCH(QDateTime, offered);
        ReminderFlow flow;
        if (stored)
            flow.store().set(u"reminderTime"_s, *stored);
        // The constructor has already loaded an empty store, so the value set above is seen only
        // by a second load.
        flow.restart();
        QCOMPARE(flow.state().reminderTime(), offered);
        // The correction is not written back.
        QCOMPARE(flow.store().dateValue(u"reminderTime"_s), stored);
    }

    void launchWithADueReminderRingsOnceStarted()
    {
        ReminderFlow flow;
        flow.store().set(u"reminderTitle"_s, u"Stretch"_s);
        // Two minutes before the test clock's 09:30, as if the moment had passed while the
        // application was closed.
        flow.store().set(u"reminderDate"_s, at(9, 28));
        flow.restart();

        flow.feature->start();
        // start() does not ring from within the call; the overdue alarm goes off once pending work
        // runs in settle().
        QCOMPARE(flow.sound.plays, 0);
        AsyncTestSupport::settle();

        QCOMPARE(flow.sound.plays, 1);
        QCOMPARE(flow.banners.constFirst().detail, u"Stretch"_s);
        QCOMPARE(flow.state().reminderDate(), std::nullopt);
        // The banner and beep still come late, but the notification step is not run for a reminder
        // whose moment has passed.
        QVERIFY(!flow.context.traced.contains(u"notifyReminder"_s));
    }

    void unreadableStoredValuesAreKeptAside()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"settings.json"_s);
        {
            SettingsStore store(path);
            // Both keys hold values of the wrong kind, a plain string and a list, where the
            // feature expects dates.
            store.set(u"reminderTime"_s, u"half past nine"_s);
            store.set(u"reminderDate"_s, QStringList{u"tomorrow"_s});
            QVERIFY(store.flush());
        }
        ReminderFlow flow(path);
        // Unreadable values act like missing ones: nothing is armed and the time falls back to
        // 09:35. Loading leaves the raw value in the store.
        QCOMPARE(flow.state().reminderDate(), std::nullopt);
        QCOMPARE(flow.state().reminderTime(), at(9, 35));
        QCOMPARE(flow.store().value(u"reminderTime"_s)->toString(), u"half past nine"_s);

        // Arming writes over both: the file as it was is copied aside first.
        flow.feature->setReminderTime(at(10, 0));
        flow.feature->armReminder();
        QVERIFY(flow.store().flush());
        const QStringList copies = QDir(folder.path()).entryList({u"settings.json.reset-*"_s}, QDir::Files);
        // Two unreadable keys are overwritten, but one copy of the whole file holds both old
        // values.
        QCOMPARE(copies.size(), 1);
        QFile copy(folder.filePath(copies.constFirst()));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        const QByteArray kept = copy.readAll();
        QVERIFY(kept.contains("half past nine"));
        QVERIFY(kept.contains("tomorrow"));
    }

    void timeStartsAsTheMomentOfCreation()
    {
        // A bare ReminderState takes the real clock, not the test clock, so its time can only be
        // bracketed between two readings.
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const ReminderState state;
        const QDateTime after = QDateTime::currentDateTimeUtc();
        QVERIFY(state.reminderTime() >= before);
        QVERIFY(state.reminderTime() <= after);
        // Checked separately because QDateTime comparisons look at the instant and would pass for
        // a local time as well.
        QCOMPARE(state.reminderTime().timeSpec(), Qt::UTC);
    }

    void writesNotifyOnlyWhenTheInstantChanges()
    {
        ReminderState state;
        const QDateTime instant = at(10, 0);
        state.setReminderTime(instant);
        state.setReminderDate(instant);
        QSignalSpy time(&state, &ReminderState::reminderTimeChanged);
        QSignalSpy date(&state, &ReminderState::reminderDateChanged);
        // 10:00 UTC rewritten as 05:00 at offset -5 hours is the same instant, so no change is
        // announced. One second later is a different instant and is.
        state.setReminderDate(instant.toOffsetFromUtc(-5 * 3600));
        QCOMPARE(date.size(), 0);
        state.setReminderTime(instant.addSecs(1));
        QCOMPARE(time.size(), 1);
    }

    void viewsCannotWriteTheState()
    {
        ReminderFlow flow;
        flow.feature->setReminderTitle(u"kept"_s);
        // The helper tries the assignment from QML; the title set through the feature must still
        // be there afterwards.
        ReadOnlyStateCheck::assignFromView(flow.feature->state(), "ReminderState", "state.reminderTitle = \"written by a view\"");
        QCOMPARE(flow.state().reminderTitle(), u"kept"_s);
    }
};

} // namespace ReminderFeatureTest

QTEST_MAIN(ReminderFeatureTest::tst_ReminderFeature)
#include "tst_ReminderFeature.moc"
