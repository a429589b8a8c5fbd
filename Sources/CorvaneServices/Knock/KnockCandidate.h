#pragma once

/// A sample the signal processor took for a knock.
struct KnockCandidate {
    double timestamp = 0; ///< the sample's timestamp, seconds
    double intensity = 0; ///< deviation divided by the threshold in force; always above 1

    friend bool operator==(const KnockCandidate &, const KnockCandidate &) = default;
};
