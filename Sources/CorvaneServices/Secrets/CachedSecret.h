#pragma once

#include <QtCore/QString>

/// What the secret cache knows of one key.
struct CachedSecret {
    enum class State {
        notCached, ///< the store has not been asked yet (or its answer was not final)
        absent,    ///< the store is known to have no such item
        value,     ///< the store holds `value`
    };

    State state = State::notCached;
    /// The secret; only for State::value.
    QString value;

    friend bool operator==(const CachedSecret &, const CachedSecret &) = default;
};
