#pragma once

#include <QtGlobal>

/// The star ratings of the selected Google Play app's newest reviews, summed up.
struct GPReviewsSummary {
    double averageRating = 0; ///< mean of the ratings read, unrounded
    qint64 count = 0;         ///< how many ratings were read (at most 20), not the app's total

    friend bool operator==(const GPReviewsSummary &, const GPReviewsSummary &) = default;
};
