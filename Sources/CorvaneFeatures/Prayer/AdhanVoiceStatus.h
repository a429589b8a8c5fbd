#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

/// What the prayer settings say about the adhan audio: a title ("Saved for offline playback")
/// and, when there is one, a detail line (the amount received, or the file's size).
struct AdhanVoiceStatus {
    QString title;
    std::optional<QString> detail;

    friend bool operator==(const AdhanVoiceStatus &, const AdhanVoiceStatus &) = default;

    /// The status of a download that runs (with its fraction received and its detail line
    /// when known), else of the sound file at `sound` as it is on disk now: saved with its
    /// size when it is a file, else not downloaded.
    [[nodiscard]] static AdhanVoiceStatus of(bool downloading, std::optional<double> progress,
                                             const std::optional<QString> &downloadDetail,
                                             const std::optional<QUrl> &sound);
    /// The size of the file at `sound` ("1.2 MB"); none when it cannot be read or is empty.
    [[nodiscard]] static std::optional<QString> savedSize(const std::optional<QUrl> &sound);
};
