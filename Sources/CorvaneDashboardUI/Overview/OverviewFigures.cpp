/*
 * Turns the states of six features (weather, media, calendar, prayer, location, system status)
 * into the texts, symbols and rows that QML binds to. The setters attach a state and subscribe to
 * it. Every change, whether of a state's content, of the attached state or of the clock, ends in
 * the one changed() signal, after which bindings call the getters again. The getters cache
 * nothing: they read the attached states and m_now, so figures read between two updates of m_now
 * agree on one instant. A state may be missing at any time, and each getter has its own answer for
 * that.
 */
#include "OverviewFigures.h"

#include "CorvaneFeatures/Weather/WeatherDisplay.h"
#include "CorvaneModels/Markets/ClockText.h"
#include "CorvaneServices/Location/LocationService.h"
#include "CorvanePlatform/State/StatePropertyWatch.h"

#include <QtCore/QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Takes Celsius whatever the display unit, and leaves the conversion to displayTemp. Only the
// degree sign is appended, so the text does not tell which unit it is in.
QString temperatureText(double celsius, bool fahrenheit)
{
    return QString::number(WeatherDisplay::displayTemp(celsius, fahrenheit)) + u'°';
}

/// Hour and minute in the user's locale: "3:42 PM" where it uses a twelve-hour clock.
QString clockTimeText(const QDateTime &date)
{
    // A default QLocale is built on each call, so a changed default locale takes effect at the
    // next read.
    const QLocale locale;
    // Qt writes the AM/PM marker of a time format with the letter a in either case, hence the
    // search that ignores case. A format such as "h:mm AP" selects the twelve-hour clock, "HH:mm"
    // the other.
    const bool twelveHour = locale.timeFormat(QLocale::ShortFormat).contains(u'a', Qt::CaseInsensitive);
    return locale.toString(date.toLocalTime().time(), twelveHour ? u"h:mm AP"_s : u"H:mm"_s);
}

// The hour alone, for the weather card's hourly row. Minutes are dropped, not rounded: 15:42 local
// time gives "3 PM" or "15".
QString hourText(const QDateTime &date)
{
    const QLocale locale;
    const bool twelveHour = locale.timeFormat(QLocale::ShortFormat).contains(u'a', Qt::CaseInsensitive);
    return locale.toString(date.toLocalTime().time(), twelveHour ? u"h AP"_s : u"H"_s);
}

} // namespace

// m_now starts at a real instant, so the getters have a valid time before any state is attached.
// It is taken in UTC, and the text helpers convert to local time when they format.
OverviewFigures::OverviewFigures(QObject *parent)
    : QObject(parent)
    , m_now(QDateTime::currentDateTimeUtc())
{
}

void OverviewFigures::setWeatherState(WeatherState *weather)
{
    // Setting the same state again must stop here, or it would subscribe a second time and notify
    // for nothing.
    if (m_weather == weather)
        return;
    // Held in a QPointer, so it reads as null once the object is destroyed; null is also what
    // detaches a state. Getters therefore have to test it before each use.
    m_weather = weather;
    // The slot is passed by name as a string, so the compiler does not catch a rename of
    // stateTouched(); the name must be changed in all six setters along with it.
    StatePropertyWatch::follow(m_weatherConnections, weather, this, "stateTouched()");
    StatePropertyWatch::whenEnded(m_weatherConnections, weather, this, [this] { setWeatherState(nullptr); });
    // The clock moves before the signals go out, since bindings may call the getters while the
    // signals are being emitted. The state's own signal updates its property, and changed()
    // updates the figures derived from it.
    m_now = QDateTime::currentDateTimeUtc();
    Q_EMIT weatherStateChanged();
    Q_EMIT changed();
}

