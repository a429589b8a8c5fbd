// Media: the now-playing refresh, player commands and the voice memos.
#include "AppModel.h"

#include "CorvaneServices/Media/ArtworkPalette.h"

using namespace Qt::StringLiterals;

QCoro::Task<void> AppModel::refreshMedia(bool)
{
    trace("refreshMedia"_L1);
    co_return;
}

void AppModel::send(const PlayerCommand &)
{
    trace("send"_L1);
}

void AppModel::refreshAudioRecordings()
{
    trace("refreshAudioRecordings"_L1);
}

void AppModel::artworkStored(const QImage &previous)
{
    // The wave's colours are taken once per artwork here, not on every read of them.
    if (artwork().cacheKey() == previous.cacheKey() && !previous.isNull())
        return;
    setArtworkWaveColors(ArtworkPalette::colors(artwork()));
    setArtworkWaveAverage(ArtworkPalette::average(artwork()));
}
