/*
 * Builds the reminder feature with callbacks that fetch each service on use; they hold the
 * application's services by reference, so those must outlive the feature.
 */
#include "CorvaneFeatures/Reminder/ReminderFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"

ReminderFeature *ReminderFeature::make(FeatureBuild<ReminderFeature> &build)
{
    AppServices &services = build.services();
    return new ReminderFeature(build.context(), ReminderServices{
        .notifications = [&services]() -> DesktopNotifications & { return services.notifications(); },
        .alertSound = [&services]() -> AlertSound & { return services.alertSound(); },
    }, build.owner());
}
