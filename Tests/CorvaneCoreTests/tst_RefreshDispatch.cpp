/*
 * Checks which refreshes the model starts, for one module, for all of them and for the system
 * readings, and how the module lists are stored. The model runs on fakes that leave a trace of
 * operation names, and most tests compare that trace, order included, with an expected list. Each
 * test calls settleAndForget() first, so that the trace holds only what the test itself causes.
 * System readings come from the fake sampler and are checked in the state objects they end up in.
 */
#include "CorvaneCore/Schedule/RefreshDispatch.h"
#include "CorvaneFeatures/Bluetooth/BluetoothFeature.h"
#include "CorvaneFeatures/Camera/CameraFeature.h"
#include "CorvaneFeatures/ClickUp/ClickUpFeature.h"
#include "CorvaneFeatures/Location/LocationFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/SystemStatus/SystemStatusFeature.h"
#include "ModelUnderTest.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace RefreshDispatchTest {

using Battery = std::optional<BatterySnapshot>;

namespace {

// Ties being plugged in to charging; the row that needs the two to differ builds its snapshot by
// hand.
Battery battery(qint64 level, bool charging = false)
{
    return BatterySnapshot{.level = level, .isCharging = charging, .isPluggedIn = charging};
}

/// What refresh(_:) runs for each module, as the trace shows it, after "refresh".
QStringList dispatched(ModuleID module)
{
    switch (module) {
    case ModuleID::calendar:
        return {u"refreshCalendar"_s};
    case ModuleID::prayer:
        return {u"refreshPrayer"_s};
    case ModuleID::aiUsage:
        return {u"refreshAIUsage"_s};
    // These four share one delivery refresh, so refreshing any one of them leaves the same trace.
    case ModuleID::workflows:
    case ModuleID::github:
    case ModuleID::gitlab:
    case ModuleID::jira:
        return {u"refreshDelivery"_s};
    case ModuleID::weather:
        return {u"refreshWeather"_s};
    case ModuleID::leagueTable:
    case ModuleID::fixtures:
        // Two entries, because the football refresh goes on to start its fetch within the same
        // call; the currency refresh does likewise with its reload.
        return {u"refreshFootball"_s, u"fetchFootball"_s};
    case ModuleID::stocks:
        return {u"refreshStocks"_s};
    case ModuleID::crypto:
        return {u"refreshCrypto"_s};
    case ModuleID::currency:
        return {u"refreshCurrency"_s, u"reloadCurrency"_s};
    case ModuleID::audioRecorder:
        return {u"refreshAudioRecordings"_s};
    case ModuleID::rss:
        return {u"refreshRSS"_s};
    case ModuleID::appstore:
        return {u"refreshAppStoreConnect"_s};
    case ModuleID::googlePlay:
        return {u"refreshGooglePlay"_s};
    case ModuleID::huaweiAppGallery:
        return {u"refreshHuaweiAppGallery"_s};
    case ModuleID::firebaseDistribution:
        return {u"refreshFirebaseDistribution"_s};
    case ModuleID::storeReviews:
        return {u"refreshStoreReviews"_s};
    case ModuleID::releaseControl:
        return {u"refreshReleaseControl"_s};
    case ModuleID::storeVitals:
        return {u"refreshStoreVitals"_s};
    case ModuleID::storeAccess:
        return {u"refreshStoreAccess"_s};
    case ModuleID::polarRevenue:
        return {u"refreshPolar"_s};
    case ModuleID::cloudflare:
        return {u"refreshCloudflare"_s};
    case ModuleID::metaAds:
        return {u"refreshMetaAds"_s};
    case ModuleID::m3uPlayer:
        return {u"loadSavedM3UIfNeeded"_s};
    case ModuleID::uptime:
        return {u"refreshUptime"_s};
    case ModuleID::smartHome:
        return {u"refreshSmartHome"_s};
    case ModuleID::tvRemote:
        return {u"refreshTVRemote"_s};
    default:
        // The Qibla asks for the location only when one is missing; the rest fetch nothing.
        return {};
    }
}

} // namespace

class tst_RefreshDispatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refreshOneModule_data();
    void refreshOneModule();
    void refreshAll_data();
    void refreshAll();
    void lowBattery_data();
    void lowBattery();
    void systemReadingsStoreOnlyChanges();
    void laterReadingsAreApplied();
    void persistModules_data();
    void persistModules();
};

