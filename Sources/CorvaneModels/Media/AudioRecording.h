#pragma once

/// One saved voice memo.
/// Its members come with the feature that fills it; until then it carries none.
struct AudioRecording {
    friend bool operator==(const AudioRecording &, const AudioRecording &) = default;
};
