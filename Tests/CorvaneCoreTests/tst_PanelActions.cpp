/*
 * Calls the features behind the panel and checks what leaves them: expand commands, search and
 * permission signals, player commands, launched programs and values derived from the location. The
 * fixture builds the model around a scripted media service, lets it settle and only then connects
 * its recorders, so the recorded lists hold what the test itself caused. Work that finishes
 * asynchronously is settled before its results are read.
 */
#include "CorvaneFeatures/Bluetooth/BluetoothFeature.h"
#include "CorvaneFeatures/Camera/CameraFeature.h"
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "CorvaneFeatures/Knock/KnockFeature.h"
#include "CorvaneFeatures/Location/LocationFeature.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/PanelPresentation/PanelPresentationFeature.h"
#include "CorvaneFeatures/Quran/QuranFeature.h"
#include "CorvaneFeatures/SystemStatus/SystemStatusFeature.h"
#include "MediaFakes.h"

#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Location/LocationService.h"
#include "CorvaneServices/Prayer/Qibla.h"

#include <QtCore/QDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace PanelActionsTest {

namespace {

/// A model whose panel commands, search callbacks and permission callbacks are recorded, and
/// whose player commands go to a scripted media service.
struct ActionsFixture {
    // Not owned, and it has to stay declared above test. The set-up callback assigns it while test
    // is being constructed; declared later, its nullptr initialiser would run afterwards and wipe
    // the pointer.
    ScriptedMediaService *media = nullptr;
    ModelUnderTest test;
    // Bound to the model inside test, so it must be declared after it.
    AbstractAppModel &model = *test.model;
    // Search signals, permission signals and refreshSystem share this list, which lets a test
    // check their order relative to each other.
    QStringList calls;
    // One entry for each command: true expands, false collapses and nullopt toggles.
    QList<std::optional<bool>> expands;

    explicit ActionsFixture(const QStringList &modules = {u"clock"_s})
        : test([this, &modules](FakeAppModelFactory &factory) {
              auto made = std::make_unique<ScriptedMediaService>();
              media = made.get();
              factory.media = std::move(made);
              enableModules(factory.defaults(), modules);
          })
    {
        test.settleAndForget();
        // This and the connections below capture this, so the fixture must stay where it was
        // built.
        QObject::connect(model.panelPresentation(), &PanelPresentationFeature::expandCommandRequested, [this](std::optional<bool> expand) { expands.append(expand); });
        QObject::connect(model.panelPresentation(), &PanelPresentationFeature::searchOpened, [this] { calls.append(u"searchOpen"_s); });
        QObject::connect(model.panelPresentation(), &PanelPresentationFeature::searchClosed, [this] { calls.append(u"searchClose"_s); });
        QObject::connect(&model, &AbstractAppModel::permissionRequestWillBegin, [this] { calls.append(u"willBegin"_s); });
        QObject::connect(&model, &AbstractAppModel::permissionRequestDidEnd, [this] { calls.append(u"didEnd"_s); });
        // Each traced name goes to test.operations. refreshSystem is also added to calls, because
        // its place between the two permission signals matters.
        model.setOperationTrace([this](QLatin1StringView name) {
            if (name == "refreshSystem"_L1)
                calls.append(u"refreshSystem"_s);
            test.operations.append(QString(name));
        });
    }
};

} // namespace

class tst_PanelActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void searchTogglesOnceEachWay();
    void knockActions_data();
    void knockActions();
    void launchModule_data();
    void launchModule();
    void cameraRequestTellsTheWindowsInOrder();
    void settingsOpenTheDesktopPanels();

    void deniedLocationThenSuccess();
    void qiblaFollowsTheStoredCoordinates();
};

void tst_PanelActions::searchTogglesOnceEachWay()
{
    ActionsFixture fixture;
    PanelPresentationFeature &panel = *fixture.model.panelPresentation();
    // Closing a search that is not open must emit nothing.
    panel.closeSearch();
    QCOMPARE(fixture.calls, QStringList());
    panel.toggleSearch();
    QVERIFY(panel.state()->searchPresented());
    // The search is already open, so this must not announce it again. The toggle after it closes
    // it, which leaves one signal each way for four calls.
    panel.openSearch();
    panel.toggleSearch();
    QVERIFY(!panel.state()->searchPresented());
    QCOMPARE(fixture.calls, (QStringList{u"searchOpen"_s, u"searchClose"_s}));
}