void tst_RefreshDispatch::refreshOneModule_data()
{
    QTest::addColumn<ModuleID>("module");
    QTest::addColumn<bool>("useCurrentLocation");
    QTest::addColumn<std::optional<double>>("latitude");
    QTest::addColumn<QStringList>("operations");

    // Goes through the whole catalogue, so a module added there gets a row without any change
    // here. Until dispatched() names it, it is expected to fetch nothing.
    for (const ModuleID module : ModuleCatalog::allCases()) {
        // The current location is not used and a latitude is known, so no module in these rows has
        // reason to ask for the position.
        QTest::addRow("%s", qPrintable(toRaw(module)))
            << module << false << std::optional<double>(3.1) << (QStringList{u"refresh"_s} + dispatched(module));
    }
    // The three rows show that both conditions are needed: the location is requested only when it
    // is used and a coordinate is missing.
    QTest::newRow("qiblah, current location used, latitude missing")
        << ModuleID::qiblah << true << std::optional<double>() << QStringList{u"refresh"_s, u"requestCurrentLocation"_s};
    QTest::newRow("qiblah, current location used, both coordinates known")
        << ModuleID::qiblah << true << std::optional<double>(3.1) << QStringList{u"refresh"_s};
    QTest::newRow("qiblah, current location not used, latitude missing")
        << ModuleID::qiblah << false << std::optional<double>() << QStringList{u"refresh"_s};
}

void tst_RefreshDispatch::refreshOneModule()
{
    QFETCH(ModuleID, module);
    QFETCH(bool, useCurrentLocation);
    QFETCH(std::optional<double>, latitude);
    QFETCH(QStringList, operations);

    ModelUnderTest test;
    test.settleAndForget();
    // Whether the module is enabled plays no part.
    test.model->moduleCatalogue()->state()->setEnabledModules({});
    test.model->location()->state()->setUseCurrentLocation(useCurrentLocation);
    test.model->location()->state()->setCurrentLatitude(latitude);
    // Always set, so the latitude alone decides whether the position is complete.
    test.model->location()->state()->setCurrentLongitude(101.7);

    test.model->refreshDispatch().refresh(module);

    // The whole trace is compared, so an extra refresh fails as surely as a missing one.
    QCOMPARE(test.operations, operations);
}

void tst_RefreshDispatch::refreshAll_data()
{
    QTest::addColumn<QList<ModuleID>>("enabled");
    QTest::addColumn<QString>("clickUpToken");
    QTest::addColumn<QStringList>("operations");

    // What runs whatever is enabled: media, the widget snapshot, the visible store work and the
    // system readings.
    QTest::newRow("nothing enabled, no token")
        << QList<ModuleID>() << QString()
        << QStringList{u"refreshAll"_s, u"refreshMedia"_s, u"publishWidgetSnapshot"_s, u"refreshVisibleStoreOps"_s,
                       u"refreshSystem"_s};
    // ClickUp hangs on its token, not on a module: here it is refreshed with nothing enabled.
    QTest::newRow("only a ClickUp token")
        << QList<ModuleID>() << u"pk_1"_s
        << QStringList{u"refreshAll"_s, u"refreshMedia"_s, u"publishWidgetSnapshot"_s, u"refreshClickUp"_s,
                       u"refreshVisibleStoreOps"_s, u"refreshSystem"_s};
    // League table and fixtures are both enabled, yet football appears once. Nor is this the sum
    // of the single refreshes: the AI usage and delivery modules are enabled too, but their
    // refreshes are not in the list.
    QTest::newRow("everything, football once")
        << ModuleCatalog::allCases() << u"pk_1"_s
        << QStringList{u"refreshAll"_s, u"refreshMedia"_s, u"publishWidgetSnapshot"_s, u"refreshCalendar"_s,
                       // The band is on, so the calendar refresh loads its month too.
                       u"refreshBigCalendar"_s,
                       // Prayer times and the Qibla wait for a position too.
                       u"refreshPrayer"_s, u"requestCurrentLocation"_s, u"requestCurrentLocation"_s,
                       u"refreshWeather"_s,
                       // The weather waits for the position too; the request already under way stays.
                       u"requestCurrentLocation"_s, u"refreshFootball"_s, u"fetchFootball"_s,
                       u"refreshStocks"_s, u"refreshCrypto"_s, u"refreshCurrency"_s, u"reloadCurrency"_s,
                       u"refreshRSS"_s, u"refreshClickUp"_s, u"refreshAppStoreConnect"_s, u"refreshGooglePlay"_s,
                       u"refreshHuaweiAppGallery"_s, u"refreshFirebaseDistribution"_s, u"refreshVisibleStoreOps"_s,
                       u"refreshSystem"_s};
}

