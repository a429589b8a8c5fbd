/*
 * Runs the real event sources against system services that DbusMockService fakes on a private bus,
 * and checks the signals or SystemEvents that come out. A test brings its mock up, builds the
 * source, attaches spies or lambdas and only then calls start(), so that nothing sent during the
 * start is missed. It then changes a property, emits a signal or calls a control method on the
 * mock, and waits with the QTRY macros because bus traffic comes back through the event loop. The
 * charger and network tests put their source inside a SystemEventService; the others watch the
 * source directly.
 */
#include "AsyncTestSupport.h"
#include "DbusMockService.h"
#include "CorvaneServices/Events/BluezConnectionSource.h"
#include "CorvaneServices/Events/ClockChangeSource.h"
#include "CorvaneServices/Events/LinuxBacklightSource.h"
#include "CorvaneServices/Events/LogindSessionSource.h"
#include "CorvaneServices/Events/QtNetworkSource.h"
#include "CorvaneServices/Events/SystemEventService.h"
#include "CorvaneServices/Events/UPowerPowerSource.h"

#include <QtDBus/QDBusConnectionInterface>
#include <QtNetwork/QNetworkInformation>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace SystemEventAdaptersTest {

namespace {

const QString upowerDevice = u"org.freedesktop.UPower.Device"_s;
const QString displayDevicePath = u"/org/freedesktop/UPower/devices/DisplayDevice"_s;

/// Calls a template's own control method (BlueZ's live on org.bluez.Mock at "/").
QDBusMessage callTemplate(DbusMockService &mock, const QString &interface, const QString &method,
                          const QVariantList &arguments, const QString &path = u"/"_s)
{
    // Blocks for at most five seconds, so the mock has handled the call before the caller goes on.
    // A timeout comes back as an error reply, which ok() turns into false.
    QDBusMessage message = QDBusMessage::createMethodCall(mock.busName(), path, interface, method);
    message.setArguments(arguments);
    return mock.connection().call(message, QDBus::Block, 5000);
}

// True only for a real method reply. An error reply is also logged, because a failed
// QVERIFY(ok(...)) would otherwise show the expression but not the bus error.
bool ok(const QDBusMessage &reply)
{
    if (reply.type() == QDBusMessage::ErrorMessage)
        qWarning() << reply.errorName() << reply.errorMessage();
    return reply.type() == QDBusMessage::ReplyMessage;
}

/// UPower with a discharging battery at `percent`.
bool startUPower(DbusMockService &mock, double percent, bool onBattery)
{
    // The arguments travel with their C++ types, so 2u goes out as an unsigned and qint64(3600) as
    // a 64-bit integer; a plain int would change the D-Bus signature of the call. If the template
    // does not start, the && skips the setup call.
    return mock.startTemplate(u"upower"_s, {{u"OnBattery"_s, onBattery}})
        && ok(mock.callMock(u"SetupDisplayDevice"_s,
                            {2u, 2u, percent, 40.0, 50.0, 10.0, qint64(3600), qint64(0), true, u"battery"_s, 1u}));
}

bool startBluez(DbusMockService &mock)
{
    // Devices are added under hci0 by name, so the adapter has to exist before addPairedDevice()
    // is used.
    const QString iface = u"org.bluez.Mock"_s;
    return mock.startTemplate(u"bluez5"_s) && ok(callTemplate(mock, iface, u"AddAdapter"_s, {u"hci0"_s, u"host"_s}));
}

// D-Bus object paths may not contain colons, so the address is written with underscores:
// 11:22:33:44:55:66 gives /org/bluez/hci0/dev_11_22_33_44_55_66. replace() edits in place, hence
// the copy.
QString devicePath(const QString &address)
{
    return u"/org/bluez/hci0/dev_"_s + QString(address).replace(u':', u'_');
}

// The order matters: a device has to be added before it can be paired, and its class is set before
// ConnectDevice, so a source that hears of the connection can already read the final class. The
// first failing step skips the rest and gives false. With connected false the last step is left
// out and the result is still true.
bool addPairedDevice(DbusMockService &mock, const QString &address, const QString &name, int cod, bool connected)
{
    const QString iface = u"org.bluez.Mock"_s;
    return ok(callTemplate(mock, iface, u"AddDevice"_s, {u"hci0"_s, address, name}))
        && ok(callTemplate(mock, iface, u"PairDevice"_s, {u"hci0"_s, address, cod}))
        // The template keeps its own class once the device has a modalias.
        && mock.setMockProperty(u"org.bluez.Device1"_s, u"Class"_s, quint32(cod), devicePath(address))
        && (!connected || ok(callTemplate(mock, iface, u"ConnectDevice"_s, {u"hci0"_s, address})));
}

} // namespace

