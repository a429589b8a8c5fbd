#pragma once

/// The latest distributed release of the selected Firebase app.
/// Its members come with the feature that fills it; until then it carries none.
struct FBRelease {
    friend bool operator==(const FBRelease &, const FBRelease &) = default;
};
