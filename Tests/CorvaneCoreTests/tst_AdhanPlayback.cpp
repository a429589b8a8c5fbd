/*
 * Drives the adhan of a complete model on a hand-moved clock and with fake players, then checks
 * the names announced, the players made and the banner shown. The fixture builds the model, gives
 * it a fixed day of prayers and collects what happens through signal connections and a player
 * factory. Tests pass time with awake() or asleep(), or call the adhan check directly through
 * startDhuhr(). Data rows carry whole scenarios as functions on the fixture, so the test bodies
 * hold just the shared checks. After the clock moves, AsyncTestSupport::settle() has to run before
 * the results are read.
 */
#include "CorvaneCore/Schedule/SystemLoop.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneFeatures/SystemBanners/SystemBannersFeature.h"
#include "CorvaneServices/Media/StreamPlayer.h"

#include "MediaFakes.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace AdhanPlaybackTest {

namespace {

/// Dhuhr ten minutes after the fake clock's origin (09:30 UTC), Asr an hour after it, and the
/// next day's Dhuhr, each at its exact moment.
PrayerSchedule adhanDay()
{
    // The times are offsets from 09:30: 600 s gives 09:40 and 3600 s gives 10:30. Tomorrow's Dhuhr
    // is 86400 + 600 = 87000 s. The scripts below count their seconds against these three numbers.
    const QDateTime origin = FakeAppModelFactory::origin();
    PrayerSchedule day;
    day.date = u"2026-03-01"_s;
    day.times = {PrayerTime{.name = u"Dhuhr"_s, .value = u"09:40"_s, .scheduledAt = origin.addSecs(600)},
                 PrayerTime{.name = u"Asr"_s, .value = u"10:30"_s, .scheduledAt = origin.addSecs(3600)}};
    day.followingDayTimes =
        QList<PrayerTime>{PrayerTime{.name = u"Dhuhr"_s, .value = u"09:40"_s, .scheduledAt = origin.addSecs(87000)}};
    return day;
}

/// A started model with the prayer module and the adhan on, installed audio and players that
/// record what they are told; it notes each prayer announced.
struct AdhanPlaybackFixture {
    QTemporaryDir folder;
    QString audio;
    // The model owns the players, so the fixture watches them through QPointer. An entry turns
    // null when its player is deleted but stays in the list, which makes size() the number of
    // players ever made.
    QList<QPointer<FakeStreamPlayer>> players;
    std::unique_ptr<ModelUnderTest> test;
    QStringList announced;
    int layoutChanges = 0;

    AdhanPlaybackFixture()
    {
        audio = folder.filePath(u"adhan-audio.mp3"_s);
        QFile file(audio);
        if (file.open(QIODevice::WriteOnly))
            file.write("ID3 adhan");
        // Written and closed before the model is built, so that the sound URL set below names a
        // finished file.
        file.close();
        test = std::make_unique<ModelUnderTest>([this](FakeAppModelFactory &factory) {
            enableModules(factory.defaults(), {u"prayer"_s});
            factory.defaults().set(u"adhanEnabled"_s, true);
            factory.defaults().set(u"adhanSoundURL"_s, QUrl::fromLocalFile(audio).toString());
            factory.players = [this] {
                auto player = std::make_unique<FakeStreamPlayer>();
                // The pointer is noted before ownership leaves with the return value; afterwards
                // the fixture has no other way to reach the player.
                players.append(player.get());
                return player;
            };
        });
        // The signal also comes when the active prayer is cleared. Testing the optional leaves
        // those out, so `announced` lists starts alone, in their order.
        QObject::connect(model().prayer()->state(), &PrayerState::adhanActivePrayerChanged, &model(), [this] {
            if (const std::optional<PrayerTime> prayer = model().prayer()->state()->adhanActivePrayer())
                announced.append(prayer->name);
        });
        QObject::connect(&model(), &AbstractAppModel::layoutChanged, &model(), [this] { ++layoutChanges; });
        test->settleAndForget();
        // After the start-up refreshes, which take down a schedule no cache holds.
        model().prayer()->state()->setPrayer(adhanDay());
    }

