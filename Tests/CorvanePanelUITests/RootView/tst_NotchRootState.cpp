/*
 * Exercises NotchRootState, which gathers values of several features into getters with change
 * signals and carries the views' requests back to the features or out as signals. A test builds
 * the fixtures it needs, hands their features to the root and usually attaches its signal spies
 * after that, so the counts start from a wired root. Writes to a feature's state have to show in
 * the root's getters at once; only the requests to the player are waited for. Fixtures are
 * declared before the root and so outlive it, except in the last test, which destroys them on
 * purpose.
 */
#include "AIUsageFeatureFixture.h"
#include "AgentFeatureFixture.h"
#include "CalendarFeatureFixture.h"
#include "DashboardNavigationFeatureFixture.h"
#include "FileShelfFeatureFixture.h"
#include "MediaFeatureFixture.h"
#include "ModuleCatalogueFeatureFixture.h"
#include "PanelPresentationFeatureFixture.h"
#include "PrayerFeatureFixture.h"
#include "RootViewFixtures.h"
#include "SystemBannersFeatureFixture.h"

#include "CorvanePanelUI/State/NotchRootState.h"

#include <QtCore/QDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace NotchRootStateTest {

namespace {

/// Every operation the features were asked for, in order, as their fixtures tell them.
struct Calls {
    // The order matters as well as the content: the check of openAgentSettings compares positions
    // in this list.
    QStringList texts;

    // Following several fixtures with one Calls puts their operations into a single list, which
    // keeps the order across features. The fixture is also the context object, so the connection
    // ends with it.
    void follow(FeatureFixture &fixture)
    {
        QObject::connect(&fixture, &FeatureFixture::called, &fixture, [this](const QString &text) { texts.append(text); });
    }
    // Counts entries equal to the whole text, so "player next" and "player previous" are told
    // apart and a longer entry that merely contains the text is not counted.
    [[nodiscard]] qsizetype count(const QString &text) const { return texts.count(text); }
};

// The fixture returns a QVariant, the form its assign takes; this unwraps it for setters that want
// the snapshot itself. An empty title gives an empty snapshot whatever isPlaying says.
MediaSnapshot playing(const QString &title, bool isPlaying)
{
    return RootViewFixtures::track(title, isPlaying).value<MediaSnapshot>();
}

} // namespace

/// What the root view shows of the features, worked out from them and announced only when a
/// value changed, and the operations the root's views ask for, carried to the features or to
/// the application.
class tst_NotchRootState : public QObject
{
    Q_OBJECT

private slots:
    void withoutFeaturesEverythingIsEmpty();
    void theTrackReachesTheStrip();
    void theBannerAndItsStrip_data();
    void theBannerAndItsStrip();
    void pillsAndAdhan();
    void theModulesSwitchedOn();
    void theWelcomeGlance();
    void operationsReachTheFeatures();
    void aBannersButtonGoesToTheApplication();
    void aFeatureThatGoesCountsAsEmpty();
};

// No setter is called, so each getter has to fall back to an empty value instead of reaching
// through a null feature. The operations at the end have no comparison after them: returning from
// each is what is checked.
void tst_NotchRootState::withoutFeaturesEverythingIsEmpty()
{
    NotchRootState root;
    QVERIFY(!root.mediaAvailable());
    QVERIFY(!root.mediaPlaying());
    QVERIFY(root.artwork().isNull());
    QVERIFY(root.artworkWaveColors().isEmpty());
    QVERIFY(!root.hasArtworkWaveAverage());
    QCOMPARE(root.spectrumSource(), nullptr);
    QVERIFY(!root.hasSystemEvent());
    QCOMPARE(root.systemEvent(), SystemEventShown());
    QCOMPARE(root.systemEventHeight(), 0.0);
    QVERIFY(!root.adhanPlaying());
    QVERIFY(!root.agentHasCompactStatus());
    QVERIFY(!root.hookHasCompactStatus());
    QVERIFY(root.enabledModules().isEmpty());
    QVERIFY(!root.prayerShown());
    QVERIFY(!root.nextPrayer().isKnown());
    QVERIFY(!root.calendarEvent().isKnown());
    // The operations have nobody to ask and do nothing.
    root.togglePlayback();
    root.addShelfItems({QUrl::fromLocalFile(u"/tmp/a.pdf"_s)});
    root.closeSearch();
    root.stopAdhan();
    root.openAgentSettings();
    root.dismissAgentHooks();
    root.toggleModuleFromSearch(Module::ID::Clock);
}

