#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/VoiceMemo/AudioMeterState.h"
#include "CorvaneFeatures/VoiceMemo/VoiceMemoState.h"
#include "CorvaneModels/Media/AudioRecording.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/TaskHandle.h"

#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

class AudioRecorderService;

/// What the voice memos are handed besides their context: the one recorder, and the file
/// manager that shows a memo. Both outlive the feature.
struct VoiceMemoServices {
    AudioRecorderService &recorder;
    std::function<void(const QUrl &file)> reveal;
};

/// Voice memos: recording one with its live meter, the memos in the recorder's folder newest
/// first, playing one at a time, showing one in the file manager and moving one to the trash.
/// The one writer of its state and of the meter; the recorder band and its editor section read
/// them and call these operations, and the model's refresh reads the folder again.
class VoiceMemoFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its recorder.")
    Q_PROPERTY(VoiceMemoState *state READ state CONSTANT FINAL)
    Q_PROPERTY(AudioMeterState *meter READ meter CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("voiceMemo"); }
    /// Made from its services and the features it needs (VoiceMemoFeature+Registration.cpp).
    [[nodiscard]] static VoiceMemoFeature *make(FeatureBuild<VoiceMemoFeature> &build);
    [[nodiscard]] FeatureRefresh refreshes() override;

    /// How long a memo counts as playing at least, for one too short to show its mark.
    static constexpr double minimumPlaySeconds = 0.5;

    VoiceMemoFeature(FeatureContext context, VoiceMemoServices services, QObject *parent = nullptr);
    ~VoiceMemoFeature() override;

    [[nodiscard]] VoiceMemoState *state() const { return m_state; }
    /// The recorder's live meter, apart from the state so its ticks redraw the meter alone.
    [[nodiscard]] AudioMeterState *meter() const { return m_meter; }

    /// Starts a recording, or stops the one running and reads the folder again.
    Q_INVOKABLE void toggleAudioRecording();
    /// Reads the memo folder again.
    Q_INVOKABLE void refreshAudioRecordings();
    /// Plays `recording`, or stops it when it is the one playing.
    Q_INVOKABLE void toggleAudioPlayback(const AudioRecording &recording);
    /// Moves `recording` to the trash and takes it off the list.
    Q_INVOKABLE void deleteAudioRecording(const AudioRecording &recording);
    /// Shows `recording` in the file manager.
    Q_INVOKABLE void revealAudioRecording(const AudioRecording &recording);
    /// Asks for the privacy settings at `anchor` (the editor section's way to the microphone's).
    Q_INVOKABLE void openPrivacySettings(const QString &anchor) { m_context.requests.openPrivacySettings(anchor); }

private:
    void recordingFinished();

    FeatureContext m_context;
    VoiceMemoServices m_services;
    VoiceMemoState *m_state;
    AudioMeterState *m_meter;
    TaskHandle m_playbackTask; ///< clears the playing mark once the memo has played
    bool m_recordingStarting = false; ///< a recording is being started
    LivenessGuard m_liveness; ///< last: ends first
};
