#pragma once

#include "CorvaneFeatures/Prayer/PrayerState.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

/// The texts and choices of the prayer settings section and its calculation pickers, worked
/// out from the values the section reads, as the singleton `PrayerSettingsTexts` for QML.
/// Optional values arrive as QML hands them over: undefined when absent.
class PrayerSettingsTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PrayerSettingsTexts(QObject *parent = nullptr);

    /// "Enter both city and country." while either draft, trimmed, is empty; else empty.
    Q_INVOKABLE [[nodiscard]] static QString locationWarning(const QString &cityDraft, const QString &countryDraft);

    /// The next prayer after `now` of `schedule`: "Asr · 15:42" (12-hour form when
    /// `use24Hour` is false); empty when there is none.
    Q_INVOKABLE [[nodiscard]] static QString nextPrayer(const QVariant &schedule, const QDateTime &now, bool use24Hour);
    /// The symbol of that prayer; empty when there is none.
    Q_INVOKABLE [[nodiscard]] static QString nextPrayerSymbol(const QVariant &schedule, const QDateTime &now);
    /// The schedule's time-zone identifier as given; empty without one.
    Q_INVOKABLE [[nodiscard]] static QString timeZone(const QVariant &schedule);
    /// The schedule's source, or "Prayer times" without a schedule or source.
    Q_INVOKABLE [[nodiscard]] static QString source(const QVariant &schedule);
    /// The update time, or an invalid date (no "Updated" phrase) when there is none.
    Q_INVOKABLE [[nodiscard]] static QDateTime updatedAt(const QVariant &date);

    /// The five prayers of the per-prayer switches, in order.
    Q_INVOKABLE [[nodiscard]] static QStringList adhanPrayers();
    Q_INVOKABLE [[nodiscard]] static QString prayerSymbol(const QString &name);
    /// Whether the adhan sounds at `name`'s time.
    Q_INVOKABLE [[nodiscard]] static bool adhanOn(const QStringList &names, const QString &name);

    /// The rows of the recording picker: "Choose…" first while none is selected, then every
    /// built-in recording's name, in order.
    Q_INVOKABLE [[nodiscard]] static QStringList recordingNames(const QVariant &selectedID);
    /// The row showing the selected recording (0, "Choose…", while none is).
    Q_INVOKABLE [[nodiscard]] static int recordingIndex(const QVariant &selectedID);
    /// The id a row stands for; empty for "Choose…".
    Q_INVOKABLE [[nodiscard]] static QString recordingID(const QVariant &selectedID, int row);

    /// Which voice row shows: "downloading", "saved" (the sound file exists now) or "missing".
    Q_INVOKABLE [[nodiscard]] static QString voiceState(bool downloading, const QVariant &sound);
    /// The model's status title and detail line of the adhan audio (detail empty when none).
    Q_INVOKABLE [[nodiscard]] static QString voiceTitle(bool downloading, const QVariant &progress,
                                                        const QVariant &detail, const QVariant &sound);
    Q_INVOKABLE [[nodiscard]] static QString voiceDetail(bool downloading, const QVariant &progress,
                                                         const QVariant &detail, const QVariant &sound);
    /// "80%": the volume as a whole percentage in the user's locale.
    Q_INVOKABLE [[nodiscard]] static QString volumePercent(double volume);
    /// The sound file's name, or "Choose an audio file to enable playback." without one.
    Q_INVOKABLE [[nodiscard]] static QString soundFileLine(const QVariant &sound);

    /// The rows of a calculation picker ("method", "school" or "highLatitude"), each case's
    /// title in declaration order.
    Q_INVOKABLE [[nodiscard]] static QStringList calculationTitles(const QString &field);
    /// The label of that picker ("Calculation method").
    Q_INVOKABLE [[nodiscard]] static QString calculationLabel(const QString &field);
    /// The prayer's calculation as "method|school|highLatitude" raw values ("-1|0|3").
    Q_INVOKABLE [[nodiscard]] static QString calculationKey(PrayerState *state);
    /// The row of the calculation `key` in that picker.
    Q_INVOKABLE [[nodiscard]] static int calculationIndex(const QString &key, const QString &field);
    /// The calculation `key` with only `field` replaced by the case of `row`: the whole
    /// calculation the picker hands to the model, unchanged for a row out of range.
    Q_INVOKABLE [[nodiscard]] static QVariant calculationWith(const QString &key, const QString &field, int row);
    /// The explanation under the pickers.
    Q_INVOKABLE [[nodiscard]] static QString calculationNote();
    /// The titles and web addresses of the links under it, in order.
    Q_INVOKABLE [[nodiscard]] static QStringList calculationLinkTitles();
    Q_INVOKABLE [[nodiscard]] static QStringList calculationLinkAddresses();
};
