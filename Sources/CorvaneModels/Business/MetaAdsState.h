#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include "MetaAdAccount.h"
#include "MetaAdsSnapshot.h"

#include <optional>
#include <QtQmlIntegration/qqmlintegration.h>

/// The state of the Meta ads card; empty, idle and never updated until it is connected.
struct MetaAdsState {
    Q_GADGET
    QML_VALUE_TYPE(metaAdsState)

public:
    std::optional<MetaAdsSnapshot> snapshot;
    QList<MetaAdAccount> accounts;
    QString accountID;
    QString status;
    bool busy = false;
    bool connected = false; ///< its access token exists
    std::optional<QDateTime> updatedAt;
    bool stale = false;     ///< the figures shown are from before a failed refresh

    friend bool operator==(const MetaAdsState &, const MetaAdsState &) = default;
};
