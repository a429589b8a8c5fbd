#pragma once

#include "UptimeCertBadge.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// The uptime card's compact summary.
struct UptimeCardSummary {
    Q_GADGET
    QML_VALUE_TYPE(uptimeCardSummary)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    /// "All up" or "2 down".
    Q_PROPERTY(QString headline MEMBER headline CONSTANT FINAL)
    /// "5 sites".
    Q_PROPERTY(QString sites MEMBER sites CONSTANT FINAL)
    /// The badge of the certificate that expires first.
    Q_PROPERTY(UptimeCertBadge badge MEMBER badge CONSTANT FINAL)

public:
    QString symbol;
    QString headline;
    QString sites;
    UptimeCertBadge badge;

    friend bool operator==(const UptimeCardSummary &, const UptimeCardSummary &) = default;
};
