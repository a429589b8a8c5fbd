// The device cards as the deck makes them: a module cell on the real model finds the card view
// by its row of the card table, hands it the model's own feature state, shows what the model
// holds, and sends its clicks to the model. Quick launch starts a real child from a temporary
// desktop entry; the Bluetooth chip starts the first settings program found on the path.
#include "CorvaneCore/Schedule/RefreshDispatch.h"
#include "CorvaneFeatures/Bluetooth/BluetoothFeature.h"
#include "CorvaneFeatures/Camera/CameraFeature.h"
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "CorvaneFeatures/QuickLaunch/QuickLaunchFeature.h"
#include "CorvaneFeatures/ScreenTime/ScreenTimeFeature.h"
#include "FakeAppModelFactory.h"

#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/FeatureRegistry.h"

#include "AsyncTestSupport.h"
#include "../DeckCellOnModel.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace DeviceCardsOnModelTest {

using DeckCellOnModel::childText;
using DeckCellOnModel::makeCell;

namespace {

/// A model on the fake factory, whose launches the test reads.
struct DeviceModelFixture {
    // Borrowed, not owned: ownership passes to AbstractAppModel::create(), so the fixture must not
    // delete it.
    FakeAppModelFactory *factory = nullptr;
    std::unique_ptr<AbstractAppModel> model;

    DeviceModelFixture()
    {
        auto made = std::make_unique<FakeAppModelFactory>();
        // Taken before the move, because `made` is null afterwards.
        factory = made.get();
        model = AbstractAppModel::create(std::move(made));
        AsyncTestSupport::settle();
    }
};

/// The item named `name` below `root` in the item tree, where a repeater's rows live too.
QQuickItem *deviceItemNamed(QQuickItem *root, const QString &name)
{
    // A null root counts as "not found", so click() returns false for a cell without a card
    // instead of crashing.
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    // Depth first: a match deep inside an earlier child wins over one in a later sibling, so names
    // should be unique below `root`.
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = deviceItemNamed(child, name))
            return found;
    }
    return nullptr;
}

/// A window for the cell, so clicks arrive as the pointer's.
struct DeviceCellWindow {
    QQuickWindow window;
    // Declared after the window, so it is destroyed first and leaves the window's item tree while
    // the window still exists.
    std::unique_ptr<QQuickItem> cell;

