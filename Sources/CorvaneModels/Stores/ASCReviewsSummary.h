#pragma once

#include <QtCore/QString>

#include <optional>

/// The newest customer reviews of an App Store Connect app, summed up.
struct ASCReviewsSummary {
    double averageRating = 0; ///< mean of the reviews read
    qint64 count = 0;         ///< how many reviews were read (at most 20), not the app's total
    std::optional<QString> latestTitle;
    std::optional<QString> latestBody;

    friend bool operator==(const ASCReviewsSummary &, const ASCReviewsSummary &) = default;
};
