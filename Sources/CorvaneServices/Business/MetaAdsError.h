#pragma once

/// Why the ad-spend figures could not be loaded; the model chooses the words.
enum class MetaAdsError {
    expired,      ///< the token is invalid or expired
    unauthorized, ///< the token lacks a permission the call needs
    network,      ///< anything else: no answer, another refusal, an unreadable answer
};
