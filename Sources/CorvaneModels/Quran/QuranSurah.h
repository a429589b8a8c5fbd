#pragma once

/// One surah of the Quran reader's surah list.
/// Its members come with the feature that fills it; until then it carries none.
struct QuranSurah {
    friend bool operator==(const QuranSurah &, const QuranSurah &) = default;
};
