/*
 * Drives the Bluetooth feature through its public calls, with a lambda in the place where programs
 * would be launched. Each test builds its own context and feature, so no device list or launch
 * carries over to the next. Results are read from the feature's state, from its signals and from
 * the launches the lambda recorded.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/Bluetooth/BluetoothFeature.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace BluetoothFeatureTest {

/// The paired devices on their feature: shown as read, the settings opened, a refresh asked of
/// the system refresh, and a state the views cannot write.
class tst_BluetoothFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void devicesStoreOnlyChanges()
    {
        FeatureTestContext context;
        BluetoothFeature feature(context.context(), [](const QString &, const QStringList &) { return true; });
        QSignalSpy changes(feature.state(), &BluetoothState::bluetoothDevicesChanged);
        const QList<BluetoothDevice> devices{{.address = u"AA:BB"_s, .name = u"Keyboard"_s, .isConnected = true}};
        feature.showDevices(devices);
        // The same list a second time must leave the state silent: two calls, one change signal.
        feature.showDevices(devices);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(feature.state()->bluetoothDevices(), devices);
    }

    // The settings of the first desktop installed; with none, GNOME's, whose failure is logged.
    void settingsOpenTheDesktops()
    {
        FeatureTestContext context;
        // Declared before the feature because the lambda holds it by reference and must not
        // outlive it.
        QList<QStringList> launches;
        BluetoothFeature feature(context.context(), [&launches](const QString &program, const QStringList &arguments) {
            launches.append(QStringList{program} + arguments);
            return false;
        });
        // Has to be registered before the call that logs. The lambda's false is what brings the
        // warning about, and the test also fails if it never comes.
        QTest::ignoreMessage(QtWarningMsg, "the Bluetooth settings could not be opened");
        feature.openBluetoothSettings();
        // One launch, though it failed: the feature does not go on to another program.
        QCOMPARE(launches.size(), 1);
        // Which of the three is tried depends on the machine, so any one passes.
        const QStringList known{u"gnome-control-center"_s, u"blueman-manager"_s, u"systemsettings"_s};
        QVERIFY2(known.contains(launches.constFirst().constFirst()), qPrintable(launches.constFirst().join(u' ')));
    }

    void refreshAsksForTheSystemRefresh()
    {
        FeatureTestContext context;
        BluetoothFeature feature(context.context(), [](const QString &, const QStringList &) { return true; });
        QSignalSpy asked(&feature, &BluetoothFeature::refreshRequested);
        feature.refreshDevices();
        QCOMPARE(asked.count(), 1);
    }

    void viewsCannotWriteTheState()
    {
        FeatureTestContext context;
        BluetoothFeature feature(context.context(), [](const QString &, const QStringList &) { return true; });
        ReadOnlyStateCheck::assignFromView(feature.state(), "BluetoothState", "state.bluetoothDevices = []");
        QVERIFY(feature.state()->bluetoothDevices().isEmpty());
    }
};

} // namespace BluetoothFeatureTest

QTEST_MAIN(BluetoothFeatureTest::tst_BluetoothFeature)
#include "tst_BluetoothFeature.moc"
