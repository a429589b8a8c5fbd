/*
 * Gathers what the lock screen shows from several feature states and one moment, m_now, into plain
 * members. Each state setter stores its pointer, has the state's property changes call update(),
 * runs update() once itself and then emits its own signal. update() works out every fact afresh
 * and emits changed() at the end, so a change in one state also renews the facts drawn from the
 * others. Any state may be null, and its facts then fall back to empty or default values.
 */
#include "LockScreenFacts.h"

#include "LockScreenLogic.h"

#include "CorvaneFeatures/LockScreen/LockScreenAnswers.h"
#include "CorvaneFeatures/Weather/WeatherDisplay.h"
#include "CorvaneModels/Markets/LyricsTimeline.h"
#include "CorvanePlatform/State/StatePropertyWatch.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>

using namespace Qt::StringLiterals;

namespace {

QString statusText(LockScreenPrayerCard::Status status)
{
    switch (status) {
    case LockScreenPrayerCard::Status::next:
        return u"next"_s;
    case LockScreenPrayerCard::Status::upcoming:
        return u"upcoming"_s;
    case LockScreenPrayerCard::Status::passed:
        break;
    }
    // `passed` leaves the switch to end here, so the function returns a word on every path.
    return u"passed"_s;
}

} // namespace

LockScreenFacts::LockScreenFacts(QObject *parent)
    : QObject(parent)
    , m_now(QDateTime::currentDateTimeUtc())
{
    // Gives the facts their values for the case without states before anything reads them.
    update();
}

LockScreenFacts::~LockScreenFacts() = default;

void LockScreenFacts::setState(LockScreenState *state)
{
    if (m_state == state)
        return;
    m_state = state;
    // follow() reads m_state, so the pointer has to be stored first. update() runs before the
    // signal, so a handler of stateChanged() already sees the new facts.
    follow();
    update();
    Q_EMIT stateChanged();
}

void LockScreenFacts::setWeather(WeatherState *weather)
{
    if (m_weather == weather)
        return;
    m_weather = weather;
    // The slot is named as text, so renaming update() means changing this string in every setter
    // and in follow() as well.
    StatePropertyWatch::follow(m_weatherConnections, weather, this, "update()");
    update();
    Q_EMIT weatherChanged();
}

void LockScreenFacts::setSystemStatus(SystemStatusState *systemStatus)
{
    if (m_systemStatus == systemStatus)
        return;
    m_systemStatus = systemStatus;
    StatePropertyWatch::follow(m_systemStatusConnections, systemStatus, this, "update()");
    update();
    Q_EMIT systemStatusChanged();
}

void LockScreenFacts::setCalendar(CalendarFeatureState *calendar)
{
    if (m_calendar == calendar)
        return;
    m_calendar = calendar;
    StatePropertyWatch::follow(m_calendarConnections, calendar, this, "update()");
    update();
    Q_EMIT calendarChanged();
}

void LockScreenFacts::setPrayer(PrayerState *prayer)
{
    if (m_prayer == prayer)
        return;
    m_prayer = prayer;
    StatePropertyWatch::follow(m_prayerConnections, prayer, this, "update()");
    update();
    Q_EMIT prayerChanged();
}

void LockScreenFacts::setLocation(LocationState *location)
{
    if (m_location == location)
        return;
    m_location = location;
    StatePropertyWatch::follow(m_locationConnections, location, this, "update()");
    update();
    Q_EMIT locationChanged();
}

void LockScreenFacts::setLyrics(LyricsState *lyrics)
{
    if (m_lyrics == lyrics)
        return;
    m_lyrics = lyrics;
    StatePropertyWatch::follow(m_lyricsConnections, lyrics, this, "update()");
    update();
    Q_EMIT lyricsChanged();
}

void LockScreenFacts::setMedia(MediaFeature *media)
{
    if (m_media == media)
        return;
    m_media = media;
    // The feature itself is kept, because update() asks it for the playback position, but the
    // changes are watched on its state.
    StatePropertyWatch::follow(m_mediaConnections, media ? media->state() : nullptr, this, "update()");
    update();
    Q_EMIT mediaChanged();
}