void tst_NotchRootState::theTrackReachesTheStrip()
{
    MediaFeatureFixture media({}, nullptr);
    NotchRootState root;
    // This spy comes before setMedia because the hand-over is what it counts; the two below come
    // after it, so they count only later changes.
    QSignalSpy features(&root, &NotchRootState::featuresChanged);
    root.setMedia(media.feature());
    QCOMPARE(features.size(), 1);
    QCOMPARE(root.media(), media.feature());
    QSignalSpy changes(&root, &NotchRootState::mediaChanged);
    QSignalSpy wave(&root, &NotchRootState::waveChanged);

    MediaSnapshot track = playing(u"Night drive"_s, true);
    // RootViewFixtures::track does not set a bundle id, so it is added here for the getters that
    // report it.
    track.clientBundleID = u"org.mozilla.firefox"_s;
    media.state()->setMedia(track);
    QVERIFY(root.mediaAvailable());
    QVERIFY(root.mediaPlaying());
    QCOMPARE(root.mediaBundleID(), u"org.mozilla.firefox"_s);
    QVERIFY(root.hasMediaBundleID());
    // The snapshot changes several getters at once, yet they are announced together by one signal.
    QCOMPARE(changes.size(), 1);

    // Only the position moved: nothing the strip shows changed.
    track.position = 42;
    media.state()->setMedia(track);
    QCOMPARE(changes.size(), 1);

    QImage artwork(8, 8, QImage::Format_ARGB32);
    artwork.fill(Qt::red);
    media.state()->setArtwork(artwork);
    // A QImage copy that shares its data keeps the cache key, so equal keys show that the same
    // image came through, not a converted or repainted one.
    QCOMPARE(root.artwork().cacheKey(), artwork.cacheKey());
    QCOMPARE(changes.size(), 2);
    media.state()->setArtworkWaveColors({Qt::red, Qt::green, Qt::blue});
    media.state()->setArtworkWaveAverage(QColor(Qt::gray));
    QCOMPARE(root.artworkWaveColors(), (QList<QColor>{Qt::red, Qt::green, Qt::blue}));
    QVERIFY(root.hasArtworkWaveAverage());
    QCOMPARE(root.artworkWaveAverage(), QColor(Qt::gray));
    // The wave has its own signal, sent once for the colours and once for the average. The count
    // of mediaChanged stays at 2, so a new wave does not make the strip reread the track.
    QCOMPARE(wave.size(), 2);
    QCOMPARE(changes.size(), 2);

    // An empty snapshot stands for no track. Availability, playing and bundle id all fall back
    // with one further signal, the third.
    media.state()->setMedia(MediaSnapshot{});
    QVERIFY(!root.mediaAvailable());
    QVERIFY(!root.mediaPlaying());
    QVERIFY(!root.hasMediaBundleID());
    QCOMPARE(changes.size(), 3);
    // Handing the same feature in again changes nothing.
    root.setMedia(media.feature());
    QCOMPARE(features.size(), 1);
}

