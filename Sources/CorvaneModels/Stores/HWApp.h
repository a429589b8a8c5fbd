#pragma once

/// An app of the selected AppGallery account.
/// Its members come with the feature that fills it; until then it carries none.
struct HWApp {
    friend bool operator==(const HWApp &, const HWApp &) = default;
};
