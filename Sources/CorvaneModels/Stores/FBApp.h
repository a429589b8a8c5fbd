#pragma once

/// An app of the selected Firebase project.
/// Its members come with the feature that fills it; until then it carries none.
struct FBApp {
    friend bool operator==(const FBApp &, const FBApp &) = default;
};
