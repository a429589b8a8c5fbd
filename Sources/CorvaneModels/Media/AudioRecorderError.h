#pragma once

#include <QtCore/QString>

/// Why the voice recorder could not start.
enum class AudioRecorderError {
    denied, ///< microphone access is refused
    failed, ///< no input, or the folder or the recording could not be made
};

/// The user-facing sentence for `error`, in the current language.
[[nodiscard]] QString message(AudioRecorderError error);
