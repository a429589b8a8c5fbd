#pragma once

#include "CorvanePlatform/Json/RawEnum.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

/// Why a live transcription did not start, ended, or could not be saved.
enum class TranscriberError {
    speechDenied, ///< kept so stored and shown values read; the desktop has no such permission
    micDenied, ///< likewise
    unavailable,
    onDeviceUnavailable, ///< every recogniser here runs on this computer, so never produced
    audio,
    recognitionFailed,
    saveFailed,
};

template <>
struct EnumTable<TranscriberError> {
    struct Row {
        TranscriberError value;
        const char *raw;
        const char *message; ///< English, the localisation key
        bool needsSettings; ///< the card offers to open the desktop's settings
    };
    static constexpr Row entries[] = {
        {TranscriberError::speechDenied, "speechDenied",
         QT_TRANSLATE_NOOP("Corvane", "Speech recognition is off for Corvane. Turn it on in Settings."), true},
        {TranscriberError::micDenied, "micDenied",
         QT_TRANSLATE_NOOP("Corvane", "Microphone access is off for Corvane. Turn it on in Settings."), true},
        {TranscriberError::unavailable, "unavailable",
         QT_TRANSLATE_NOOP("Corvane", "Speech recognition isn't available for this language right now."), false},
        {TranscriberError::onDeviceUnavailable, "onDeviceUnavailable",
         QT_TRANSLATE_NOOP("Corvane", "This computer can't transcribe this language on-device. Pick another "
                                      "language, or allow server recognition in Settings."),
         false},
        {TranscriberError::audio, "audio",
         QT_TRANSLATE_NOOP("Corvane", "Couldn't start the microphone. Check that an input device is connected."),
         false},
        {TranscriberError::recognitionFailed, "recognitionFailed",
         QT_TRANSLATE_NOOP("Corvane", "Transcription stopped after repeated errors. Start it again."), false},
        {TranscriberError::saveFailed, "saveFailed",
         QT_TRANSLATE_NOOP("Corvane", "Couldn't save the transcript to Documents."), false},
    };
};

[[nodiscard]] inline size_t qHash(TranscriberError error, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(error), seed);
}

/// The user-facing sentence for `error`, in the current language.
[[nodiscard]] QString message(TranscriberError error);
/// Whether the card offers a button that opens the settings `error` points at.
[[nodiscard]] bool needsSettings(TranscriberError error);
