/*
 * Checks the app's model as a whole on fake services: what it makes and in which order, which
 * values it starts with, and how a write in one feature reaches the others. A test builds a fresh
 * ModelFixture, which hands a fake factory to AbstractAppModel::create and keeps a pointer to it.
 * The test then acts through the model's features and reads the outcome from their states, signal
 * spies, the fakes and the fixture's own records. Settings have to be seeded before creation,
 * because the model reads them while it is being made.
 */
#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/Analytics/AnalyticsFeature.h"
#include "CorvaneFeatures/CompactWave/CompactWaveFeature.h"
#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "CorvaneFeatures/Delivery/DeliveryFeature.h"
#include "CorvaneFeatures/Football/FootballFeature.h"
#include "CorvaneFeatures/GeneralSettings/GeneralSettingsFeature.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/PanelPresentation/PanelPresentationFeature.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneFeatures/Quran/QuranFeature.h"
#include "CorvaneFeatures/TVRemote/TVRemoteFeature.h"
#include "CorvaneFeatures/Transcript/TranscriptFeature.h"
#include "CorvaneFeatures/Updates/UpdatesFeature.h"
#include "CorvaneFeatures/VoiceMemo/VoiceMemoFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "FakeAppModelFactory.h"
#include "ModelProperty.h"

#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Agent/AgentSession.h"
#include "CorvaneServices/Devices/CameraSnapshot.h"
#include "CorvaneServices/Events/SystemEventService.h"
#include "CorvaneServices/HookMonitor/AgentHookCenter.h"
#include "CorvaneServices/Wallpaper/MenuBarWallpaperService.h"

#include <QtCore/QLocale>
#include <QtCore/QMetaProperty>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace AppModelTest {

namespace {

/// A model on fakes, with its factory (owned by the model) still reachable.
struct ModelFixture {
    // Valid only while the model lives: the model owns the factory, so model.reset() leaves this
    // pointer dangling.
    FakeAppModelFactory *factory = nullptr;
    std::unique_ptr<AbstractAppModel> model;
    // Tests compare totals, so one that may cause a layout during its preparation sets this back
    // to 0 first.
    int layoutChanges = 0;
    // Belongs to the fixture, so it can still be read after the model is gone.
    QStringList operations;

    /// `seed` writes settings before creation reads them.
    explicit ModelFixture(const std::function<void(SettingsStore &)> &seed = {})
    {
        auto made = std::make_unique<FakeAppModelFactory>();
        factory = made.get();
        // Calling an empty std::function throws std::bad_function_call, and a fixture without a
        // seed has exactly that.
        if (seed)
            seed(made->defaults());
        model = AbstractAppModel::create(std::move(made));
        // Connected after creation, so signals emitted inside create() are not counted. Both
        // lambdas capture this, so the fixture must stay where it was built and not be moved.
        QObject::connect(model.get(), &AbstractAppModel::layoutChanged, [this] { ++layoutChanges; });
        model->setOperationTrace([this](QLatin1StringView name) { operations.append(name); });
    }
};

// Artist, album and duration are fixed, so two results differ only by title and playing state, and
// equal arguments give equal snapshots.
MediaSnapshot track(const QString &title, bool playing)
{
    MediaSnapshot snapshot;
    snapshot.source = PlayerSource::spotify;
    snapshot.title = title;
    snapshot.artist = u"Nils Frahm"_s;
    snapshot.album = u"Spaces"_s;
    snapshot.duration = 300;
    snapshot.isPlaying = playing;
    return snapshot;
}

} // namespace

