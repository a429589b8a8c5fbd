/*
 * Checks the figures the Overview shows for battery, calendar, prayer, media and weather, derived
 * from feature states and a current time. A fixture wires fresh states into one OverviewFigures; a
 * test then changes a state, sets the time where it matters, and reads the resulting texts,
 * symbols and flags. Times are given relative to one fixed noon, so countdowns have exact answers.
 * Changing a state makes the figures read the real clock again, so setNow has to follow the last
 * state change before anything that depends on time is read.
 */
#include "CorvaneDashboardUI/Overview/OverviewFigures.h"

#include "CorvaneFeatures/Weather/WeatherDisplay.h"
#include "CorvaneServices/Location/LocationService.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace OverviewFiguresTest {

namespace {

// A fixed moment in UTC, so neither the day of the run nor the machine's time zone changes the
// distances measured from it.
const QDateTime overviewNoon(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);

// Start and end are minutes from noon, negative for the past: overviewEvent(-10, 20) runs from
// 11:50 to 12:20.
CalendarEvent overviewEvent(double startMinutes, double endMinutes)
{
    CalendarEvent event;
    event.title = u"Standup"_s;
    event.calendar = u"Work"_s;
    // Converted to whole seconds, so fractions of a minute work too: 0.5 gives 30 seconds.
    event.startDate = overviewNoon.addSecs(qint64(startMinutes * 60));
    event.endDate = overviewNoon.addSecs(qint64(endMinutes * 60));
    return event;
}

// One prayer before noon and one after it. The offsets agree with the clock texts: -1800 seconds
// is 11:30, and 13320 seconds is 3 hours 42 minutes, so 15:42. No source is set, which prayerCells
// relies on.
PrayerSchedule overviewSchedule()
{
    PrayerSchedule schedule;
    schedule.date = u"02-03-2026"_s;
    schedule.times = {PrayerTime{.name = u"Dhuhr"_s, .value = u"11:30"_s, .scheduledAt = overviewNoon.addSecs(-1800)},
                      PrayerTime{.name = u"Asr"_s, .value = u"15:42"_s, .scheduledAt = overviewNoon.addSecs(13320)}};
    return schedule;
}

/// Free-standing states and their figures, read at noon.
struct OverviewFixture {
    WeatherState weather;
    CalendarFeatureState calendar;
    PrayerState prayer;
    LocationState location;
    MediaState media;
    SystemStatusState systemStatus;
    // Declared last so that it is destroyed first: the figures hold pointers to the states above,
    // and these must outlive them.
    OverviewFigures figures;

    OverviewFixture()
    {
        figures.setWeatherState(&weather);
        figures.setCalendarState(&calendar);
        figures.setPrayerState(&prayer);
        figures.setLocationState(&location);
        figures.setMediaState(&media);
        figures.setSystemStatusState(&systemStatus);
        // Comes after the states are attached, so the fixture starts out at noon and not at the
        // time of the run.
        figures.setNow(overviewNoon);
    }
};

} // namespace

