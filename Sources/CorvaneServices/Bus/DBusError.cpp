/*
 * Sorts a D-Bus error message into one of the few kinds callers tell apart, first by Qt's error
 * type, then by the error's name.
 */
#include "DBusError.h"

#include <QtDBus/QDBusError>
#include <QtDBus/QDBusMessage>

DBusError DBusError::fromMessage(const QDBusMessage &message)
{
    const QDBusError error(message);
    Kind kind = Kind::Failed;
    switch (error.type()) {
    case QDBusError::Disconnected:
        kind = Kind::NotConnected;
        break;
    case QDBusError::ServiceUnknown:
        kind = Kind::NoService;
        break;
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        kind = Kind::TimedOut;
        break;
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
    case QDBusError::UnknownProperty:
        kind = Kind::NoSuchMember;
        break;
    default:
        if (message.errorName() == QLatin1StringView("org.freedesktop.DBus.Error.NameHasNoOwner"))
            kind = Kind::NoService;
        // Some services name these errors in their own namespace ("….UnknownProperty").
        for (const char *suffix : {".UnknownObject", ".UnknownInterface", ".UnknownMethod", ".UnknownProperty"}) {
            // The leading dot makes the whole last part of the name match:
            // "org.example.UnknownMethod" becomes NoSuchMember, "org.example.MyUnknownMethod"
            // stays Failed.
            if (message.errorName().endsWith(QLatin1StringView(suffix)))
                kind = Kind::NoSuchMember;
        }
        break;
    }
    // Name and text are kept beside the kind, so errors sharing Failed remain distinguishable.
    return {kind, message.errorName(), message.errorMessage()};
}
