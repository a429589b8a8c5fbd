#pragma once

#include "PrayerCalculationPicker.h"

#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QDateTime>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the prayer settings section shows of the prayer feature: the next prayer, the
/// schedule's zone, source and age, the adhan recording's picker, where the adhan audio
/// stands, and the calculation's pickers; and the picks that need the feature.
class PrayerSettingsModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PrayerFeature *prayer READ prayer WRITE setPrayer NOTIFY prayerChanged FINAL)

    /// "Asr · 15:42" after the feature's now, in its clock form; empty when there is none.
    Q_PROPERTY(QString nextPrayer READ nextPrayer NOTIFY changed FINAL)
    /// The symbol of that prayer; empty when there is none.
    Q_PROPERTY(QString nextPrayerSymbol READ nextPrayerSymbol NOTIFY changed FINAL)
    /// The last fetch failed; `error` is its sentence.
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed FINAL)
    Q_PROPERTY(QString error READ error NOTIFY changed FINAL)
    /// The schedule's time-zone identifier; empty without one.
    Q_PROPERTY(QString timeZone READ timeZone NOTIFY changed FINAL)
    /// The schedule's source, or "Prayer times".
    Q_PROPERTY(QString source READ source NOTIFY changed FINAL)
    /// When the schedule came; invalid when that is not known.
    Q_PROPERTY(QDateTime updatedAt READ updatedAt NOTIFY changed FINAL)

    /// The recording picker's rows: "Choose…" first while none is selected, then each built-in
    /// recording. Spelt as a list so that Qt 6.4's tools read it as a list<string>.
    Q_PROPERTY(QList<QString> recordingNames READ recordingNames NOTIFY changed FINAL)
    /// The row of the selected recording: 0, "Choose…", while none is; -1 for one no longer offered.
    Q_PROPERTY(int recordingIndex READ recordingIndex NOTIFY changed FINAL)

    Q_PROPERTY(Voice voice READ voice NOTIFY changed FINAL)
    /// The adhan audio's status title and detail line (empty when there is none).
    Q_PROPERTY(QString voiceTitle READ voiceTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString voiceDetail READ voiceDetail NOTIFY changed FINAL)
    /// The fraction of the download received, while it is known.
    Q_PROPERTY(bool hasDownloadProgress READ hasDownloadProgress NOTIFY changed FINAL)
    Q_PROPERTY(double downloadProgress READ downloadProgress NOTIFY changed FINAL)
    /// The download's status or outcome sentence, while there is one.
    Q_PROPERTY(bool hasDownloadMessage READ hasDownloadMessage NOTIFY changed FINAL)
    Q_PROPERTY(QString downloadMessage READ downloadMessage NOTIFY changed FINAL)
    /// The sound file's name, or "Choose an audio file to enable playback.".
    Q_PROPERTY(QString soundFileLine READ soundFileLine NOTIFY changed FINAL)

    /// The calculation's pickers in order. Fixed, so a pick never rebuilds its picker.
    Q_PROPERTY(QList<PrayerCalculationPicker> calculationPickers READ calculationPickers CONSTANT FINAL)
    /// The row each picker shows, at its part's place.
    Q_PROPERTY(QList<int> calculationIndexes READ calculationIndexes NOTIFY changed FINAL)

public:
    /// Which adhan audio row shows.
    enum Voice {
        Downloading,
        /// The sound file exists now.
        Saved,
        Missing,
    };
    Q_ENUM(Voice)

    explicit PrayerSettingsModel(QObject *parent = nullptr);

    [[nodiscard]] PrayerFeature *prayer() const { return m_prayer; }
    void setPrayer(PrayerFeature *prayer);

    [[nodiscard]] QString nextPrayer() const { return m_nextPrayer; }
    [[nodiscard]] QString nextPrayerSymbol() const { return m_nextPrayerSymbol; }
    [[nodiscard]] bool hasError() const;
    [[nodiscard]] QString error() const;
    [[nodiscard]] QString timeZone() const;
    [[nodiscard]] QString source() const;
    [[nodiscard]] QDateTime updatedAt() const;
    [[nodiscard]] QStringList recordingNames() const;
    [[nodiscard]] int recordingIndex() const;
    [[nodiscard]] Voice voice() const;
    [[nodiscard]] QString voiceTitle() const;
    [[nodiscard]] QString voiceDetail() const;
    [[nodiscard]] bool hasDownloadProgress() const;
    [[nodiscard]] double downloadProgress() const;
    [[nodiscard]] bool hasDownloadMessage() const;
    [[nodiscard]] QString downloadMessage() const;
    [[nodiscard]] QString soundFileLine() const;
    [[nodiscard]] static QList<PrayerCalculationPicker> calculationPickers();
    [[nodiscard]] QList<int> calculationIndexes() const;

    /// Selects the recording of the picker's `row`; "Choose…" selects none, which the feature
    /// ignores.
    Q_INVOKABLE void selectRecording(int row);
    /// Hands the feature the calculation with only `part` changed to the case of `row`.
    Q_INVOKABLE void chooseCalculation(PrayerCalculationPart::Part part, int row);

Q_SIGNALS:
    void prayerChanged();

protected:
    void recompute() override;

private:
    [[nodiscard]] PrayerState *state() const;

    QPointer<PrayerFeature> m_prayer;
    FollowedInput<PrayerState> m_state;
    QString m_nextPrayer;
    QString m_nextPrayerSymbol;
};
