#pragma once

#include "OnboardingCheck.h"

#include <QtCore/QList>

/// The rows of the welcome view: one per thing this computer gives the notch, each saying
/// whether it is there and, when it is not, what is missing and how to fix it. Nothing here
/// asks for a permission: Linux has none to grant.
namespace OnboardingTexts {

/// The five rows in order: media player, current location, keyring, tray, X11 session.
/// `trayProtocol` names the tray that shows the icon; empty when none does. `located`: a
/// position is known.
[[nodiscard]] QList<OnboardingCheck> rows(bool mediaPlayerSeen, bool geoClueAvailable, bool keyringAvailable,
                                          const QString &trayProtocol, bool x11Session, bool useCurrentLocation,
                                          bool located, const QString &locationPlaceName);

} // namespace OnboardingTexts
