#pragma once

#include "DBusProperty.h"
#include "DBusResult.h"
#include "DBusTarget.h"
#include "DBusValue.h"

#include <QCoro/QCoroTask>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>

#include <chrono>
#include <type_traits>

/// Asynchronous D-Bus calls and property access as coroutines. Nothing here blocks: each
/// sends its message and resumes the caller from the caller's event loop when the answer
/// arrives, or with a TimedOut error when none came within `timeout`. Every failure is a
/// DBusError value; nothing throws.
///
/// Arguments are taken by value, so a caller may let its own copies go while a call is pending.
namespace DBusCall {

inline constexpr std::chrono::milliseconds defaultTimeout{2'000};

/// Calls `method` with `arguments`; the whole reply, for answers read by hand.
QCoro::Task<DBusResult<QDBusMessage>> message(QDBusConnection bus, DBusTarget target, QString method,
                                              QVariantList arguments = QVariantList(),
                                              std::chrono::milliseconds timeout = defaultTimeout);

/// Calls `method`; the reply's first value as a T (see DBusValue::to), or DBusDone for a
/// method whose reply is not needed.
template<typename T>
QCoro::Task<DBusResult<T>> call(QDBusConnection bus, DBusTarget target, QString method,
                                QVariantList arguments = QVariantList(),
                                std::chrono::milliseconds timeout = defaultTimeout)
{
    DBusResult<QDBusMessage> reply = co_await message(std::move(bus), std::move(target), std::move(method),
                                                      std::move(arguments), timeout);
    if (!reply)
        co_return reply.error();
    if constexpr (std::is_same_v<T, DBusDone>) {
        co_return DBusDone{};
    } else {
        if (reply->arguments().isEmpty()) {
            DBusError empty{DBusError::Kind::BadReply, {}, QStringLiteral("the reply holds no value")};
            co_return empty;
        }
        co_return DBusValue::to<T>(reply->arguments().constFirst());
    }
}

/// All properties of the target's interface (org.freedesktop.DBus.Properties.GetAll).
QCoro::Task<DBusResult<QVariantMap>> getAll(QDBusConnection bus, DBusTarget target,
                                            std::chrono::milliseconds timeout = defaultTimeout);

/// One property of the target's interface (org.freedesktop.DBus.Properties.Get) as untyped value.
QCoro::Task<DBusResult<QVariant>> getValue(QDBusConnection bus, DBusTarget target, QString name,
                                           std::chrono::milliseconds timeout = defaultTimeout);

/// Sets one property of the target's interface (org.freedesktop.DBus.Properties.Set); `value`
/// must hold the property's D-Bus type.
QCoro::Task<DBusResult<DBusDone>> setValue(QDBusConnection bus, DBusTarget target, QString name, QVariant value,
                                           std::chrono::milliseconds timeout = defaultTimeout);

/// One property, typed. A service without the property gives a NoSuchMember error even when
/// the property has a fallback: the fallback serves GetAll answers only.
template<typename T>
QCoro::Task<DBusResult<T>> get(QDBusConnection bus, DBusTarget target, DBusProperty<T> property,
                               std::chrono::milliseconds timeout = defaultTimeout)
{
    DBusResult<QVariant> value = co_await getValue(std::move(bus), std::move(target), property.name, timeout);
    if (!value)
        co_return value.error();
    co_return DBusValue::to<T>(*value);
}

template<typename T>
QCoro::Task<DBusResult<DBusDone>> set(QDBusConnection bus, DBusTarget target, DBusProperty<T> property, T value,
                                      std::chrono::milliseconds timeout = defaultTimeout)
{
    QVariant wrapped = QVariant::fromValue(value);
    co_return co_await setValue(std::move(bus), std::move(target), property.name, std::move(wrapped), timeout);
}

} // namespace DBusCall
