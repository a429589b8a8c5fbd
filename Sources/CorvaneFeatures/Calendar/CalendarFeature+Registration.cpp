#include "CorvaneFeatures/Calendar/CalendarFeature.h"

#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneFeatures/Kit/FileChoice.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneServices/Calendar/CalendarService.h"
#include "CorvaneServices/Calendar/IcsCalendarStore.h"
#include <QtCore/QUrl>
#include <algorithm>

namespace {

/// How long before a meeting its banner shows.
constexpr double meetingLead = 300;

/// The first moment after `after` at which what the calendar shows changes by itself: a
/// meeting's banner before it, its start and its end.
std::optional<QDateTime> nextCalendarMoment(const CalendarFeatureState &state, const QDateTime &after)
{
    std::optional<QDateTime> next;
    const auto consider = [&](const CalendarEvent &event) {
        for (const QDateTime &moment : {event.startDate.addSecs(qint64(-meetingLead)), event.startDate, event.endDate}) {
            if (moment.isValid() && moment > after && (!next || moment < *next))
                next = moment;
        }
    };
    for (const CalendarEvent &event : state.calendarTimeline())
        consider(event);
    if (const std::optional<CalendarEvent> event = state.calendar().event())
        consider(*event);
    return next;
}

/// Whether a calendar is read from a web address, whose copy ages without telling anyone.
bool readsCalendarAddresses(const CalendarFeatureState &state)
{
    const QList<QString> sources = state.calendarSources();
    return std::any_of(sources.cbegin(), sources.cend(), [](const QString &source) {
        const QString scheme = QUrl(source).scheme().toLower();
        return scheme == u"http" || scheme == u"https" || scheme == u"webcal";
    });
}

} // namespace

CalendarFeature *CalendarFeature::make(FeatureBuild<CalendarFeature> &build)
{
    AppServices &services = build.services();
    const ModuleCatalogueFeature &catalogue = build.feature<ModuleCatalogueFeature>();
    DashboardNavigationFeature &navigation = build.feature<DashboardNavigationFeature>();
    auto *calendar = new CalendarFeature(build.context(), CalendarServices{
        .reader = services.calendarService(),
        .links = [&services]() -> const LinkOpener & { return services.linkOpener(); },
        .launch = [&services](const QString &program, const QStringList &arguments) {
            return services.launchProgram(program, arguments);
        },
        .useSources = [&services](const QList<QUrl> &sources) { services.useCalendarSources(sources); },
        .bigCalendarShown = [&catalogue] { return catalogue.isModuleVisible(ModuleID::bigCalendar); },
        .chooseFile = [] { return FileChoice::open({QStringLiteral("text/calendar")}); },
    }, build.owner());
    // Without a calendar application, the Dashboard's Overview shows the calendar.
    connect(calendar, &CalendarFeature::overviewRequested, &navigation,
            [&navigation] { navigation.openDashboard(DashboardSection::overview); });
    return calendar;
}

FeatureRefresh CalendarFeature::refreshes()
{
    const auto refresh = [this] { return refreshCalendar(false); };
    return FeatureRefresh{
        .passes = {
            {.pass = RefreshPass::module, .modules = {ModuleID::calendar}, .run = refresh},
            {.pass = RefreshPass::all, .order = 10, .modules = {ModuleID::calendar}, .run = refresh},
            {.pass = RefreshPass::datedContent, .order = 10, .modules = {ModuleID::calendar}, .run = refresh},
        },
        .moduleLoop = {{
            .name = QLatin1StringView("calendar"),
            .order = 10,
            // The one step the loop waits for.
            .awaited = true,
            .modules = {ModuleID::calendar},
            .due = [this](std::optional<double> sinceLastRun) {
                if (!sinceLastRun)
                    return LoopDue::now();
                // A moment passed since the last read is due now, even when the wake came late.
                const QDateTime lastRead = m_context.now().addMSecs(qint64(-*sinceLastRun * 1000));
                LoopDue due{.at = nextCalendarMoment(*m_state, lastRead)};
                // Calendar files and the day's turn announce themselves; calendar addresses do not.
                if (readsCalendarAddresses(*m_state))
                    due.every = double(IcsCalendarStore::defaultRefreshInterval.count());
                return due;
            },
            .run = refresh,
        }},
        .followForModuleLoop = [this](QObject *context, const std::function<void()> &reschedule) {
            for (auto input : {&CalendarFeatureState::calendarChanged, &CalendarFeatureState::calendarTimelineChanged,
                               &CalendarFeatureState::calendarSourcesChanged})
                connect(m_state, input, context, reschedule);
        },
    };
}