// Each row gives the fields of a banner, the height its strip needs and whether it counts as a
// level. The maps are copied and then extended, so inserting into one leaves the map it came from
// unchanged.
void tst_NotchRootState::theBannerAndItsStrip_data()
{
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("level");

    const QVariantMap plain{{u"title"_s, u"AirPods"_s}, {u"symbol"_s, u"airpods"_s}};
    QTest::newRow("plain") << plain << 52.0 << false;
    QVariantMap eyebrow = plain;
    eyebrow.insert(u"eyebrow"_s, u"CONNECTED"_s);
    QTest::newRow("with an eyebrow") << eyebrow << 64.0 << false;
    // Built from the plain map, without an eyebrow, so the 68 comes from the symbol alone.
    QVariantMap moon = plain;
    moon.insert(u"symbol"_s, u"moon.stars"_s);
    QTest::newRow("moon and stars") << moon << 68.0 << false;
    // Built from the eyebrow map, so this banner has both an eyebrow and an action. The action
    // decides: the height is 72 and not the 64 of an eyebrow by itself.
    QVariantMap meeting = eyebrow;
    meeting.insert(u"action"_s, u"joinMeeting"_s);
    QTest::newRow("with an action") << meeting << 72.0 << false;
    // The kind and the progress make this banner a level, but its height stays at the plain 52.
    const QVariantMap volume{{u"title"_s, u"Volume"_s}, {u"symbol"_s, u"speaker.wave.2.fill"_s},
                             {u"levelKind"_s, u"volume"_s}, {u"progress"_s, 0.5}};
    QTest::newRow("a level") << volume << 52.0 << true;
}

void tst_NotchRootState::theBannerAndItsStrip()
{
    QFETCH(QVariantMap, fields);
    QFETCH(double, height);
    QFETCH(bool, level);
    SystemBannersFeatureFixture banners({}, nullptr);
    NotchRootState root;
    root.setSystemBanners(banners.feature());
    QSignalSpy changes(&root, &NotchRootState::systemEventChanged);
    QVERIFY(!root.hasSystemEvent());
    QCOMPARE(root.systemEventHeight(), 0.0);

    banners.show(fields);
    // The dereference needs a banner to be up, which show has just seen to. The expected value is
    // then made from the feature's own event, so the fields need not be spelled out again.
    const SystemEvent shown = *banners.state()->systemEvent();
    QVERIFY(root.hasSystemEvent());
    QCOMPARE(root.systemEventHeight(), height);
    QCOMPARE(root.systemEvent(), SystemEventShown::of(shown));
    QCOMPARE(root.systemEvent().isLevel, level);
    // Presence, content and height all changed, but one signal covers them; taking the banner down
    // adds the second.
    QCOMPARE(changes.size(), 1);

    banners.clear();
    QVERIFY(!root.hasSystemEvent());
    QCOMPARE(root.systemEvent(), SystemEventShown());
    QCOMPARE(root.systemEventHeight(), 0.0);
    QCOMPARE(changes.size(), 2);
}

// Two features feed the pills through one shared signal, while the adhan has a signal of its own.
void tst_NotchRootState::pillsAndAdhan()
{
    AgentFeatureFixture agent({}, nullptr);
    AIUsageFeatureFixture aiUsage({}, nullptr);
    PrayerFeatureFixture prayer({}, nullptr);
    NotchRootState root;
    root.setAgent(agent.feature());
    root.setAIUsage(aiUsage.feature());
    root.setPrayer(prayer.feature());
    QSignalSpy pills(&root, &NotchRootState::pillsChanged);
    QSignalSpy adhan(&root, &NotchRootState::adhanPlayingChanged);

    agent.assign(u"agentCompactStatus"_s, true);
    QVERIFY(root.agentHasCompactStatus());
    QVERIFY(!root.hookHasCompactStatus());
    aiUsage.assign(u"agentHookCurrent"_s, RootViewFixtures::hookSession(u"claude"_s));
    QVERIFY(root.hookHasCompactStatus());
    // One signal for the agent's pill and one for the hook session. The count is taken before the
    // session is cleared, which is a further change.
    QCOMPARE(pills.size(), 2);
    // An empty QVariant clears the current session, and the pill goes with it.
    aiUsage.assign(u"agentHookCurrent"_s, QVariant());
    QVERIFY(!root.hookHasCompactStatus());

    prayer.assign(u"adhanActivePrayer"_s, RootViewFixtures::prayerTime(u"Dhuhr"_s, u"12:30"_s));
    QVERIFY(root.adhanPlaying());
    // A round trip: the root passes the request to the prayer feature, whose state drops the
    // active prayer, and the root follows. The two adhan signals are the start and this stop.
    root.stopAdhan();
    QVERIFY(!root.adhanPlaying());
    QCOMPARE(adhan.size(), 2);
}

