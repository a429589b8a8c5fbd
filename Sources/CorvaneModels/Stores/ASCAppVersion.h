#pragma once

/// The latest version of the selected App Store Connect app.
/// Its members come with the feature that fills it; until then it carries none.
struct ASCAppVersion {
    friend bool operator==(const ASCAppVersion &, const ASCAppVersion &) = default;
};