// Qt Test runs the private slots in the order declared here and calls a slot ending in _data
// first, to fill the rows of its namesake.
class tst_AppModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ownedObjectsAreMadeInCreationOrder();
    void initialValues_data();
    void initialValues();
    void initialSettings_data();
    void initialSettings();
    void initialLayoutIsTheDefaultDeck();
    void creationHandsOverToTheAgentAndHookCentre();

    void valueWithoutEqualityNotifiesOnEveryWrite();

    void quranReaderWritesLayOut();
    void blackTopBarIsAppliedOnEveryStore();
    void mediaPulsesTheSpectrumOncePerNewPlayingTrack_data();
    void mediaPulsesTheSpectrumOncePerNewPlayingTrack();
    void spectrumStaysStillWithoutTheReactiveWave();

    void credentialsStayOutOfTheMetaObject();

    void systemEventServiceIsMadeOnceOnFirstRead();
    void eventAfterTheModelIsGoneIsDropped();
    void expandWithoutCallbackChangesTheStateItself();
};

// The comparison covers names, order and count together, so swapping two creations or reading a
// lazy service too early fails it. A service made on first read must be missing from the list, as
// systemEventService is.
void tst_AppModel::ownedObjectsAreMadeInCreationOrder()
{
    ModelFixture fixture;
    const QStringList expected{
        u"agent"_s, u"agentHooks"_s, u"liveTranscriber"_s, u"deliveryService"_s,
        u"clickUpService"_s, u"systemMonitorService"_s, u"keepAwakeService"_s, u"mediaService"_s,
        u"audioRecorder"_s, u"lyricsService"_s, u"artworkService"_s, u"calendarService"_s, u"weatherService"_s,
        u"footballService"_s, u"stockService"_s, u"cryptoService"_s, u"dictionaryService"_s,
        u"linkPreviewService"_s, u"prayerService"_s, u"aiUsageService"_s, u"currencyService"_s,
        u"keyboardLockService"_s, u"audioSpectrumService"_s, u"screenTimeService"_s,
        u"remoteFeatureFlagService"_s, u"firebaseInstallationService"_s, u"knockDetectionService"_s,
        u"defaults"_s, u"bookService"_s,
        // Made on first use: reading "fullBlackMenuBar" applies the band at once.
        u"menuBarWallpaperService"_s,
    };
    QCOMPARE(fixture.factory->log, expected);
    // Addresses are compared, not contents: with a copy, the settings a test seeds and reads would
    // not be the model's.
    QCOMPARE(&fixture.model->defaults(), &fixture.factory->defaults());
    QVERIFY(fixture.model->voiceMemo()->meter());
    // Creation starts nothing: no loop, no feed (expandWithoutCallbackChangesTheStateItself shows
    // it connects no window handler of its own).
    QVERIFY(!fixture.model->systemLoop());
    QVERIFY(!fixture.model->moduleLoop());
    QVERIFY(!fixture.model->storeLoop());
    QVERIFY(!fixture.model->updates()->updateCheckTask());
}

void tst_AppModel::initialValues_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");

    const QDateTime created = FakeAppModelFactory::origin();
    QTest::newRow("isExpanded") << u"isExpanded"_s << QVariant(false);
    QTest::newRow("searchPresented") << u"searchPresented"_s << QVariant(false);
    QTest::newRow("knockConfiguration") << u"knockConfiguration"_s << QVariant::fromValue(KnockConfiguration::default_);
    QTest::newRow("screenTime") << u"screenTime"_s << QVariant::fromValue(ScreenTimeSnapshot::empty());
    QTest::newRow("camera from the factory")
        << u"camera"_s << QVariant::fromValue(CameraSnapshot{.available = true, .authorized = true, .inUse = false});
    QTest::newRow("bigCalendarMonth: creation time") << u"bigCalendarMonth"_s << QVariant(created);
    QTest::newRow("bigCalendarSelectedDay: creation time") << u"bigCalendarSelectedDay"_s << QVariant(created);
    QTest::newRow("prayerCalculation") << u"prayerCalculation"_s << QVariant::fromValue(PrayerCalculationOptions());
    // Enumerations reach QML as their raw text, sets as arrays, optionals as undefined.
    QTest::newRow("quranTranslationEdition")
        << u"quranTranslationEdition"_s << QVariant(toRaw(QuranTranslation::english));
    QTest::newRow("quranReciter") << u"quranReciter"_s << QVariant(toRaw(QuranReciter::reciterA));
    QTest::newRow("quranDarkPage without a theme") << u"quranDarkPage"_s << QVariant(true);
    QTest::newRow("clickUpVisibleElements: every element")
        << u"clickUpVisibleElements"_s
        << QVariant(QStringList{u"overdueTile"_s, u"dueTodayTile"_s, u"openTile"_s, u"nextUpTask"_s,
                                u"workspaceLabel"_s});
    QTest::newRow("transcript in the user's language")
        << u"transcript"_s << QVariant::fromValue(TranscriptState{.localeID = QLocale::system().name()});
    QTest::newRow("deliveryGitLabDetails: none") << u"deliveryGitLabDetails"_s << QVariant();
    QTest::newRow("weather: none") << u"weather"_s << QVariant();
    QTest::newRow("the prayer's optional: none") << u"prayerError"_s << QVariant();
    QTest::newRow("a feature's enumeration")
        << u"compactWaveStyle"_s << QVariant(toRaw(CompactWaveStyle::equalizer));
    QTest::newRow("a feature's list") << u"audioSpectrum"_s << QVariant::fromValue(QList<double>{});
}

