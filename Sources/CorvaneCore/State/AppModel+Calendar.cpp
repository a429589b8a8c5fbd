// Calendar: the next event, the timeline, the meeting banner and the calendar application.
#include "AppModel.h"

#include "CorvaneModels/Calendar/ContextRuleEngine.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "AppModelFactory.h"

#include "CorvaneServices/Calendar/CalendarService.h"
#include "CorvaneServices/Desktop/DefaultApplication.h"
#include "CorvaneServices/Events/ContextRuleService.h"

using namespace Qt::StringLiterals;

namespace {

/// How long the panels get to step aside before the access question goes up, in seconds.
constexpr double calendarPromptDelay = 0.15;
/// How far ahead a meeting counts as starting soon, in seconds.
constexpr double meetingLeadSeconds = 300;

} // namespace

QString AppModel::meetingAlertKey(const CalendarEvent &event)
{
    // The start as the shortest decimal text of its seconds, always with a fraction.
    QString seconds = QString::number(double(event.startDate.toMSecsSinceEpoch()) / 1000.0, 'f',
                                      QLocale::FloatingPointShortest);
    if (!seconds.contains(u'.'))
        seconds += ".0"_L1;
    return event.title + u'|' + seconds;
}

QCoro::Task<void> AppModel::refreshCalendar(bool requestAccess)
{
    trace("refreshCalendar"_L1);
    const LivenessToken alive = m_liveness.token();
    if (requestAccess) {
        setCalendarConnecting(true);
        // The shell brings the application forward and moves the panels aside.
        Q_EMIT permissionRequestWillBegin();
        static_cast<void>(co_await Async::sleep(calendarPromptDelay, {}, m_clock));
        if (!alive)
            co_return;
    }

    const CalendarState state = co_await calendarService().nextEvent(requestAccess, now());
    if (!alive)
        co_return;
    setCalendar(state);

    const QList<CalendarEvent> timeline = co_await calendarService().timeline(requestAccess, now());
    if (!alive)
        co_return;
    setCalendarTimeline(timeline);
    setCalendarProblems(calendarService().problems());

    if (enabledModules().contains(ModuleID::bigCalendar)) {
        co_await refreshBigCalendar();
        if (!alive)
            co_return;
    }

    announceMeeting(calendarTimeline(), now());

    if (requestAccess) {
        setCalendarConnecting(false);
        Q_EMIT permissionRequestDidEnd();
    }
}

void AppModel::connectCalendar()
{
    trace("connectCalendar"_L1);
    Async::detach(connectingCalendar());
}

QCoro::Task<void> AppModel::connectingCalendar()
{
    const LivenessToken alive = m_liveness.token();
    co_await refreshCalendar(true);
    if (!alive)
        co_return;
    // Nothing to read, not even the desktop's own calendars: asking again would change
    // nothing, so the place where calendars are added opens.
    if (std::holds_alternative<CalendarState::NotDetermined>(calendar().value))
        openModuleSettings(ModuleID::calendar);
}

void AppModel::announceMeeting(const QList<CalendarEvent> &timeline, const QDateTime &at)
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
    showSystemEvent(*banner);
}

void AppModel::openCalendarApp()
{
    trace("openCalendarApp"_L1);
    // The desktop's calendar application; the entry file is one argument of the launcher.
    if (const std::optional<QString> entry = DefaultApplication::entryFor(u"text/calendar"_s))
        if (m_factory->launchProgram(u"gio"_s, {u"launch"_s, *entry}))
            return;
    // Without one, the Dashboard's Overview shows the calendar.
    if (dashboardSection() != DashboardSection::overview)
        setDashboardSection(DashboardSection::overview);
    Q_EMIT dashboardRequested();
}
