#pragma once

/// The latest release of the selected Google Play app.
/// Its members come with the feature that fills it; until then it carries none.
struct GPRelease {
    friend bool operator==(const GPRelease &, const GPRelease &) = default;
};
