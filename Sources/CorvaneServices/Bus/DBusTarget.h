#pragma once

#include <QtCore/QString>

/// One interface of one remote object: where calls and property accesses go. Each service
/// names its targets once, as constants next to the code that uses them.
struct DBusTarget {
    /// The bus name ("org.freedesktop.UPower").
    QString service;
    QString path;
    QString interface;

    /// The same interface of another object of the same service (one of UPower's devices).
    [[nodiscard]] DBusTarget at(const QString &objectPath) const { return {service, objectPath, interface}; }

    friend bool operator==(const DBusTarget &, const DBusTarget &) = default;
};