void tst_RefreshDispatch::refreshAll()
{
    QFETCH(QList<ModuleID>, enabled);
    QFETCH(QString, clickUpToken);
    QFETCH(QStringList, operations);

    ModelUnderTest test;
    test.settleAndForget();
    // A set keeps no order, so the order in the trace is that of refreshAll() and not of the
    // enabled list.
    test.model->moduleCatalogue()->state()->setEnabledModules(QSet<ModuleID>(enabled.cbegin(), enabled.cend()));
    test.model->clickUp()->state()->setClickUpToken(clickUpToken);
    // Used but unknown, so every refresh that needs a position asks for it. The rows with nothing
    // enabled show no such request.
    test.model->location()->state()->setUseCurrentLocation(true);
    test.model->location()->state()->setCurrentLatitude(std::nullopt);

    test.model->refreshAll();

    QCOMPARE(test.operations, operations);
}

// Each sample is one pass, and the number at the same place is how many banners that pass may
// show. A banner is due when a discharging battery is found below 20 and the reading before was
// not already so: 21 then 19 gives 0 and 1, while 19 then 5 gives 1 and 0.
void tst_RefreshDispatch::lowBattery_data()
{
    QTest::addColumn<QList<Battery>>("samples");
    QTest::addColumn<QList<int>>("banners");

    QTest::newRow("first sample low, then lower")
        << QList<Battery>{battery(15), battery(14)} << QList<int>{1, 0};
    // The low reading while charging shows nothing and does not count as already warned, so 13
    // after unplugging still brings the banner.
    QTest::newRow("charging low, then unplugged lower")
        << QList<Battery>{battery(14, true), battery(13)} << QList<int>{0, 1};
    QTest::newRow("falling through the threshold")
        << QList<Battery>{battery(21), battery(19)} << QList<int>{0, 1};
    QTest::newRow("low, then much lower") << QList<Battery>{battery(19), battery(5)} << QList<int>{1, 0};
    // The limit itself is not low; only a level under 20 is.
    QTest::newRow("exactly 20 never") << QList<Battery>{battery(21), battery(20), battery(20)} << QList<int>{0, 0, 0};
    QTest::newRow("no battery") << QList<Battery>{Battery(), Battery()} << QList<int>{0, 0};
    // A pass without a battery neither warns nor prevents the warning when the battery returns at
    // 10.
    QTest::newRow("battery gone and back low")
        << QList<Battery>{battery(50), Battery(), battery(10)} << QList<int>{0, 0, 1};
    // Only the charging flag matters: level 12 on mains power without charging warns like a
    // battery in use.
    QTest::newRow("plugged in but not charging counts as discharging")
        << QList<Battery>{BatterySnapshot{.level = 12, .isCharging = false, .isPluggedIn = true}} << QList<int>{1};
}

void tst_RefreshDispatch::lowBattery()
{
    QFETCH(QList<Battery>, samples);
    QFETCH(QList<int>, banners);

    ModelUnderTest test;
    test.settleAndForget();
    // A fresh launch: nothing sampled before.
    test.factory->sampler->batteries = samples;
    // One more sample to keep the last one the queue gives out.
    test.factory->sampler->batteries.append(samples.last());

    for (qsizetype step = 0; step < samples.size(); ++step) {
        // Cleared before each pass so that the count below belongs to that pass alone and not to
        // the ones before.
        test.operations.clear();
        test.model->refreshDispatch().refreshSystem();
        // The message names the step, since one row runs through several samples and the row's
        // name alone would not tell which failed.
        QVERIFY2(test.count(u"showSystemEvent"_s) == banners.at(step), qPrintable(u"step "_s + QString::number(step)));
        // The reading is stored whether or not it brought a banner, and a missing battery is
        // stored as no value.
        QVERIFY(test.model->systemStatus()->state()->battery() == samples.at(step));
    }
}

