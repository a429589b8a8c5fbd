#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QUrl>

/// What came back from one request sent through the shared network session.
struct NetResponse {
    enum class Error {
        none,
        timedOut,   ///< no data for the request time-out, or not complete within the resource time-out
        tooLarge,   ///< the body grew past the request's cap and was cut off
        cancelled,  ///< the caller cancelled the request
        network,    ///< connection, TLS or protocol failure, or a body cut off before its end, whatever
                    ///< status came first; see errorText
    };

    Error error = Error::none;
    QString errorText;
    bool isHttp = false;         ///< false for non-HTTP addresses and failed connections
    int statusCode = 0;          ///< HTTP status; 0 when there was no HTTP response
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QUrl url;                    ///< final address after redirects

    /// The first header of that name (case-insensitive), or an empty array.
    [[nodiscard]] QByteArray header(QByteArrayView name) const;
};
