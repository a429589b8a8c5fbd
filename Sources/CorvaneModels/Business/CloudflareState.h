#pragma once

#include "CloudflareDeployment.h"
#include "CloudflareOption.h"
#include "CloudflareTraffic.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>
#include <QtQmlIntegration/qqmlintegration.h>

/// The state of the Cloudflare card and its editor.
struct CloudflareState {
    Q_GADGET
    QML_VALUE_TYPE(cloudflareState)

public:
    std::optional<CloudflareDeployment> deployment;
    std::optional<CloudflareTraffic> traffic;
    QString status;
    bool busy = false;
    bool connected = false; ///< its API token exists
    std::optional<QDateTime> updatedAt; ///< when a refresh last brought a deployment
    bool stale = false;                 ///< the last refresh brought none
    QString accountID;
    QString project;
    QString zoneID;
    QList<CloudflareOption> accounts;
    QList<CloudflareOption> projects;
    QList<CloudflareOption> zones;

    friend bool operator==(const CloudflareState &, const CloudflareState &) = default;
};
