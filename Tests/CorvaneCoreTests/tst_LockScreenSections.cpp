// What the locked notch and the lock-screen deck are given from the lock-screen feature's choices
// and what the other features hold, and the model's layout on a change of choice.
#include "CorvaneFeatures/Calendar/CalendarFeature.h"
#include "CorvaneFeatures/LockScreen/LockScreenFeature.h"
#include "CorvaneFeatures/Lyrics/LyricsFeature.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneFeatures/SystemStatus/SystemStatusFeature.h"
#include "CorvaneFeatures/Weather/WeatherFeature.h"
#include "ModelUnderTest.h"

#include "CorvaneFeatures/LockScreen/LockScreenContent.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace LockScreenSectionsTest {

namespace {

using LockPreferences = LockScreenSections::Preferences;

/// What the model knows when the sections are decided.
struct LockValues {
    // The rows fill these with designated initializers, which must follow the order of
    // declaration, so moving a field stops rows from compiling. A default-constructed value stands
    // for a model that knows nothing, with a clear calendar.
    bool playing = false;
    bool adhan = false;
    bool schedule = false; ///< a schedule whose prayers all lie ahead
    bool passedSchedule = false; ///< a schedule whose prayers have all passed
    bool weather = false;
    bool battery = false;
    QString calendar = u"clear"_s; ///< "event", "denied" or "clear"
    bool lyrics = false;
};

// Builds three prayers an hour apart, the first `offsetSeconds` from `now`. An offset of 600 puts
// them 10, 70 and 130 minutes ahead; one of -1800 puts them 30 minutes back, then 30 and 90
// minutes ahead.
PrayerSchedule lockScheduleAt(const QDateTime &now, qint64 offsetSeconds)
{
    PrayerSchedule schedule;
    schedule.date = now.date().toString(Qt::ISODate);
    const QStringList names{u"Fajr"_s, u"Dhuhr"_s, u"Asr"_s};
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QDateTime at = now.addSecs(offsetSeconds + i * 3600);
        // `value` keeps only hours and minutes, while `scheduledAt` keeps the full moment with its
        // date and seconds.
        schedule.times.append(PrayerTime{.name = names[i], .value = at.toString(u"HH:mm"_s), .scheduledAt = at});
    }
    return schedule;
}

// Puts the values straight into the states of the features that own them, without going through
// any service. Media and calendar are written every time, even when empty; the others are written
// only when their flag is set and otherwise stay as the model was created.
void giveLockValues(AbstractAppModel &model, const LockValues &values)
{
    const QDateTime now = model.now();
    MediaSnapshot media;
    if (values.playing) {
        media.source = PlayerSource::browser;
        media.title = u"Blue in Green"_s;
        media.isPlaying = true;
    }
    // Without `playing` this writes an empty snapshot, so no track is left from the model's
    // creation.
    model.media()->state()->setMedia(media);
    // Only the active prayer is set, with no schedule behind it, so a prayer section that shows up
    // comes from the adhan alone.
    if (values.adhan)
        model.prayer()->state()->setAdhanActivePrayer(PrayerTime{.name = u"Dhuhr"_s, .value = u"12:00"_s});
    if (values.schedule)
        model.prayer()->state()->setPrayer(lockScheduleAt(now, 600));
    // -3 * 3600 - 600 is -11400 seconds: the prayers lie 190, 130 and 70 minutes back, so even the
    // last one has passed. If both schedule flags were set, this one would replace the other.
    if (values.passedSchedule)
        model.prayer()->state()->setPrayer(lockScheduleAt(now, -3 * 3600 - 600));
    if (values.weather)
        model.weather()->state()->setWeather(WeatherSnapshot{.tempC = 21, .city = u"Lisbon"_s});
    if (values.battery)
        model.systemStatus()->state()->setBattery(BatterySnapshot{.level = 64});
    // Any text other than "event" and "denied" ends up as a clear calendar, so a misspelt value in
    // a row would go unnoticed. The event starts 15 minutes from now.
    if (values.calendar == "event"_L1)
        model.calendar()->state()->setCalendar(CalendarState{CalendarState::Event{CalendarEvent{.title = u"Stand-up"_s, .startDate = now.addSecs(900)}}});
    else if (values.calendar == "denied"_L1)
        model.calendar()->state()->setCalendar(CalendarState{CalendarState::Denied{}});
    else
        model.calendar()->state()->setCalendar(CalendarState{CalendarState::Clear{}});
    if (values.lyrics)
        model.lyrics()->state()->setLyrics({LyricLine{.time = 1, .text = u"So blue"_s}});
}

} // namespace