    [[nodiscard]] AbstractAppModel &model() const { return *test->model; }
    [[nodiscard]] ManualClock &clock() const { return test->factory->manualClock; }
    // The newest player, or null when none was made or the newest has already been deleted.
    // Callers check it before use where the sound may be gone.
    [[nodiscard]] FakeStreamPlayer *sound() const { return players.isEmpty() ? nullptr : players.constLast().data(); }

    /// The computer runs for `seconds`: time passes in steps of at most 5 s, each delivered.
    void awake(double seconds)
    {
        // The last step is cut to what remains: awake(12) advances 5, 5 and 2 s. Settling after
        // each step lets the model react at that moment, as on a running computer, and not once at
        // the end.
        for (double passed = 0; passed < seconds; passed += 5) {
            clock().advance(std::min(5.0, seconds - passed));
            AsyncTestSupport::settle();
        }
    }

    /// The computer sleeps for `seconds`: the time passes at once, and what fell due in it
    /// runs after the wake.
    void asleep(double seconds)
    {
        // One single jump: asleep(630) takes the clock from 09:30:00 straight to 09:40:30, with no
        // chance for the model to act at 09:40:00.
        clock().advance(seconds);
        AsyncTestSupport::settle();
    }

    /// The sound plays to its end.
    void endSound()
    {
        FakeStreamPlayer *player = sound();
        // On failure QVERIFY by default leaves just this helper. The script that called it goes
        // on, with the test already marked as failed.
        QVERIFY(player && player->playing);
        // The state changes before the signal, so a listener that asks the player finds it
        // stopped. The player is not touched after the signal, because ending the adhan may delete
        // it.
        player->playing = false;
        Q_EMIT player->ended(player->current);
        AsyncTestSupport::settle();
    }

    /// The adhan of today's Dhuhr, started by the adhan check with its banner.
    void startDhuhr()
    {
        // The time is passed by hand while the clock stays at 09:30. Clock moves made later in a
        // test therefore count from the origin, not from Dhuhr.
        model().prayer()->checkAdhan(FakeAppModelFactory::origin().addSecs(600));
        AsyncTestSupport::settle();
    }
};

using Script = std::function<void(AdhanPlaybackFixture &)>;

} // namespace

/// The adhan as the running model plays it: when a prayer comes (and only then, once a day),
/// from the installed file at the chosen volume, until it ends, fails or is stopped.
class tst_AdhanPlayback : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with its _data function by name and runs the slot once per row.
    // Renaming one without the other parts the test from its rows.
    void oncePerPrayerAndDay_data();
    void oncePerPrayerAndDay();
    void aPlayingAdhanIsNotRestarted();
    void whatEndsTheAdhan_data();
    void whatEndsTheAdhan();
    void stopAdhan_data();
    void stopAdhan();
    void prayerSwitches_data();
    void prayerSwitches();
};

void tst_AdhanPlayback::oncePerPrayerAndDay_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<QStringList>("announced");

    // The first part ends at 700 s, after Dhuhr at 600 s; the second reaches 3700 s, past Asr at
    // 3600 s. Dhuhr's sound is over before Asr comes.
    QTest::newRow("awake through Dhuhr and Asr") << Script([](AdhanPlaybackFixture &f) {
        f.awake(700);
        f.endSound();
        f.awake(3000);
    }) << QStringList{u"Dhuhr"_s, u"Asr"_s};
    // At 605 s the clock reads 09:40:05, so the second check still falls in the prayer's minute.
    // The end of the sound must not make the prayer count as new.
    QTest::newRow("checked again in Dhuhr's minute after its sound ended") << Script([](AdhanPlaybackFixture &f) {
        f.awake(605);
        f.endSound();
        f.model().prayer()->checkAdhan(f.model().now());
        f.awake(60);
    }) << QStringList{u"Dhuhr"_s};
    QTest::newRow("woke 30 s after Dhuhr: it still plays")
        << Script([](AdhanPlaybackFixture &f) { f.asleep(630); }) << QStringList{u"Dhuhr"_s};
    // The wake at 720 s is 120 s late and stays silent, where the row above is 30 s late and
    // plays. Together they hold the accepted delay between those two. The script then runs to 3620
    // s, just past Asr.
    QTest::newRow("woke 2 min after Dhuhr: no late adhan, Asr in its time") << Script([](AdhanPlaybackFixture &f) {
        f.asleep(720);
        f.awake(2900);
    }) << QStringList{u"Asr"_s};
    // The sleep ends at 86400 + 590 = 86990 s, ten seconds before the next Dhuhr at 87000 s, and
    // the script runs on to 87010 s. The same name must be announced again on a new day, while the
    // Asr slept through is not made up for.
    QTest::newRow("asleep over midnight, awake for the next day's Dhuhr") << Script([](AdhanPlaybackFixture &f) {
        f.awake(700);
        f.endSound();
        f.asleep(86400 - 700 + 590);
        f.awake(20);
    }) << QStringList{u"Dhuhr"_s, u"Dhuhr"_s};
    // The wake comes at 700 + 86400 + 120 = 87220 s, 220 s after the second Dhuhr, which is too
    // late to announce it.
    QTest::newRow("asleep past the next day's Dhuhr") << Script([](AdhanPlaybackFixture &f) {
        f.awake(700);
        f.endSound();
        f.asleep(86400 + 120);
        f.awake(30);
    }) << QStringList{u"Dhuhr"_s};
    QTest::newRow("Dhuhr switched off") << Script([](AdhanPlaybackFixture &f) {
        f.model().prayer()->setAdhanPrayerEnabled(u"Dhuhr"_s, false);
        f.awake(3700);
    }) << QStringList{u"Asr"_s};
}

