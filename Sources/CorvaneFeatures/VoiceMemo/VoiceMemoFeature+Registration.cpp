/*
 * Builds the voice memo feature around the application's recorder, held by reference, and a file
 * revealer looked up at each call, and lists one refresh pass that reads the memo folder again.
 */
#include "CorvaneFeatures/VoiceMemo/VoiceMemoFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneServices/Desktop/DesktopFiles.h"

VoiceMemoFeature *VoiceMemoFeature::make(FeatureBuild<VoiceMemoFeature> &build)
{
    AppServices &services = build.services();
    return new VoiceMemoFeature(build.context(), VoiceMemoServices{
        .recorder = services.audioRecorder(),
        .reveal = [&services](const QUrl &file) { services.desktopFiles().reveal(file); },
    }, build.owner());
}

FeatureRefresh VoiceMemoFeature::refreshes()
{
    return FeatureRefresh{.passes = {
        PassStep::now(RefreshPass::module, 0, {ModuleID::audioRecorder}, [this] { refreshAudioRecordings(); }),
    }};
}
