#pragma once

/// The latest build of the selected App Store Connect app.
/// Its members come with the feature that fills it; until then it carries none.
struct ASCBuild {
    friend bool operator==(const ASCBuild &, const ASCBuild &) = default;
};
