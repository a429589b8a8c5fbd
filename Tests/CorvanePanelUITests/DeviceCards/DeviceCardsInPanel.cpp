// The screen time, quick launch, Bluetooth and camera mirror cards in the open panel on the
// application's model: each shows the model's own data and none is a stand-in.
#include "CorvaneCore/Schedule/RefreshDispatch.h"
#include "CorvaneFeatures/QuickLaunch/QuickLaunchFeature.h"
#include "CorvaneFeatures/ScreenTime/ScreenTimeFeature.h"
#include "PanelOnModel.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QTemporaryDir>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

class tst_DeviceCardsInPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theCardsShowTheModelsData()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString settings = folder.filePath(u"settings.json"_s);
        {
            const QStringList modules{u"screenTime"_s, u"quickLaunch"_s, u"bluetooth"_s, u"camera"_s};
            SettingsStore store(settings);
            store.set(u"moduleOrder"_s, modules);
            store.set(u"enabledModules"_s, modules);
            store.set(u"lyricsExtensionMigrated"_s, true);
            // Past the one-time step that switched the old camera overlay off.
            store.set(u"cameraOverlayReverted"_s, true);
            QVERIFY(store.flush());
        }

        // The system readings come from the model's sampler, as on the computer.
        BluetoothDevice keyboard;
        keyboard.address = u"AA:BB"_s;
        keyboard.name = u"Keyboard"_s;
        keyboard.isConnected = true;
        keyboard.battery = 64;
        keyboard.symbol = u"keyboard"_s;
        PanelOnModel panel(settings, std::make_unique<PlainPanelWindowSystem>(true), [&](FakeAppModelFactory &factory) {
            factory.samplerSeed.bluetooth = {keyboard};
            factory.samplerSeed.cameraReading = CameraSnapshot{};
        });
        AbstractAppModel &model = panel.model;
        ScreenTimeSnapshot today;
        today.totalSeconds = 5400;
        today.apps = {{u"org.gnome.Terminal"_s, u"Terminal"_s, 3600}};
        today.foregroundAppName = u"Terminal"_s;
        model.screenTime()->state()->setScreenTime(today);
        model.quickLaunch()->state()->setQuickLaunchApps({{u"Nowhere"_s, u"com.corvane.test.Nowhere"_s}});
        model.refreshDispatch().refreshSystem();

        QVERIFY(panel.expandUnderPointer());
        QQuickItem *root = panel.controller.rootView();

        QTRY_COMPARE(panel.textOf(u"screenTimeTotal"_s), u"1h 30m"_s);
        QTRY_COMPARE(panel.textOf(u"screenTimeNow"_s), u"Now: Terminal"_s);
        QTRY_COMPARE(panel.textOf(u"quickLaunchName"_s), u"Nowhere"_s);
        QTRY_COMPARE(panel.textOf(u"bluetoothOnlineText"_s), u"1 online"_s);
        QTRY_COMPARE(panel.textOf(u"bluetoothBatteryText"_s), u"64%"_s);
        QTRY_COMPARE(panel.textOf(u"cameraStatusText"_s), u"NO CAMERA"_s);
        QVERIFY(!findItemNamed(root, u"placeholderTitle"_s));

        // The model's next readings reach the cards.
        panel.factory->sampler->cameraReading = CameraSnapshot{.available = true, .authorized = true, .inUse = false};
        model.refreshDispatch().refreshSystem();
        QTRY_COMPARE(panel.textOf(u"cameraStatusText"_s), u"READY"_s);
    }
};

QTEST_MAIN(tst_DeviceCardsInPanel)
#include "DeviceCardsInPanel.moc"
