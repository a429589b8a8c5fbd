#pragma once

#include "PrayerCalculationPicker.h"

#include "CorvaneModels/Prayer/PrayerCalculationOptions.h"
#include "CorvaneModels/Prayer/PrayerSchedule.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// The texts and choices of the prayer settings section and its calculation pickers: those
/// that need no state as the singleton `PrayerSettingsTexts` for QML, and the rules
/// PrayerSettingsModel works its values out with.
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
    [[nodiscard]] static QString nextPrayer(const std::optional<PrayerSchedule> &schedule, const QDateTime &now,
                                            bool use24Hour);
    /// The symbol of that prayer; empty when there is none.
    [[nodiscard]] static QString nextPrayerSymbol(const std::optional<PrayerSchedule> &schedule, const QDateTime &now);
    /// The schedule's time-zone identifier as given; empty without one.
    [[nodiscard]] static QString timeZone(const std::optional<PrayerSchedule> &schedule);
    /// The schedule's source, or "Prayer times" without a schedule or source.
    [[nodiscard]] static QString source(const std::optional<PrayerSchedule> &schedule);

    /// The five prayers of the per-prayer switches, in order.
    Q_INVOKABLE [[nodiscard]] static QStringList adhanPrayers();
    Q_INVOKABLE [[nodiscard]] static QString prayerSymbol(const QString &name);
    /// Whether the adhan sounds at `name`'s time.
    Q_INVOKABLE [[nodiscard]] static bool adhanOn(const QStringList &names, const QString &name);

    /// The rows of the recording picker: "Choose…" first while none is selected, then every
    /// built-in recording's name, in order.
    [[nodiscard]] static QStringList recordingNames(const std::optional<QString> &selectedID);
    /// The row showing the selected recording (0, "Choose…", while none is).
    [[nodiscard]] static int recordingIndex(const std::optional<QString> &selectedID);
    /// The id a row stands for; empty for "Choose…".
    [[nodiscard]] static QString recordingID(const std::optional<QString> &selectedID, int row);

    /// Whether the voice row shows the download, the saved file (it exists now) or neither.
    [[nodiscard]] static bool soundSaved(const std::optional<QUrl> &sound);
    /// "80%": the volume as a whole percentage in the user's locale.
    Q_INVOKABLE [[nodiscard]] static QString volumePercent(double volume);
    /// The sound file's name, or "Choose an audio file to enable playback." without one.
    [[nodiscard]] static QString soundFileLine(const std::optional<QUrl> &sound);

    /// The rows of a calculation picker, each case's title in declaration order.
    [[nodiscard]] static QStringList calculationTitles(PrayerCalculationPart::Part part);
    /// The label of that picker ("Calculation method").
    [[nodiscard]] static QString calculationLabel(PrayerCalculationPart::Part part);
    /// The row of the calculation's case in that picker.
    [[nodiscard]] static int calculationIndex(const PrayerCalculationOptions &calculation, PrayerCalculationPart::Part part);
    /// The calculation with only `part` replaced by the case of `row`: the whole calculation
    /// the picker hands to the feature, unchanged for a row out of range.
    [[nodiscard]] static PrayerCalculationOptions calculationWith(PrayerCalculationOptions calculation,
                                                                  PrayerCalculationPart::Part part, int row);
    /// The explanation under the pickers.
    Q_INVOKABLE [[nodiscard]] static QString calculationNote();
    /// The titles and web addresses of the links under it, in order.
    Q_INVOKABLE [[nodiscard]] static QStringList calculationLinkTitles();
    Q_INVOKABLE [[nodiscard]] static QStringList calculationLinkAddresses();
};
