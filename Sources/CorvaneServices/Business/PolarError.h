#pragma once

/// Why the revenue figures could not be loaded; the model chooses the words.
enum class PolarError {
    unauthorized, ///< the metrics service refused the token (401 or 403)
    network,      ///< anything else: no answer, another status, an unreadable answer
};
