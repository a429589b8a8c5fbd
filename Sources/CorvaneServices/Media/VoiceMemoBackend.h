#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QString>

/// What the voice recorder needs of the system's audio: recording the default input into a
/// file with a running level, and playing one file. GUI thread.
class VoiceMemoBackend : public QObject
{
    Q_OBJECT

public:
    ~VoiceMemoBackend() override;

    /// Whether the system offers an audio input to record from.
    [[nodiscard]] virtual bool hasInput() const = 0;

    /// Starts recording the default input into `path` (AAC in MPEG-4, 44.1 kHz, mono): true
    /// once it records, false when it cannot. Ends false when the backend is destroyed first.
    [[nodiscard]] virtual QCoro::Task<bool> startRecording(QString path) = 0;
    /// Ends the recording; `recordingFinished()` follows once its file is complete.
    virtual void stopRecording() = 0;
    /// Seconds recorded so far.
    [[nodiscard]] virtual double recordedSeconds() const = 0;
    /// The input's loudness since the last call, as RMS in dB of full scale; minus infinity
    /// when nothing was heard.
    [[nodiscard]] virtual double takeInputDecibels() = 0;

    /// Starts playing the file at `path`, ending what played before; false when it cannot.
    [[nodiscard]] virtual bool play(const QString &path) = 0;
    virtual void stopPlayback() = 0;
    [[nodiscard]] virtual bool isPlaying() const = 0;

Q_SIGNALS:
    /// A recording that had started has ended, by stopRecording() or by a failure, and its
    /// file is as complete as it will be.
    void recordingFinished();

protected:
    explicit VoiceMemoBackend(QObject *parent = nullptr);
};
