#pragma once

#include <QtCore/QString>

#include <optional>

/// What the prayer settings say about the adhan audio: a title ("Saved for offline playback")
/// and, when there is one, a detail line (the amount received, or the file's size).
struct AdhanVoiceStatus {
    QString title;
    std::optional<QString> detail;

    friend bool operator==(const AdhanVoiceStatus &, const AdhanVoiceStatus &) = default;
};