    // Must succeed before card() or click() is used, since both need the cell. It returns false
    // when no cell could be made or the window was not exposed in time.
    bool show(QQmlEngine &engine, AbstractAppModel &model, const QString &module)
    {
        cell = makeCell(engine, model, module);
        if (!cell)
            return false;
        window.resize(260, 140);
        // This sets the visual parent only; the unique_ptr above still owns the cell.
        cell->setParentItem(window.contentItem());
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    // Gives null when the cell holds no card view, but the cell itself must exist.
    [[nodiscard]] QQuickItem *card() const { return cell->property("cardView").value<QQuickItem *>(); }
    /// Clicks the middle of the child named `name`; false when there is none.
    bool click(const QString &name)
    {
        QQuickItem *target = deviceItemNamed(card(), name);
        // isVisible() takes the parents into account too, so a child inside a hidden part of the
        // card is refused as well.
        if (!target || !target->isVisible())
            return false;
        // The child's own middle is turned into scene coordinates, which are the positions in the
        // window that mouseClick() expects. A child 40 by 20 is clicked at its own (20, 10),
        // wherever the card has placed it.
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
        // True means that the click was sent, not that anything reacted to it.
        // quickLaunchStartsTheEntry() relies on this for the tile of the missing application.
        return true;
    }
};

bool writeExecutable(const QString &path, const QByteArray &script)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(script);
    // Closed before it is made executable: this writes out the buffered script, and Linux refuses
    // to run a file that is still open for writing.
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

class tst_DeviceCardsOnModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cardsOnTheModel_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("view");
        QTest::newRow("screen time") << u"screenTime"_s << u"ScreenTimeCard"_s;
        QTest::newRow("quick launch") << u"quickLaunch"_s << u"QuickLaunchCard"_s;
        QTest::newRow("bluetooth") << u"bluetooth"_s << u"BluetoothCard"_s;
        QTest::newRow("camera") << u"camera"_s << u"CameraCard"_s;
    }
    void cardsOnTheModel()
    {
        QFETCH(QString, module);
        QFETCH(QString, view);
        DeviceModelFixture fixture;
        // Declared before the cell, so the engine outlives the item created with it.
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> cell = makeCell(engine, *fixture.model, module);
        QVERIFY(cell);
        auto *card = cell->property("cardView").value<QQuickItem *>();
        QVERIFY(card);
        // QML adds a generated suffix to the class name of a type written in QML, so only the
        // beginning is compared. The name is also the failure message, which shows which view was
        // made instead.
        QVERIFY2(QString::fromLatin1(card->metaObject()->className()).startsWith(view), card->metaObject()->className());
    }

    void screenTimeFollowsTheModel()
    {
        DeviceModelFixture fixture;
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> cell = makeCell(engine, *fixture.model, u"screenTime"_s);
        QVERIFY(cell);
        auto *card = cell->property("cardView").value<QQuickItem *>();
        QCOMPARE(childText(card, "screenTimeTotal"), u"0m"_s);
        ScreenTimeSnapshot today;
        // The total is larger than the 3000 seconds of the one application, so the text can be
        // right only if it comes from the total: 3900 = 3600 + 300, shown as 1h 5m.
        today.totalSeconds = 3900;
        today.apps = {{u"org.gnome.Terminal"_s, u"Terminal"_s, 3000}};
        today.foregroundAppName = u"Terminal"_s;
        fixture.model->screenTime()->state()->setScreenTime(today);
        // A plain comparison without waiting: the card must have taken the new value by the time
        // setScreenTime() returns.
        QCOMPARE(childText(card, "screenTimeTotal"), u"1h 5m"_s);
        QCOMPARE(childText(card, "screenTimeNow"), u"Now: Terminal"_s);
        // The row's object name ends in the application's identifier, not its displayed name.
        QVERIFY(deviceItemNamed(card, u"screenTimeRow_org.gnome.Terminal"_s));
    }

    void cameraFollowsTheModel()
    {
        DeviceModelFixture fixture;
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> cell = makeCell(engine, *fixture.model, u"camera"_s);
        QVERIFY(cell);
        auto *card = cell->property("cardView").value<QQuickItem *>();
        fixture.model->camera()->showCamera(CameraSnapshot{});
        QCOMPARE(childText(card, "cameraStatusText"), u"NO CAMERA"_s);
        fixture.model->camera()->showCamera(CameraSnapshot{.available = true, .authorized = true, .inUse = false});
        QCOMPARE(childText(card, "cameraStatusText"), u"READY"_s);
    }

    void quickLaunchStartsTheEntry()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(QDir(home.path()).mkpath(u"applications"_s));
        const QString marker = home.filePath(u"launched"_s);
        // The entry's arguments reach the program as they are: no shell reads them.
        const QString program = home.filePath(u"fake-app"_s);
        // The script writes its arguments one to a line into a temporary file and then renames it
        // to the marker. The marker therefore appears with its content complete, and the test can
        // read it as soon as it exists.
        QVERIFY(writeExecutable(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"" + QFile::encodeName(marker) + "\"\n"));
        QFile entry(home.filePath(u"applications/com.corvane.test.Fake.desktop"_s));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Fake\nExec=" + QFile::encodeName(program) + " \"a;b\" $HOME\n");
        // The entry must be on disk before the card looks it up and `gio` reads it; until the
        // close, the text may still be in the buffer.
        entry.close();
        const QByteArray savedHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        // A failing QVERIFY returns from the function at once, so the variable is put back by a
        // guard and not by a last line that might not be reached.
        auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", savedHome); });

        DeviceModelFixture fixture;
        fixture.model->quickLaunch()->state()->setQuickLaunchApps({{u"Fake"_s, u"com.corvane.test.Fake"_s}, {u"Gone"_s, u"com.corvane.test.Gone"_s}});
        QQmlEngine engine;
        DeviceCellWindow cell;
        QVERIFY(cell.show(engine, *fixture.model, u"quickLaunch"_s));
        // The missing application's tile takes no click.
        QVERIFY(cell.click(u"quickLaunchTile_com.corvane.test.Gone"_s));
        // click() returned true, so the tile is there and visible; the empty list shows that it
        // started nothing.
        QCOMPARE(fixture.factory->launches, QList<QStringList>{});
        QVERIFY(cell.click(u"quickLaunchTile_com.corvane.test.Fake"_s));
        QCOMPARE(fixture.factory->launches.size(), 1);
        const QStringList launch = fixture.factory->launches.first();
        // The fake factory keeps the command, program first, and the test itself runs it further
        // down.
        QCOMPARE(launch, (QStringList{u"gio"_s, u"launch"_s, entry.fileName()}));
        // Started as the application starts it: the program and its argument list.
        QVERIFY(QProcess::startDetached(launch.first(), launch.mid(1)));
        // The detached process gives no signal when it is done, so the marker file is polled, with
        // a long limit for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 20000);
        QFile written(marker);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The first line is the first argument: the entry's quotes are gone and the semicolon has
        // not split it in two.
        QCOMPARE(written.readAll().split('\n').first(), QByteArray("a;b"));
        // A successful launch leaves no message; the refusals in the next test set one.
        QVERIFY(!fixture.model->dashboardNavigation()->state()->workspaceMessage());
    }

    void quickLaunchRefusesWhatIsNotAnEntry_data()
    {
        QTest::addColumn<QString>("bundleID");
        // An identifier is used to find a file, so one with path parts could point outside the
        // applications folder. This row and the next must be refused like an unknown name.
        QTest::newRow("a path out of the folder") << u"../../bin/sh"_s;
        QTest::newRow("a sub-folder") << u"vendor/app"_s;
        QTest::newRow("not installed") << u"com.corvane.test.Nowhere"_s;
        QTest::newRow("empty") << QString();
    }
    void quickLaunchRefusesWhatIsNotAnEntry()
    {
        QFETCH(QString, bundleID);
        DeviceModelFixture fixture;
        // Called on the feature directly, since a tile for a missing application takes no click
        // and would hide whether the feature refuses by itself.
        fixture.model->features()->quickLaunch()->launchQuickLaunch(bundleID);
        QCOMPARE(fixture.factory->launches, QList<QStringList>{});
        QCOMPARE(fixture.model->dashboardNavigation()->state()->workspaceMessage(), std::optional<QString>(u"That app is no longer installed."_s));
    }

    void bluetoothSettingsOpenTheFirstProgramFound_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("launch");
        // The programs are listed in the reverse of the expected preference, so taking the first
        // of the list would fail.
        QTest::newRow("GNOME first") << QStringList{u"systemsettings"_s, u"blueman-manager"_s, u"gnome-control-center"_s}
                                     << QStringList{u"gnome-control-center"_s, u"bluetooth"_s};
        QTest::newRow("Blueman") << QStringList{u"systemsettings"_s, u"blueman-manager"_s} << QStringList{u"blueman-manager"_s};
        QTest::newRow("KDE") << QStringList{u"systemsettings"_s} << QStringList{u"systemsettings"_s, u"kcm_bluetooth"_s};
        // With nothing found a launch is still expected, so the click is not silently lost.
        QTest::newRow("none: GNOME's is tried") << QStringList{} << QStringList{u"gnome-control-center"_s, u"bluetooth"_s};
    }
    void bluetoothSettingsOpenTheFirstProgramFound()
    {
        QFETCH(QStringList, installed);
        QFETCH(QStringList, launch);
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        // The scripts need only be found and executable; the launch is recorded by the factory and
        // they are not run.
        for (const QString &name : installed)
            QVERIFY(writeExecutable(bin.filePath(name), "#!/bin/sh\nexit 0\n"));
        const QByteArray savedPath = qgetenv("PATH");
        // The path is replaced, not extended, so settings programs installed on the computer
        // running the test cannot change the result.
        qputenv("PATH", QFile::encodeName(bin.path()));
        auto restore = qScopeGuard([&] { qputenv("PATH", savedPath); });

        DeviceModelFixture fixture;
        QQmlEngine engine;
        DeviceCellWindow cell;
        QVERIFY(cell.show(engine, *fixture.model, u"bluetooth"_s));
        QVERIFY(cell.click(u"bluetoothSettings"_s));
        // Comparing the whole list also proves that one click makes exactly one launch.
        QCOMPARE(fixture.factory->launches, QList<QStringList>{launch});
    }

    void bluetoothRefreshReadsTheDevicesAgain()
    {
        DeviceModelFixture fixture;
        // The readings are made on the first refresh; none paired yet.
        fixture.model->refreshDispatch().refreshSystem();
        // Checked here because the test writes through this pointer below.
        QVERIFY(fixture.factory->sampler);
        QVERIFY(fixture.model->bluetooth()->state()->bluetoothDevices().isEmpty());
        QQmlEngine engine;
        DeviceCellWindow cell;
        QVERIFY(cell.show(engine, *fixture.model, u"bluetooth"_s));
        QVERIFY(cell.card()->findChild<QQuickItem *>(u"bluetoothEmpty"_s)->isVisible());
        BluetoothDevice keyboard;
        keyboard.address = u"AA:BB"_s;
        keyboard.name = u"Keyboard"_s;
        keyboard.isConnected = true;
        keyboard.battery = 64;
        keyboard.symbol = u"keyboard"_s;
        // This changes what the sampler will report next; the card goes on showing no devices
        // until the refresh button is clicked.
        fixture.factory->sampler->bluetooth = {keyboard};
        QVERIFY(cell.click(u"bluetoothRefresh"_s));
        // The new reading may arrive after the click has returned, so the test waits for it, and
        // then for the icon.
        QTRY_COMPARE(fixture.model->bluetooth()->state()->bluetoothDevices().size(), 1);
        QTRY_VERIFY(deviceItemNamed(cell.card(), u"bluetoothDevice_AA:BB"_s));
        QCOMPARE(childText(cell.card(), "bluetoothOnlineText"), u"1 online"_s);
        // An icon opens the settings too.
        QVERIFY(cell.click(u"bluetoothDevice_AA:BB"_s));
        // One launch in all: the icon's. The earlier click on refresh must not have started a
        // program.
        QCOMPARE(fixture.factory->launches.size(), 1);
    }
};

} // namespace DeviceCardsOnModelTest

QTEST_MAIN(DeviceCardsOnModelTest::tst_DeviceCardsOnModel)
#include "tst_DeviceCardsOnModel.moc"