// The Overview's texts and choices, on free-standing feature states.
class tst_OverviewFigures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The levels sit on both sides of the symbol's steps: 39 and 40, then 74 and 75. The lower
    // bound of a step belongs to it, so 40 is already the half-full symbol.
    void battery_data()
    {
        QTest::addColumn<std::optional<BatterySnapshot>>("battery");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("symbol");
        // A missing battery is an empty optional, not a level of 0, and has its own status text.
        QTest::newRow("no battery") << std::optional<BatterySnapshot>() << u"Unavailable"_s << u"battery.0"_s;
        QTest::newRow("39 %") << std::optional(BatterySnapshot{.level = 39}) << u"39%"_s << u"battery.25percent"_s;
        QTest::newRow("40 %") << std::optional(BatterySnapshot{.level = 40}) << u"40%"_s << u"battery.50percent"_s;
        QTest::newRow("74 %") << std::optional(BatterySnapshot{.level = 74}) << u"74%"_s << u"battery.50percent"_s;
        QTest::newRow("75 %") << std::optional(BatterySnapshot{.level = 75}) << u"75%"_s << u"battery.75percent"_s;
        QTest::newRow("charging at 85 %") << std::optional(BatterySnapshot{.level = 85, .isCharging = true})
                                          << u"85% · Charging"_s << u"battery.100.bolt"_s;
        // Charging wins over the level: at 10 percent the symbol is the same full one with a bolt
        // as at 85.
        QTest::newRow("charging at 10 %") << std::optional(BatterySnapshot{.level = 10, .isCharging = true})
                                          << u"10% · Charging"_s << u"battery.100.bolt"_s;
    }
    void battery()
    {
        QFETCH(std::optional<BatterySnapshot>, battery);
        QFETCH(QString, status);
        QFETCH(QString, symbol);
        OverviewFixture fixture;
        fixture.systemStatus.setBattery(battery);
        QCOMPARE(fixture.figures.batteryStatus(), status);
        QCOMPARE(fixture.figures.batterySymbol(), symbol);
        // Active means that there is a battery reading at all; the level plays no part.
        QCOMPARE(fixture.figures.batteryActive(), battery.has_value());
    }

    // The tile counts as active once the calendar can be read, even with nothing in it, so a clear
    // day is active while checking and denied are not.
    void calendarTile_data()
    {
        QTest::addColumn<CalendarState>("calendar");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("active");
        QTest::newRow("not connected") << CalendarState{CalendarState::NotDetermined{}} << u"Not connected"_s << false;
        QTest::newRow("checking") << CalendarState{CalendarState::Checking{}} << u"Checking…"_s << false;
        QTest::newRow("denied") << CalendarState{CalendarState::Denied{}} << u"Access needed"_s << false;
        QTest::newRow("clear") << CalendarState{CalendarState::Clear{}} << u"Clear today"_s << true;
        QTest::newRow("an event in 90 minutes")
            << CalendarState{CalendarState::Event{overviewEvent(90, 120)}} << u"In 1h 30m"_s << true;
    }
    void calendarTile()
    {
        QFETCH(CalendarState, calendar);
        QFETCH(QString, status);
        QFETCH(bool, active);
        OverviewFixture fixture;
        fixture.calendar.setCalendar(calendar);
        // A change of the state reads the clock again; the countdown is taken at noon.
        fixture.figures.setNow(overviewNoon);
        QCOMPARE(fixture.figures.calendarStatus(), status);
        QCOMPARE(fixture.figures.calendarActive(), active);
    }

    // Walks one fixture through the tile's stages in order: no place, a place without times, times
    // with a prayer ahead, and a day that is over. Each step builds on the state left by the one
    // before.
    void prayerTile()
    {
        OverviewFixture fixture;
        QCOMPARE(fixture.figures.prayerStatus(), u"Set location"_s);
        fixture.location.setCity(u"Kuala Lumpur"_s);
        QCOMPARE(fixture.figures.prayerStatus(), u"Loading…"_s);
        fixture.prayer.setPrayer(overviewSchedule());
        // Setting the schedule has just made the figures read the real clock, so noon must be set
        // again or the next prayer would depend on the day of the run.
        fixture.figures.setNow(overviewNoon);
        QVERIFY(fixture.figures.prayerStatus().startsWith(u"Asr "_s));
        // The expected time is the schedule's own 12-hour text for Asr, so the format is left to
        // PrayerTime.
        QCOMPARE(fixture.figures.prayerStatus(), u"Asr "_s + overviewSchedule().times[1].displayValue(false));
        // Past the day's last prayer with no following day: the city, unchanged.
        fixture.figures.setNow(overviewNoon.addSecs(6 * 3600));
        // Noon plus six hours is 18:00, after Asr at 15:42, the last prayer in this schedule.
        QCOMPARE(fixture.figures.prayerStatus(), u"Kuala Lumpur"_s);
    }

    // Starts with no media at all, then plays a track, runs past its end and pauses it, on the
    // same fixture.
    void nowPlaying()
    {
        OverviewFixture fixture;
        QCOMPARE(fixture.figures.trackTitle(), u"No active media session"_s);
        QCOMPARE(fixture.figures.trackDetail(), u"Start playback in Spotify or another media player"_s);
        QCOMPARE(fixture.figures.sourceLabel(), u"Offline"_s);
        QCOMPARE(fixture.figures.mediaStatus(), u"Idle"_s);
        QCOMPARE(fixture.figures.elapsedText(), u"0:00"_s);
        QCOMPARE(fixture.figures.remainingText(), u"-0:00 remaining"_s);
        // The total is 1 and not 0 when nothing plays, so a progress bar has a range and a share
        // of the total can be worked out.
        QCOMPARE(fixture.figures.progressTotal(), 1.0);
        QCOMPARE(fixture.figures.subtitle(), u"Your notch is ready. Start playback or check what's next."_s);

        MediaSnapshot media;
        media.source = PlayerSource::spotify;
        media.title = u"Song"_s;
        media.artist = u"Artist"_s;
        media.duration = 200;
        media.position = 10;
        media.isPlaying = true;
        fixture.media.setMedia(media);
        // The anchor is the moment at which the reported position was true; the current position
        // is counted on from there.
        fixture.media.setMediaAnchor(overviewNoon);
        fixture.figures.setNow(overviewNoon.addSecs(5));
        QCOMPARE(fixture.figures.trackDetail(), u"Artist · "_s);
        QCOMPARE(fixture.figures.mediaStatus(), u"Spotify"_s);
        QCOMPARE(fixture.figures.subtitle(), u"Playback, up next, and daily essentials around your notch."_s);
        // A playing track moves on from its anchor.
        QCOMPARE(fixture.figures.position(), 15.0);
        QCOMPARE(fixture.figures.elapsedText(), u"0:15"_s);
        // 200 seconds less 15 leave 185, which is 3:05. The full length in the line below is 200
        // seconds, or 3:20.
        QCOMPARE(fixture.figures.remainingText(), u"-3:05 remaining"_s);
        QCOMPARE(fixture.figures.progressAccessibleValue(), u"0:15 of 3:20"_s);
        QCOMPARE(fixture.figures.nowPlayingAccessibleName(), u"Now playing: Song by Artist"_s);
        // Never past the end, never a negative remainder.
        fixture.figures.setNow(overviewNoon.addSecs(1000));
        // Counting on would give 1010 seconds, so the position is held at the track's length of
        // 200.
        QCOMPARE(fixture.figures.position(), 200.0);
        QCOMPARE(fixture.figures.remainingText(), u"-0:00 remaining"_s);
        // Paused, it stands at its position; an unknown length gives a total of one second.
        media.isPlaying = false;
        media.duration = 0;
        fixture.media.setMedia(media);
        fixture.figures.setNow(overviewNoon.addSecs(60));
        // The clock is a minute past the anchor, yet a paused track does not move on. The position
        // also stays at 10 although the total is 1, so an unknown length does not cut it down.
        QCOMPARE(fixture.figures.position(), 10.0);
        QCOMPARE(fixture.figures.progressTotal(), 1.0);
        // Ten seconds in with no known length would leave less than nothing, so the remainder
        // stops at zero.
        QCOMPARE(fixture.figures.remainingText(), u"-0:00 remaining"_s);
    }

    // Start and end are minutes from noon, as overviewEvent takes them. The rows go through the
    // four tones an event passes on its way: later, soon, live and ended.
    void calendarRows_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<QString>("chip");
        QTest::addColumn<OverviewCalendarTone::Tone>("tone");
        QTest::newRow("started 10 minutes ago") << -10.0 << 20.0 << u"Live"_s << OverviewCalendarTone::Live;
        QTest::newRow("in 4 minutes") << 4.0 << 30.0 << u"In 4 min"_s << OverviewCalendarTone::Soon;
        QTest::newRow("in 90 minutes") << 90.0 << 120.0 << u"In 1h 30m"_s << OverviewCalendarTone::Later;
        // A whole number of hours is written without minutes, so 120 minutes is "2h" and not "2h
        // 0m".
        QTest::newRow("in exactly 2 hours") << 120.0 << 150.0 << u"In 2h"_s << OverviewCalendarTone::Later;
        // An event that ends at this very minute is over: the end does not belong to the event.
        QTest::newRow("ends now") << -30.0 << 0.0 << u"Ended"_s << OverviewCalendarTone::Ended;
    }
    void calendarRows()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(QString, chip);
        QFETCH(OverviewCalendarTone::Tone, tone);
        const CalendarEvent event = overviewEvent(start, end);
        // This call gets the event and the time directly, so the test needs neither states nor a
        // fixture.
        const OverviewCalendarRow row = OverviewFigures::calendarRow(event, overviewNoon);
        QCOMPARE(row.chip, chip);
        QCOMPARE(row.tone, tone);
        QCOMPARE(row.title, u"Standup"_s);
        QCOMPARE(row.calendar, event.calendar);
        // The row carries the event itself beside the texts made from it, and it must come back
        // unchanged.
        QCOMPARE(row.event, event);
    }

    // Moves one calendar state through refused access, checking, a single event and a list, and
    // checks which of message, rows and ticking goes with it.
    void calendarCardContent()
    {
        OverviewFixture fixture;
        fixture.calendar.setCalendar(CalendarState{CalendarState::Denied{}});
        QCOMPARE(fixture.figures.calendarMessage(), u"Allow Calendar access in System Settings."_s);
        QVERIFY(fixture.figures.calendarRows().isEmpty());
        fixture.calendar.setCalendar(CalendarState{CalendarState::Checking{}});
        QVERIFY(fixture.figures.calendarChecking());
        // Without a list, the single next event is shown and nothing ticks.
        fixture.calendar.setCalendar(CalendarState{CalendarState::Event{overviewEvent(4, 30)}});
        QCOMPARE(fixture.figures.calendarRows().size(), 1);
        QVERIFY(!fixture.figures.calendarTicks());
        QVERIFY(fixture.figures.calendarMessage().isEmpty());
        // The list wins over the state, and ticks.
        fixture.calendar.setCalendarTimeline({overviewEvent(-10, 20), overviewEvent(90, 120)});
        // The single event from before is still set in the state. Two rows, and not three, show
        // that the list replaces it and is not added to it.
        QCOMPARE(fixture.figures.calendarRows().size(), 2);
        // The later event stays last, so the rows follow the order of the list.
        QCOMPARE(fixture.figures.calendarRows().constLast().event, overviewEvent(90, 120));
        QVERIFY(fixture.figures.calendarTicks());
    }

    // The inputs cover two ways to a place, the device's location or a typed city and country, and
    // the outputs are the card's label, message and symbol. No schedule is set in these rows, so
    // the card has a message to show.
    void prayerCard_data()
    {
        QTest::addColumn<bool>("current");
        QTest::addColumn<QString>("place");
        QTest::addColumn<std::optional<QString>>("status");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("country");
        QTest::addColumn<std::optional<QString>>("error");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("symbol");
        // A typed empty value, because the streamed type must be exactly the column's
        // std::optional<QString>; std::nullopt would not match it.
        const std::optional<QString> none;
        // Taken from LocationService and not written out. Refused access and a failed lookup
        // arrive in the same status field, and this sentence is what sets them apart: it brings
        // the crossed-out location symbol, while other text brings the warning triangle.
        const QString denied = LocationService::statusSentence(LocationError::denied);
        QTest::newRow("place found") << true << u"Shah Alam"_s << none << QString() << QString() << none
                                     << u"Shah Alam"_s << u"Loading prayer times…"_s << u"arrow.triangle.2.circlepath"_s;
        // With the device's location in use, a place that has no name yet is still a place: the
        // label is generic and the message says loading, unlike the "no place" row.
        QTest::newRow("current location, nothing yet") << true << QString() << none << QString() << QString() << none
                                                       << u"Current location"_s << u"Loading prayer times…"_s
                                                       << u"arrow.triangle.2.circlepath"_s;
        QTest::newRow("access refused") << true << QString() << std::optional(denied) << QString() << QString() << none
                                        << denied << denied << u"location.slash"_s;
        QTest::newRow("lookup failed") << true << QString() << std::optional(u"Location unavailable."_s) << QString()
                                       << QString() << none << u"Location unavailable."_s << u"Location unavailable."_s
                                       << u"exclamationmark.triangle"_s;
        // A missing country leaves no comma behind; with both set, as in the last row, the label
        // reads "Ipoh, Malaysia".
        QTest::newRow("city without country") << false << QString() << none << u"Ipoh"_s << QString() << none
                                              << u"Ipoh"_s << u"Loading prayer times…"_s
                                              << u"arrow.triangle.2.circlepath"_s;
        QTest::newRow("no place") << false << QString() << none << QString() << QString() << none
                                  << u"Location not set"_s << u"Set a prayer location in Settings."_s << u"location"_s;
        // The fetch error replaces the loading message and its symbol, while the label goes on
        // naming the place.
        QTest::newRow("a failed fetch") << false << QString() << none << u"Ipoh"_s << u"Malaysia"_s
                                        << std::optional(u"Prayer times unavailable"_s) << u"Ipoh, Malaysia"_s
                                        << u"Prayer times unavailable"_s << u"exclamationmark.triangle"_s;
    }
    void prayerCard()
    {
        QFETCH(bool, current);
        QFETCH(QString, place);
        QFETCH(std::optional<QString>, status);
        QFETCH(QString, city);
        QFETCH(QString, country);
        QFETCH(std::optional<QString>, error);
        OverviewFixture fixture;
        fixture.location.setUseCurrentLocation(current);
        fixture.location.setLocationPlaceName(place);
        fixture.location.setLocationStatus(status);
        fixture.location.setCity(city);
        fixture.location.setCountry(country);
        fixture.prayer.setPrayerError(error);
        // QTEST fetches the named column itself, which is why label, message and symbol have no
        // QFETCH above.
        QTEST(fixture.figures.locationLabel(), "label");
        QTEST(fixture.figures.prayerMessage(), "message");
        QTEST(fixture.figures.prayerMessageSymbol(), "symbol");
    }

    void prayerCells()
    {
        OverviewFixture fixture;
        PrayerSchedule schedule = overviewSchedule();
        fixture.prayer.setPrayer(schedule);
        fixture.figures.setNow(overviewNoon);
        // The schedule has no source, so a general heading stands in for it. Once a source is set,
        // at the end of this test, its name is shown.
        QCOMPARE(fixture.figures.prayerSource(), u"Prayer times"_s);
        const QList<OverviewPrayerCell> cells = fixture.figures.prayerCells();
        QCOMPARE(cells.size(), 2);
        // At noon Dhuhr, at 11:30, has passed and Asr is ahead, so the highlight is on the second
        // cell alone.
        QVERIFY(!cells[0].next);
        QVERIFY(cells[1].next);
        QCOMPARE(cells[1].symbol, u"sun.min.fill"_s);
        // The highlight is also put into words for screen readers, so it does not depend on
        // colour.
        QVERIFY(cells[1].accessibleName.startsWith(u"Asr, next prayer, "_s));
        // With no next prayer nothing is highlighted.
        fixture.figures.setNow(overviewNoon.addSecs(6 * 3600));
        // At 18:00 both prayers have passed, and the highlight does not fall back to the first or
        // the last cell.
        for (const OverviewPrayerCell &cell : fixture.figures.prayerCells())
            QVERIFY(!cell.next);
        schedule.source = u"JAKIM"_s;
        fixture.prayer.setPrayer(schedule);
        QCOMPARE(fixture.figures.prayerSource(), u"JAKIM"_s);
    }

    // First the messages shown while there is no reading, then the reading in Celsius, in
    // Fahrenheit and by the hour. The steps share one fixture, so the city and the error set early
    // on are still there later.
    void weather()
    {
        OverviewFixture fixture;
        QCOMPARE(fixture.figures.weatherMessage(), u"Set a weather location in extension settings."_s);
        QCOMPARE(fixture.figures.weatherMessageSymbol(), u"arrow.triangle.2.circlepath"_s);
        QCOMPARE(fixture.figures.weatherSymbol(), u"cloud"_s);
        fixture.location.setCity(u"Ipoh"_s);
        QCOMPARE(fixture.figures.weatherMessage(), u"Loading weather…"_s);
        // With a city set, an error takes the place of the loading message and changes the symbol
        // as well.
        fixture.weather.setWeatherError(u"Weather unavailable"_s);
        QCOMPARE(fixture.figures.weatherMessage(), u"Weather unavailable"_s);
        QCOMPARE(fixture.figures.weatherMessageSymbol(), u"exclamationmark.triangle"_s);

        WeatherSnapshot reading;
        reading.tempC = 21.5;
        reading.highC = 15.6;
        reading.lowC = 4.5;
        reading.city = u"Ipoh"_s;
        fixture.weather.setWeather(reading);
        // An error with an older reading shows the reading.
        QVERIFY(fixture.figures.hasWeather());
        // Halves are rounded up: 21.5 becomes 22, and the low of 4.5 in the line below becomes 5.
        QCOMPARE(fixture.figures.temperature(), u"22°"_s);
        QVERIFY(fixture.figures.conditionLine().endsWith(u" · H:16°  L:5°"_s));
        QVERIFY(fixture.figures.weatherHours().isEmpty());
        // Changing the unit is enough; the reading stays in Celsius and is converted when it is
        // shown.
        fixture.weather.setWeatherUsesFahrenheit(true);
        // 21.5 times 1.8 plus 32 is 70.7, so 71.
        QCOMPARE(fixture.figures.temperature(), u"71°"_s);
        // The conversion starts from the unrounded Celsius value. 4.5 gives 40.1 and so 40, where
        // rounding to 5 first would give 41; in the same way 15.6 gives 60 and not 61.
        QVERIFY(fixture.figures.conditionLine().endsWith(u" · H:60°  L:40°"_s));
        // The hours follow the unit too.
        reading.hourly = {HourPoint{.time = overviewNoon, .tempC = 10, .code = 0}};
        fixture.weather.setWeather(reading);
        const QList<OverviewWeatherHour> hours = fixture.figures.weatherHours();
        QCOMPARE(hours.size(), 1);
        // 10 degrees Celsius is exactly 50 Fahrenheit, with no rounding involved.
        QCOMPARE(hours.constFirst().temperature, u"50°"_s);
        QCOMPARE(hours.constFirst().symbol, WeatherDisplay::symbol(0));
        // The wording of the hour is left open here; the test asks only that there is some.
        QVERIFY(!hours.constFirst().hour.isEmpty());
    }
};

} // namespace OverviewFiguresTest

QTEST_MAIN(OverviewFiguresTest::tst_OverviewFigures)
#include "tst_OverviewFigures.moc"
