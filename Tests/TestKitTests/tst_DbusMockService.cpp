#include "DbusMockService.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusInterface>
#include <QtDBus/QDBusReply>
#include <QtDBus/QDBusVariant>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DbusMockServiceTest {

namespace {

const QString upowerService = u"org.freedesktop.UPower"_s;
const QString upowerPath = u"/org/freedesktop/UPower"_s;
const QString displayDevice = u"/org/freedesktop/UPower/devices/DisplayDevice"_s;
const QString deviceInterface = u"org.freedesktop.UPower.Device"_s;
const QString testService = u"com.corvane.TestMock"_s;
const QString testPath = u"/com/corvane/TestMock"_s;
const QString testInterface = u"com.corvane.TestMock"_s;

QVariant remoteProperty(const QDBusConnection &bus, const QString &service, const QString &path,
                        const QString &interface, const QString &name)
{
    QDBusMessage get = QDBusMessage::createMethodCall(service, path, u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    get.setArguments({interface, name});
    const QDBusReply<QDBusVariant> reply = bus.call(get);
    return reply.isValid() ? reply.value().variant() : QVariant();
}

} // namespace

/// Receives D-Bus signals; QtDBus delivers them to slots only.
class SignalSink : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void received(const QVariantList &arguments);

public Q_SLOTS:
    void propertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &)
    {
        Q_EMIT received({interface, changed});
    }
    void alarm(uint level, bool urgent) { Q_EMIT received({level, urgent}); }
};

class tst_DbusMockService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void templateServesPropertiesOnSessionBus();
    void bareMockTakesMethodsPropertiesAndSignals();
    void teardownReleasesTheName();
    void refusesToStart_data();
    void refusesToStart();
};

void tst_DbusMockService::initTestCase()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
}

void tst_DbusMockService::templateServesPropertiesOnSessionBus()
{
    DbusMockService mock;
    QVERIFY2(mock.startTemplate(u"upower"_s, {{u"DaemonVersion"_s, u"1.90.2"_s}, {u"OnBattery"_s, true}}),
             qPrintable(mock.errorString()));
    QVERIFY(mock.isRunning());
    QCOMPARE(mock.busName(), upowerService);
    QCOMPARE(mock.objectPath(), upowerPath);

    // A system-bus service, here on the private session bus.
    QDBusConnection bus = mock.connection();
    QCOMPARE(remoteProperty(bus, upowerService, upowerPath, upowerService, u"DaemonVersion"_s), u"1.90.2"_s);
    QCOMPARE(remoteProperty(bus, upowerService, upowerPath, upowerService, u"OnBattery"_s), true);

    QDBusInterface upower(upowerService, upowerPath, upowerService, bus);
    const QDBusReply<QDBusObjectPath> display = upower.call(u"GetDisplayDevice"_s);
    QCOMPARE(display.value().path(), displayDevice);
    QCOMPARE(mock.methodCalls(u"GetDisplayDevice"_s).size(), 1);

    // A change made through the mock reaches watchers as PropertiesChanged.
    SignalSink sink;
    QSignalSpy changes(&sink, &SignalSink::received);
    QVERIFY(bus.connect(upowerService, displayDevice, u"org.freedesktop.DBus.Properties"_s,
                        u"PropertiesChanged"_s, &sink, SLOT(propertiesChanged(QString, QVariantMap, QStringList))));
    QVERIFY(mock.setMockProperty(deviceInterface, u"Percentage"_s, 42.5, displayDevice));
    QVERIFY(changes.wait(5'000));
    QCOMPARE(changes.constFirst().constFirst().toList().at(0), deviceInterface);
    QCOMPARE(changes.constFirst().constFirst().toList().at(1).toMap().value(u"Percentage"_s), 42.5);
    QCOMPARE(remoteProperty(bus, upowerService, displayDevice, deviceInterface, u"Percentage"_s), 42.5);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"UnknownProperty"_s));
    QVERIFY(!mock.setMockProperty(deviceInterface, u"NoSuchProperty"_s, 1, displayDevice));
    QVERIFY(mock.errorString().contains(u"NoSuchProperty"_s));
}