void OverviewFigures::setMediaState(MediaState *media)
{
    if (m_media == media)
        return;
    m_media = media;
    StatePropertyWatch::follow(m_mediaConnections, media, this, "stateTouched()");
    StatePropertyWatch::whenEnded(m_mediaConnections, media, this, [this] { setMediaState(nullptr); });
    m_now = QDateTime::currentDateTimeUtc();
    Q_EMIT mediaStateChanged();
    Q_EMIT changed();
}

void OverviewFigures::setCalendarState(CalendarFeatureState *calendar)
{
    if (m_calendar == calendar)
        return;
    m_calendar = calendar;
    StatePropertyWatch::follow(m_calendarConnections, calendar, this, "stateTouched()");
    StatePropertyWatch::whenEnded(m_calendarConnections, calendar, this, [this] { setCalendarState(nullptr); });
    m_now = QDateTime::currentDateTimeUtc();
    Q_EMIT calendarStateChanged();
    Q_EMIT changed();
}

void OverviewFigures::setPrayerState(PrayerState *prayer)
{
    if (m_prayer == prayer)
        return;
    m_prayer = prayer;
    StatePropertyWatch::follow(m_prayerConnections, prayer, this, "stateTouched()");
    if (prayer)
        m_prayerConnections.append(connect(prayer, &QObject::destroyed, this, [this] { setPrayerState(nullptr); }));
    m_now = QDateTime::currentDateTimeUtc();
    Q_EMIT prayerStateChanged();
    Q_EMIT changed();
}

void OverviewFigures::setLocationState(LocationState *location)
{
    if (m_location == location)
        return;
    m_location = location;
    StatePropertyWatch::follow(m_locationConnections, location, this, "stateTouched()");
    StatePropertyWatch::whenEnded(m_locationConnections, location, this, [this] { setLocationState(nullptr); });
    m_now = QDateTime::currentDateTimeUtc();
    Q_EMIT locationStateChanged();
    Q_EMIT changed();
}

void OverviewFigures::setSystemStatusState(SystemStatusState *systemStatus)
{
    if (m_systemStatus == systemStatus)
        return;
    m_systemStatus = systemStatus;
    // The battery getters hang on this subscription: a new reading reaches the page through
    // stateTouched(), like any other state's change.
    StatePropertyWatch::follow(m_systemStatusConnections, systemStatus, this, "stateTouched()");
    StatePropertyWatch::whenEnded(m_systemStatusConnections, systemStatus, this,
                                  [this] { setSystemStatusState(nullptr); });
    m_now = QDateTime::currentDateTimeUtc();
    Q_EMIT systemStatusStateChanged();
    Q_EMIT changed();
}

void OverviewFigures::stateTouched()
{
    // Unlike setNow, this emits even if the clock reads the same millisecond as before, because it
    // is the state's content that has changed.
    m_now = QDateTime::currentDateTimeUtc();
    Q_EMIT changed();
}

void OverviewFigures::setNow(const QDateTime &now)
{
    // QDateTime compares instants, so the same moment given in another time zone counts as equal
    // and does not make the bindings run again.
    if (m_now == now)
        return;
    // The given time is taken as it is, earlier or later than the current one. It holds until the
    // next tick or state change replaces it.
    m_now = now;
    Q_EMIT changed();
}

// The page and its status strip.

QString OverviewFigures::subtitle() const
{
    return mediaActive() ? tr("Playback, up next, and daily essentials around your notch.")
                         : tr("Your notch is ready. Start playback or check what's next.");
}

bool OverviewFigures::mediaActive() const
{
    // Having a state is not enough: its snapshot must also report itself available. The title,
    // detail and status getters rely on this test before they read the snapshot.
    return m_media && m_media->media().isAvailable();
}

QString OverviewFigures::mediaStatus() const
{
    return mediaActive() ? m_media->media().sourceLabel() : tr("Idle");
}

bool OverviewFigures::calendarActive() const
{
    if (!m_calendar)
        return false;
    const auto &value = m_calendar->calendar().value;
    // Clear counts as active too: a calendar that can be read but has no events is connected.
    // Checking, Denied and NotDetermined leave the tile inactive.
    return std::holds_alternative<CalendarState::Event>(value) || std::holds_alternative<CalendarState::Clear>(value);
}

