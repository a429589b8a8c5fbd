/*
 * Loads the Bluetooth and battery editor sections from QML, binds them to features filled by hand
 * through showDevices and showReadings, and reads the resulting items back by object name.
 * makeDeviceSection builds a section and deviceItemsNamed finds its parts, so the tests depend on
 * the object names in the QML. The Bluetooth test also draws the section in a window and looks for
 * dark pixels, then empties the device list and presses the settings button. The battery test
 * checks one value before and after a reading.
 */
#include "FeatureTestContext.h"

#include "CorvaneDashboardUI/Shared/DashboardSurfaceStyle.h"
#include "CorvaneFeatures/Bluetooth/BluetoothFeature.h"
#include "CorvaneFeatures/SystemStatus/SystemStatusFeature.h"
#include "CorvaneServices/Monitor/SystemMonitorService.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace DeviceEditorBluetoothTest {

namespace {

// The name carries its subfolder: "Bluetooth/BluetoothEditorSection" becomes
// .../Editors/Bluetooth/BluetoothEditorSection.qml. Being a qrc address it loads at once, so the
// component can be created straight after it is constructed.
QUrl deviceSectionUrl(const QString &name)
{
    return QUrl(u"qrc:/qt-project.org/imports/Corvane/DashboardUI/Editors/"_s + name + u".qml"_s);
}

/// The items below `item` named `name`, in drawing order.
QList<QQuickItem *> deviceItemsNamed(QQuickItem *item, const QString &name)
{
    QList<QQuickItem *> found;
    // Walks the visual children, not the QObject children, because items made by a Repeater hang
    // in the visual tree. A match comes before matches inside it, hidden items are included, and
    // the starting item itself is not.
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            found.append(child);
        found.append(deviceItemsNamed(child, name));
    }
    return found;
}

/// A section made as the editor sheet makes it, over the feature `feature` handed as `name`.
std::unique_ptr<QQuickItem> makeDeviceSection(QQmlEngine &engine, const QString &section, const QString &name,
                                              QObject *feature)
{
    QQmlComponent component(&engine, deviceSectionUrl(section));
    // Initial properties are set before the bindings are finished, so the section never runs
    // without its feature. The null drafts is typed as QObject* to keep it an object property.
    std::unique_ptr<QObject> made(component.createWithInitialProperties(
        {{name, QVariant::fromValue(feature)}, {u"drafts"_s, QVariant::fromValue<QObject *>(nullptr)},
         {u"dark"_s, false}}));
    // Prints the QML errors, since the caller's QVERIFY would only say that the section is null.
    if (!made)
        qWarning() << component.errorString();
    // Ownership passes to the caller. In the tests the section is declared after the engine and
    // the feature, so it is destroyed before both.
    return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem *>(made.release()));
}

} // namespace

