/*
 * Turns a refusal reason into a translated sentence.
 */
#include "WaveGIFError.h"

#include "CorvanePlatform/Localization/Localization.h"

QString description(WaveGIFError error)
{
    switch (error) {
    case WaveGIFError::tooLarge:
        // The figure is literal text, so it must change together with maxWaveGIFBytes.
        return localized(CORVANE_TR_NOOP("The GIF is larger than 12 MB."));
    case WaveGIFError::invalid:
        break;
    }
    return localized(CORVANE_TR_NOOP("The selected file is not a readable GIF."));
}
