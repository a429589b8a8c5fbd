#pragma once

#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "NetShared.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QUrl>

#include <utility>

/// One request of a web client, as the web-client kit sends it.
struct WebRequest {
    /// Which answers count as success; anything else is NetError::Kind::httpStatus.
    enum class AcceptedStatus {
        exactly200,
        any2xx,
    };

    QUrl url;
    /// Headers of the request; the kit adds the user agent unless one is given here.
    QList<std::pair<QByteArray, QByteArray>> headers;
    /// Headers that carry a secret (a key, a token). With any of them, or with
    /// `addressCarriesCredentials`, redirects stay on the same origin, so no other host sees them.
    QList<std::pair<QByteArray, QByteArray>> credentials;
    /// The address itself carries a secret (a key in the query).
    bool addressCarriesCredentials = false;
    AcceptedStatus accepted = AcceptedStatus::exactly200;
    NetShared::Limits limits;
    CancellationToken token;

    [[nodiscard]] bool carriesCredentials() const { return addressCarriesCredentials || !credentials.isEmpty(); }
};