void tst_AppModel::initialValues()
{
    QFETCH(QString, property);
    QFETCH(QVariant, expected);
    ModelFixture fixture;
    // An unset optional fails with the property's name. A property that holds none still passes,
    // as a set optional around an invalid QVariant.
    const std::optional<QVariant> found = ModelProperty::read(*fixture.model, property);
    QVERIFY2(found, qPrintable(property));
    const QVariant actual = *found;
    // The types are compared first because QVariant treats numbers of different types as equal: an
    // int 1 and a double 1.0 would pass the comparison of values alone.
    QCOMPARE(actual.metaType(), expected.metaType());
    QCOMPARE(actual, expected);
}

void tst_AppModel::initialLayoutIsTheDefaultDeck()
{
    // An empty store: the deck is laid out from the default modules and not written.
    ModelFixture fixture;
    const NotchLayout &layout = fixture.model->deckLayout()->state()->notchLayout();
    QCOMPARE(layout.rows.size(), 1);
    QVERIFY(layout.rows.first().isBand());
    QCOMPARE(layout.orderedModules(), QList<ModuleID>{ModuleID::lyrics});
    QVERIFY(!layout.bandSteps);
    // Laying out the default must leave the key absent, so that a later launch on the same store
    // still finds no layout of the user's own.
    QVERIFY(!fixture.model->defaults().contains(u"notchLayout"_s));
    QCOMPARE(fixture.layoutChanges, 0);
}

