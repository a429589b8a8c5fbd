#pragma once

/// The review summary of the selected Google Play app.
/// Its members come with the feature that fills it; until then it carries none.
struct GPReviewsSummary {
    friend bool operator==(const GPReviewsSummary &, const GPReviewsSummary &) = default;
};
