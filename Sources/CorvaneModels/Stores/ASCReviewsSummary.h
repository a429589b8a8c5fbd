#pragma once

/// The review summary of the selected App Store Connect app.
/// Its members come with the feature that fills it; until then it carries none.
struct ASCReviewsSummary {
    friend bool operator==(const ASCReviewsSummary &, const ASCReviewsSummary &) = default;
};