// A row pairs a function that writes the store before creation with one that inspects the finished
// model. The lambdas capture nothing, as they run after this function has returned and its locals
// are gone.
void tst_AppModel::initialSettings_data()
{
    QTest::addColumn<std::function<void(SettingsStore &)>>("seed");
    QTest::addColumn<std::function<void(AbstractAppModel &)>>("check");

    using Seed = std::function<void(SettingsStore &)>;
    using Check = std::function<void(AbstractAppModel &)>;
    // Parchment turns the dark page off, while sepia below leaves it on: a text that is not
    // recognised ends up dark, the same as no theme at all.
    QTest::newRow("quranTheme parchment is light")
        << Seed([](SettingsStore &s) { s.set(u"quranTheme"_s, u"parchment"_s); })
        << Check([](AbstractAppModel &m) { QCOMPARE(m.quran()->state()->quranDarkPage(), false); });
    QTest::newRow("quranTheme empty text is dark")
        << Seed([](SettingsStore &s) { s.set(u"quranTheme"_s, QString(u""_s)); })
        << Check([](AbstractAppModel &m) { QCOMPARE(m.quran()->state()->quranDarkPage(), true); });
    QTest::newRow("quranTheme other text is dark")
        << Seed([](SettingsStore &s) { s.set(u"quranTheme"_s, u"sepia"_s); })
        << Check([](AbstractAppModel &m) { QCOMPARE(m.quran()->state()->quranDarkPage(), true); });
    // The text ger.1 is the raw value of bundesliga. The next row changes only its case to GER.1
    // and gets premierLeague, so the match is exact and a value that names no league falls back.
    QTest::newRow("footballLeague by raw value")
        << Seed([](SettingsStore &s) { s.set(u"footballLeague"_s, u"ger.1"_s); })
        << Check([](AbstractAppModel &m) { QCOMPARE(m.football()->state()->footballLeague(), FootballLeague::bundesliga); });
    QTest::newRow("footballLeague naming no league")
        << Seed([](SettingsStore &s) { s.set(u"footballLeague"_s, u"GER.1"_s); })
        << Check([](AbstractAppModel &m) { QCOMPARE(m.football()->state()->footballLeague(), FootballLeague::premierLeague); });
    // Valid JSON, but with a text where the row below has the number 17. The failed decode has to
    // end in the full set of defaults, not in a half-filled value.
    QTest::newRow("prayerCalculation that does not decode")
        << Seed([](SettingsStore &s) { s.set(u"prayerCalculation"_s, QByteArray("{\"method\": \"fast\"}")); })
        << Check([](AbstractAppModel &m) { QCOMPARE(m.prayer()->state()->prayerCalculation(), PrayerCalculationOptions()); });
    QTest::newRow("prayerCalculation stored")
        << Seed([](SettingsStore &s) {
               s.set(u"prayerCalculation"_s, QByteArray(R"({"method":17,"school":1,"highLatitude":1})"));
           })
        << Check([](AbstractAppModel &m) {
               QCOMPARE(m.prayer()->state()->prayerCalculation().method, PrayerCalculationOptions::Method::jakim);
               QCOMPARE(m.prayer()->state()->prayerCalculation().school, PrayerCalculationOptions::School::hanafi);
           });
    QTest::newRow("quranTranslation naming no edition")
        << Seed([](SettingsStore &s) { s.set(u"quranTranslation"_s, u"fr.hamidullah"_s); })
        << Check([](AbstractAppModel &m) { QCOMPARE(m.quran()->state()->quranTranslationEdition(), QuranTranslation::english); });
    QTest::newRow("quranReciter stored")
        << Seed([](SettingsStore &s) { s.set(u"quranReciter"_s, u"ar.husary"_s); })
        << Check([](AbstractAppModel &m) { QCOMPARE(m.quran()->state()->quranReciter(), QuranReciter::reciterB); });
    QTest::newRow("quranBookmarks")
        << Seed([](SettingsStore &s) { s.set(u"quranBookmarks"_s, QStringList{u"2:255"_s, u"36:1"_s}); })
        << Check([](AbstractAppModel &m) { QCOMPARE(m.quran()->state()->quranBookmarks(), (QList<QString>{u"2:255"_s, u"36:1"_s})); });
    QTest::newRow("hapticsEnabled off")
        << Seed([](SettingsStore &s) { s.set(u"hapticsEnabled"_s, false); })
        << Check([](AbstractAppModel &m) { QCOMPARE(m.generalSettings()->state()->hapticsEnabled(), false); });
    QTest::newRow("tvRemoteHost")
        << Seed([](SettingsStore &s) { s.set(u"tvRemoteHost"_s, u"192.168.1.40"_s); })
        << Check([](AbstractAppModel &m) { QCOMPARE(m.tvRemote()->state()->tvRemote().host, u"192.168.1.40"_s); });
    QTest::newRow("gaPropertyID")
        << Seed([](SettingsStore &s) { s.set(u"gaPropertyID"_s, u"properties/123"_s); })
        << Check([](AbstractAppModel &m) { QCOMPARE(m.analytics()->state()->gaPropertyID(), u"properties/123"_s); });
}

void tst_AppModel::initialSettings()
{
    QFETCH(std::function<void(SettingsStore &)>, seed);
    QFETCH(std::function<void(AbstractAppModel &)>, check);
    ModelFixture fixture(seed);
    // A QCOMPARE that fails inside check returns from that lambda only, not from this function, so
    // the call has to stay the last statement.
    check(*fixture.model);
}

