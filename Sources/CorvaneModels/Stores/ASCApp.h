#pragma once

/// An app of the selected App Store Connect account, as the store card holds it.
/// Its members come with the feature that fills it; until then it carries none.
struct ASCApp {
    friend bool operator==(const ASCApp &, const ASCApp &) = default;
};