class tst_LockScreenSections : public QObject
{
    Q_OBJECT

private slots:
    void changingOneChoiceLaysTheModelOut()
    {
        // The choices are the lock-screen feature's (tested there); the model lays the panels out.
        ModelUnderTest fixture;
        AbstractAppModel &model = *fixture.model;
        // Created after the model, so layouts made during its creation are not counted.
        QSignalSpy layouts(&model, &AbstractAppModel::layoutChanged);

        model.lockScreen()->setLockScreenPreference(u"calendar"_s, true);
        model.lockScreen()->setShowOnLockScreen(true);

        // One layout for each of the two changes above. The preference is set under its short key
        // but stored under the longer one checked below.
        QCOMPARE(layouts.count(), 2);
        QCOMPARE(model.defaults().value(u"lockScreenShowsCalendar"_s), std::optional<QVariant>(true));
        QCOMPARE(model.defaults().value(u"showOnLockScreen"_s), std::optional<QVariant>(true));
    }

    void sectionsAreWantedAndAvailable_data()
    {
        QTest::addColumn<LockPreferences>("preferences");
        QTest::addColumn<LockValues>("values");
        // media, prayer, glance, calendar
        QTest::addColumn<QList<bool>>("expected");

        // The defaults leave the calendar out, as the first row shows, so it is switched on here
        // to let the other rows test availability with everything wanted.
        LockPreferences all = LockPreferences::defaults();
        all.calendar = true;
        LockPreferences noMedia = all;
        noMedia.media = false;

        // Shows that a section needs both the wish and the value: an event is known here, but the
        // calendar is not wanted by default, so its flag is false.
        QTest::newRow("fresh install, everything known")
            << LockPreferences::defaults()
            << LockValues{.playing = true, .schedule = true, .weather = true, .calendar = u"event"_s}
            << QList<bool>{true, true, true, false};
        // Everything is wanted, yet with nothing to show no section appears. A clear calendar
        // counts as nothing to show.
        QTest::newRow("nothing known") << all << LockValues{} << QList<bool>{false, false, false, false};
        QTest::newRow("adhan playing, no prayer left today")
            << all << LockValues{.adhan = true} << QList<bool>{false, true, false, false};
        QTest::newRow("glance from the battery alone") << all << LockValues{.battery = true}
                                                       << QList<bool>{false, false, true, false};
        QTest::newRow("calendar denied") << all << LockValues{.calendar = u"denied"_s}
                                         << QList<bool>{false, false, false, false};
        // The reverse of the first row: the track plays but media was switched off, while the
        // calendar is wanted and has its event.
        QTest::newRow("media playing but not wanted")
            << noMedia << LockValues{.playing = true, .calendar = u"event"_s} << QList<bool>{false, false, false, true};
    }

    void sectionsAreWantedAndAvailable()
    {
        QFETCH(LockPreferences, preferences);
        QFETCH(LockValues, values);
        QFETCH(QList<bool>, expected);
        ModelUnderTest fixture;
        AbstractAppModel &model = *fixture.model;
        model.lockScreen()->setLockScreenPreferences(preferences);
        giveLockValues(model, values);

        const LockScreenSections sections = model.lockScreenContent().sections();
        // The flags are put in the order of the `expected` column. Comparing them as one list also
        // catches a section that appears when it should not.
        QCOMPARE((QList<bool>{sections.media(), sections.prayer(), sections.glance(), sections.calendar()}), expected);
        // The event follows the calendar's state and not the choice: in the first row it is
        // present although the calendar section is off.
        QCOMPARE(model.lockScreenContent().event().has_value(), values.calendar == "event"_L1);
    }

