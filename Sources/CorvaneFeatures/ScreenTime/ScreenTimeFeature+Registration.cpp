/*
 * Wires screen time to the module catalogue, the panel and the system's events. make() builds the
 * feature and leaves its connections in a schedule, start() makes them and then notes whether the
 * module is in use, and refreshes() offers the system loop a sample paced by the card being in
 * view. The services and features captured by reference must outlive these callbacks.
 */
#include "CorvaneFeatures/ScreenTime/ScreenTimeFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/PanelPresentation/PanelPresentationFeature.h"
#include "CorvaneServices/Events/SystemEventService.h"
#include "CorvaneServices/ScreenTime/FrontmostAppTracker.h"
#include "CorvaneServices/ScreenTime/ScreenTimeService.h"

ScreenTimeFeature *ScreenTimeFeature::make(FeatureBuild<ScreenTimeFeature> &build)
{
    AppServices &services = build.services();
    const ModuleCatalogueFeature &catalogue = build.feature<ModuleCatalogueFeature>();
    const PanelPresentationFeature &panel = build.feature<PanelPresentationFeature>();
    auto *screenTime = new ScreenTimeFeature(build.context(), services.screenTimeService(),
        [&catalogue] { return catalogue.isModuleVisible(ModuleID::screenTime); }, build.owner());
    // Time away from the session is nobody's screen time.
    build.services().followSystemEvents([screenTime, &services](SystemEventService &feed) {
        connect(&feed, &SystemEventService::userAwayChanged, screenTime, &ScreenTimeFeature::followUserAway);
        // The signal reports changes only, so the present value is handed over once; otherwise a
        // user already away would count as present.
        services.screenTimeService().setUserAway(feed.isUserAway());
    });
    screenTime->m_schedule = {
        .cardSeen = [&catalogue, &panel] {
            return panel.state()->isExpanded() && catalogue.isModuleVisible(ModuleID::screenTime);
        },
        .deck = panel.state(),
        // Each interval has one application throughout and nothing samples it on a pace: it is
        // credited when another window comes to the front and around a sleep.
        .follow = [screenTime, &services, &catalogue] {
            connect(&services.screenTimeService().tracker(), &FrontmostAppTracker::frontmostAppChanged, screenTime,
                    &ScreenTimeFeature::sampleScreenTime);
            SystemEventService &feed = services.systemEventService();
            // Sleep counts as leaving: followUserAway(true) samples first, so the time up to the
            // sleep is still credited.
            connect(&feed, &SystemEventService::systemWillSleep, screenTime, [screenTime] { screenTime->followUserAway(true); });
            // Waking doesn't prove the user is back, so the feed is asked instead of passing
            // false.
            connect(&feed, &SystemEventService::systemDidWake, screenTime,
                    [screenTime, &feed] { screenTime->followUserAway(feed.isUserAway()); });
            connect(catalogue.state(), &ModuleCatalogueState::enabledModulesChanged, screenTime,
                    &ScreenTimeFeature::followModules);
        },
    };
    return screenTime;
}

void ScreenTimeFeature::start()
{
    // Empty for a feature built without make(), and calling an empty std::function would throw.
    if (m_schedule.follow)
        m_schedule.follow();
    // Gives followModules() its starting point, so a module turned on later is seen as a change
    // and the time before it is skipped.
    beginFollowing();
}

FeatureRefresh ScreenTimeFeature::refreshes()
{
    if (!m_schedule.cardSeen)
        return {};
    return FeatureRefresh{
        .systemLoop = {{
            .order = 50,
            .run = PassStep::now(RefreshPass::module, 0, {}, [this] { sampleScreenTime(); }).run,
            // Its totals tick on a pace only while they can be seen.
            .paced = m_schedule.cardSeen,
        }},
        .followForSystemLoop = [deck = m_schedule.deck](QObject *context, const std::function<void()> &reschedule) {
            // The loop's context is the receiver, so the connection ends with it.
            connect(deck, &PanelPresentationState::isExpandedChanged, context, reschedule);
        },
    };
}
