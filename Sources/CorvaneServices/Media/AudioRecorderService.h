#pragma once

#include "VoiceMemoBackend.h"

#include "CorvaneModels/Media/AudioRecorderError.h"
#include "CorvaneModels/Media/AudioRecording.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QTimer>

#include <memory>
#include <optional>

/// Records voice memos from the default input into a folder of their own, lists them newest
/// first with their lengths, plays one at a time and moves one to the trash. GUI thread.
///
/// The desktop has no per-application microphone permission: an input device counts as
/// granted, and none makes a start fail.
class AudioRecorderService : public QObject
{
    Q_OBJECT

public:
    /// Milliseconds between two level readings while recording.
    static constexpr int meterInterval = 50;

    /// Records into and lists `folder` (VoiceMemoFiles::defaultFolder() in the application)
    /// through `backend`. An empty folder holds no memos and takes none.
    AudioRecorderService(std::unique_ptr<VoiceMemoBackend> backend, QString folder, QObject *parent = nullptr);
    ~AudioRecorderService() override;

    [[nodiscard]] bool isRecording() const { return m_recording; }
    [[nodiscard]] bool isPlaying() const;
    /// The memo folder; made, with its parents, when a recording starts.
    [[nodiscard]] QString directory() const { return m_folder; }

    /// Starts recording a new memo, ending any playback first. None once it records, and
    /// at once, changing nothing, while a recording runs or starts; `failed` without an
    /// input device, when the folder or the recording cannot be made, or when the service
    /// goes meanwhile.
    [[nodiscard]] QCoro::Task<std::optional<AudioRecorderError>> start();
    /// Ends the recording; finished() follows once its file is complete. Nothing when idle.
    void stop();

    /// The memos, newest first, read off the GUI thread; empty before the folder exists.
    /// Virtual so a test can hold the listing.
    [[nodiscard]] virtual QCoro::Task<QList<AudioRecording>> loadRecordings();

    /// Plays `recording`, ending what played before; false when it cannot be played.
    [[nodiscard]] bool play(const AudioRecording &recording);
    void stopPlayback();
    /// Ends playback and moves `recording` to the trash when it is a file in the memo
    /// folder; whether the file has left the folder.
    bool deleteRecording(const AudioRecording &recording);

    /// The meter's level for `decibels` of full scale: (dB + 55) / 55 held to 0…1.
    [[nodiscard]] static double level(double decibels);

Q_SIGNALS:
    /// Each meter reading while recording: the level, 0 to 1, and the seconds recorded.
    void tick(double level, double elapsed);
    /// A recording ended (by stop() or a failure) and its file is complete.
    void finished();

private:
    void readMeter();
    void recordingEnded();

    std::unique_ptr<VoiceMemoBackend> m_backend;
    QString m_folder;
    QTimer m_meter;
    bool m_recording = false;
    bool m_starting = false;
    /// A stopped recording whose file is still being completed.
    bool m_finishing = false;
    LivenessGuard m_liveness;
};
