/*
 * Builds the transcript feature from the application's services, passing the transcriber by
 * reference and file revealing as a callback that looks up the desktop service when called.
 */
#include "CorvaneFeatures/Transcript/TranscriptFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneServices/Desktop/DesktopFiles.h"

TranscriptFeature *TranscriptFeature::make(FeatureBuild<TranscriptFeature> &build)
{
    AppServices &services = build.services();
    return new TranscriptFeature(build.context(), TranscriptServices{
        .transcriber = services.liveTranscriber(),
        .reveal = [&services](const QUrl &file) { services.desktopFiles().reveal(file); },
    }, build.owner());
}
