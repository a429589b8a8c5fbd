#include "CorvaneFeatures/SystemBanners/SystemBannersFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneServices/Events/SystemEventService.h"

SystemBannersFeature *SystemBannersFeature::make(FeatureBuild<SystemBannersFeature> &build)
{
    // While an adhan plays only the prayer's banner shows.
    const FeatureLink<PrayerFeature> prayer = build.later<PrayerFeature>();
    auto *banners = new SystemBannersFeature(
        build.context(), [prayer] { return prayer->state()->adhanActivePrayer().has_value(); },
        [prayer] { return prayer->state()->prayerUses24Hour(); }, build.owner());
    // Every feature's banners go through here, and the system-events feed's once it is made;
    // an event still queued when the banners go reaches nobody.
    connect(&banners->m_context.requests, &FeatureRequests::bannerRequested, banners, &SystemBannersFeature::showSystemEvent);
    build.services().followSystemEvents([banners](SystemEventService &feed) {
        connect(&feed, &SystemEventService::systemEvent, banners, &SystemBannersFeature::showSystemEvent);
    });
    return banners;
}
