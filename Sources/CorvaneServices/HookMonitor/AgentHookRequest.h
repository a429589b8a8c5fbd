#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QHash>
#include <QtCore/QString>

// After the Qt headers, which moc needs to read the standard ones it opens with.
#include "CorvanePlatform/Core/Expected.h"

/// One HTTP request as the hook server reads it.
struct AgentHookRequest {
    /// Why a buffer gives no request.
    enum class Failure {
        incomplete, ///< no blank line yet, no request line, or fewer body bytes than announced
        malformed,  ///< a negative Content-Length: no more bytes make it whole
    };

    /// The first word of the request line, as sent.
    QString method;
    /// The second word of the request line, as sent (query included).
    QString path;
    /// The headers the server reads ("authorization", "content-length"): names lower case,
    /// values trimmed of spaces and tabs; a later header replaces an earlier one.
    QHash<QString, QString> headers;
    /// Exactly Content-Length bytes after the blank line.
    QByteArray body;

    /// Reads a request from the start of `buffer`; bytes after its body are ignored. Pure and
    /// bounded by the buffer: any bytes give a request or a failure.
    [[nodiscard]] static Expected<AgentHookRequest, Failure> read(QByteArrayView buffer);

    friend bool operator==(const AgentHookRequest &, const AgentHookRequest &) = default;
};
