// Lyrics come from the lyrics service: any search answer gives a synced text or none, and any
// LRC text gives timed lines in time order, numbered from 0, none of them without words.

#include "CorvaneServices/Media/LyricsService.h"
#include "FuzzTarget.h"

#include <cmath>

namespace {

void checkLines(QStringView lrc)
{
    const QList<LyricLine> lines = LyricsService::parse(lrc);
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const LyricLine &line = lines.at(index);
        FuzzTarget::check(line.id == index, "lines not numbered in order");
        FuzzTarget::check(!std::isnan(line.time), "a line at no time");
        FuzzTarget::check(index == 0 || lines.at(index - 1).time <= line.time, "lines out of time order");
        FuzzTarget::check(!line.text.isEmpty(), "a line without text");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes = FuzzTarget::bytes(data, size);
    if (const std::optional<QString> synced = LyricsService::firstSynced(bytes.toByteArray())) {
        FuzzTarget::check(!synced->isEmpty(), "an empty synced text was given");
        checkLines(*synced);
    }
    checkLines(QString::fromUtf8(bytes));
    Q_UNUSED(LyricsService::titleVariants(QString::fromUtf8(bytes)));
    Q_UNUSED(LyricsService::primaryArtist(QString::fromUtf8(bytes)));
    return 0;
}
