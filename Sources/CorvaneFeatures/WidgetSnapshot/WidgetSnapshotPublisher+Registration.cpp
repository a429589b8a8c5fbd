#include "CorvaneFeatures/WidgetSnapshot/WidgetSnapshotPublisher.h"

#include "CorvaneFeatures/Calendar/CalendarFeature.h"
#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneServices/Desktop/WidgetReloader.h"

WidgetSnapshotPublisher *WidgetSnapshotPublisher::make(FeatureBuild<WidgetSnapshotPublisher> &build)
{
    // The widgets show the track, the next event and the next prayer; each media refresh
    // publishes them, and so does any change of them.
    AppServices &services = build.services();
    MediaFeature &media = build.feature<MediaFeature>();
    const PrayerFeature &prayer = build.feature<PrayerFeature>();
    auto *publisher = new WidgetSnapshotPublisher(build.context(), WidgetSnapshotSources{
        .media = *media.state(),
        .calendar = *build.feature<CalendarFeature>().state(),
        .prayer = *prayer.state(),
        .nextPrayer = [&prayer](const QDateTime &date) { return prayer.nextPrayer(date); },
        .makeReloader = [&services] { return services.widgetReloader(); },
        .directory = [&services] { return services.widgetDirectory(); },
    }, build.owner());
    connect(&media, &MediaFeature::mediaRefreshed, publisher, &WidgetSnapshotPublisher::publishWidgetSnapshot);
    return publisher;
}