void tst_PanelActions::knockActions_data()
{
    QTest::addColumn<KnockAction>("action");
    QTest::addColumn<QList<std::optional<bool>>>("expands");
    QTest::addColumn<int>("command"); // index of the player command sent, -1 for none

    using Expands = QList<std::optional<bool>>;
    // The numbers in the last column are positions within the command's action variant, so
    // reordering its alternatives changes them.
    QTest::newRow("none") << KnockAction{KnockAction::None{}} << Expands{} << -1;
    QTest::newRow("expand") << KnockAction{KnockAction::ExpandNotch{}} << Expands{true} << -1;
    QTest::newRow("collapse") << KnockAction{KnockAction::CollapseNotch{}} << Expands{false} << -1;
    QTest::newRow("toggle") << KnockAction{KnockAction::ToggleNotch{}} << Expands{std::nullopt} << -1;
    QTest::newRow("play/pause") << KnockAction{KnockAction::PlayPause{}} << Expands{} << 2;
    QTest::newRow("next") << KnockAction{KnockAction::NextTrack{}} << Expands{} << 3;
    QTest::newRow("previous") << KnockAction{KnockAction::PreviousTrack{}} << Expands{} << 1;
    // Launching goes through the deck, which expands the panel; clock is what the fixture enables
    // by default, so no install is involved.
    QTest::newRow("launch") << KnockAction{KnockAction::LaunchExtension{ModuleID::clock}} << Expands{true} << -1;
}

void tst_PanelActions::knockActions()
{
    QFETCH(KnockAction, action);
    QFETCH(QList<std::optional<bool>>, expands);
    QFETCH(int, command);
    ActionsFixture fixture;
    // Each row gets a media source, so in the -1 rows it is the action, not the lack of a player,
    // that keeps the sent list empty.
    fixture.model.media()->state()->editMedia([](MediaSnapshot &media) { media.source = PlayerSource::spotify; });

    fixture.model.knock()->executeKnockAction(action);
    AsyncTestSupport::settle();

    QCOMPARE(fixture.expands, expands);
    // Exactly one command or none. The size is checked first because constFirst() below needs a
    // list that is not empty.
    QCOMPARE(fixture.media->sent.size(), command < 0 ? 0 : 1);
    if (command >= 0)
        QCOMPARE(int(fixture.media->sent.constFirst().command.action.index()), command);
}

void tst_PanelActions::launchModule_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<ModuleID>("module");
    QTest::addColumn<bool>("camera");
    QTest::addColumn<bool>("quran");

    // weather is in the order but not enabled: launching has to switch it on without listing it
    // twice, and without a message.
    QTest::newRow("installed, switched off")
        << QStringList{u"clock"_s, u"weather"_s} << QStringList{u"clock"_s} << ModuleID::weather << false << false;
    // weather is in neither list, so launching installs it first, and that is announced.
    QTest::newRow("new") << QStringList{u"clock"_s} << QStringList{u"clock"_s} << ModuleID::weather << false << false;
    // camera is not installed either, so it takes the same path as the row above and must open its
    // preview as well.
    QTest::newRow("camera") << QStringList{u"clock"_s} << QStringList{u"clock"_s} << ModuleID::camera << true << false;
    // quran is already installed and enabled, so the lists stay as they are and just the panel and
    // its own view expand.
    QTest::newRow("quran") << QStringList{u"clock"_s, u"quran"_s} << QStringList{u"clock"_s, u"quran"_s}
                           << ModuleID::quran << false << true;
}

void tst_PanelActions::launchModule()
{
    QFETCH(QStringList, installed);
    QFETCH(QStringList, enabled);
    QFETCH(ModuleID, module);
    QFETCH(bool, camera);
    QFETCH(bool, quran);
    ActionsFixture fixture;
    QList<ModuleID> order;
    // Dereferenced without a check, so a new row must use raw names that fromRaw() knows.
    for (const QString &raw : installed)
        order.append(*fromRaw<ModuleID>(raw));
    QSet<ModuleID> on;
    for (const QString &raw : enabled)
        on.insert(*fromRaw<ModuleID>(raw));
    // Written straight into the state, replacing the modules the fixture enabled, so each row
    // starts from exactly its own lists.
    fixture.model.moduleCatalogue()->state()->setModuleOrder(order);
    fixture.model.moduleCatalogue()->state()->setEnabledModules(on);

    fixture.model.deckLayout()->launchModule(module);

    // A count of 1 covers both failures: 0 if the module was not installed, 2 if an installed one
    // was appended again.
    QCOMPARE(fixture.model.moduleCatalogue()->state()->moduleOrder().count(module), 1);
    QVERIFY(fixture.model.moduleCatalogue()->state()->enabledModules().contains(module));
    QCOMPARE(fixture.expands, (QList<std::optional<bool>>{true}));
    QCOMPARE(fixture.model.deckLayout()->state()->cameraPreviewExpanded(), camera);
    QCOMPARE(fixture.model.quran()->state()->quranExpanded(), quran);
    // Only a new module is announced in the status line.
    QCOMPARE(fixture.model.dashboardNavigation()->state()->workspaceMessage().has_value(), !installed.contains(toRaw(module)));
}

