#pragma once

#include "VoiceMemoBackend.h"

#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QtCore/QByteArrayView>
#include <QtMultimedia/QAudioFormat>

#include <memory>
#include <vector>

class OneShotEvent;
class QAudioOutput;
class QAudioSource;
class QIODevice;
class QMediaPlayer;

/// Voice memos through Qt Multimedia: a capture session records the default input with a
/// media recorder, a second reader of the same input gives the level, and a media player
/// plays memos.
class MultimediaVoiceMemoBackend final : public VoiceMemoBackend
{
    Q_OBJECT

public:
    /// Milliseconds a recording may take to start, and a stopped one to complete its file.
    static constexpr int startLimit = 4000;
    static constexpr int finishLimit = 5000;
    /// Starts tried when a recorder reports recording but no sound reaches it.
    static constexpr int startAttempts = 3;

    explicit MultimediaVoiceMemoBackend(QObject *parent = nullptr);
    ~MultimediaVoiceMemoBackend() override;

    [[nodiscard]] bool hasInput() const override;
    [[nodiscard]] QCoro::Task<bool> startRecording(QString path) override;
    void stopRecording() override;
    [[nodiscard]] double recordedSeconds() const override;
    [[nodiscard]] double takeInputDecibels() override;
    [[nodiscard]] bool play(const QString &path) override;
    void stopPlayback() override;
    [[nodiscard]] bool isPlaying() const override;

    /// The RMS of `samples` (whole frames of `format`) in dB of full scale; minus infinity
    /// for silence or no samples.
    [[nodiscard]] static double rmsDecibels(QByteArrayView samples, const QAudioFormat &format);

private:
    struct Recording;
    enum class StartOutcome { recording, stalled, failed };

    static void configure(Recording &recording, const QString &path);
    /// Starts `recording`: recording once time is recorded, failed on an error or a stop,
    /// stalled when startLimit passes first or the backend goes.
    [[nodiscard]] QCoro::Task<StartOutcome> begin(Recording &recording);
    void follow(Recording &recording);
    /// Done with the recording `serial`: drops it and tells listeners, once.
    void complete(quint64 serial);
    void startLevel();
    void stopLevel();

    std::unique_ptr<Recording> m_recording;
    /// Stopped recordings completing their files.
    std::vector<std::unique_ptr<Recording>> m_finishing;
    std::unique_ptr<QAudioSource> m_levelSource;
    QIODevice *m_levelInput = nullptr;
    quint64 m_serial = 0;
    QAudioFormat m_levelFormat;
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
    /// The wait of a start under way, woken when the backend goes.
    OneShotEvent *m_pendingStart = nullptr;
    LivenessGuard m_liveness;
};
