// The calendars: the refresh, access, the meeting banner, the big calendar's paging and the
// calendars read.
#include "CorvaneFeatures/Calendar/CalendarFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvaneFeatures/Calendar/CalendarSources.h"
#include "CorvaneModels/Calendar/CalendarContext.h"
#include "CorvaneModels/Calendar/ContextRuleEngine.h"
#include "CorvaneModels/Calendar/MonthGrid.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Logging/Logging.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Calendar/CalendarService.h"
#include "CorvaneServices/Desktop/DefaultApplication.h"
#include "CorvaneServices/Desktop/LinkOpener.h"
#include "CorvaneServices/Events/ContextRuleService.h"

#include <QtCore/QLocale>
#include <QtCore/QStandardPaths>

#include <algorithm>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcCalendarFeature, "Calendar")

namespace {

/// The stored list of calendars read: paths and addresses as the user added them. Absent
/// reads the desktop's own calendars.

/// How long the panels get to step aside before the access question goes up, in seconds.
constexpr double calendarPromptDelay = 0.15;
/// How far ahead a meeting counts as starting soon, in seconds.
constexpr double meetingLeadSeconds = 300;

/// The first day of the month holding `instant`; invalid for an invalid instant.
QDate monthStart(const CalendarContext &calendar, const QDateTime &instant)
{
    const QDate day = calendar.day(instant);
    return day.isValid() ? QDate(day.year(), day.month(), 1) : QDate();
}

} // namespace

CalendarFeature::CalendarFeature(FeatureContext context, CalendarServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_state(new CalendarFeatureState(this))
{
    // The big calendar opens on the month and day of the launch.
    const QDateTime created = m_context.now();
    m_state->setBigCalendarMonth(created);
    m_state->setBigCalendarSelectedDay(created);
}

CalendarFeature::~CalendarFeature()
{
    m_liveness.end();
}

void CalendarFeature::load(const SettingsReader &read)
{
    useSources(read.store().stringList(SettingKeys::calendarSources));
}

void CalendarFeature::useSources(const std::optional<QStringList> &stored)
{
    m_state->setCalendarSources(stored.value_or(QStringList()));
    if (m_services.useSources)
        m_services.useSources(
            CalendarSources::resolve(stored, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)));
}

QString CalendarFeature::meetingAlertKey(const CalendarEvent &event)
{
    // The start as the shortest decimal text of its seconds, always with a fraction.
    QString seconds = QString::number(double(event.startDate.toMSecsSinceEpoch()) / 1000.0, 'f',
                                      QLocale::FloatingPointShortest);
    if (!seconds.contains(u'.'))
        seconds += ".0"_L1;
    return event.title + u'|' + seconds;
}

QCoro::Task<void> CalendarFeature::refreshCalendar(bool requestAccess)
{
    m_context.traceOperation("refreshCalendar"_L1);
    const LivenessToken alive = m_liveness.token();
    if (requestAccess) {
        m_state->setCalendarConnecting(true);
        m_context.requests.beginPermissionRequest();
        static_cast<void>(co_await Async::sleep(calendarPromptDelay, {}, m_context.clock));
        if (!alive)
            co_return;
    }

    const CalendarState next = co_await m_services.reader.nextEvent(requestAccess, m_context.now());
    if (!alive)
        co_return;
    m_state->setCalendar(next);

    const QList<CalendarEvent> timeline = co_await m_services.reader.timeline(requestAccess, m_context.now());
    if (!alive)
        co_return;
    m_state->setCalendarTimeline(timeline);
    m_state->setCalendarProblems(m_services.reader.problems());

    if (m_services.bigCalendarShown && m_services.bigCalendarShown()) {
        co_await refreshBigCalendar();
        if (!alive)
            co_return;
    }

    announceMeeting(m_state->calendarTimeline(), m_context.now());

    if (requestAccess) {
        m_state->setCalendarConnecting(false);
        m_context.requests.endPermissionRequest();
    }
}

void CalendarFeature::connectCalendar()
{
    m_context.traceOperation("connectCalendar"_L1);
    Async::detach(connectingCalendar());
}

