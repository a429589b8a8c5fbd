#pragma once

#include "CorvaneFeatures/Calendar/CalendarFeatureState.h"
#include "CorvaneFeatures/Quran/QuranState.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// The texts and choices of the Quran, calendar, utility and analytics sections of the module
/// editor, worked out from the values the sections read, as the singleton
/// `UtilityEditorTexts` for QML.
class UtilityEditorTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The pickers' lists as properties: Qt 6.4's compiler reads a list an invokable returns as
    // one element.
    Q_PROPERTY(QList<QString> quranTranslations READ quranTranslations CONSTANT FINAL)
    Q_PROPERTY(QList<QString> quranTranslationTitles READ quranTranslationTitles CONSTANT FINAL)
    Q_PROPERTY(QList<QString> quranReciters READ quranReciters CONSTANT FINAL)
    Q_PROPERTY(QList<QString> quranReciterTitles READ quranReciterTitles CONSTANT FINAL)

public:
    explicit UtilityEditorTexts(QObject *parent = nullptr);

    /// The translation editions' raw values, in the picker's order, and one edition's title.
    [[nodiscard]] static QStringList quranTranslations();
    /// The translations' titles, in the order of quranTranslations().
    [[nodiscard]] static QStringList quranTranslationTitles();
    Q_INVOKABLE [[nodiscard]] static QString quranTranslationTitle(const QString &edition);
    [[nodiscard]] static QStringList quranReciters();
    /// The reciters' titles, in the order of quranReciters().
    [[nodiscard]] static QStringList quranReciterTitles();
    Q_INVOKABLE [[nodiscard]] static QString quranReciterTitle(const QString &reciter);
    /// The selected ayah's title ("Al-Baqara 2:255", "Surah 2:255" before the surah list has
    /// come), then, once the surah's ayahs are loaded, " · 38% through".
    Q_INVOKABLE [[nodiscard]] static QString quranReading(QuranState *state);
    /// quranReading() on the values themselves.
    [[nodiscard]] static QString quranReading(const QList<QuranSurah> &surahs, qint64 surah, qint64 ayah,
                                              std::optional<double> position);
    /// How far through the whole text the selected ayah lies, from the open surah's page; none
    /// before it has loaded.
    [[nodiscard]] static std::optional<double> quranPosition(const QList<QuranPageAyah> &page, qint64 ayah);

    /// How many events the big calendar shows.
    Q_INVOKABLE [[nodiscard]] static int bigCalendarEventCount(CalendarFeatureState *state);
    /// Whether the reader was refused the calendars.
    Q_INVOKABLE [[nodiscard]] static bool calendarDenied(CalendarFeatureState *state);
    /// What the list shows of a source: a file's name, an address's host.
    Q_INVOKABLE [[nodiscard]] static QString calendarSourceName(const QString &source);
    /// A file's folder, an address's scheme; the address's path is left out, as private
    /// calendar addresses carry their secret there.
    Q_INVOKABLE [[nodiscard]] static QString calendarSourceDetail(const QString &source);
    /// The reader's problems with this source (those led by its name), joined by line breaks.
    [[nodiscard]] static QString calendarSourceProblems(const QString &source, const QStringList &problems);
    /// The same with the problems the calendar state holds.
    Q_INVOKABLE [[nodiscard]] static QString calendarSourceProblems(const QString &source, CalendarFeatureState *calendar);
    /// A chosen file as the list keeps it: its path.
    Q_INVOKABLE [[nodiscard]] static QString calendarFileEntry(const QUrl &file);

    /// The three setup steps of the analytics connection, one per line.
    Q_INVOKABLE [[nodiscard]] static QString analyticsSteps();
};
