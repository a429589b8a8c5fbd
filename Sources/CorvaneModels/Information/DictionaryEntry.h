#pragma once

/// One result of a dictionary look-up.
/// Its members come with the feature that fills it; until then it carries none.
struct DictionaryEntry {
    friend bool operator==(const DictionaryEntry &, const DictionaryEntry &) = default;
};
