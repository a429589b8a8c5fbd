#pragma once

#include "UptimeKinds.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// The certificate badge of the uptime card: the days a site's certificate has left.
struct UptimeCertBadge {
    Q_GADGET
    QML_VALUE_TYPE(uptimeCertBadge)
    /// Whether there is a badge: a site checked over HTTPS with a certificate date.
    Q_PROPERTY(bool shown MEMBER shown CONSTANT FINAL)
    /// "12d" or "Expired".
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    /// An UptimeKinds.Tint: red, orange or secondary. Read as a number: Qt 6.4's compiled bindings fail on a value type's
    /// property of an enumeration type; views compare it with the enumeration's names.
    Q_PROPERTY(int tint READ tintValue CONSTANT FINAL)
    Q_PROPERTY(QString tooltip MEMBER tooltip CONSTANT FINAL)

public:
    bool shown = false;
    QString title;
    QString symbol;
    UptimeKinds::Tint tint = UptimeKinds::Secondary;
    QString tooltip;

    [[nodiscard]] int tintValue() const { return tint; }

    friend bool operator==(const UptimeCertBadge &, const UptimeCertBadge &) = default;
};
