/*
 * Starts a mock power-profiles-daemon on a bus and checks that low power is on exactly when the
 * active profile is power-saver. QuickToggleService is asked through current(), while
 * PowerProfileMonitor follows announcements by itself once started. Both take the mock's
 * connection, and the profile is switched by setting the ActiveProfile property on the mock. The
 * microphone is stubbed out, so the results depend on the profile alone.
 */
#include "CorvaneServices/Desktop/PowerProfileMonitor.h"
#include "CorvaneServices/Desktop/QuickToggleService.h"

#include "DbusMockService.h"
#include "TestEnvironment.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;

namespace QuickTogglePowerProfilesTest {

namespace {

// The service needs a microphone to be constructed; this one has no state to report and refuses to
// be set.
class SilentMicrophone final : public MicrophoneControl
{
public:
    [[nodiscard]] QCoro::Task<std::optional<bool>> isMuted() override { co_return std::nullopt; }
    [[nodiscard]] QCoro::Task<bool> setMuted(bool) override { co_return false; }
};

} // namespace

/// Runs on a private session bus (dbus-run-session) with a fake power-profiles-daemon.
class tst_QuickTogglePowerProfiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Comes first, so that the user folders are already redirected when settings are first
        // read or written.
        TestEnvironment::isolateUserFolders();
        // GSettings picks its backend from the environment when first used, so this has to be set
        // before a service exists. The key-file backend keeps the tests away from the desktop's
        // own settings.
        qputenv("GSETTINGS_BACKEND", "keyfile");
    }
    void lowPowerFollowsTheActiveProfile_data();
    void lowPowerFollowsTheActiveProfile();
    // Shares the rows of the service test, so both tests must fetch the same two columns, profile
    // and lowPower.
    void monitorFollowsSwitchesAndTheDaemonComingBack_data() { lowPowerFollowsTheActiveProfile_data(); }
    void monitorFollowsSwitchesAndTheDaemonComingBack();
    void monitorWithoutDaemonStaysOff();
    void watchingTellsOfAProfileSwitch();
};

// Three profiles map to two answers: performance counts as not low power, just as balanced does.
void tst_QuickTogglePowerProfiles::lowPowerFollowsTheActiveProfile_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("lowPower");

    QTest::newRow("power saver") << u"power-saver"_s << true;
    QTest::newRow("balanced") << u"balanced"_s << false;
    QTest::newRow("performance") << u"performance"_s << false;
}

void tst_QuickTogglePowerProfiles::lowPowerFollowsTheActiveProfile()
{
    QFETCH(QString, profile);
    QFETCH(bool, lowPower);

    DbusMockService mock;
    // The profile is in place before the service is built, so the first reading has to fetch it
    // and cannot rely on a change signal.
    QVERIFY2(mock.startTemplate(u"power_profiles_daemon"_s, {{u"ActiveProfile"_s, profile}}), qPrintable(mock.errorString()));
    QuickToggleService service(std::make_unique<SilentMicrophone>(), mock.connection());
    QCOMPARE(QCoro::waitFor(service.current()).lowPower, lowPower);

    // Switched while running: the next reading follows.
    QVERIFY(mock.setMockProperty(u"net.hadess.PowerProfiles"_s, u"ActiveProfile"_s,
                                 lowPower ? u"balanced"_s : u"power-saver"_s, u"/net/hadess/PowerProfiles"_s));
    // The switch goes to the opposite side of each row: power-saver becomes balanced and reads
    // false, while balanced and performance become power-saver and read true.
    QCOMPARE(QCoro::waitFor(service.current()).lowPower, !lowPower);
}