/// The platform sources against fake system services on a private bus (dbus-run-session).
class tst_SystemEventAdapters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this before the first test. The address has to be in the environment before
    // anything in the process opens the system bus, because Qt keeps that connection once it is
    // made.
    void initTestCase()
    {
        // Qt's network-information backend talks to the system bus: point it at the private one.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", qgetenv("DBUS_SESSION_BUS_ADDRESS"));
    }

    void chargerEventsFromUPower()
    {
        DbusMockService mock;
        QVERIFY2(startUPower(mock, 80.0, true), qPrintable(mock.errorString()));

        SystemEventSources sources;
        // The raw pointer is kept for the spies, since ownership moves into the service along with
        // sources. The path leads nowhere, so no files of the host can be read under it.
        auto *power = new UPowerPowerSource(mock.connection(), u"/nonexistent"_s);
        sources.power.reset(power);
        QList<SystemEvent> events;
        SystemEventService service(std::move(sources));
        connect(&service, &SystemEventService::systemEvent, this, [&](const SystemEvent &event) { events.append(event); });
        QSignalSpy started(power, &PowerSource::started);
        QSignalSpy changed(power, &PowerSource::changed);
        service.start();
        // The service compares later readings with the state at start, here on battery. Without
        // this wait, the change to OnBattery could be taken for the starting state and make no
        // event.
        QTRY_COMPARE(started.size(), 1);

        // Only the level moves here, which must stay silent. It also makes the event below say 81%
        // and not the 80% from the setup, so the detail is known to come from the latest reading.
        QVERIFY(mock.setMockProperty(upowerDevice, u"Percentage"_s, 81.0, displayDevicePath));
        QTRY_COMPARE(changed.size(), 1);
        QVERIFY(mock.setMockProperty(u"org.freedesktop.UPower"_s, u"OnBattery"_s, false));
        QTRY_COMPARE(events.size(), 1);
        QCOMPARE(events[0].title, u"Charger connected"_s);
        QCOMPARE(events[0].detail, u"Battery 81%"_s);
    }

    void bluezConnections()
    {
        DbusMockService mock;
        QVERIFY2(startBluez(mock), qPrintable(mock.errorString()));
        QVERIFY(addPairedDevice(mock, u"11:22:33:44:55:66"_s, u"WH-1000XM4"_s, 0x240404, true));
        QVERIFY(addPairedDevice(mock, u"AA:BB:CC:DD:EE:FF"_s, u"MX Keys"_s, 0x002540, false));

        BluezConnectionSource source(mock.connection());
        QSignalSpy atStart(&source, &BluetoothConnectionSource::connectedAtStart);
        QSignalSpy connected(&source, &BluetoothConnectionSource::connected);
        QSignalSpy disconnected(&source, &BluetoothConnectionSource::disconnected);
        source.start();
        // Both devices are paired but only the first is connected, so that is the one reported at
        // start. The second one has to come through connected later.
        QTRY_COMPARE(atStart.size(), 1);
        QCOMPARE(atStart[0][0].value<BluetoothPeer>(), (BluetoothPeer{u"11:22:33:44:55:66"_s, u"WH-1000XM4"_s}));

        QVERIFY(ok(callTemplate(mock, u"org.bluez.Mock"_s, u"ConnectDevice"_s, {u"hci0"_s, u"AA:BB:CC:DD:EE:FF"_s})));
        QTRY_COMPARE(connected.size(), 1);
        QCOMPARE(connected[0][0].value<BluetoothPeer>().name, u"MX Keys"_s);
        QVERIFY(ok(callTemplate(mock, u"org.bluez.Mock"_s, u"DisconnectDevice"_s, {u"hci0"_s, u"11:22:33:44:55:66"_s})));
        QTRY_COMPARE(disconnected.size(), 1);
        QCOMPARE(disconnected[0][0].value<BluetoothPeer>().address, u"11:22:33:44:55:66"_s);

        // A device paired after start is learned from its own properties.
        QVERIFY(addPairedDevice(mock, u"00:11:22:33:44:55"_s, u"Speaker"_s, 0x240414, true));
        QTRY_COMPARE(connected.size(), 2);
        QCOMPARE(connected[1][0].value<BluetoothPeer>(), (BluetoothPeer{u"00:11:22:33:44:55"_s, u"Speaker"_s}));
    }

    void logindSleepWakeAndSession()
    {
        DbusMockService logind;
        QVERIFY2(logind.startTemplate(u"logind"_s), qPrintable(logind.errorString()));
        QVERIFY(ok(logind.callMock(u"AddSession"_s, {u"c1"_s, u"seat0"_s, 1000u, u"user"_s, true})));
        // The screen saver has a bus name, path and interface of its own, so it gets a second
        // mock, and the source takes one connection for each.
        DbusMockService screenSaver;
        QVERIFY2(screenSaver.start(u"org.freedesktop.ScreenSaver"_s, u"/org/freedesktop/ScreenSaver"_s,
                                   u"org.freedesktop.ScreenSaver"_s),
                 qPrintable(screenSaver.errorString()));

        // The session id has to match the one added to the mock above, because the source looks
        // its session up through GetSession.
        LogindSessionSource source(logind.connection(), screenSaver.connection(), u"c1"_s);
        QStringList seen;
        connect(&source, &SessionSource::willSleep, this, [&] { seen.append(u"sleep"_s); });
        connect(&source, &SessionSource::didWake, this, [&] { seen.append(u"wake"_s); });
        connect(&source, &SessionSource::screensDidWake, this, [&] { seen.append(u"screens"_s); });
        connect(&source, &SessionSource::screensDidSleep, this, [&] { seen.append(u"screensSleep"_s); });
        connect(&source, &SessionSource::screenLocked, this, [&] { seen.append(u"locked"_s); });
        connect(&source, &SessionSource::screenUnlocked, this, [&] { seen.append(u"unlocked"_s); });
        connect(&source, &SessionSource::sessionDidBecomeActive, this, [&] { seen.append(u"session"_s); });
        source.start();
        // The mock logs the call when it arrives, which is before the source has handled the
        // reply. settle() gives the reply and the work that follows from it time to finish.
        QTRY_VERIFY(!logind.methodCalls(u"GetSession"_s).isEmpty());
        AsyncTestSupport::settle();

        const QString manager = u"org.freedesktop.login1.Manager"_s;
        const QString session = u"/org/freedesktop/login1/session/c1"_s;
        // PrepareForSleep carries true before the sleep and false after the wake. The two are sent
        // back to back, so the list checks their order as well.
        QVERIFY(logind.emitSignal(manager, u"PrepareForSleep"_s, u"b"_s, {true}, u"/org/freedesktop/login1"_s));
        QVERIFY(logind.emitSignal(manager, u"PrepareForSleep"_s, u"b"_s, {false}, u"/org/freedesktop/login1"_s));
        QTRY_COMPARE(seen, (QStringList{u"sleep"_s, u"wake"_s}));

        // The screen saver turning on counts as the screens going to sleep, and turning off as
        // their waking. These entries land at indexes 2 and 3, after sleep and wake.
        QVERIFY(screenSaver.emitSignal(u"org.freedesktop.ScreenSaver"_s, u"ActiveChanged"_s, u"b"_s, {true}));
        QVERIFY(screenSaver.emitSignal(u"org.freedesktop.ScreenSaver"_s, u"ActiveChanged"_s, u"b"_s, {false}));
        QTRY_COMPARE(seen.size(), 4);
        QCOMPARE(seen.mid(2), (QStringList{u"screensSleep"_s, u"screens"_s}));

        const QString sessionInterface = u"org.freedesktop.login1.Session"_s;
        // Losing the active state reports nothing; only its return does, so two property changes
        // take the list from 4 entries to 5.
        QVERIFY(logind.setMockProperty(sessionInterface, u"Active"_s, false, session));
        QVERIFY(logind.setMockProperty(sessionInterface, u"Active"_s, true, session));
        QTRY_COMPARE(seen.size(), 5);
        QCOMPARE(seen.last(), u"session"_s);
        // A lock told twice locks once; the unlock is also the user's return.
        QVERIFY(logind.setMockProperty(sessionInterface, u"LockedHint"_s, true, session));
        QVERIFY(logind.setMockProperty(sessionInterface, u"LockedHint"_s, true, session));
        QVERIFY(logind.setMockProperty(sessionInterface, u"LockedHint"_s, false, session));
        // Three writes add three entries, though not one each: locked for the first, none for the
        // second, then unlocked and session for the third. That takes the list from 5 to 8.
        QTRY_COMPARE(seen.size(), 8);
        QCOMPARE(seen.mid(5), (QStringList{u"locked"_s, u"unlocked"_s, u"session"_s}));
    }

    void timeZoneFromTimedated()
    {
        DbusMockService mock;
        QVERIFY2(mock.startTemplate(u"timedated"_s), qPrintable(mock.errorString()));
        ClockChangeSource source(mock.connection());
        QSignalSpy zone(&source, &CalendarChangeSource::timeZoneChanged);
        source.start();
        // Lets the source's bus setup finish; a Timezone change sent before it listens could be
        // missed.
        AsyncTestSupport::settle();
        QVERIFY(mock.setMockProperty(u"org.freedesktop.timedate1"_s, u"Timezone"_s, u"Asia/Kuala_Lumpur"_s,
                                     u"/org/freedesktop/timedate1"_s));
        QTRY_COMPARE(zone.size(), 1);
    }

    void keyboardBacklightFromUPower()
    {
        DbusMockService mock;
        const QString iface = u"org.freedesktop.UPower.KbdBacklight"_s;
        QVERIFY2(mock.start(u"org.freedesktop.UPower"_s, u"/org/freedesktop/UPower/KbdBacklight"_s, iface),
                 qPrintable(mock.errorString()));
        // The four strings are the method name, its input signature, its output signature and the
        // Python body the mock runs. The 3 is the maximum that raw levels are divided by.
        QVERIFY(mock.addMethod(iface, {u"GetMaxBrightness"_s, u""_s, u"i"_s, u"ret = 3"_s}));

        LinuxBacklightSource source(mock.connection(), u"/nonexistent"_s, false);
        QSignalSpy levels(&source, &BacklightSource::keyboardBrightnessChanged);
        source.start();
        // The source needs the maximum before it can turn a raw level into a fraction. Seeing the
        // call logged does not mean the reply is in, so settle() follows.
        QTRY_VERIFY(!mock.methodCalls(u"GetMaxBrightness"_s).isEmpty());
        AsyncTestSupport::settle();
        QVERIFY(mock.emitSignal(iface, u"BrightnessChanged"_s, u"i"_s, {2}));
        QVERIFY(mock.emitSignal(iface, u"BrightnessChanged"_s, u"i"_s, {2})); // no move, no report
        QVERIFY(mock.emitSignal(iface, u"BrightnessChanged"_s, u"i"_s, {0}));
        // Three signals give two reports: 2 becomes 2.0 / 3.0, the repeated 2 is dropped and 0
        // becomes 0.0.
        QTRY_COMPARE(levels.size(), 2);
        QCOMPARE(levels[0][0].toDouble(), 2.0 / 3.0);
        QCOMPARE(levels[1][0].toDouble(), 0.0);
    }

    void networkReturnFromNetworkManager()
    {
        DbusMockService mock;
        QVERIFY2(mock.startTemplate(u"networkmanager"_s), qPrintable(mock.errorString()));
        SystemEventSources sources;
        // Takes no bus connection: Qt's own backend finds the mock through the system bus address
        // set in initTestCase(). The mock therefore has to be up before the service starts.
        auto *network = new QtNetworkSource;
        sources.network.reset(network);
        QList<SystemEvent> events;
        bool reconnected = false;
        SystemEventService service(std::move(sources));
        connect(&service, &SystemEventService::systemEvent, this, [&](const SystemEvent &event) { events.append(event); });
        connect(&service, &SystemEventService::reconnect, this, [&] { reconnected = true; });
        QSignalSpy updates(network, &NetworkSource::pathUpdated);
        service.start();
        // Asked after start() because instance() is null until a backend has been loaded. With
        // another backend the mock would have no effect, so the test is skipped and does not fail.
        if (!QNetworkInformation::instance() || QNetworkInformation::instance()->backendName() != u"networkmanager")
            QSKIP("Qt's NetworkManager backend is not available");
        QTRY_VERIFY(!updates.isEmpty()); // the first state is only recorded
        QVERIFY(events.isEmpty());

        QVERIFY(ok(mock.callMock(u"SetConnectivity"_s, {1u}))); // none
        QVERIFY(ok(mock.callMock(u"SetGlobalConnectionState"_s, {20u})));
        // The offline state has to arrive before the return is sent; otherwise the service might
        // never see a false between two trues and would have nothing to report. The last update is
        // read, not a count, since the two calls may cause more than one.
        QTRY_VERIFY(!updates.last()[0].toBool());
        QVERIFY(ok(mock.callMock(u"SetConnectivity"_s, {4u}))); // full
        QVERIFY(ok(mock.callMock(u"SetGlobalConnectionState"_s, {70u})));
        QTRY_COMPARE(events.size(), 1);
        QCOMPARE(events[0].title, u"Back online"_s);
        QTRY_VERIFY(reconnected);
    }
};

} // namespace SystemEventAdaptersTest

// Creates a QCoreApplication, which gives the event loop the QTRY macros need without a display.
// The .moc include below is required because the Q_OBJECT class is defined in a .cpp.
QTEST_GUILESS_MAIN(SystemEventAdaptersTest::tst_SystemEventAdapters)
#include "tst_SystemEventAdapters.moc"