void tst_PanelActions::cameraRequestTellsTheWindowsInOrder()
{
    ActionsFixture fixture;
    fixture.model.camera()->requestCameraAccess();
    AsyncTestSupport::settle();
    // The manual clock has not moved yet, so the request must have stopped after its first signal.
    QCOMPARE(fixture.calls, QStringList{u"willBegin"_s});
    // Advancing the clock lets the request finish. The system is refreshed before didEnd, so
    // listeners to that signal find the refresh already made.
    fixture.test.factory->manualClock.advance(0.15);
    AsyncTestSupport::settle();
    QCOMPARE(fixture.calls, (QStringList{u"willBegin"_s, u"refreshSystem"_s, u"didEnd"_s}));
}

void tst_PanelActions::settingsOpenTheDesktopPanels()
{
    ActionsFixture fixture;
    fixture.model.bluetooth()->openBluetoothSettings();
    fixture.model.systemStatus()->openBatterySettings();
    // One list covers both calls, so it checks their order too; each entry is the program followed
    // by its argument.
    QCOMPARE(fixture.test.factory->launches,
             (QList<QStringList>{{u"gnome-control-center"_s, u"bluetooth"_s}, {u"gnome-control-center"_s, u"power"_s}}));
    // Storage goes through the file actions with the home directory as a local URL, and does not
    // start a settings program.
    fixture.model.systemStatus()->openStorage();
    QCOMPARE(fixture.test.factory->fileActions->opened, QList<QUrl>{QUrl::fromLocalFile(QDir::homePath())});
}

void tst_PanelActions::deniedLocationThenSuccess()
{
    ActionsFixture fixture;
    QVERIFY(!fixture.model.location()->locationAccessDenied());
    // Through the request: refused, then allowed and answered.
    fixture.model.location()->requestCurrentLocation();
    // The fake's initial authorization makes this first request end as refused.
    AsyncTestSupport::settle();
    QVERIFY(fixture.model.location()->locationAccessDenied());
    fixture.test.factory->positions.state = LocationAuthorization::authorizedAlways;
    fixture.model.location()->requestCurrentLocation();
    AsyncTestSupport::settle();
    // The position is delivered by hand, after the second request has settled and is ready to
    // receive it.
    Q_EMIT fixture.test.factory->positions.locationsUpdated({LocationFix{21.0, 39.0}});
    AsyncTestSupport::settle();
    // A successful answer has to clear the sentence left by the refusal, and the denied flag goes
    // with it.
    QCOMPARE(fixture.model.location()->state()->locationStatus(), std::nullopt);
    QVERIFY(!fixture.model.location()->locationAccessDenied());
    QVERIFY(fixture.model.location()->qiblaBearing());

    // The sentences themselves.
    fixture.model.location()->state()->setLocationStatus(LocationService::statusSentence(LocationError::denied));
    // The fake still reports authorizedAlways here, so the answer follows from the status sentence
    // alone. Rewording the denied sentence in one place and not where it is recognised would break
    // this link.
    QVERIFY(fixture.model.location()->locationAccessDenied());
    fixture.model.location()->state()->setLocationStatus(LocationService::statusSentence(LocationError::unavailable));
    // Having a sentence is not enough: the one for an unavailable location must not read as a
    // refusal.
    QVERIFY(!fixture.model.location()->locationAccessDenied());
    fixture.model.location()->state()->setLocationStatus(std::nullopt);
    QVERIFY(!fixture.model.location()->locationAccessDenied());
}

void tst_PanelActions::qiblaFollowsTheStoredCoordinates()
{
    ActionsFixture fixture;
    fixture.model.location()->state()->setCurrentLatitude(51.5074);
    fixture.model.location()->state()->setCurrentLongitude(std::nullopt);
    // A latitude without a longitude is no position, so all three derived values stay empty
    // instead of assuming zero.
    QCOMPARE(fixture.model.location()->qiblaBearing(), std::nullopt);
    QCOMPARE(fixture.model.location()->qiblaDisplay(), std::nullopt);
    QCOMPARE(fixture.model.location()->qiblaDistanceKilometres(), std::nullopt);

    // London, with the current location switched off: the stored point still counts.
    fixture.model.location()->state()->setUseCurrentLocation(false);
    fixture.model.location()->state()->setCurrentLongitude(-0.1278);
    // Checked before the value is dereferenced on the next line.
    QVERIFY(fixture.model.location()->qiblaBearing());
    // Accepts bearings strictly between 118.94 and 119.04; the distance below may lie between 4788
    // and 4798 kilometres.
    QVERIFY(qAbs(*fixture.model.location()->qiblaBearing() - 118.99) < 0.05);
    // Compared with the formatter's own result, so this test does not fix the wording of the
    // display.
    QCOMPARE(fixture.model.location()->qiblaDisplay(), Qibla::display(*fixture.model.location()->qiblaBearing()));
    QVERIFY(qAbs(*fixture.model.location()->qiblaDistanceKilometres() - 4793) < 5);
}

} // namespace PanelActionsTest

QTEST_MAIN(PanelActionsTest::tst_PanelActions)
#include "tst_PanelActions.moc"
