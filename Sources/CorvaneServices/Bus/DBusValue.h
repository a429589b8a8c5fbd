#pragma once

#include "DBusResult.h"

#include <QtCore/QVariant>
#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusMetaType>
#include <QtDBus/QDBusVariant>

#include <type_traits>

/// Turning what arrives over D-Bus into typed values, strictly: a value of another D-Bus type
/// than asked for is a bad reply, never converted (a text "80" is no percentage).
namespace DBusValue {

/// `value` as a T: the D-Bus type must be T's own ("u" for uint, "d" for double, "ao" for
/// QList<QDBusObjectPath>; a container type must be registered with qDBusRegisterMetaType).
/// A variant is unwrapped first; T = QVariant takes anything.
template<typename T>
[[nodiscard]] DBusResult<T> to(QVariant value)
{
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    if constexpr (std::is_same_v<T, QVariant>) {
        return value;
    } else {
        const QMetaType wanted = QMetaType::fromType<T>();
        if (value.metaType() == wanted)
            return value.value<T>();
        if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
            const auto argument = value.value<QDBusArgument>();
            const char *signature = QDBusMetaType::typeToSignature(wanted);
            if (signature && argument.currentSignature() == QLatin1StringView(signature))
                return qdbus_cast<T>(argument);
        }
        const char *signature = QDBusMetaType::typeToSignature(wanted);
        return DBusError{DBusError::Kind::BadReply, {},
                         QStringLiteral("expected a value of D-Bus type %1, got %2")
                             .arg(QLatin1StringView(signature ? signature : "?"),
                                  QLatin1StringView(value.typeName() ? value.typeName() : "nothing"))};
    }
}

} // namespace DBusValue