void tst_NotchRootState::theModulesSwitchedOn()
{
    // The first list gives the catalogue's modules in order, the second those switched on at the
    // start; prayer is known but off.
    ModuleCatalogueFeatureFixture catalogue({u"clock"_s, u"prayer"_s, u"notes"_s}, QStringList{u"clock"_s, u"notes"_s},
                                            nullptr);
    NotchRootState root;
    root.setModuleCatalogue(catalogue.feature());
    QSignalSpy modules(&root, &NotchRootState::modulesChanged);
    QCOMPARE(root.enabledModules(), (QStringList{u"clock"_s, u"notes"_s}));
    QVERIFY(!root.prayerShown());

    // The palette's switch goes to the catalogue, which the state follows.
    root.toggleModuleFromSearch(Module::ID::Prayer);
    // Prayer takes its place between clock and notes, as in the catalogue's order, and is not
    // appended as the latest one switched on.
    QCOMPARE(root.enabledModules(), (QStringList{u"clock"_s, u"prayer"_s, u"notes"_s}));
    QVERIFY(root.prayerShown());
    QCOMPARE(modules.size(), 1);
    root.toggleModuleFromSearch(Module::ID::Clock);
    QCOMPARE(root.enabledModules(), (QStringList{u"prayer"_s, u"notes"_s}));
    QCOMPARE(modules.size(), 2);
    // None, or a number that is no module, is refused, and nothing changes.
    root.toggleModuleFromSearch(Module::ID::None);
    root.toggleModuleFromSearch(static_cast<Module::ID>(EnumTable<ModuleID>::count));
    QCOMPARE(root.enabledModules(), (QStringList{u"prayer"_s, u"notes"_s}));
    // A refused toggle must not announce anything, so the count stays at 2, one for prayer
    // switched on and one for clock switched off.
    QCOMPARE(modules.size(), 2);
}