QString OverviewFigures::calendarStatus() const
{
    if (!m_calendar)
        return tr("Not connected");
    const auto &value = m_calendar->calendar().value;
    // The countdown is worked out against m_now, so the text stands still until m_now moves.
    if (const auto *event = std::get_if<CalendarState::Event>(&value))
        return event->event.countdown(m_now);
    if (std::holds_alternative<CalendarState::Checking>(value))
        return tr("Checking…");
    if (std::holds_alternative<CalendarState::Denied>(value))
        return tr("Access needed");
    if (std::holds_alternative<CalendarState::Clear>(value))
        return tr("Clear today");
    // Reached by the alternatives not tested above, NotDetermined among them; it gives the same
    // text as having no calendar state at all.
    return tr("Not connected");
}

bool OverviewFigures::prayerActive() const
{
    return m_prayer && m_prayer->prayer().has_value();
}

QString OverviewFigures::prayerStatus() const
{
    // The location is tested first, so without a location state the tile asks for one even when a
    // schedule is present.
    if (!m_location)
        return tr("Set location");
    const std::optional<PrayerSchedule> schedule = m_prayer ? m_prayer->prayer() : std::nullopt;
    // Without a schedule the city decides the text: an empty one asks for a location, while a
    // typed one means the times are still to come.
    if (!schedule)
        return m_location->city().isEmpty() ? tr("Set location") : tr("Loading…");
    const std::optional<UpcomingPrayer> next = schedule->nextPrayer(m_now);
    // A schedule may have no next prayer for m_now; the tile then shows the city instead of a
    // time.
    if (!next)
        return m_location->city();
    return next->prayer.name + u' ' + next->prayer.displayValue(m_prayer->prayerUses24Hour());
}

bool OverviewFigures::batteryActive() const
{
    return m_systemStatus && m_systemStatus->battery().has_value();
}

QString OverviewFigures::batteryStatus() const
{
    if (!batteryActive())
        return tr("Unavailable");
    // The dereference relies on batteryActive() above having checked both the state and its
    // optional reading.
    const BatterySnapshot &battery = *m_systemStatus->battery();
    return QString::number(battery.level) + (battery.isCharging ? u"% · "_s + tr("Charging") : u"%"_s);
}

QString OverviewFigures::batterySymbol() const
{
    // Passes on the reading, or none without a state, to the static overload, which can be called
    // without an OverviewFigures object.
    return batterySymbol(m_systemStatus ? m_systemStatus->battery() : std::nullopt);
}

QString OverviewFigures::batterySymbol(const std::optional<BatterySnapshot> &battery)
{
    if (!battery)
        return u"battery.0"_s;
    // Charging wins over the level: a battery at 10 percent that is charging gets the bolt symbol,
    // not the low one.
    if (battery->isCharging)
        return u"battery.100.bolt"_s;
    // The limits belong to the upper step: 39 gives the 25 percent symbol, 40 and 74 the 50
    // percent one, and 75 and above the last.
    if (battery->level < 40)
        return u"battery.25percent"_s;
    if (battery->level < 75)
        return u"battery.50percent"_s;
    return u"battery.75percent"_s;
}

// The now-playing card.

QString OverviewFigures::trackTitle() const
{
    return mediaActive() ? m_media->media().title : tr("No active media session");
}

QString OverviewFigures::trackDetail() const
{
    if (!mediaActive())
        return tr("Start playback in Spotify or another media player");
    return m_media->media().artist + u" · "_s + m_media->media().album;
}

bool OverviewFigures::playing() const
{
    // Reads the snapshot's own flag and does not ask mediaActive(), so the two answers are
    // independent.
    return m_media && m_media->media().isPlaying;
}

