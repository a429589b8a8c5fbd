/*
 * Builds the lyrics feature and ties it to the media feature in both directions: the position and
 * availability are read from it on demand, and seek requests go back to it as player commands.
 */
#include "CorvaneFeatures/Lyrics/LyricsFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneModels/Media/PlayerCommand.h"

LyricsFeature *LyricsFeature::make(FeatureBuild<LyricsFeature> &build)
{
    // The lines are timed by the media feature's track, made after this one.
    const FeatureLink<MediaFeature> media = build.later<MediaFeature>();
    // The link is followed only when a function here is called, so none may be called before the
    // media feature is made.
    auto *lyrics = new LyricsFeature(build.context(), LyricsServices{
        .lyrics = build.services().lyricsService(),
        .position = [media](const QDateTime &date) { return media->currentPosition(date); },
        .mediaAvailable = [media] { return media->state()->media().isAvailable(); },
    }, build.owner());
    connect(lyrics, &LyricsFeature::seekRequested, lyrics,
            [media](double seconds) { media->send(PlayerCommand{PlayerCommand::Seek{seconds}}); });
    return lyrics;
}
#include "moc_LyricPair.cpp"
