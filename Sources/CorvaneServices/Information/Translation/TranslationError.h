#pragma once

#include "CorvaneServices/Networking/NetError.h"

#include <QtCore/QString>

#include <optional>

/// Why a translation gave no text, with a sentence for the user.
struct TranslationError {
    enum class Kind {
        badURL,                  ///< the request address could not be formed
        transport,               ///< no answer: connection, TLS, time-out; see `net`
        badServerResponse,       ///< an answer with a status outside 200–299
        undecodable,             ///< a body that is not the service's answer
        cannotDecodeContentData, ///< an answer without a translation (empty text, or a refusal)
    };

    Kind kind = Kind::transport;
    /// What the web client reported, for transport failures.
    std::optional<NetError> net;

    [[nodiscard]] QString message() const;

    friend bool operator==(const TranslationError &, const TranslationError &) = default;
};
