#pragma once

#include <QtCore/QString>

#include <optional>

/// The state of the Cloudflare card.
struct CloudflareState {
    bool connected = false; ///< its API token exists
    QString accountID;
    QString project;
    QString zoneID;

    friend bool operator==(const CloudflareState &, const CloudflareState &) = default;
};