void tst_AdhanPlayback::oncePerPrayerAndDay()
{
    QFETCH(Script, script);
    QFETCH(QStringList, announced);

    AdhanPlaybackFixture fixture;
    // The other tests here do without start(). This one needs the running model, because the adhan
    // has to come from time passing.
    fixture.model().start();
    AsyncTestSupport::settle();
    // Forgets what the start recorded, so that the counts at the end cover the script alone.
    fixture.test->operations.clear();
    script(fixture);

    QCOMPARE(fixture.announced, announced);
    // Each announced prayer played the installed file once, on a sound of its own.
    QCOMPARE(fixture.players.size(), announced.size());
    for (const QPointer<FakeStreamPlayer> &player : std::as_const(fixture.players)) {
        if (!player)
            continue; // let go after its end
        QCOMPARE(player->sources, QList<QUrl>{QUrl::fromLocalFile(fixture.audio)});
        QCOMPARE(player->plays, 1);
        // The fixture sets no volume, so 0.8 is the model's default.
        QCOMPARE(player->volume, 0.8);
    }
    QCOMPARE(fixture.test->count(u"playAdhan"_s), announced.size());
    // With the audio file installed, playing must not lead to a download.
    QCOMPARE(fixture.test->count(u"downloadSelectedAdhan"_s), 0);
}

void tst_AdhanPlayback::aPlayingAdhanIsNotRestarted()
{
    AdhanPlaybackFixture fixture;
    // Set before the adhan starts, so the new player must be given this volume and not the
    // default.
    fixture.model().prayer()->state()->setAdhanVolume(0.35);
    fixture.startDhuhr();
    QCOMPARE(fixture.players.size(), 1);
    QCOMPARE(fixture.sound()->volume, 0.35);
    fixture.clock().advance(20);
    // A second request 20 s into the sound. Neither a new player, nor another play, nor a reloaded
    // source may follow.
    fixture.model().prayer()->playAdhan();
    AsyncTestSupport::settle();
    QCOMPARE(fixture.players.size(), 1);
    QCOMPARE(fixture.sound()->plays, 1);
    QCOMPARE(fixture.sound()->sources.size(), 1);
    QVERIFY(fixture.sound()->playing);
}