QCoro::Task<void> CalendarFeature::connectingCalendar()
{
    const LivenessToken alive = m_liveness.token();
    co_await refreshCalendar(true);
    if (!alive)
        co_return;
    // Nothing to read, not even the desktop's own calendars: asking again would change
    // nothing, so the place where calendars are added opens.
    if (std::holds_alternative<CalendarState::NotDetermined>(m_state->calendar().value))
        m_context.requests.openModuleSettings(ModuleID::calendar);
}

void CalendarFeature::announceMeeting(const QList<CalendarEvent> &timeline, const QDateTime &at)
{
    // Only the first meeting about to start counts, even when it was announced already, so a
    // second one close behind it waits its turn.
    const auto soon = std::find_if(timeline.cbegin(), timeline.cend(), [&at](const CalendarEvent &event) {
        return ContextRuleEngine::meetingStartsSoon(event, at, meetingLeadSeconds);
    });
    if (soon == timeline.cend())
        return;
    const std::optional<SystemEvent> banner = ContextRuleService::meetingEvent(*soon, at);
    if (!banner)
        return;
    const QString key = meetingAlertKey(*soon);
    if (m_lastMeetingAlertKey == key)
        return;
    m_lastMeetingAlertKey = key;
    m_context.requests.showBanner(*banner);
}

void CalendarFeature::openCalendarApp()
{
    m_context.traceOperation("openCalendarApp"_L1);
    // The desktop's calendar application; the entry file is one argument of the launcher.
    if (const std::optional<QString> entry = DefaultApplication::entryFor(u"text/calendar"_s))
        if (m_services.launch && m_services.launch(u"gio"_s, {u"launch"_s, *entry}))
            return;
    Q_EMIT overviewRequested();
}

void CalendarFeature::openEvent(const CalendarEvent &event)
{
    m_context.traceOperation("openEvent"_L1);
    if (!event.url) {
        openCalendarApp();
        return;
    }
    // Someone else wrote the event: only web and mail links are handed to the desktop.
    const std::optional<LinkOpener::Error> error = m_services.links().open(*event.url);
    if (error == LinkOpener::Error::notAllowed || error == LinkOpener::Error::invalid)
        openCalendarApp();
    else if (error)
        m_context.requests.reportFailure(ModuleID::calendar, LinkOpener::message(*error));
}

void CalendarFeature::openCalendarEvent()
{
    m_context.traceOperation("openCalendarEvent"_L1);
    const std::optional<CalendarEvent> event = m_state->calendar().event();
    if (!event || !event->url) {
        Q_EMIT overviewRequested();
        return;
    }
    // Someone else wrote the invitation: only web and mail links go to the desktop.
    if (const std::optional<LinkOpener::Error> error = m_services.links().open(*event->url))
        m_context.requests.reportFailure(ModuleID::calendar, LinkOpener::message(*error));
}

void CalendarFeature::openWebPage(const QString &text)
{
    m_context.traceOperation("openWebPage"_L1);
    // The agenda's links come from the calendars: only web and mail links reach the desktop.
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid()) {
        qCWarning(lcCalendarFeature) << "event link not opened: not an address";
        return;
    }
    if (const std::optional<LinkOpener::Error> error = m_services.links().open(url))
        qCWarning(lcCalendarFeature) << "event link not opened, scheme" << url.scheme() << "-"
                                     << LinkOpener::message(*error);
}

QCoro::Task<CalendarAuthorization> CalendarFeature::calendarAuthStatus()
{
    // The store is kept by the call, so the answer arrives even if the feature goes meanwhile.
    const std::shared_ptr<CalendarStore> store = m_services.reader.store();
    co_return co_await store->authorization();
}

std::optional<CalendarEvent> CalendarFeature::joinableEvent(const QDateTime &at) const
{
    if (std::optional<CalendarEvent> event = m_state->calendar().event())
        return event;
    const QList<CalendarEvent> &timeline = m_state->calendarTimeline();
    const auto next = std::find_if(timeline.cbegin(), timeline.cend(),
                                   [&at](const CalendarEvent &candidate) { return !candidate.hasEnded(at); });
    if (next == timeline.cend())
        return std::nullopt;
    return *next;
}

