#pragma once

/// An app of the selected Google Play account.
/// Its members come with the feature that fills it; until then it carries none.
struct GPApp {
    friend bool operator==(const GPApp &, const GPApp &) = default;
};
