#pragma once

/// The header of the loaded offline dictionary.
/// Its members come with the feature that fills it; until then it carries none.
struct StarDictInfo {
    friend bool operator==(const StarDictInfo &, const StarDictInfo &) = default;
};
