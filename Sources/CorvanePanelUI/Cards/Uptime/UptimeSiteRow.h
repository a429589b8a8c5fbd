#pragma once

#include "UptimeCertBadge.h"
#include "UptimeKinds.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One watched site of the uptime card.
struct UptimeSiteRow {
    Q_GADGET
    QML_VALUE_TYPE(uptimeSiteRow)
    /// The address as the user added it.
    Q_PROPERTY(QString site MEMBER site CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    /// The latency, the status or why it is down; "Checking…" before the first check.
    Q_PROPERTY(QString detail MEMBER detail CONSTANT FINAL)
    Q_PROPERTY(bool down MEMBER down CONSTANT FINAL)
    /// The dot's colour, an UptimeKinds.Tint: secondary, red, green or yellow. Read as a number: Qt 6.4's compiled bindings fail on a value type's
    /// property of an enumeration type; views compare it with the enumeration's names.
    Q_PROPERTY(int dot READ dotValue CONSTANT FINAL)
    Q_PROPERTY(UptimeCertBadge badge MEMBER badge CONSTANT FINAL)
    /// The tooltip: the address, when it was checked and when its certificate expires.
    Q_PROPERTY(QString help MEMBER help CONSTANT FINAL)
    Q_PROPERTY(QString accessible MEMBER accessible CONSTANT FINAL)

public:
    QString site;
    QString name;
    QString detail;
    bool down = false;
    UptimeKinds::Tint dot = UptimeKinds::Secondary;
    UptimeCertBadge badge;
    QString help;
    QString accessible;

    [[nodiscard]] int dotValue() const { return dot; }

    friend bool operator==(const UptimeSiteRow &, const UptimeSiteRow &) = default;
};