QString OverviewFigures::sourceLabel() const
{
    // Without a state, a default snapshot supplies the label, so the fallback wording stays in
    // MediaSnapshot. mediaStatus() differs: it says "Idle" when no media is available.
    return m_media ? m_media->media().sourceLabel() : MediaSnapshot().sourceLabel();
}

QString OverviewFigures::sourceBundleID() const
{
    return m_media ? m_media->media().effectiveBundleID().value_or(QString()) : QString();
}

double OverviewFigures::position() const
{
    if (!m_media)
        return 0;
    // The player reported its position at the anchor; a playing track has moved on since.
    const MediaSnapshot &media = m_media->media();
    // A paused track stays at its reported position, and without a valid anchor there is no start
    // to count from.
    if (!media.isPlaying || !m_media->mediaAnchor().isValid())
        return media.position;
    // The elapsed time is never negative: m_now can lie before the anchor, and the bar must not
    // run backwards. Dividing by 1000.0 keeps the fractions of a second.
    const double moved = media.position + std::max<qint64>(0, m_media->mediaAnchor().msecsTo(m_now)) / 1000.0;
    // With position 30 and an anchor 5 seconds before m_now the result is 35; a track of 33
    // seconds stops it at 33. A duration of 0 means no known end, so nothing caps it.
    return media.duration > 0 ? std::min(moved, media.duration) : moved;
}

double OverviewFigures::progressTotal() const
{
    // The lower bound of 1 keeps the bar's range from being empty when the duration is 0 or there
    // is no state.
    return std::max(m_media ? m_media->media().duration : 0.0, 1.0);
}

QString OverviewFigures::elapsedText() const
{
    return clockText(position());
}

QString OverviewFigures::remainingText() const
{
    const double duration = m_media ? m_media->media().duration : 0.0;
    // Uses the moving position, so it counts down as m_now advances: duration 200 at position 35
    // leaves 165 seconds. With a duration of 0 the difference would be negative, and the bound
    // makes it zero.
    return u"-"_s + clockText(std::max(0.0, duration - position())) + tr(" remaining");
}

QString OverviewFigures::progressAccessibleValue() const
{
    return clockText(position()) + tr(" of ") + clockText(m_media ? m_media->media().duration : 0.0);
}

QString OverviewFigures::nowPlayingAccessibleName() const
{
    if (!mediaActive())
        return tr("No active media session");
    return tr("Now playing: ") + m_media->media().title + tr(" by ") + m_media->media().artist;
}

// The calendar card.

OverviewCalendarRow OverviewFigures::calendarRow(const CalendarEvent &event, const QDateTime &now)
{
    // The end is tested first, because an ended event has also started and would otherwise pass as
    // live. An event starting exactly at m_now is live already.
    const bool ended = event.hasEnded(now);
    const bool live = !ended && event.startDate <= now;
    OverviewCalendarTone::Tone tone = OverviewCalendarTone::Later;
    QString chip = event.countdown(now);
    if (ended) {
        tone = OverviewCalendarTone::Ended;
        chip = tr("Ended");
    } else if (live) {
        tone = OverviewCalendarTone::Live;
        chip = tr("Live");
    } else if (event.isImminent(now)) {
        // Only the tone changes here; an imminent event keeps its countdown as the chip, as a
        // later one does.
        tone = OverviewCalendarTone::Soon;
    }
    return {.event = event,
            .time = clockTimeText(event.startDate),
            .title = event.title,
            .calendar = event.calendar,
            .chip = chip,
            .tone = tone};
}

QList<OverviewCalendarRow> OverviewFigures::calendarRows() const
{
    QList<OverviewCalendarRow> rows;
    if (!m_calendar)
        return rows;
    // Each row is built against the same m_now, so two events in the list cannot be judged at
    // different moments.
    for (const CalendarEvent &event : m_calendar->calendarTimeline())
        rows.append(calendarRow(event, m_now));
    // The timeline takes precedence. Only when it is empty does the single event held by the
    // calendar's state become the one row, which avoids showing that event twice.
    if (rows.isEmpty()) {
        if (const auto *single = std::get_if<CalendarState::Event>(&m_calendar->calendar().value))
            rows.append(calendarRow(single->event, m_now));
    }
    return rows;
}

