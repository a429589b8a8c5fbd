#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>

#include <chrono>
#include <optional>
#include <utility>

/// A scripted answer of LoopbackHttpServer. Content-Length and "Connection: close" are added
/// unless `headers` already carry them (a wrong Content-Length may be sent on purpose).
struct LoopbackResponse
{
    /// What the server does once `delay` has passed.
    enum class Behaviour {
        Answer,     ///< send the status line, headers and body, then close
        Hang,       ///< send nothing and keep the connection open until the client gives up
        Close,      ///< close the connection without sending anything
    };

    int status = 200;
    /// Sent in this order; a name may repeat.
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    /// Wait before anything is sent, counted from the end of the request.
    std::chrono::milliseconds delay{0};
    /// When set, only this many body bytes go out first; the rest follows after `stallFor`.
    std::optional<qsizetype> stallAfter;
    std::chrono::milliseconds stallFor{0};
    Behaviour behaviour = Behaviour::Answer;

    /// A JSON body with its content type.
    static LoopbackResponse json(QByteArray body, int status = 200)
    {
        return {.status = status, .headers = {{"Content-Type", "application/json"}}, .body = std::move(body)};
    }

    friend bool operator==(const LoopbackResponse &, const LoopbackResponse &) = default;
};