    void deckCardsFollowTheChoices_data()
    {
        QTest::addColumn<bool>("mediaCard");
        QTest::addColumn<bool>("prayerCard");
        QTest::addColumn<bool>("lyricsChoice");
        QTest::addColumn<LockValues>("values");
        QTest::addColumn<bool>("showsMediaCard");
        QTest::addColumn<bool>("showsLyrics");
        QTest::addColumn<int>("prayerRows");
        QTest::addColumn<bool>("wantsDeck");

        // The media card's choice alone is enough for the deck to be wanted, even while there is
        // no track and so no card to show.
        QTest::newRow("media card on, nothing playing")
            << true << true << true << LockValues{} << false << false << 0 << true;
        // The prayer card's choice is not enough by itself: without a schedule it has no rows, and
        // the deck is not wanted.
        QTest::newRow("media card off, prayer card on, no schedule")
            << false << true << true << LockValues{} << false << false << 0 << false;
        // The same choices with a schedule give three rows, and those rows make the deck wanted.
        QTest::newRow("media card off, schedule known")
            << false << true << true << LockValues{.schedule = true} << false << false << 3 << true;
        QTest::newRow("prayer card off, schedule known")
            << false << false << true << LockValues{.schedule = true} << false << false << 0 << false;
        // The prayer card is on here too, but no schedule was given, so the rows stay at 0.
        QTest::newRow("playing with lyrics")
            << true << true << true << LockValues{.playing = true, .lyrics = true} << true << true << 0 << true;
        QTest::newRow("lyrics not wanted")
            << true << true << false << LockValues{.playing = true, .lyrics = true} << true << false << 0 << true;
        // Passed prayers still count as rows, so the deck does not vanish after the day's last
        // prayer.
        QTest::newRow("every prayer passed still gives rows")
            << false << true << true << LockValues{.passedSchedule = true} << false << false << 3 << true;
    }

    void deckCardsFollowTheChoices()
    {
        QFETCH(bool, mediaCard);
        QFETCH(bool, prayerCard);
        QFETCH(bool, lyricsChoice);
        QFETCH(LockValues, values);
        ModelUnderTest fixture;
        AbstractAppModel &model = *fixture.model;
        // All three choices are set in every row, so the outcome does not hang on their defaults.
        model.lockScreen()->setLockScreenPreference(u"mediaCard"_s, mediaCard);
        model.lockScreen()->setLockScreenPreference(u"prayerCard"_s, prayerCard);
        model.lockScreen()->setLockScreenPreference(u"lyrics"_s, lyricsChoice);
        giveLockValues(model, values);

        QTEST(model.lockScreenContent().showsMediaCard(), "showsMediaCard");
        QTEST(model.lockScreenContent().showsLyrics(), "showsLyrics");
        // QTEST looks up the expected value by column name and needs the exact column type, hence
        // the cast from the list's size type to int.
        QTEST(int(model.lockScreenContent().prayerRows(model.now()).size()), "prayerRows");
        QTEST(model.lockScreenContent().wantsDeck(), "wantsDeck");
    }

    void prayerRowsMarkTheNextPrayer()
    {
        ModelUnderTest fixture;
        AbstractAppModel &model = *fixture.model;
        // The first prayer was 30 minutes ago and the second is 30 minutes ahead, so `now` falls
        // midway between them and only the second can be the next one.
        model.prayer()->state()->setPrayer(lockScheduleAt(model.now(), -1800));
        const QList<LockScreenPrayerCard::Row> rows = model.lockScreenContent().prayerRows(model.now());
        // Ends the test when a row is missing, so the indexing below stays inside the list.
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].status, LockScreenPrayerCard::Status::passed);
        QCOMPARE(rows[1].status, LockScreenPrayerCard::Status::next);
        QCOMPARE(rows[2].status, LockScreenPrayerCard::Status::upcoming);
    }
};

} // namespace LockScreenSectionsTest

// Runs on a QCoreApplication, so this test needs no display.
QTEST_GUILESS_MAIN(LockScreenSectionsTest::tst_LockScreenSections)
#include "tst_LockScreenSections.moc"
