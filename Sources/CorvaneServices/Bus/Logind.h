#pragma once

#include "DBusProperty.h"
#include "DBusTarget.h"

/// logind's interfaces on the system bus, named once for every reader.
namespace Logind {

/// The manager object.
inline const DBusTarget manager{QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                                QStringLiteral("org.freedesktop.login1.Manager")};
/// The session interface; at(path) names one session.
inline const DBusTarget session{QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                                QStringLiteral("org.freedesktop.login1.Session")};

/// Manager method: the object path of a session by its id ("auto": the caller's own).
inline const QString getSession = QStringLiteral("GetSession");

/// Session properties.
inline const DBusProperty<bool> active{QStringLiteral("Active"), false};
inline const DBusProperty<bool> lockedHint{QStringLiteral("LockedHint"), false};
inline const DBusProperty<bool> idleHint{QStringLiteral("IdleHint"), false};

} // namespace Logind
