#pragma once

#include <QtCore/QString>
#include <QtCore/QList>
#include "MetaAdAccount.h"

#include <optional>

/// The state of the Meta ads card.
struct MetaAdsState {
    bool connected = false; ///< its access token exists
    QList<MetaAdAccount> accounts;
    QString accountID;

    friend bool operator==(const MetaAdsState &, const MetaAdsState &) = default;
};
