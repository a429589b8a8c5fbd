#pragma once

#include "DBusProperty.h"
#include "DBusTarget.h"

#include <array>

/// power-profiles-daemon on the system bus, named once for every reader. It answers under its
/// current name and, on older systems, under its former one; readers try them in this order.
namespace PowerProfiles {

inline const std::array<DBusTarget, 2> daemons{
    DBusTarget{QStringLiteral("org.freedesktop.UPower.PowerProfiles"),
               QStringLiteral("/org/freedesktop/UPower/PowerProfiles"),
               QStringLiteral("org.freedesktop.UPower.PowerProfiles")},
    DBusTarget{QStringLiteral("net.hadess.PowerProfiles"), QStringLiteral("/net/hadess/PowerProfiles"),
               QStringLiteral("net.hadess.PowerProfiles")},
};

/// "power-saver", "balanced" or "performance".
inline const DBusProperty<QString> activeProfile{QStringLiteral("ActiveProfile")};
inline const QString powerSaver = QStringLiteral("power-saver");

} // namespace PowerProfiles
