/*
 * Creates the hot keys feature and connects its signals: sentences go to the general settings, and
 * accepted changes go to the shell through the context's requests. The alert sound is handed over
 * as a function, so it is not fetched until playRefusalSound() needs it.
 */
#include "CorvaneFeatures/HotKeys/HotKeysFeature.h"

#include "CorvaneFeatures/GeneralSettings/GeneralSettingsFeature.h"
#include "CorvaneFeatures/Kit/AppServices.h"

HotKeysFeature *HotKeysFeature::make(FeatureBuild<HotKeysFeature> &build)
{
    AppServices &services = build.services();
    auto *hotKeys = new HotKeysFeature(build.context(), HotKeysServices{
        .alertSound = [&services]() -> AlertSound & { return services.alertSound(); },
    }, build.owner());
    GeneralSettingsFeature &settings = build.feature<GeneralSettingsFeature>();
    connect(hotKeys, &HotKeysFeature::settingsMessageRequested, &settings, &GeneralSettingsFeature::showSettingsMessage);
    // The shell registers both hot keys again from the feature's two combinations.
    connect(hotKeys, &HotKeysFeature::hotKeysChanged, hotKeys, [hotKeys] { hotKeys->m_context.requests.announceHotKeys(); });
    return hotKeys;
}
