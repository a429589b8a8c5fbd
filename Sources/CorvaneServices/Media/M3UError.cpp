/*
 * Maps each playlist error to one translated sentence for the user, with the general "couldn't
 * read" text as the fallback.
 */
#include "M3UError.h"

#include "CorvanePlatform/Localization/Localization.h"

namespace M3UErrors {

QString message(M3UError error)
{
    switch (error) {
    case M3UError::invalidSource:
        return localized(CORVANE_TR_NOOP("Enter an https:// playlist address or choose a file."));
    case M3UError::insecureSource:
        return localized(
            CORVANE_TR_NOOP("This playlist uses http://. Corvane only loads https:// playlists and local files."));
    // Leaves the switch for the shared return below, which also covers values outside the enum.
    // Without a default label, compilers can warn when a new error has no case.
    case M3UError::unreadable:
        break;
    case M3UError::tooLarge:
        return localized(CORVANE_TR_NOOP("This playlist is over 20 MB, too big to load."));
    case M3UError::empty:
        return localized(CORVANE_TR_NOOP("No channels found in this playlist."));
    }
    return localized(CORVANE_TR_NOOP("Couldn't read this playlist. Check the address or file and try again."));
}

} // namespace M3UErrors
