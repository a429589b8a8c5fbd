/*
 * Turns the download state and the sound file on disk into the title and detail line shown for the
 * adhan audio. A running download wins over a file already saved.
 */
#include "CorvaneFeatures/Prayer/AdhanVoiceStatus.h"

#include "CorvaneServices/Prayer/AdhanDownloadDelegate.h"

#include <QtCore/QFileInfo>

#include <cmath>

using namespace Qt::StringLiterals;

AdhanVoiceStatus AdhanVoiceStatus::of(bool downloading, std::optional<double> progress,
                                      const std::optional<QString> &downloadDetail, const std::optional<QUrl> &sound)
{
    if (downloading) {
        // Without a fraction the title carries no number; 0.125 gives 12.5 and shows 13%.
        if (!progress)
            return {u"Downloading…"_s, downloadDetail};
        // The nearest whole percent, halves away from zero.
        return {u"Downloading… %1%"_s.arg(std::lround(*progress * 100)), downloadDetail};
    }
    if (sound && QFileInfo(sound->toLocalFile()).isFile())
        return {u"Saved for offline playback"_s, savedSize(sound)};
    return {u"Not downloaded"_s, std::nullopt};
}

std::optional<QString> AdhanVoiceStatus::savedSize(const std::optional<QUrl> &sound)
{
    if (!sound)
        return std::nullopt;
    const QFileInfo info(sound->toLocalFile());
    // An empty file still counts as saved in of(), but gets no detail line.
    if (!info.isFile() || info.size() <= 0)
        return std::nullopt;
    return AdhanDownloadDelegate::byteCount(info.size());
}
