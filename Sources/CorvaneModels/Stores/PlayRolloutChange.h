#pragma once

/// A change a user asks for on a staged rollout.
struct PlayRolloutChange {
    enum class Kind {
        fraction, ///< roll out to `value` of the users (applied only strictly between 0 and 1)
        halt,
        resume,
        complete, ///< release to everyone
    };

    Kind kind = Kind::halt;
    double value = 0; ///< the share for `fraction`; unused otherwise

    [[nodiscard]] static PlayRolloutChange toFraction(double share) { return {Kind::fraction, share}; }
    [[nodiscard]] static PlayRolloutChange halting() { return {Kind::halt, 0}; }
    [[nodiscard]] static PlayRolloutChange resuming() { return {Kind::resume, 0}; }
    [[nodiscard]] static PlayRolloutChange completing() { return {Kind::complete, 0}; }

    friend bool operator==(const PlayRolloutChange &a, const PlayRolloutChange &b)
    {
        return a.kind == b.kind && (a.kind != Kind::fraction || a.value == b.value);
    }
};
