@doc The Quran card, reader and Mushaf page: the open surah and selected ayah with their texts,
@doc the loaded ayahs and surah list, the reading choices (text size, page colours,
@doc translation, reciter), bookmarks, recitation and loading state, and the reader's actions.

quranExpanded
quranSurahs
quranSurahNumber
quranSurahName
quranSurahArabicName
quranRevelation
quranAyahNumber
quranArabic
quranTranslation
quranPage
quranMushafPage
quranError
quranBusy
quranPlaying
quranFontSize
quranDarkPage
quranTranslationEdition
quranReciter
quranBookmarks

@action toggleQuranExpanded()
@action toggleQuranRecitation()
@action goToQuranVerseOfDay()
@action loadQuranSurahs()
@action startQuranAyahLoad()
@action selectQuranSurah(qint64 surah, qint64 ayah)
@action selectQuranAyah(qint64 ayah)
@action stepQuranPage(qint64 delta)
@action toggleQuranBookmark()
@action openQuranBookmark(const QString &key)
@action copyQuranAyah()
@action updateQuranFontSize(double size)
# Bound to no model, the key itself.
@query QString quranBookmarkTitle(const QString &key) = key