void tst_AdhanPlayback::whatEndsTheAdhan_data()
{
    // `before` runs ahead of the prayer and `during` once it has been announced. `atOnce` tells
    // whether the adhan is over right after `during` or waits for the next adhan check; `sounds`
    // is the number of players made.
    QTest::addColumn<Script>("before");
    QTest::addColumn<Script>("during");
    QTest::addColumn<bool>("atOnce");
    QTest::addColumn<int>("sounds");

    const Script nothing = [](AdhanPlaybackFixture &) { };
    QTest::newRow("its sound ends") << nothing << Script([](AdhanPlaybackFixture &f) { f.endSound(); }) << true << 1;
    QTest::newRow("its audio is no audio") << nothing << Script([](AdhanPlaybackFixture &f) {
        f.sound()->fail();
        AsyncTestSupport::settle();
    })
                                           << false << 1;
    // The file goes before the prayer comes, so no player is made at all, yet the prayer is still
    // announced.
    QTest::newRow("its file is gone") << Script([](AdhanPlaybackFixture &f) { QFile::remove(f.audio); }) << nothing
                                      << false << 0;
    QTest::newRow("no audio, no recording chosen")
        << Script([](AdhanPlaybackFixture &f) { f.model().prayer()->state()->setAdhanSoundURL(std::nullopt); }) << nothing << false << 0;
    QTest::newRow("no audio, a recording no longer offered") << Script([](AdhanPlaybackFixture &f) {
        f.model().prayer()->state()->setAdhanSoundURL(std::nullopt);
        f.model().prayer()->state()->setSelectedAdhanRecordingID(u"retired-recording"_s);
    }) << nothing << false << 0;
}

void tst_AdhanPlayback::whatEndsTheAdhan()
{
    QFETCH(Script, before);
    QFETCH(Script, during);
    QFETCH(bool, atOnce);
    QFETCH(int, sounds);

    AdhanPlaybackFixture fixture;
    AbstractAppModel &model = fixture.model();
    before(fixture);
    fixture.startDhuhr();
    QCOMPARE(fixture.announced, QStringList{u"Dhuhr"_s});
    // The banner is up in every row, also where nothing can be played: it belongs to the prayer,
    // not to the sound.
    QVERIFY(model.systemBanners()->state()->systemEvent());
    QCOMPARE(fixture.players.size(), sounds);
    during(fixture);
    QVERIFY(!model.prayer()->state()->adhanDownloading());

    // The prayer banner shows at least until the next pass of the adhan check.
    if (!atOnce) {
        QVERIFY(model.prayer()->state()->adhanActivePrayer());
        QVERIFY(model.systemBanners()->state()->systemEvent());
        // One pause of the loop is enough for the next pass, which must clear both the prayer and
        // its banner.
        fixture.clock().advance(SystemLoop::idlePollPause);
        AsyncTestSupport::settle();
    }
    QCOMPARE(model.prayer()->state()->adhanActivePrayer(), std::nullopt);
    QCOMPARE(model.systemBanners()->state()->systemEvent(), std::nullopt);
    // The model lets go of its player here; the object itself may live a little longer, hence the
    // repeated look at the pointers below. Rows without a sound pass that look at once, since
    // all_of holds for an empty list.
    QVERIFY(!model.prayer()->adhanSound());
    QVERIFY(fixture.layoutChanges >= 2); // banner up, banner down
    // Deleted once the reports it may be making are over.
    QTRY_VERIFY(std::all_of(fixture.players.cbegin(), fixture.players.cend(),
                            [](const QPointer<FakeStreamPlayer> &player) { return player.isNull(); }));
}

void tst_AdhanPlayback::stopAdhan_data()
{
    QTest::addColumn<bool>("otherBanner");
    QTest::newRow("the prayer banner goes with it") << false;
    QTest::newRow("another banner stays") << true;
}

