/*
 * Builds the uptime feature from the application's services and lists its two refresh passes: one
 * starts a round and returns at once, the other hands the round's task back to its caller.
 */
#include "CorvaneFeatures/Uptime/UptimeFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneServices/Business/BusinessEndpoints.h"
#include "CorvaneServices/Business/UptimeService.h"

UptimeFeature *UptimeFeature::make(FeatureBuild<UptimeFeature> &build)
{
    AppServices &services = build.services();
    // The timeout is read once, here, while the notifications are looked up at each call.
    return new UptimeFeature(build.context(), UptimeServices{
        .checkAll = [timeout = services.businessEndpoints().uptimeTimeout](QList<QString> addresses) {
            return UptimeService::checkAll(std::move(addresses), timeout);
        },
        .notifications = [&services]() -> DesktopNotifications & { return services.notifications(); },
    }, build.owner());
}

FeatureRefresh UptimeFeature::refreshes()
{
    return FeatureRefresh{.passes = {
        PassStep::now(RefreshPass::module, 0, {ModuleID::uptime}, [this] { refreshUptimeNow(); }),
        {.pass = RefreshPass::storeOps, .order = 90, .modules = {ModuleID::uptime}, .run = [this] { return refreshUptime(); }},
    }};
}
