@doc The Quran section of the module editor: the translation and reciter, the reading
@doc position and bookmarks, the reader's error, and the ways into the reader.

quranTranslationEdition
quranReciter
quranSurahNumber
quranAyahNumber
quranBookmarks
quranExpanded
quranError
quranSurahs
quranPage

@action chooseQuranTranslation(const QString &edition)
@action chooseQuranReciter(const QString &reciter)
@action openQuranReader(bool verseOfDay)

