/*
 * Sends method calls over D-Bus and turns each outcome into a value or a DBusError. The property
 * functions address the standard Properties interface and pass the target's own interface as the
 * first argument. They go through the call template, which awaits message(), so the connection
 * check, time-out and error mapping exist once, there.
 */
#include "DBusCall.h"

#include <QtDBus/QDBusPendingCall>
#include <QtDBus/QDBusVariant>

#include <QCoro/QCoroDBusPendingCall>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString propertiesInterface = u"org.freedesktop.DBus.Properties"_s;

DBusTarget propertiesOf(const DBusTarget &target)
{
    return {target.service, target.path, propertiesInterface};
}

} // namespace

namespace DBusCall {

QCoro::Task<DBusResult<QDBusMessage>> message(QDBusConnection bus, DBusTarget target, QString method,
                                              QVariantList arguments, std::chrono::milliseconds timeout)
{
    // Checked before anything is sent; the error carries an empty name because no bus reply stands
    // behind it.
    if (!bus.isConnected()) {
        DBusError closed{DBusError::Kind::NotConnected, {}, u"the bus connection is not open"_s};
        co_return closed;
    }
    QDBusMessage request = QDBusMessage::createMethodCall(target.service, target.path, target.interface, method);
    request.setArguments(arguments);
    // The bus library itself ends the call with a NoReply error once the time-out passed.
    const auto milliseconds = static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(
        timeout.count(), 0, std::numeric_limits<int>::max()));
    // The clamp turns a negative time-out into 0, since QtDBus reads -1 as its own default
    // time-out.
    const QDBusPendingCall pending = bus.asyncCall(request, milliseconds);
    QDBusMessage reply = co_await pending;
    if (reply.type() != QDBusMessage::ReplyMessage)
        co_return DBusError::fromMessage(reply);
    co_return reply;
}

QCoro::Task<DBusResult<QVariantMap>> getAll(QDBusConnection bus, DBusTarget target, std::chrono::milliseconds timeout)
{
    DBusTarget properties = propertiesOf(target);
    QVariantList arguments{target.interface};
    co_return co_await call<QVariantMap>(std::move(bus), std::move(properties), u"GetAll"_s, std::move(arguments),
                                         timeout);
}

QCoro::Task<DBusResult<QVariant>> getValue(QDBusConnection bus, DBusTarget target, QString name,
                                           std::chrono::milliseconds timeout)
{
    DBusTarget properties = propertiesOf(target);
    QVariantList arguments{target.interface, name};
    // Get answers with a variant; DBusValue::to unwraps it, so the caller receives the inner
    // value.
    co_return co_await call<QVariant>(std::move(bus), std::move(properties), u"Get"_s, std::move(arguments), timeout);
}

QCoro::Task<DBusResult<DBusDone>> setValue(QDBusConnection bus, DBusTarget target, QString name, QVariant value,
                                           std::chrono::milliseconds timeout)
{
    DBusTarget properties = propertiesOf(target);
    // Set takes its third argument as a D-Bus variant. Without the QDBusVariant wrapper a bool
    // would travel as "b" instead of "v" and not match the method's signature "ssv".
    QVariantList arguments{target.interface, name, QVariant::fromValue(QDBusVariant(value))};
    co_return co_await call<DBusDone>(std::move(bus), std::move(properties), u"Set"_s, std::move(arguments),
                                      timeout);
}

} // namespace DBusCall
