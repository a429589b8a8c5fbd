#pragma once

/// The last Google Analytics figures of the analytics band.
/// Its members come with the feature that fills it; until then it carries none.
struct GASnapshot {
    friend bool operator==(const GASnapshot &, const GASnapshot &) = default;
};