bool OverviewFigures::calendarTicks() const
{
    // Tests the timeline and not calendarRows(), so the single fallback row leaves this false.
    return m_calendar && !m_calendar->calendarTimeline().isEmpty();
}

QString OverviewFigures::calendarMessage() const
{
    // Rows from the timeline leave no room for a message, whatever the calendar's state says.
    if (!m_calendar || !m_calendar->calendarTimeline().isEmpty())
        return {};
    const auto &value = m_calendar->calendar().value;
    if (std::holds_alternative<CalendarState::NotDetermined>(value))
        return tr("Connect Calendar in Integrations.");
    if (std::holds_alternative<CalendarState::Denied>(value))
        return tr("Allow Calendar access in System Settings.");
    if (std::holds_alternative<CalendarState::Clear>(value))
        return tr("No events today.");
    // Empty for a single event, which calendarRows() shows, and for Checking, which
    // calendarChecking() reports.
    return {};
}

bool OverviewFigures::calendarChecking() const
{
    return m_calendar && m_calendar->calendarTimeline().isEmpty()
        && std::holds_alternative<CalendarState::Checking>(m_calendar->calendar().value);
}

// The prayer card.

bool OverviewFigures::locationDenied() const
{
    return m_location && LocationService::isDenial(m_location->locationStatus());
}