// The Bluetooth and battery sections over their features, with device readings made in C++, the
// values the services deliver.
class tst_DeviceEditorBluetooth : public QObject
{
    Q_OBJECT

private slots:
    void oneRowPerDevice()
    {
        FeatureTestContext context;
        QList<QStringList> launches;
        // The lambda holds launches by reference, so the list is declared before the feature and
        // outlives it.
        BluetoothFeature feature(context.context(), [&launches](const QString &program, const QStringList &arguments) {
            launches.append(QStringList{program} + arguments);
            return true;
        });
        // One device for each form of the value: connected with a battery level reads 80%,
        // connected without one reads On, and not connected reads Off.
        feature.showDevices({
            {.address = u"AA:01"_s, .name = u"Headphones"_s, .isConnected = true, .battery = 80, .symbol = u"headphones"_s},
            {.address = u"AA:02"_s, .name = u"Keyboard"_s, .isConnected = true, .battery = std::nullopt, .symbol = u"keyboard"_s},
            {.address = u"AA:03"_s, .name = u"Speaker"_s, .isConnected = false, .battery = std::nullopt, .symbol = u"hifispeaker.fill"_s},
        });
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> section = makeDeviceSection(engine, u"Bluetooth/BluetoothEditorSection"_s, u"bluetooth"_s, &feature);
        QVERIFY(section);

        const QList<QQuickItem *> rows = deviceItemsNamed(section.get(), u"deviceRow"_s);
        QCOMPARE(rows.size(), 3);
        QStringList names;
        QStringList values;
        QList<QRgb> colours;
        for (QQuickItem *row : rows) {
            names.append(deviceItemsNamed(row, u"deviceName"_s).value(0)->property("text").toString());
            QQuickItem *value = deviceItemsNamed(row, u"deviceValue"_s).value(0);
            values.append(value->property("text").toString());
            colours.append(value->property("color").value<QColor>().rgba());
        }
        QCOMPARE(names, (QStringList{u"Headphones"_s, u"Keyboard"_s, u"Speaker"_s}));
        QCOMPARE(values, (QStringList{u"80%"_s, u"On"_s, u"Off"_s}));
        // Connected devices in the primary ink, the one that is not in the secondary.
        QCOMPARE(colours[0], DashboardSurfaceStyle::textColor(false, 0).rgba());
        // The false matches the dark property given to the section. The expected colour comes from
        // the shared style, so a change of palette needs no change here.
        QCOMPARE(colours[1], DashboardSurfaceStyle::textColor(false, 0).rgba());
        QCOMPARE(colours[2], DashboardSurfaceStyle::textColor(false, 1).rgba());
        // The sentence exists all the time and is only hidden while there are rows, so its
        // visibility is checked and not its presence.
        QVERIFY(!deviceItemsNamed(section.get(), u"noDevices"_s).value(0)->isVisible());

        // Drawn: three rows of dark text on the light ground, each with its symbol.
        QQuickWindow window;
        window.resize(460, 150);
        window.setColor(Qt::white);
        section->setParentItem(window.contentItem());
        section->setWidth(440);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage picture = window.grabWindow();
        // The grabbed picture is in device pixels: at a ratio of 2 it measures 920 by 300.
        QCOMPARE(picture.size(), QSize(460, 150) * window.devicePixelRatio());
        picture.save(u"/tmp/corvane-device-editor-bluetooth-devices.png"_s);
        int inkRows = 0;
        // Counts the pixel lines holding at least one pixel darker than grey 100, where the white
        // ground is 255. The inner loop stops at the first such pixel. More than 30 lines are
        // asked for, which leaves room for different fonts while an empty window gives 0.
        for (int y = 0; y < picture.height(); ++y) {
            bool ink = false;
            for (int x = 0; x < picture.width() && !ink; ++x)
                ink = qGray(picture.pixel(x, y)) < 100;
            inkRows += ink ? 1 : 0;
        }
        QVERIFY2(inkRows > 30, "the rows are drawn");
        // Cuts only the visual parent. The section stays owned by its unique_ptr, and the checks
        // below need no window.
        section->setParentItem(nullptr);

        // All gone: the sentence instead of rows, and the settings button still there.
        feature.showDevices({});
        // Retried with the event loop running, because removed delegates may be deleted later and
        // not within showDevices.
        QTRY_COMPARE(deviceItemsNamed(section.get(), u"deviceRow"_s).size(), 0);
        QVERIFY(deviceItemsNamed(section.get(), u"noDevices"_s).value(0)->isVisible());
        // Calls clicked by name, so no mouse event or exposed window is needed. The launch then
        // shows up in the list kept by the lambda above.
        QMetaObject::invokeMethod(deviceItemsNamed(section.get(), u"bluetoothSettingsButton"_s).value(0), "clicked");
        QCOMPARE(launches.size(), 1);
    }

    void batteryCharge()
    {
        FeatureTestContext context;
        // The monitor gets a path that does not exist, as the reading comes from showReadings. It
        // is declared before the feature that is given it, so it is destroyed after it.
        SystemMonitorService monitor(u"/nonexistent"_s);
        SystemStatusFeature feature(context.context(), SystemStatusServices{
            .monitor = monitor,
            .launch = [](const QString &, const QStringList &) { return true; },
            .openFolder = [](const QUrl &) { return true; },
        });
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> section =
            makeDeviceSection(engine, u"SystemStatus/BatteryEditorSection"_s, u"systemStatus"_s, &feature);
        QVERIFY(section);
        QQuickItem *charge = deviceItemsNamed(section.get(), u"currentCharge"_s).value(0);
        // Searched inside the charge row and not the whole section, as rowValue could name the
        // value of another row too.
        QQuickItem *value = deviceItemsNamed(charge, u"rowValue"_s).value(0);
        QCOMPARE(value->property("text").toString(), u"Unavailable"_s);

        feature.showReadings(BatterySnapshot{.level = 42, .isCharging = false, .isPluggedIn = false}, std::nullopt,
                             std::nullopt);

        // Reads the same item again without running the event loop, so the text must follow the
        // reading directly through its binding.
        QCOMPARE(value->property("text").toString(), u"42%"_s);
    }
};

} // namespace DeviceEditorBluetoothTest

QTEST_MAIN(DeviceEditorBluetoothTest::tst_DeviceEditorBluetooth)
#include "tst_DeviceEditorBluetooth.moc"
