#pragma once

#include <QtCore/QString>

class QDBusMessage;

/// Why a D-Bus call or property access gave no value.
struct DBusError {
    enum class Kind {
        /// The connection is not open.
        NotConnected,
        /// Nobody owns the bus name (the service is not running and cannot be started).
        NoService,
        /// No answer within the time-out.
        TimedOut,
        /// The object, interface, method or property does not exist.
        NoSuchMember,
        /// An answer of another type or shape than asked for.
        BadReply,
        /// Any other error the service answered with (access denied, invalid arguments, …).
        Failed,
    };

    Kind kind = Kind::Failed;
    /// The D-Bus error name ("org.freedesktop.DBus.Error.ServiceUnknown"); empty for errors
    /// found on this side.
    QString name;
    QString message;

    /// The error an error reply (or an invalid message) stands for.
    [[nodiscard]] static DBusError fromMessage(const QDBusMessage &message);

    friend bool operator==(const DBusError &, const DBusError &) = default;
};
