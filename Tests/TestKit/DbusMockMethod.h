#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>

class QDBusArgument;

/// A method for DbusMockService::addObject: the mock runs `code` (Python) when it is called,
/// e.g. {u"Ping"_s, {}, u"s"_s, u"ret = 'pong'"_s}. Signatures use D-Bus type codes.
struct DbusMockMethod
{
    QString name;
    QString inSignature;
    QString outSignature;
    QString code;

    friend bool operator==(const DbusMockMethod &, const DbusMockMethod &) = default;
};

QDBusArgument &operator<<(QDBusArgument &argument, const DbusMockMethod &method);
const QDBusArgument &operator>>(const QDBusArgument &argument, DbusMockMethod &method);

Q_DECLARE_METATYPE(DbusMockMethod)
