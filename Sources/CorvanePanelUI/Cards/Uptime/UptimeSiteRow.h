#pragma once

#include "UptimeCertBadge.h"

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
    /// The dot's colour: "secondary", "red", "green" or "yellow".
    Q_PROPERTY(QString dot MEMBER dot CONSTANT FINAL)
    Q_PROPERTY(UptimeCertBadge badge MEMBER badge CONSTANT FINAL)
    /// The tooltip: the address, when it was checked and when its certificate expires.
    Q_PROPERTY(QString help MEMBER help CONSTANT FINAL)
    Q_PROPERTY(QString accessible MEMBER accessible CONSTANT FINAL)

public:
    QString site;
    QString name;
    QString detail;
    bool down = false;
    QString dot = QStringLiteral("secondary");
    UptimeCertBadge badge;
    QString help;
    QString accessible;

    friend bool operator==(const UptimeSiteRow &, const UptimeSiteRow &) = default;
};