void tst_NotchRootState::theWelcomeGlance()
{
    PrayerFeatureFixture prayer({}, nullptr);
    CalendarFeatureFixture calendar({}, nullptr);
    NotchRootState root;
    root.setPrayer(prayer.feature());
    root.setCalendar(calendar.feature());
    QSignalSpy glance(&root, &NotchRootState::glanceChanged);
    QVERIFY(!root.nextPrayer().isKnown());
    QVERIFY(!root.calendarEvent().isKnown());

    // The fixtures' clock stands at 09:30 UTC on 1 March 2026: Dhuhr comes next.
    const QDate day = FeatureTestContext::origin().date();
    // At 09:30 Fajr (05:40) has passed, and of the two still ahead Dhuhr (12:15) is earlier than
    // Asr (15:45). The date comes from the fixtures' clock, so the result does not depend on the
    // day the test runs.
    PrayerSchedule schedule;
    schedule.date = day.toString(Qt::ISODate);
    schedule.times = {PrayerTime{.name = u"Fajr"_s, .value = u"05:40"_s, .scheduledAt = QDateTime(day, QTime(5, 40), Qt::UTC)},
                      PrayerTime{.name = u"Dhuhr"_s, .value = u"12:15"_s, .scheduledAt = QDateTime(day, QTime(12, 15), Qt::UTC)},
                      PrayerTime{.name = u"Asr"_s, .value = u"15:45"_s, .scheduledAt = QDateTime(day, QTime(15, 45), Qt::UTC)}};
    prayer.state()->setPrayer(schedule);
    QCOMPARE(root.nextPrayer().name, u"Dhuhr"_s);
    QCOMPARE(root.nextPrayer().time, u"12:15 PM"_s);
    QCOMPARE(root.nextPrayer().symbol, PrayerTime::symbol(u"Dhuhr"_s));
    QCOMPARE(glance.size(), 1);
    // The prayer settings' clock form.
    prayer.state()->setPrayerUses24Hour(true);
    QCOMPARE(root.nextPrayer().time, u"12:15"_s);
    // The prayer is the same, but its shown time went from "12:15 PM" to "12:15", and a changed
    // text counts as a change of the glance.
    QCOMPARE(glance.size(), 2);

    // One hour after the fixtures' clock, 10:30 UTC, so the event still lies ahead.
    const QDateTime start = FeatureTestContext::origin().addSecs(3600);
    calendar.feature()->state()->setCalendar(
        CalendarState{CalendarState::Event{CalendarEvent{.title = u"Design review"_s, .startDate = start}}});
    QCOMPARE(root.calendarEvent().title, u"Design review"_s);
    QCOMPARE(root.calendarEvent().startDate, start);
    QVERIFY(!root.calendarEvent().isAllDay);
    QCOMPARE(glance.size(), 3);
    // The calendar state carries either an event or Clear; Clear makes the glance's event unknown
    // again.
    calendar.feature()->state()->setCalendar(CalendarState{CalendarState::Clear{}});
    QVERIFY(!root.calendarEvent().isKnown());
}

void tst_NotchRootState::operationsReachTheFeatures()
{
    MediaFeatureFixture media({}, nullptr);
    FileShelfFeatureFixture shelf({}, nullptr);
    // The search starts out presented, so that closeSearch has something to change.
    PanelPresentationFeatureFixture presentation({{u"searchPresented"_s, true}}, nullptr);
    DashboardNavigationFeatureFixture navigation({}, nullptr);
    AgentFeatureFixture agent({}, nullptr);
    AIUsageFeatureFixture aiUsage({}, nullptr);
    Calls calls;
    // The fixtures are of different classes, so the list's element type is named to turn their
    // addresses into pointers to the common base.
    for (FeatureFixture *fixture : std::initializer_list<FeatureFixture *>{&media, &shelf, &presentation, &navigation,
                                                                          &agent, &aiUsage})
        calls.follow(*fixture);
    NotchRootState root;
    root.setMedia(media.feature());
    root.setFileShelf(shelf.feature());
    root.setPanelPresentation(presentation.feature());
    root.setDashboardNavigation(navigation.feature());
    root.setAgent(agent.feature());
    root.setAIUsage(aiUsage.feature());
    // A playing track has to be there first, so that the toggle below is seen as a change from
    // playing to paused.
    media.state()->setMedia(playing(u"Night drive"_s, true));

    root.togglePlayback();
    // The state flips at once, before the player's call is looked for. The calls themselves may
    // arrive later, so QTRY_COMPARE below runs the event loop until each count is reached or the
    // wait times out.
    QVERIFY(!media.state()->media().isPlaying);
    root.nextTrack();
    root.previousTrack();
    QTRY_COMPARE(calls.count(u"player toggle"_s), 1);
    QTRY_COMPARE(calls.count(u"player next"_s), 1);
    QTRY_COMPARE(calls.count(u"player previous"_s), 1);

    // Only a URL is needed to check that the request arrives; the test does not create the file.
    const QUrl file = QUrl::fromLocalFile(QDir::temp().filePath(u"shelf-item.txt"_s));
    root.addShelfItems({file});
    QCOMPARE(calls.count(u"addShelfItems"_s), 1);
    root.closeSearch();
    QVERIFY(!presentation.state()->searchPresented());
    root.dismissAgentHooks();
    QCOMPARE(calls.count(u"dismissAgentHooks"_s), 1);
    // The composer's gear: the agent's settings first, then the composer goes.
    root.openAgentSettings();
    const qsizetype settings = calls.texts.indexOf(u"openModuleSettings"_s);
    const qsizetype dismissed = calls.texts.indexOf(u"dismissAgent"_s);
    // indexOf gives -1 for a missing entry. The first condition catches missing settings, and the
    // second catches both a wrong order and a missing dismissal, since -1 is never above a
    // position of 0 or more. A failure prints the whole list.
    QVERIFY2(settings >= 0 && dismissed > settings, qPrintable(calls.texts.join(u", "_s)));
    // The entry for opening the settings names no module, so this one shows that they open on the
    // agent's.
    QVERIFY(calls.texts.contains(u"pendModuleEditor computerAgent"_s));

    // The haptic tick belongs to no feature: the root passes it on as a signal.
    QSignalSpy ticks(&root, &NotchRootState::hapticTickRequested);
    root.hapticTick();
    QCOMPARE(ticks.size(), 1);
}

