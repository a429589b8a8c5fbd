#pragma once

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
    /// "red", "orange" or "secondary".
    Q_PROPERTY(QString tint MEMBER tint CONSTANT FINAL)
    Q_PROPERTY(QString tooltip MEMBER tooltip CONSTANT FINAL)

public:
    bool shown = false;
    QString title;
    QString symbol;
    QString tint = QStringLiteral("secondary");
    QString tooltip;

    friend bool operator==(const UptimeCertBadge &, const UptimeCertBadge &) = default;
};