// The sampler gives the same readings on both passes. The first must change each state once and
// the second must notify nobody, so every spy ends at 1.
void tst_RefreshDispatch::systemReadingsStoreOnlyChanges()
{
    ModelUnderTest test;
    test.settleAndForget();
    FakeSystemSampler &sampler = *test.factory->sampler;
    sampler.batteries = {battery(80, true)};
    sampler.storage = 5'000'000'000;
    sampler.memory = 120'000'000;
    sampler.bluetooth = {BluetoothDevice{.address = u"AA:BB"_s, .name = u"Keyboard"_s, .isConnected = true}};
    // A camera that is not available is still a reading to store: its spy must count one change as
    // well.
    sampler.cameraReading = {.available = false};

    AbstractAppModel &model = *test.model;
    SystemStatusState &status = *model.systemStatus()->state();
    // Attached after the start-up work has settled, so that only the two passes below are counted.
    QSignalSpy batteries(&status, &SystemStatusState::batteryChanged);
    QSignalSpy storage(&status, &SystemStatusState::availableStorageChanged);
    QSignalSpy memory(&status, &SystemStatusState::appMemoryChanged);
    QSignalSpy devices(model.bluetooth()->state(), &BluetoothState::bluetoothDevicesChanged);
    QSignalSpy camera(model.camera()->state(), &CameraState::cameraChanged);

    model.refreshDispatch().refreshSystem();
    model.refreshDispatch().refreshSystem();

    for (QSignalSpy *spy : {&batteries, &storage, &memory, &devices, &camera})
        QCOMPARE(spy->count(), 1);
    QCOMPARE(status.availableStorage(), std::optional<qint64>(5'000'000'000));
    QCOMPARE(model.bluetooth()->state()->bluetoothDevices().size(), 1);
    QCOMPARE(sampler.deviceLimit, 6);
    QVERIFY(!model.camera()->state()->camera().available);
}

void tst_RefreshDispatch::laterReadingsAreApplied()
{
    ModelUnderTest test;
    test.settleAndForget();
    test.factory->sampler->batteries = {battery(9)};

    // A reading that arrives after the pass is applied as a refresh of its own.
    Q_EMIT test.factory->sampler->changed();

    QVERIFY(test.model->systemStatus()->state()->battery() == battery(9));
    QCOMPARE(test.count(u"showSystemEvent"_s), 1);
}

void tst_RefreshDispatch::persistModules_data()
{
    QTest::addColumn<QList<ModuleID>>("order");
    QTest::addColumn<QList<ModuleID>>("enabled");
    QTest::addColumn<QStringList>("storedOrder");

    // Settings hold the raw values, which need not match the names in the code: shortcuts is
    // stored as "clipboard" and devTools as "devtools". Changing a raw value would leave lists
    // stored earlier with an entry that no longer matches.
    QTest::newRow("raw values in list order")
        << QList<ModuleID>{ModuleID::devTools, ModuleID::shortcuts, ModuleID::clock}
        << QList<ModuleID>{ModuleID::shortcuts, ModuleID::devTools}
        << QStringList{u"devtools"_s, u"clipboard"_s, u"clock"_s};
    // An empty order is stored as an empty list, not left out: the check below compares with a
    // present value.
    QTest::newRow("empty order") << QList<ModuleID>() << QList<ModuleID>() << QStringList();
}

void tst_RefreshDispatch::persistModules()
{
    QFETCH(QList<ModuleID>, order);
    QFETCH(QList<ModuleID>, enabled);
    QFETCH(QStringList, storedOrder);

    ModelUnderTest test;
    test.settleAndForget();
    test.model->moduleCatalogue()->state()->setModuleOrder(order);
    test.model->moduleCatalogue()->state()->setEnabledModules(QSet<ModuleID>(enabled.cbegin(), enabled.cend()));

    test.model->moduleCatalogue()->persistModules();

    SettingsStore &stored = test.factory->defaults();
    QCOMPARE(stored.stringList(u"moduleOrder"_s), std::optional<QStringList>(storedOrder));
    const QStringList storedEnabled = stored.stringList(u"enabledModules"_s).value_or(QStringList{u"absent"_s});
    QSet<QString> expectedEnabled;
    for (const ModuleID module : enabled)
        expectedEnabled.insert(toRaw(module));
    // Compared as sets, because the enabled modules come from a set and their stored order is not
    // fixed. The size check after it catches an entry stored twice, which the sets would hide.
    QCOMPARE(QSet<QString>(storedEnabled.cbegin(), storedEnabled.cend()), expectedEnabled);
    QCOMPARE(storedEnabled.size(), expectedEnabled.size());
    // Storing the lists also brings the layout in line with them, in that order and once each.
    QCOMPARE(test.operations, (QStringList{u"persistModules"_s, u"reconcileLayout"_s}));
}

} // namespace RefreshDispatchTest

QTEST_MAIN(RefreshDispatchTest::tst_RefreshDispatch)
#include "tst_RefreshDispatch.moc"