void tst_QuickTogglePowerProfiles::monitorFollowsSwitchesAndTheDaemonComingBack()
{
    QFETCH(QString, profile);
    QFETCH(bool, lowPower);

    DbusMockService mock;
    QVERIFY2(mock.startTemplate(u"power_profiles_daemon"_s, {{u"ActiveProfile"_s, profile}}), qPrintable(mock.errorString()));
    PowerProfileMonitor monitor(mock.connection());
    // Connected before start(), so that a change reported during the start is counted too.
    QSignalSpy changes(&monitor, &PowerProfileMonitor::lowPowerChanged);
    monitor.start();
    // Starting twice must not subscribe twice; a doubled subscription could show up as extra
    // entries in the counts below.
    monitor.start();
    // A reply already in when the read awaits it is taken at once, so the change may come
    // before the spy waits.
    QTRY_COMPARE(changes.size(), lowPower ? 1 : 0);
    // The monitor begins at false, so a start in balanced or performance is no change and emits
    // nothing, while a start in power-saver emits once.
    QCOMPARE(monitor.lowPower(), lowPower);

    // The daemon announces a switch; the monitor follows without being asked.
    const qsizetype before = changes.size();
    QVERIFY(mock.setMockProperty(u"net.hadess.PowerProfiles"_s, u"ActiveProfile"_s,
                                 lowPower ? u"balanced"_s : u"power-saver"_s, u"/net/hadess/PowerProfiles"_s));
    // One switch must give one signal, counted from the value taken before it.
    QTRY_COMPARE(changes.size(), before + 1);
    QCOMPARE(monitor.lowPower(), !lowPower);

    // The daemon goes: low power ends with it. It comes back in power-saver: on again.
    mock.stop();
    // In the power-saver row the monitor is already false after the switch to balanced; the other
    // two rows stand at true here and show the drop.
    QTRY_COMPARE(monitor.lowPower(), false);
    QVERIFY2(mock.startTemplate(u"power_profiles_daemon"_s, {{u"ActiveProfile"_s, u"power-saver"_s}}),
             qPrintable(mock.errorString()));
    QTRY_COMPARE(monitor.lowPower(), true);
}

void tst_QuickTogglePowerProfiles::monitorWithoutDaemonStaysOff()
{
    DbusMockService mock;
    // A bus with no daemon on it, and a bus that is not connected.
    QVERIFY2(mock.start(u"org.example.Nothing"_s, u"/"_s, u"org.example.Nothing"_s), qPrintable(mock.errorString()));
    // An unknown connection name gives a QDBusConnection that is not connected, so both ways of
    // having no daemon run through the same checks.
    for (const QDBusConnection &bus : {mock.connection(), QDBusConnection(u"none"_s)}) {
        PowerProfileMonitor monitor(bus);
        QSignalSpy changes(&monitor, &PowerProfileMonitor::lowPowerChanged);
        monitor.start();
        QVERIFY(QCoro::waitFor(PowerProfileMonitor::readLowPower(bus)) == false);
        QCOMPARE(monitor.lowPower(), false);
        // The state was false from the beginning, so finding no daemon must not be reported as a
        // change.
        QCOMPARE(changes.size(), 0);
    }
}

void tst_QuickTogglePowerProfiles::watchingTellsOfAProfileSwitch()
{
    DbusMockService mock;
    QVERIFY2(mock.startTemplate(u"power_profiles_daemon"_s, {{u"ActiveProfile"_s, u"balanced"_s}}),
             qPrintable(mock.errorString()));
    QuickToggleService service(std::make_unique<SilentMicrophone>(), mock.connection());
    QSignalSpy changed(&service, &QuickToggleService::changed);
    service.startWatching();
    // Sets the baseline: watching is on, and the reading before the switch is false.
    QCOMPARE(QCoro::waitFor(service.current()).lowPower, false);

    // The daemon announces the switch: the service tells, and the next reading follows.
    QVERIFY(mock.setMockProperty(u"net.hadess.PowerProfiles"_s, u"ActiveProfile"_s, u"power-saver"_s,
                                 u"/net/hadess/PowerProfiles"_s));
    QTRY_COMPARE(changed.size(), 1);
    QCOMPARE(QCoro::waitFor(service.current()).lowPower, true);
}

} // namespace QuickTogglePowerProfilesTest

// Needs an event loop for D-Bus and the coroutines but no window system.
QTEST_GUILESS_MAIN(QuickTogglePowerProfilesTest::tst_QuickTogglePowerProfiles)
#include "tst_QuickTogglePowerProfiles.moc"
