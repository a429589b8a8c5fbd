#pragma once

#include "CorvaneFeatures/Prayer/PrayerState.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtQml/qqmlregistration.h>

/// The texts and choices of the module editor's sections, worked out from the values the
/// sections read, as the singleton `ModuleEditorTexts` for QML.
class ModuleEditorTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ModuleEditorTexts(QObject *parent = nullptr);

    /// Nothing but white space and line breaks: the draft's button stays disabled.
    Q_INVOKABLE [[nodiscard]] static bool isBlank(const QString &text);
    /// "3 of 20".
    Q_INVOKABLE [[nodiscard]] static QString countOf(int count, int capacity);

    /// The focus presets' lengths in minutes, in the picker's order.
    Q_INVOKABLE [[nodiscard]] static QList<double> focusPresets();
    /// The preset equal to a length in seconds, by its place; -1 when none is.
    Q_INVOKABLE [[nodiscard]] static int focusPresetIndex(double seconds);
    /// A length in seconds as the stepper shows it: whole minutes, cut down.
    Q_INVOKABLE [[nodiscard]] static int focusMinutes(double seconds);
    /// "25 minutes".
    Q_INVOKABLE [[nodiscard]] static QString focusMinutesLabel(double seconds);
    /// The next prayer of the prayer's schedule after `now`: its name, " · " and its time, in
    /// the 24-hour form when `uses24Hour`; empty when none is known.
    Q_INVOKABLE [[nodiscard]] static QString nextPrayer(PrayerState *prayer, bool uses24Hour, const QDateTime &now);

    /// The armed moment in the abbreviated date and short time of the user's locale.
    Q_INVOKABLE [[nodiscard]] static QString armedFor(const QDateTime &date);
    /// How many days of the week before `month` (0 for January, as a script date counts) of
    /// `year` begins on its 1st, the week starting on the user's first day of the week: the
    /// days of the month before shown in its first row.
    Q_INVOKABLE [[nodiscard]] static int leadingDays(int year, int month);
    /// The date picker's moves: local noon of the day `days` after the same day of the month
    /// `months` on from `day`'s, that day cut to the month's last when it has fewer days.
    /// Noon, so that adding days never crosses a midnight shifted by daylight saving.
    Q_INVOKABLE [[nodiscard]] static QDateTime movedDay(const QDateTime &day, int days, int months);
    /// The date picker's first cell: local noon of the last day before the month of `year` and
    /// `month` (from 0) that starts a week in the user's locale, so six weeks from it show the
    /// whole month with at least one day of the month before.
    Q_INVOKABLE [[nodiscard]] static QDateTime monthGridStart(int year, int month);
    /// The date picker's day button: `date`'s day in the user's short date format.
    Q_INVOKABLE [[nodiscard]] static QString shortDay(const QDateTime &date);
    /// The date picker's month title, "March 2030" in the user's language; `month` counts from 0.
    Q_INVOKABLE [[nodiscard]] static QString monthTitle(int year, int month);
    /// A day of the date picker in the user's long date format, as its cell's accessible name;
    /// `month` counts from 0 and `day` may run past the month's end, as a script date allows.
    Q_INVOKABLE [[nodiscard]] static QString longDay(int year, int month, int day);

    /// The link's display name, the field's placeholder.
    Q_INVOKABLE [[nodiscard]] static QString linkName(const QUrl &url);
    /// The link's whole address, as stored.
    Q_INVOKABLE [[nodiscard]] static QString linkAddress(const QUrl &url);
    /// The link's site icon; empty when it has no host.
    Q_INVOKABLE [[nodiscard]] static QUrl favicon(const QUrl &url);
};
