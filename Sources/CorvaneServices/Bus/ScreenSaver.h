#pragma once

#include "DBusTarget.h"

/// The desktop's screen saver on the session bus, named once for every caller.
namespace ScreenSaver {

inline const DBusTarget target{QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
                               QStringLiteral("org.freedesktop.ScreenSaver")};

} // namespace ScreenSaver