void tst_NotchRootState::aBannersButtonGoesToTheApplication()
{
    NotchRootState root;
    QSignalSpy actions(&root, &NotchRootState::systemEventActionRequested);
    SystemEvent meeting;
    meeting.title = u"Stand-up"_s;
    meeting.action = SystemEventAction::joinMeeting;
    root.performSystemEventAction(SystemEventShown::of(meeting));
    QCOMPARE(actions.size(), 1);
    // The first argument of the first emission, taken back out of the QVariant that the spy stores
    // it in.
    QCOMPARE(actions.first().first().value<SystemEventAction>(), SystemEventAction::joinMeeting);
    // A banner without a button asks for nothing.
    meeting.action.reset();
    // The shown form is built anew after the reset, because the one made earlier described the
    // banner with its button. The count staying at 1 shows that nothing was emitted.
    root.performSystemEventAction(SystemEventShown::of(meeting));
    QCOMPARE(actions.size(), 1);
}

void tst_NotchRootState::aFeatureThatGoesCountsAsEmpty()
{
    // Held by unique_ptr so that each feature can be destroyed in the middle of the test while the
    // root lives on.
    auto media = std::make_unique<MediaFeatureFixture>(QVariantMap{}, nullptr);
    auto banners = std::make_unique<SystemBannersFeatureFixture>(QVariantMap{}, nullptr);
    NotchRootState root;
    root.setMedia(media->feature());
    root.setSystemBanners(banners->feature());
    media->state()->setMedia(playing(u"Night drive"_s, true));
    banners->show({{u"title"_s, u"AirPods"_s}});
    QVERIFY(root.mediaAvailable());
    QVERIFY(root.hasSystemEvent());
    QSignalSpy features(&root, &NotchRootState::featuresChanged);

    // The root has to notice the destruction and give nullptr, not a dangling pointer. The
    // banner's feature is still there and must not be affected.
    media.reset();
    QCOMPARE(root.media(), nullptr);
    QVERIFY(!root.mediaAvailable());
    QVERIFY(root.hasSystemEvent());
    banners.reset();
    QVERIFY(!root.hasSystemEvent());
    // Each feature that went announced itself once. The spy was attached after the setters, so
    // their signals are not in the count.
    QCOMPARE(features.size(), 2);
    // With the media feature gone, the request has nobody to go to and has to return without
    // effect.
    root.togglePlayback();
}

} // namespace NotchRootStateTest

// QTEST_MAIN creates the application object before running the tests; the event loop that the
// QTRY_COMPARE waits spin depends on it.
QTEST_MAIN(NotchRootStateTest::tst_NotchRootState)
#include "tst_NotchRootState.moc"