void LockScreenFacts::setNow(const QDateTime &now)
{
    // QDateTime compares moments, so the same instant given in another time zone counts as no
    // change.
    if (m_now == now)
        return;
    m_now = now;
    update();
    Q_EMIT nowChanged();
}

void LockScreenFacts::follow()
{
    // Every value of the state may change an answer.
    StatePropertyWatch::follow(m_connections, m_state, this, "update()");
}

void LockScreenFacts::update()
{
    const LockScreenSections::Preferences wanted =
        m_state ? m_state->lockScreenPreferences() : LockScreenSections::Preferences::defaults();
    const bool use24Hour = m_prayer && m_prayer->prayerUses24Hour();
    const QLocale locale;

    const std::optional<CalendarEvent> event = m_calendar ? m_calendar->calendar().event() : std::nullopt;
    const MediaState *playing = m_media ? m_media->state() : nullptr;
    const std::optional<BatterySnapshot> battery = m_systemStatus ? m_systemStatus->battery() : std::nullopt;
    // The four section flags and the content height come from this one value, so the height always
    // belongs to the sections shown.
    const LockScreenSections sections = LockScreenAnswers::sections(
        wanted, playing, m_weather && m_weather->weather(), battery.has_value(), event.has_value(), m_prayer, m_now);
    m_showsMedia = sections.media();
    m_showsPrayer = sections.prayer();
    m_showsGlance = sections.glance();
    m_showsCalendar = sections.calendar();
    m_contentHeight = sections.contentHeight();
    m_showsMediaCard = LockScreenAnswers::showsMediaCard(wanted, playing);
    m_showsLyrics = LockScreenAnswers::showsLyrics(wanted, m_lyrics);
    m_wantsDeck = LockScreenAnswers::wantsDeck(wanted, m_prayer, m_now);

    // Without a player a default snapshot stands in, so the media facts are reset by the same
    // assignments.
    const MediaSnapshot media = playing ? playing->media() : MediaSnapshot();
    m_title = media.title;
    m_artist = media.artist;
    m_subtitle = LockScreenLogic::subtitle(media.artist, media.album);
    m_identity = media.identity();
    m_isPlaying = media.isPlaying;
    m_duration = media.duration;

    // The branches below set these only in some cases; without clearing, a line from the previous
    // update would remain.
    m_lyricLine.clear();
    m_lyricIsInstrumental = false;
    m_nextLyricLine.clear();
    // m_lyrics is dereferenced here without a test of its own, so this relies on showsLyrics()
    // answering false for a null state.
    if (m_media && m_showsLyrics) {
        const QList<LyricLine> &lyrics = m_lyrics->lyrics();
        // The offset is added to the position, so a positive one picks a later line: position 60
        // with offset 1.5 looks up 61.5.
        const std::optional<qsizetype> index =
            LyricsTimeline::activeIndex(lyrics, m_media->currentPosition(m_now) + m_lyrics->lyricsOffset());
        if (index && *index >= 0 && *index < lyrics.size()) {
            m_lyricIsInstrumental = lyrics[*index].isInstrumental();
            m_lyricLine = lyrics[*index].text;
            // The next line stays empty at the end of the lyrics or before an instrumental part.
            // With 10 lines and index 9, 9 + 1 is not below 10, so nothing past the end is read.
            if (*index + 1 < lyrics.size() && !lyrics[*index + 1].isInstrumental())
                m_nextLyricLine = lyrics[*index + 1].text;
        }
    }

    m_adhanPrayer.clear();
    m_prayerText.clear();
    m_prayerSymbol.clear();
    m_nextPrayerDate = {};
    const std::optional<PrayerTime> adhan = m_prayer ? m_prayer->adhanActivePrayer() : std::nullopt;
    const std::optional<PrayerSchedule> schedule = m_prayer ? m_prayer->prayer() : std::nullopt;
    // A playing adhan takes precedence over the upcoming prayer, and m_nextPrayerDate then stays
    // invalid, as it does when the schedule has no next prayer.
    if (adhan) {
        m_adhanPrayer = adhan->name;
        m_prayerText = QCoreApplication::translate("LockScreenFacts", "%1 · adhan playing").arg(adhan->name);
        m_prayerSymbol = adhan->symbol();
    } else if (schedule) {
        if (const std::optional<UpcomingPrayer> next = schedule->nextPrayer(m_now, CalendarContext::current())) {
            m_prayerText = next->prayer.name + u" · "_s + next->prayer.displayValue(use24Hour);
            m_prayerSymbol = next->prayer.symbol();
            m_nextPrayerDate = next->date;
        }
    }

    const std::optional<WeatherSnapshot> weather = m_weather ? m_weather->weather() : std::nullopt;
    const bool fahrenheit = m_weather && m_weather->weatherUsesFahrenheit();
    m_hasWeather = weather.has_value();
    // The city is filled in last, so a percent sign in its name is not taken for a placeholder.
    m_weatherText = weather ? u"%1° %2"_s.arg(WeatherDisplay::displayTemp(weather->tempC, fahrenheit))
                                  .arg(weather->city)
                            : QString();
    m_weatherSymbol = weather ? WeatherDisplay::symbol(weather->code) : QString();
    m_hasBattery = battery.has_value();
    m_batteryText = battery ? u"%1%"_s.arg(battery->level) : QString();
    m_batterySymbol = battery ? LockScreenLogic::batterySymbol(double(battery->level), battery->isCharging) : QString();
    m_batteryLow = battery && LockScreenLogic::batteryIsLow(double(battery->level), battery->isCharging);

    m_eventTitle = event ? event->title : QString();
    // The event time is shown in local time and in the locale's short format; use24Hour applies to
    // the prayer times only.
    m_eventTime = event ? locale.toString(event->startDate.toLocalTime().time(), QLocale::ShortFormat) : QString();

    const QList<LockScreenPrayerCard::Row> rows = LockScreenAnswers::prayerRows(wanted, m_prayer, m_now);
    m_columns.clear();
    // -1 means that no row is next; the header then names Isha.
    m_nextIndex = -1;
    m_headerPrayer = u"Isha"_s;
    QList<PrayerTime> prayers;
    for (const LockScreenPrayerCard::Row &row : rows) {
        if (row.status == LockScreenPrayerCard::Status::next) {
            // Taken before the append, so the size is the index this row is about to get: with two
            // columns already there, it is 2. Should several rows be marked next, the last one
            // wins.
            m_nextIndex = int(m_columns.size());
            m_headerPrayer = row.prayer.name;
        }
        // A prayer without a scheduled time gets an invalid QDateTime, and adhanOn is false when
        // there is no prayer state.
        m_columns.append(LockScreenPrayerColumn{.name = row.prayer.name,
                                                .timeText = row.prayer.displayValue(use24Hour),
                                                .status = statusText(row.status),
                                                .scheduledAt = row.prayer.scheduledAt.value_or(QDateTime()),
                                                .adhanOn = m_prayer && m_prayer->adhanPrayerNames().contains(row.prayer.name)});
        prayers.append(row.prayer);
    }
    m_placeText = m_location ? LockScreenLogic::placeText(m_location->useCurrentLocation(), m_location->locationPlaceName(),
                                                          m_location->city())
                             : QString();
    // The day of `now` in the user's time zone, from its start to the next day's.
    const QDateTime dayStart = m_now.toLocalTime().date().startOfDay();
    // A local day is not always 86400 seconds long, as a clock change can make it 23 or 25 hours,
    // so the calendar step comes first and the fixed length serves only when that gives no valid
    // time.
    QDateTime dayEnd = dayStart.addDays(1);
    if (!dayEnd.isValid())
        dayEnd = dayStart.addSecs(86400);
    // `prayers` was filled in the same loop as m_columns, so both hold the rows in the same order.
    m_railPosition = LockScreenPrayerCard::railPosition(prayers, m_now, dayStart, dayEnd);
    // Emitted last, so that handlers read a finished set of facts, and on every update, even when
    // no value differs.
    Q_EMIT changed();
}

#include "moc_LockScreenFacts.cpp"
#include "moc_LockScreenPrayerColumn.cpp"
#include "moc_PrayerGlyphPart.cpp"
