/*
 * Makes the M3U feature from the application's services and names the refresh that loads its saved
 * playlist.
 */
#include "CorvaneFeatures/M3U/M3UFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneServices/Media/StreamPlayer.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

M3UFeature *M3UFeature::make(FeatureBuild<M3UFeature> &build)
{
    AppServices &services = build.services();
    // No player is made here; makePlayer is called when a channel is first played.
    return new M3UFeature(build.context(), M3UServices{
        .loadPlaylist = [&services](QString source) { return services.loadPlaylist(std::move(source)); },
        .makePlayer = [&services] { return services.streamPlayer("m3uPlayer"); },
        .choose = &ImageConverterService::presentModal,
    }, build.owner());
}

FeatureRefresh M3UFeature::refreshes()
{
    // Repeated passes do no harm: loadSavedM3UIfNeeded() returns at once when there are channels.
    return FeatureRefresh{.passes = {
        {.pass = RefreshPass::module, .modules = {ModuleID::m3uPlayer}, .run = [this] { return loadSavedM3UIfNeeded(); }},
    }};
}
