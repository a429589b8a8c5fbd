#pragma once

#include <QtCore/QString>

/// Why a web request gave no usable value. The text is for the log; what the user reads comes
/// from the integration, which maps these kinds to its own errors.
struct NetError {
    enum class Kind {
        transport,   ///< no HTTP answer, or one cut off before its end: connection, TLS or protocol
                     ///< failure, or a refused redirect
        timedOut,    ///< no answer, or no complete one, within the request's limits
        httpStatus,  ///< an answer whose status the request does not accept; see `status`
        undecodable, ///< a body that does not read as the expected value
        tooLarge,    ///< a body past the request's cap, stopped while it arrived
        cancelled,   ///< the caller cancelled the request
    };

    Kind kind = Kind::transport;
    /// The HTTP status when there was an answer, else 0.
    int status = 0;
    QString detail;

    friend bool operator==(const NetError &, const NetError &) = default;
};