void tst_AppModel::creationHandsOverToTheAgentAndHookCentre()
{
    ModelFixture fixture;
    QVERIFY(!fixture.model->agentSession().isEnabled());
    QVERIFY(!fixture.model->agentHooks().isEnabled());

    // The agent and the hook centre follow the catalogue's notice of a change.
    fixture.model->moduleCatalogue()->state()->setEnabledModules({ModuleID::computerAgent, ModuleID::agentStatus});
    // The set is written first and announced second: modulesChanged carries no argument, so a
    // listener has to fetch the set itself. Both services are checked right after the emit,
    // without a turn of the event loop, so a queued connection would not pass.
    Q_EMIT fixture.model->moduleCatalogue()->modulesChanged();
    QVERIFY(fixture.model->agentSession().isEnabled());
    QVERIFY(fixture.model->agentHooks().isEnabled());
}

// Contrasts two kinds of write. The GitLab details are edited in place through a function and each
// edit is reported. The counts arrive as a whole value and are compared with the stored one, so
// the second, equal write is silent.
void tst_AppModel::valueWithoutEqualityNotifiesOnEveryWrite()
{
    ModelFixture fixture;
    DeliveryState &state = *fixture.model->delivery()->state();
    QSignalSpy details(&state, &DeliveryState::deliveryGitLabDetailsChanged);
    QSignalSpy counts(&state, &DeliveryState::deliveryCountsChanged);

    // An edit in place always notifies, none over none too.
    state.editDeliveryGitLabDetails([](std::optional<GitLabDetails> &shown) { shown.reset(); });
    state.editDeliveryGitLabDetails([](std::optional<GitLabDetails> &shown) { shown.reset(); });
    QCOMPARE(details.count(), 2);

    state.setDeliveryCounts(DeliveryCounts());
    state.setDeliveryCounts(DeliveryCounts());
    QCOMPARE(counts.count(), 1);
}

// The state's signal and the layout request are separate results of a write. Going from false to
// false gives 0 signals and 1 layout; the toggle to true brings the totals to 1 and 2.
void tst_AppModel::quranReaderWritesLayOut()
{
    ModelFixture fixture;
    QuranFeature &quran = *fixture.model->quran();
    QSignalSpy spy(quran.state(), &QuranState::quranExpandedChanged);

    // Its current value again: nobody is told, yet the panel lays out.
    quran.setQuranExpanded(false);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(fixture.layoutChanges, 1);
    quran.toggleQuranExpanded();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(fixture.layoutChanges, 2);
    QCOMPARE(fixture.model->quran()->state()->quranExpanded(), true);
}

// Over the writes true, true, false the signal count goes 1, 1, 2 while the layout count goes 1,
// 2, 3, because the band and the layout are renewed even when the value is equal and the state
// stays silent.
void tst_AppModel::blackTopBarIsAppliedOnEveryStore()
{
    ModelFixture fixture;
    InMemoryDesktopWallpaper &desktop = fixture.factory->desktop();
    const QList<InMemoryDesktopWallpaper::Screen> original = desktop.state();
    GeneralSettingsFeature &settings = *fixture.model->generalSettings();
    QSignalSpy spy(settings.state(), &GeneralSettingsState::fullBlackMenuBarChanged);

    settings.setFullBlackMenuBar(true);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(fixture.layoutChanges, 1);
    QCOMPARE(fixture.model->defaults().value(u"fullBlackMenuBar"_s), std::optional<QVariant>(true));
    QVERIFY(desktop.state() != original);

    // The desktop lost the band and its record behind our back; storing the same value
    // draws it again.
    desktop.setState(original);
    fixture.model->defaults().remove(SettingKeys::menuBarWallpaperOriginals);
    settings.setFullBlackMenuBar(true);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(fixture.layoutChanges, 2);
    QVERIFY(desktop.state() != original);

    settings.setFullBlackMenuBar(false);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(fixture.layoutChanges, 3);
    // Switching off has to give back the very pictures from the start, so the originals must be
    // known again after their record was removed and the band drawn anew.
    QCOMPARE(desktop.state(), original);
}