QString OverviewFigures::locationLabel() const
{
    if (!m_location)
        return tr("Location not set");
    if (m_location->useCurrentLocation()) {
        // With the current location in use, the place name comes first, then the status text, and
        // the general wording only when both are absent.
        if (!m_location->locationPlaceName().isEmpty())
            return m_location->locationPlaceName();
        return m_location->locationStatus().value_or(tr("Current location"));
    }
    QStringList parts;
    // Empty parts are left out so that no stray comma appears: a city without a country gives just
    // the city.
    for (const QString &part : {m_location->city(), m_location->country()}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.isEmpty() ? tr("Location not set") : parts.join(u", "_s);
}

QString OverviewFigures::prayerDate() const
{
    return m_prayer && m_prayer->prayer() ? m_prayer->prayer()->date : QString();
}

QString OverviewFigures::prayerMessage() const
{
    if (!m_location)
        return tr("Loading prayer times…");
    // The order matters: with the current location in use, its status explains missing times
    // better than a prayer error. The typed city is checked only when the current location is off.
    // prayerMessageSymbol() follows the same order, so a change here has to be made there too.
    if (m_location->useCurrentLocation() && m_location->locationStatus())
        return *m_location->locationStatus();
    if (!m_location->useCurrentLocation() && m_location->city().isEmpty())
        return tr("Set a prayer location in Settings.");
    if (m_prayer && m_prayer->prayerError())
        return *m_prayer->prayerError();
    return tr("Loading prayer times…");
}

QString OverviewFigures::prayerMessageSymbol() const
{
    if (!m_location)
        return u"arrow.triangle.2.circlepath"_s;
    // Must come before the test for any status below, which would otherwise give a denial the
    // general warning symbol.
    if (m_location->useCurrentLocation() && locationDenied())
        return u"location.slash"_s;
    if (m_location->useCurrentLocation() && m_location->locationStatus())
        return u"exclamationmark.triangle"_s;
    if (!m_location->useCurrentLocation() && m_location->city().isEmpty())
        return u"location"_s;
    if (m_prayer && m_prayer->prayerError())
        return u"exclamationmark.triangle"_s;
    return u"arrow.triangle.2.circlepath"_s;
}

QString OverviewFigures::prayerSource() const
{
    if (m_prayer && m_prayer->prayer() && m_prayer->prayer()->source)
        return *m_prayer->prayer()->source;
    return tr("Prayer times");
}

QList<OverviewPrayerCell> OverviewFigures::prayerCells() const
{
    QList<OverviewPrayerCell> cells;
    if (!m_prayer || !m_prayer->prayer())
        return cells;
    const PrayerSchedule &schedule = *m_prayer->prayer();
    const std::optional<UpcomingPrayer> next = schedule.nextPrayer(m_now);
    const bool use24Hour = m_prayer->prayerUses24Hour();
    for (const PrayerTime &time : schedule.times) {
        // The next prayer is recognised by name, so names have to be unique within a schedule.
        // When there is no next prayer, no cell is marked.
        const bool isNext = next && next->prayer.name == time.name;
        const QString value = time.displayValue(use24Hour);
        // The values are given by position, so their order must match the fields of
        // OverviewPrayerCell. The last one is the spoken text, for example "Asr, next prayer,
        // 15:42".
        cells.append({time.name, time.symbol(), value, isNext,
                      time.name + (isNext ? tr(", next prayer") : QString()) + u", "_s + value});
    }
    return cells;
}

// The weather card.

bool OverviewFigures::hasWeather() const
{
    // The weather getters call this before they dereference the optional snapshot.
    return m_weather && m_weather->weather().has_value();
}

QString OverviewFigures::weatherSymbol() const
{
    return hasWeather() ? WeatherDisplay::symbol(m_weather->weather()->code) : u"cloud"_s;
}

QString OverviewFigures::weatherMessage() const
{
    // An error comes before the loading text, so a failed forecast does not look as if it were
    // still on its way.
    if (m_weather && m_weather->weatherError())
        return *m_weather->weatherError();
    // A typed weather city, else the prayer city, is a place the forecast is on its way for.
    if ((m_weather && !m_weather->weatherCity().isEmpty()) || (m_location && !m_location->city().isEmpty()))
        return tr("Loading weather…");
    return tr("Set a weather location in extension settings.");
}

QString OverviewFigures::weatherMessageSymbol() const
{
    return m_weather && m_weather->weatherError() ? u"exclamationmark.triangle"_s : u"arrow.triangle.2.circlepath"_s;
}

QString OverviewFigures::temperature() const
{
    return hasWeather() ? temperatureText(m_weather->weather()->tempC, m_weather->weatherUsesFahrenheit()) : QString();
}

QString OverviewFigures::weatherCity() const
{
    return hasWeather() ? m_weather->weather()->city : QString();
}

QString OverviewFigures::conditionLine() const
{
    if (!hasWeather())
        return {};
    const WeatherSnapshot &weather = *m_weather->weather();
    const bool fahrenheit = m_weather->weatherUsesFahrenheit();
    // The high and low use the same unit flag as temperature(), so the card does not mix units.
    return WeatherDisplay::condition(weather.code) + u" · H:"_s + temperatureText(weather.highC, fahrenheit)
        + u"  L:"_s + temperatureText(weather.lowC, fahrenheit);
}

QList<OverviewWeatherHour> OverviewFigures::weatherHours() const
{
    QList<OverviewWeatherHour> hours;
    if (!hasWeather())
        return hours;
    const bool fahrenheit = m_weather->weatherUsesFahrenheit();
    // One entry for each point, in the order the snapshot holds them; nothing is filtered against
    // m_now.
    for (const HourPoint &point : m_weather->weather()->hourly) {
        hours.append({.hour = hourText(point.time),
                      .symbol = WeatherDisplay::symbol(point.code),
                      .temperature = temperatureText(point.tempC, fahrenheit)});
    }
    return hours;
}

#include "moc_OverviewFigures.cpp"
#include "moc_OverviewCalendarRow.cpp"
#include "moc_OverviewCalendarTone.cpp"
#include "moc_OverviewPrayerCell.cpp"
