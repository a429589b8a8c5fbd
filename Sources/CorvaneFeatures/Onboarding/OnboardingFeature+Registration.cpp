/*
 * Wires onboarding to the application's services and the media feature. The services are wrapped
 * in functions that look them up at each call, so none is fetched here; the captured references
 * need the services and the media feature to outlive the onboarding feature.
 */
#include "CorvaneFeatures/Onboarding/OnboardingFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneFeatures/Media/MediaFeature.h"

OnboardingFeature *OnboardingFeature::make(FeatureBuild<OnboardingFeature> &build)
{
    AppServices &services = build.services();
    MediaFeature &media = build.feature<MediaFeature>();
    return new OnboardingFeature(build.context(), OnboardingServices{
        .readiness = [&services]() -> ReadinessProvider & { return services.readinessProvider(); },
        .whatsNewRelease = [&services] { return services.whatsNewRelease(); },
        .readPlayers = [&media] { static_cast<void>(media.refreshMedia(true)); },
        .systemEvents = [&services]() -> SystemEventService & { return services.systemEventService(); },
        .location = [&services]() -> LocationService & { return services.locationService(); },
    }, build.owner());
}