void tst_AppModel::mediaPulsesTheSpectrumOncePerNewPlayingTrack_data()
{
    QTest::addColumn<QList<MediaSnapshot>>("writes");
    QTest::addColumn<int>("pulses");
    QTest::addColumn<QList<bool>>("playing");

    const MediaSnapshot says = track(u"Says"_s, true);
    MediaSnapshot saysLater = says;
    // A new position makes the snapshot unequal but not a new track. The row using it makes three
    // writes but only two changes, as the last repeats the one before: two playing calls, one
    // pulse.
    saysLater.position = 42;
    MediaSnapshot saysPaused = says;
    saysPaused.isPlaying = false;
    QTest::newRow("a new playing track pulses once") << QList<MediaSnapshot>{says} << 1 << QList<bool>{true};
    // The spectrum follows the feature's changes: an equal write is none.
    QTest::newRow("the same track moving on never pulses")
        << QList<MediaSnapshot>{says, saysLater, saysLater} << 1 << QList<bool>{true, true};
    QTest::newRow("a paused new track does not pulse")
        << QList<MediaSnapshot>{track(u"Hammers"_s, false)} << 0 << QList<bool>{false};
    // Three changes give three playing calls, but the title stays the same throughout, so the
    // resume is not taken for a new track.
    QTest::newRow("pausing and resuming the same track does not pulse")
        << QList<MediaSnapshot>{says, saysPaused, says} << 1 << QList<bool>{true, false, true};
    QTest::newRow("another playing track pulses again")
        << QList<MediaSnapshot>{says, track(u"Hammers"_s, true)} << 2 << QList<bool>{true, true};
}

void tst_AppModel::mediaPulsesTheSpectrumOncePerNewPlayingTrack()
{
    QFETCH(QList<MediaSnapshot>, writes);
    QFETCH(int, pulses);
    QFETCH(QList<bool>, playing);
    ModelFixture fixture;
    FakeAudioSpectrumService &spectrum = *fixture.factory->spectrum;
    QSignalSpy spy(fixture.model->media()->state(), &MediaState::mediaChanged);

    for (const MediaSnapshot &snapshot : std::as_const(writes))
        fixture.model->media()->state()->setMedia(snapshot);
    QCOMPARE(spectrum.pulses, pulses);
    QCOMPARE(spectrum.playingCalls, playing);
    QVERIFY(spy.count() <= writes.size());
}

void tst_AppModel::spectrumStaysStillWithoutTheReactiveWave()
{
    ModelFixture fixture;
    // The reactive wave is on by default, as the pulses in the test above show, so it has to be
    // switched off before the first media write.
    fixture.model->compactWave()->state()->setPcmReactiveEnabled(false);
    FakeAudioSpectrumService &spectrum = *fixture.factory->spectrum;

    fixture.model->media()->state()->setMedia(track(u"Says"_s, true));
    fixture.model->media()->state()->setMedia(track(u"Says"_s, true));
    fixture.model->media()->state()->setMedia(track(u"Hammers"_s, true));
    // Three writes, the second equal to the first, leave two changes. Each still reaches the
    // spectrum, but with false although the track is playing.
    QCOMPARE(spectrum.playingCalls, (QList<bool>{false, false}));
    QCOMPARE(spectrum.pulses, 0);
}

