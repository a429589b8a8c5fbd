#include "AudioRecorderError.h"

#include "CorvanePlatform/Localization/Localization.h"

QString message(AudioRecorderError error)
{
    switch (error) {
    case AudioRecorderError::denied:
        return localized(CORVANE_TR_NOOP("Microphone access is off — allow it in Settings › Privacy › Microphone."));
    case AudioRecorderError::failed:
        break;
    }
    return localized(CORVANE_TR_NOOP("Couldn't start recording."));
}