QCoro::Task<void> CalendarFeature::refreshBigCalendar()
{
    m_context.traceOperation("refreshBigCalendar"_L1);
    const CalendarContext calendar = CalendarContext::current();
    const QDate month = monthStart(calendar, m_state->bigCalendarMonth());
    const QList<QDateTime> days = MonthGrid::days(m_state->bigCalendarMonth(), calendar);
    if (days.isEmpty())
        co_return;
    // To the end of the last day, so an event late on it is listed too.
    const std::optional<QDateTime> end = calendar.addingDays(days.last(), 1);
    if (!end)
        co_return;

    const LivenessToken alive = m_liveness.token();
    const QList<CalendarEvent> events = co_await m_services.reader.events(days.first(), *end);
    if (!alive)
        co_return;
    // A read for a month the band has left since would show that month's events in this one.
    if (monthStart(calendar, m_state->bigCalendarMonth()) != month)
        co_return;
    m_state->setBigCalendarEvents(events);
}

void CalendarFeature::loadBigCalendar()
{
    Async::detach(refreshBigCalendar());
}

void CalendarFeature::shiftBigCalendarMonth(int months)
{
    m_context.traceOperation("shiftBigCalendarMonth"_L1);
    const CalendarContext calendar = CalendarContext::current();
    const QDateTime shown = m_state->bigCalendarMonth();
    const QDate day = calendar.day(shown).addMonths(months);
    const std::optional<QDateTime> moved = calendar.instant(day, calendar.timeOfDay(shown));
    if (!moved)
        return;
    m_state->setBigCalendarMonth(*moved);
    Async::detach(refreshBigCalendar());
}

void CalendarFeature::showBigCalendarToday()
{
    m_context.traceOperation("showBigCalendarToday"_L1);
    const CalendarContext calendar = CalendarContext::current();
    const QDateTime today = m_context.now();
    const bool sameMonth = monthStart(calendar, m_state->bigCalendarMonth()) == monthStart(calendar, today);
    m_state->setBigCalendarMonth(today);
    m_state->setBigCalendarSelectedDay(today);
    if (!sameMonth)
        Async::detach(refreshBigCalendar());
}

void CalendarFeature::selectBigCalendarDay(const QDateTime &day)
{
    m_context.traceOperation("selectBigCalendarDay"_L1);
    const CalendarContext calendar = CalendarContext::current();
    m_state->setBigCalendarSelectedDay(day);
    if (monthStart(calendar, day) == monthStart(calendar, m_state->bigCalendarMonth()))
        return;
    m_state->setBigCalendarMonth(day);
    Async::detach(refreshBigCalendar());
}

void CalendarFeature::addCalendarSource(const QString &text)
{
    m_context.traceOperation("addCalendarSource"_L1);
    const QString entry = text.trimmed();
    // The reader's own rules decide what it can read.
    if (entry.isEmpty() || CalendarSources::resolve(QStringList{entry}, QString()).isEmpty()) {
        m_context.requests.showWorkspaceMessage(u"\""_s + entry + u"\" is neither a calendar file nor a calendar address."_s);
        return;
    }
    QStringList sources = m_state->calendarSources();
    if (sources.contains(entry)) {
        m_context.requests.showWorkspaceMessage(u"That calendar is already listed."_s);
        return;
    }
    sources.append(entry);
    m_context.requests.showWorkspaceMessage(std::nullopt);
    applyCalendarSources(sources);
}

void CalendarFeature::chooseCalendarFile()
{
    m_context.traceOperation("chooseCalendarFile"_L1);
    Async::detach([](CalendarFeature *feature) -> QCoro::Task<void> {
        const LivenessToken alive = feature->m_liveness.token();
        const std::optional<QUrl> chosen = co_await feature->m_services.chooseFile();
        if (alive && chosen && chosen->isLocalFile())
            feature->addCalendarSource(chosen->toLocalFile());
    }(this));
}

void CalendarFeature::removeCalendarSource(const QString &source)
{
    m_context.traceOperation("removeCalendarSource"_L1);
    QStringList sources = m_state->calendarSources();
    if (sources.removeAll(source) == 0)
        return;
    applyCalendarSources(sources);
}

void CalendarFeature::applyCalendarSources(const QStringList &sources)
{
    // An empty stored list would read no calendar at all; without one, the desktop's own are read.
    if (sources.isEmpty())
        m_context.settings.remove(SettingKeys::calendarSources);
    else
        m_context.settings.set(SettingKeys::calendarSources, sources);
    useSources(m_context.settings.stringList(SettingKeys::calendarSources));
    Async::detach(refreshCalendar(false));
}

#include "moc_CalendarFeature.cpp"