void tst_AppModel::credentialsStayOutOfTheMetaObject()
{
    // A Qt property can be read by name from QML or through the meta-object, which plain C++
    // accessors cannot. indexOfProperty gives -1 for an unknown name and searches base classes
    // too, so an inherited property would also be found.
    for (const QMetaObject *holder : {&AbstractAppModel::staticMetaObject, &DeliveryState::staticMetaObject}) {
        for (const char *name : {"deliveryGitHubToken", "deliveryGitLabToken", "deliveryJiraToken", "clickUpToken"})
            QVERIFY2(holder->indexOfProperty(name) < 0, name);
    }

    ModelFixture fixture;
    DeliveryState &state = *fixture.model->delivery()->state();
    state.setDeliveryGitLabToken(u"glpat-secret"_s);
    QCOMPARE(state.deliveryGitLabToken(), u"glpat-secret"_s);
    QSignalSpy spy(&state, &DeliveryState::deliveryGitHubTokenChanged);
    state.setDeliveryGitHubToken(u"ghp-secret"_s);
    QCOMPARE(spy.count(), 1);
}

void tst_AppModel::systemEventServiceIsMadeOnceOnFirstRead()
{
    ModelFixture fixture;
    QVERIFY(!fixture.factory->log.contains(u"systemEventService"_s));
    SystemEventService *first = &fixture.model->systemEventService();
    // The second read has to reuse the service: listeners attached to the first object would hear
    // nothing from another one.
    QCOMPARE(&fixture.model->systemEventService(), first);
    QCOMPARE(fixture.factory->log.count(u"systemEventService"_s), 1);
}

void tst_AppModel::eventAfterTheModelIsGoneIsDropped()
{
    ModelFixture fixture;
    SystemEventService &feed = fixture.model->systemEventService();
    SystemEvent event;
    event.title = u"Connected"_s;

    Q_EMIT feed.systemEvent(event);
    QCOMPARE(fixture.operations, QStringList{u"showSystemEvent"_s});

    // An event still queued when the model goes reaches nothing.
    QMetaObject::invokeMethod(&feed, [&feed, event] { Q_EMIT feed.systemEvent(event); }, Qt::QueuedConnection);
    // The call queued above has feed as its context object, so Qt drops it if feed is destroyed
    // before it runs, and the captured reference is then not used.
    fixture.model.reset();
    // Gives the queued call its chance to run; without this the last comparison would hold
    // whatever happened.
    QCoreApplication::processEvents();
    QCOMPARE(fixture.operations, QStringList{u"showSystemEvent"_s});
}

void tst_AppModel::expandWithoutCallbackChangesTheStateItself()
{
    ModelFixture fixture;
    PanelPresentationFeature &panel = *fixture.model->panelPresentation();
    fixture.model->deckLayout()->setCameraPreviewExpanded(true);
    fixture.layoutChanges = 0;
    // An empty optional names no target state. With nobody connected to expandCommandRequested,
    // the panel changes its own state, here from collapsed to expanded.
    panel.requestExpand(std::optional<bool>());
    QVERIFY(fixture.model->panelPresentation()->state()->isExpanded());
    QCOMPARE(fixture.layoutChanges, 1);
    panel.requestExpand(std::optional<bool>(true));
    QVERIFY(fixture.model->panelPresentation()->state()->isExpanded());
    QVERIFY(fixture.model->deckLayout()->state()->cameraPreviewExpanded());

    QList<std::optional<bool>> asked;
    QObject::connect(&panel, &PanelPresentationFeature::expandCommandRequested,
                     [&](std::optional<bool> expand) { asked.append(expand); });
    // Now that a listener exists, the request is only passed on: asked receives one false, and
    // isExpanded stays true until setExpanded reports the result.
    panel.requestExpand(std::optional<bool>(false));
    QCOMPARE(asked, (QList<std::optional<bool>>{false}));
    QVERIFY2(fixture.model->panelPresentation()->state()->isExpanded(), "the panel controller decides");

    // The controller's report of a collapse closes the enlarged camera preview, which asks for
    // a layout of its own.
    panel.setExpanded(false);
    QVERIFY(!fixture.model->deckLayout()->state()->cameraPreviewExpanded());
    // One layout from the first expand and two from the collapse, the panel's and the preview's,
    // make 3; the requests in between add none.
    QCOMPARE(fixture.layoutChanges, 3);
}

} // namespace AppModelTest

QTEST_MAIN(AppModelTest::tst_AppModel)
#include "tst_AppModel.moc"