void tst_AdhanPlayback::stopAdhan()
{
    QFETCH(bool, otherBanner);

    AdhanPlaybackFixture fixture;
    AbstractAppModel &model = fixture.model();
    fixture.startDhuhr();
    // Watched, not held: stopping may delete the player, and the check after it accepts either a
    // deleted player or a silent one.
    const QPointer<FakeStreamPlayer> sound = fixture.sound();
    QVERIFY(sound && sound->playing);
    if (otherBanner) {
        // Takes the prayer banner's place while the adhan plays on, so stopping the adhan finds a
        // banner that is not its own.
        SystemEvent volume;
        volume.title = u"Volume"_s;
        volume.levelKind = SystemLevelKind::volume;
        model.systemBanners()->state()->setSystemEvent(volume);
    }
    // A download under way, as the settings page would have started it.
    model.prayer()->setAdhanDownloadGeneration(5);
    model.prayer()->state()->setAdhanDownloading(true);
    model.prayer()->state()->setAdhanDownloadProgress(0.5);
    model.prayer()->state()->setAdhanDownloadDetail(u"1.0 MB of 2.0 MB"_s);
    model.prayer()->state()->setAdhanDownloadMessage(u"an older sentence"_s);
    const std::optional<SystemEvent> shown = model.systemBanners()->state()->systemEvent();
    // The banner's appearance has already changed the layout, so later counts are compared with
    // this value and not with zero.
    const int layoutChanges = fixture.layoutChanges;

    model.prayer()->stopAdhan();
    QCOMPARE(model.prayer()->state()->adhanActivePrayer(), std::nullopt);
    QVERIFY(!model.prayer()->adhanSound());
    QVERIFY(!sound || !sound->playing);
    QCOMPARE(model.prayer()->adhanDownloadGeneration(), 6);
    QVERIFY(!model.prayer()->state()->adhanDownloading());
    QCOMPARE(model.prayer()->state()->adhanDownloadProgress(), std::nullopt);
    QCOMPARE(model.prayer()->state()->adhanDownloadDetail(), std::nullopt);
    // Progress and detail are cleared with the download, but the message stays.
    QCOMPARE(model.prayer()->state()->adhanDownloadMessage(), std::optional(u"an older sentence"_s));
    if (otherBanner) {
        // The adhan takes down its own banner and no other, and a banner left alone causes no
        // layout change.
        QCOMPARE(model.systemBanners()->state()->systemEvent(), shown);
        QCOMPARE(fixture.layoutChanges, layoutChanges);
    } else {
        QCOMPARE(model.systemBanners()->state()->systemEvent(), std::nullopt);
        QCOMPARE(fixture.layoutChanges, layoutChanges + 1);
    }

    // Once more: only the download's generation moves on.
    model.prayer()->stopAdhan();
    QCOMPARE(model.prayer()->adhanDownloadGeneration(), 7);
    QCOMPARE(fixture.layoutChanges, layoutChanges + (otherBanner ? 0 : 1));
}

void tst_AdhanPlayback::prayerSwitches_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    // The names expected afterwards, sorted, because the test sorts the stored list before
    // comparing. Capitals sort before small letters, which puts `fajr` last. An empty list stands
    // for no change, not for an empty set.
    QTest::addColumn<QStringList>("names");

    QTest::newRow("on when already on: nothing") << u"Fajr"_s << true << QStringList();
    QTest::newRow("off when already off: nothing") << u"Sunrise"_s << false << QStringList();
    QTest::newRow("Asr off") << u"Asr"_s << false << QStringList{u"Dhuhr"_s, u"Fajr"_s, u"Isha"_s, u"Maghrib"_s};
    QTest::newRow("a name in another case is another name")
        << u"fajr"_s << true
        << QStringList{u"Asr"_s, u"Dhuhr"_s, u"Fajr"_s, u"Isha"_s, u"Maghrib"_s, u"fajr"_s};
}

void tst_AdhanPlayback::prayerSwitches()
{
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    QFETCH(QStringList, names);

    AdhanPlaybackFixture fixture;
    AbstractAppModel &model = fixture.model();
    QSignalSpy changes(model.prayer()->state(), &PrayerState::adhanPrayerNamesChanged);
    model.prayer()->setAdhanPrayerEnabled(name, enabled);

    SettingsStore &settings = model.defaults();
    if (names.isEmpty()) {
        QCOMPARE(changes.size(), 0);
        // A switch that changes nothing must not write the setting either, so the default stays in
        // force instead of being fixed as a stored choice.
        QVERIFY(!settings.contains(u"adhanPrayerNames"_s));
        return;
    }
    QCOMPARE(changes.size(), 1);
    // Compared as sets, since the order of the names carries no meaning.
    QCOMPARE(model.prayer()->state()->adhanPrayerNames(), QSet<QString>(names.cbegin(), names.cend()));
    // The whole set as a list of texts, whatever its order.
    std::optional<QStringList> stored = settings.stringList(u"adhanPrayerNames"_s);
    QVERIFY(stored);
    stored->sort();
    QCOMPARE(*stored, names);
}

} // namespace AdhanPlaybackTest

// Provides main(). The moc include after it is needed because the Q_OBJECT class is defined in a
// source file.
QTEST_MAIN(AdhanPlaybackTest::tst_AdhanPlayback)
#include "tst_AdhanPlayback.moc"