void tst_DbusMockService::bareMockTakesMethodsPropertiesAndSignals()
{
    DbusMockService mock;
    QVERIFY2(mock.start(testService, testPath, testInterface), qPrintable(mock.errorString()));
    QDBusConnection bus = mock.connection();

    QVERIFY(mock.addMethod(testInterface, {u"Echo"_s, u"s"_s, u"s"_s, u"ret = args[0]"_s}));
    QVERIFY(mock.addProperty(testInterface, u"Level"_s, 3u));
    QVERIFY(mock.addObject(testPath + u"/child"_s, testInterface, {{u"Name"_s, u"child"_s}},
                           {{u"Ping"_s, {}, u"s"_s, u"ret = 'pong'"_s}}));

    QDBusInterface main(testService, testPath, testInterface, bus);
    QCOMPARE(QDBusReply<QString>(main.call(u"Echo"_s, u"hello"_s)).value(), u"hello"_s);
    QCOMPARE(remoteProperty(bus, testService, testPath, testInterface, u"Level"_s), QVariant(3u));
    QDBusInterface child(testService, testPath + u"/child"_s, testInterface, bus);
    QCOMPARE(QDBusReply<QString>(child.call(u"Ping"_s)).value(), u"pong"_s);
    QCOMPARE(remoteProperty(bus, testService, testPath + u"/child"_s, testInterface, u"Name"_s), u"child"_s);

    QCOMPARE(mock.methodCalls(u"Echo"_s), (QList<QVariantList>{{u"hello"_s}}));
    QVERIFY(mock.clearCalls());
    QVERIFY(mock.methodCalls(u"Echo"_s).isEmpty());

    SignalSink sink;
    QSignalSpy alarms(&sink, &SignalSink::received);
    QVERIFY(bus.connect(testService, testPath, testInterface, u"Alarm"_s, &sink, SLOT(alarm(uint, bool))));
    QVERIFY(mock.emitSignal(testInterface, u"Alarm"_s, u"ub"_s, {7, true}));
    QVERIFY(alarms.wait(5'000));
    QCOMPARE(alarms.constFirst().constFirst().toList(), (QVariantList{7u, true}));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^EmitSignal Alarm: .*InvalidArgs"_s));
    QVERIFY(!mock.emitSignal(testInterface, u"Alarm"_s, u"ub"_s, {u"not a number"_s, true}));
}

void tst_DbusMockService::teardownReleasesTheName()
{
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    {
        DbusMockService mock;
        QVERIFY2(mock.startTemplate(u"logind"_s), qPrintable(mock.errorString()));
        QVERIFY(bus->isServiceRegistered(mock.busName()));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!bus->isServiceRegistered(u"org.freedesktop.login1"_s), 5'000);

    // The same service can be started again right away.
    DbusMockService again;
    QVERIFY2(again.startTemplate(u"logind"_s), qPrintable(again.errorString()));
    again.stop();
    QVERIFY(!again.isRunning());
}

void tst_DbusMockService::refusesToStart_data()
{
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<QString>("busAddress");
    QTest::addColumn<QString>("reason");

    QTest::newRow("unknown template") << u"no_such_template"_s << QString()
                                      << u"cannot load dbusmock template \"no_such_template\": \\w+Error"_s;
    QTest::newRow("the desktop's own session bus") << u"upower"_s << u"unix:path=/run/user/1000/bus"_s
                                                   << u"session bus is the user's own"_s;
}

void tst_DbusMockService::refusesToStart()
{
    QFETCH(QString, templateName);
    QFETCH(QString, busAddress);
    QFETCH(QString, reason);

    const QByteArray privateAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const auto restore = qScopeGuard([&] { qputenv("DBUS_SESSION_BUS_ADDRESS", privateAddress); });
    if (!busAddress.isEmpty())
        qputenv("DBUS_SESSION_BUS_ADDRESS", busAddress.toUtf8());

    DbusMockService mock;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(reason));
    QVERIFY(!mock.startTemplate(templateName));
    QVERIFY(!mock.isRunning());
    QVERIFY(mock.errorString().contains(QRegularExpression(reason)));
    QVERIFY(!mock.connection().interface()->isServiceRegistered(u"org.freedesktop.UPower"_s));
}

} // namespace DbusMockServiceTest

QTEST_GUILESS_MAIN(DbusMockServiceTest::tst_DbusMockService)
#include "tst_DbusMockService.moc"
