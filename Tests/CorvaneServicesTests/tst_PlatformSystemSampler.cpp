#include "DbusMockService.h"
#include "CorvaneServices/Bus/UPower.h"
#include "CorvaneServices/Devices/CameraDevices.h"
#include "CorvaneServices/Monitor/PlatformSystemSampler.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace PlatformSystemSamplerTest {

namespace {

/// Video inputs as the nodes named "video*" in a folder of the test's.
class FolderCameras final : public CameraDevices
{
public:
    explicit FolderCameras(QString folder) : m_folder(std::move(folder)) { }
    [[nodiscard]] bool hasVideoInput() const override
    {
        return !QDir(m_folder).entryList({u"video*"_s}, QDir::Files).isEmpty();
    }

private:
    QString m_folder;
};

/// A sampler on `bus`, its power-supply folder `sysfs` and its device folder `devices`.
std::unique_ptr<PlatformSystemSampler> sampler(const QDBusConnection &bus, const QString &sysfs, const QString &devices)
{
    return std::make_unique<PlatformSystemSampler>(bus, sysfs, std::make_unique<FolderCameras>(devices), devices);
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

/// Calls one of the bluez5 template's own control methods (on org.bluez.Mock at "/").
bool controlBluez(DbusMockService &mock, const QString &method, const QVariantList &arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(mock.busName(), u"/"_s, u"org.bluez.Mock"_s, method);
    message.setArguments(arguments);
    return mock.connection().call(message, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
}

} // namespace

/// Runs on a private session bus (dbus-run-session), where dbusmock plays UPower and BlueZ.
class tst_PlatformSystemSampler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void upowerChangesAreFollowed()
    {
        DbusMockService upower;
        QVERIFY2(upower.startTemplate(u"upower"_s, {{u"OnBattery"_s, true}}), qPrintable(upower.errorString()));
        QCOMPARE(upower.callMock(u"SetupDisplayDevice"_s, {2u, 2u, 80.0, 40.0, 50.0, 10.0, qint64(3600), qint64(0),
                                                            true, u"battery"_s, 1u})
                     .type(),
                 QDBusMessage::ReplyMessage);
        QTemporaryDir devices;
        const auto machine = sampler(upower.connection(), u"/nonexistent"_s, devices.path());
        QSignalSpy changed(machine.get(), &SystemSampler::changed);

        // The first answer is empty; the look it starts tells its finding. When UPower's replies
        // are in before the look first waits for them (a busy machine may pause this thread right
        // after the calls go out), the look ends inside the call and the answer is the finding.
        const std::optional<BatterySnapshot> first = machine->battery();
        QVERIFY(!first || first == (BatterySnapshot{80, false, false}));
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(machine->battery(), (BatterySnapshot{80, false, false}));
        QVERIFY(machine->followsBattery());

        // UPower announces the fall; nobody asked.
        QVERIFY(upower.setMockProperty(UPower::device.interface, u"Percentage"_s, 15.0, UPower::displayDevice.path));
        QTRY_COMPARE(changed.size(), 2);
        QCOMPARE(machine->battery(), (BatterySnapshot{15, false, false}));
        QVERIFY(upower.setMockProperty(UPower::daemon.interface, u"OnBattery"_s, false));
        QTRY_COMPARE(changed.size(), 3);
        QCOMPARE(machine->battery(), (BatterySnapshot{15, false, true}));

        // Reading again, with nothing changed, tells nothing: the next news is the next change.
        for (int i = 0; i < 3; ++i)
            static_cast<void>(machine->battery());
        QVERIFY(upower.setMockProperty(UPower::device.interface, u"Percentage"_s, 14.0, UPower::displayDevice.path));
        QTRY_COMPARE(machine->battery(), (BatterySnapshot{14, false, true}));
        QCOMPARE(changed.size(), 4);
    }

    void withoutUPowerEachReadLooksAgain()
    {
        // A private bus where nobody owns UPower's name: the kernel's folder answers.
        QTemporaryDir sysfs;
        QTemporaryDir devices;
        const QString battery = sysfs.path() + u"/class/power_supply/BAT0/"_s;
        QVERIFY(writeFile(battery + u"type"_s, "Battery\n") && writeFile(battery + u"capacity"_s, "70\n"));
        const auto machine = sampler(QDBusConnection::sessionBus(), sysfs.path(), devices.path());
        QSignalSpy changed(machine.get(), &SystemSampler::changed);

        static_cast<void>(machine->battery());
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(machine->battery(), (BatterySnapshot{70, false, false}));
        QVERIFY(!machine->followsBattery());

        QVERIFY(writeFile(battery + u"capacity"_s, "15\n"));
        static_cast<void>(machine->battery());
        QTRY_COMPARE(changed.size(), 2);
        QCOMPARE(machine->battery(), (BatterySnapshot{15, false, false}));
    }

    void bluezChangesAreFollowed()
    {
        DbusMockService bluez;
        QVERIFY2(bluez.startTemplate(u"bluez5"_s), qPrintable(bluez.errorString()));
        QVERIFY(controlBluez(bluez, u"AddAdapter"_s, {u"hci0"_s, u"host"_s}));
        QTemporaryDir devices;
        const auto machine = sampler(bluez.connection(), u"/nonexistent"_s, devices.path());
        QSignalSpy changed(machine.get(), &SystemSampler::changed);
        QCOMPARE(machine->devices(6), QList<BluetoothDevice>());

        // A device paired and connected: BlueZ announces it, and the list follows.
        QVERIFY(controlBluez(bluez, u"AddDevice"_s, {u"hci0"_s, u"11:11:11:11:11:11"_s, u"Headphones"_s}));
        QVERIFY(controlBluez(bluez, u"PairDevice"_s, {u"hci0"_s, u"11:11:11:11:11:11"_s, 0x240404}));
        QTRY_VERIFY(!changed.isEmpty());
        QTRY_COMPARE(machine->devices(6).size(), 1);
        QCOMPARE(machine->devices(6).first().name, u"Headphones"_s);
        const qsizetype before = changed.size();
        QVERIFY(controlBluez(bluez, u"ConnectDevice"_s, {u"hci0"_s, u"11:11:11:11:11:11"_s}));
        QTRY_VERIFY(changed.size() > before);
        QTRY_VERIFY(machine->devices(6).first().isConnected);
    }

    void cameraFollowsTheDeviceFolder()
    {
        QTemporaryDir devices;
        const auto machine = sampler(QDBusConnection::sessionBus(), u"/nonexistent"_s, devices.path());
        QSignalSpy changed(machine.get(), &SystemSampler::changed);
        QVERIFY(!machine->camera().available);

        QVERIFY(writeFile(devices.filePath(u"video0"_s), {}));
        QTRY_COMPARE(changed.size(), 1);
        QVERIFY(machine->camera().available);

        // Another node is no camera news; the camera's going is.
        QVERIFY(writeFile(devices.filePath(u"ttyS9"_s), {}));
        QVERIFY(QFile::remove(devices.filePath(u"video0"_s)));
        QTRY_COMPARE(changed.size(), 2);
        QVERIFY(!machine->camera().available);
    }
};

} // namespace PlatformSystemSamplerTest

QTEST_GUILESS_MAIN(PlatformSystemSamplerTest::tst_PlatformSystemSampler)
#include "tst_PlatformSystemSampler.moc"
