/*
 * Records memos to a file, measures the input level meanwhile and plays memos back. A recording is
 * built in startRecording(), proves itself in begin(), is held by m_recording while it runs and by
 * m_finishing while its file completes, and is dropped in complete(), which emits
 * recordingFinished(). Signals and timers refer to it by serial, since it may be gone when they
 * fire. The level is read from an audio source of its own, so a recording goes on even when no
 * level can be had.
 */
#include "MultimediaVoiceMemoBackend.h"

#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvanePlatform/Logging/Logging.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMetaObject>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtMultimedia/QAudioDevice>
#include <QtMultimedia/QAudioInput>
#include <QtMultimedia/QAudioOutput>
#include <QtMultimedia/QAudioSource>
#include <QtMultimedia/QMediaCaptureSession>
#include <QtMultimedia/QMediaDevices>
#include <QtMultimedia/QMediaFormat>
#include <QtMultimedia/QMediaPlayer>
#include <QtMultimedia/QMediaRecorder>

#include <algorithm>
#include <cmath>
#include <limits>

CORVANE_LOGGING_CATEGORY(lcVoiceMemo, "VoiceMemo")

namespace {

constexpr int sampleRate = 44'100;

/// GStreamer ranks libav's AAC encoder too low for Qt Multimedia to offer it for recording;
/// it is raised for this process, before GStreamer starts, unless the user ranked it.
void preferLibavAacEncoder()
{
    QByteArray ranks = qgetenv("GST_PLUGIN_FEATURE_RANK");
    if (ranks.contains("avenc_aac"))
        return;
    // The variable is a comma-separated list: "a:1" becomes "a:1,avenc_aac:MARGINAL", which keeps
    // the ranks already there.
    if (!ranks.isEmpty())
        ranks += ',';
    qputenv("GST_PLUGIN_FEATURE_RANK", ranks + "avenc_aac:MARGINAL");
}

} // namespace

/// One recording: the default input fed to a recorder through a capture session.
struct MultimediaVoiceMemoBackend::Recording {
    // Declared first so that it is destroyed last, after the recorder and the input attached to
    // it.
    QMediaCaptureSession session;
    QAudioInput input;
    QMediaRecorder recorder;
    /// Tells recordings apart after they are gone (a later one may reuse the address).
    quint64 serial = 0;
};

MultimediaVoiceMemoBackend::MultimediaVoiceMemoBackend(QObject *parent)
    : VoiceMemoBackend(parent)
{
    preferLibavAacEncoder();
}

MultimediaVoiceMemoBackend::~MultimediaVoiceMemoBackend()
{
    // Ended before the wait is woken: the resumed coroutines check their tokens and must find the
    // backend gone, or they would write to its members.
    m_liveness.end();
    if (m_pendingStart)
        m_pendingStart->set();
    // A recorder tells of its stop as it goes: nothing of ours may hear it now.
    if (m_recording)
        QObject::disconnect(&m_recording->recorder, nullptr, this, nullptr);
    for (const auto &recording : m_finishing)
        QObject::disconnect(&recording->recorder, nullptr, this, nullptr);
    stopLevel();
    m_recording.reset();
    m_finishing.clear();
}

bool MultimediaVoiceMemoBackend::hasInput() const
{
    return !QMediaDevices::audioInputs().isEmpty();
}

QCoro::Task<bool> MultimediaVoiceMemoBackend::startRecording(QString path)
{
    // Refuses a second start both while a recording runs and while one is still being tried.
    // Recordings in m_finishing do not count, so a new memo can begin while the last file
    // completes.
    if (m_recording || m_pendingStart)
        co_return false;
    const LivenessToken alive = m_liveness.token();
    for (int attempt = 0; attempt < startAttempts; ++attempt) {
        auto recording = std::make_unique<Recording>();
        recording->serial = ++m_serial;
        configure(*recording, path);
        // This frame owns the recording, so the reference stays valid during the wait even if the
        // backend is destroyed. After it, no member may be touched before `alive` is checked.
        const StartOutcome outcome = co_await begin(*recording);
        if (!alive)
            co_return false;
        if (outcome == StartOutcome::recording) {
            m_recording = std::move(recording);
            // The connections made by begin() ended with its frame; from here on a stop or an
            // error is heard through these.
            follow(*m_recording);
            startLevel();
            co_return true;
        }
        // Nothing of this attempt is kept: the name was free when it began.
        recording.reset();
        QFile::remove(path);
        // Only a stalled start is tried again. With three attempts of at most 4000 ms each, the
        // caller may wait about 12 seconds for a false.
        if (outcome == StartOutcome::failed)
            break;
        qCInfo(lcVoiceMemo) << "recording started without sound; trying again";
    }
    co_return false;
}

void MultimediaVoiceMemoBackend::configure(Recording &recording, const QString &path)
{
    QMediaFormat format(QMediaFormat::Mpeg4Audio);
    format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
    if (!format.isSupported(QMediaFormat::Encode)) {
        // Without an AAC encoder a memo is still made, in the container's next codec.
        qCInfo(lcVoiceMemo) << "no AAC encoder: install gstreamer1.0-libav";
        format.setAudioCodec(QMediaFormat::AudioCodec::Unspecified);
    }
    QMediaRecorder &recorder = recording.recorder;
    recorder.setMediaFormat(format);
    recorder.setAudioSampleRate(sampleRate);
    recorder.setAudioChannelCount(1);
    recorder.setQuality(QMediaRecorder::HighQuality);
    recorder.setOutputLocation(QUrl::fromLocalFile(path));
    recording.session.setAudioInput(&recording.input);
    recording.session.setRecorder(&recorder);
}

QCoro::Task<MultimediaVoiceMemoBackend::StartOutcome> MultimediaVoiceMemoBackend::begin(Recording &recording)
{
    // The wait's parts live in this frame, so they end with it, whatever became of us. A
    // recorder can report that it records while no sound reaches it: only recorded time
    // counts as started.
    OneShotEvent decided;
    // Neither the timeout nor the destructor sets an outcome before waking the wait, so both leave
    // it at stalled.
    StartOutcome outcome = StartOutcome::stalled;
    // Context of the connections below, whose lambdas refer to locals of this frame. Being
    // declared after `decided` and `outcome`, it is destroyed before them and takes the
    // connections with it.
    QObject waiting;
    QTimer limit;
    limit.setSingleShot(true);
    QMediaRecorder &recorder = recording.recorder;
    connect(&recorder, &QMediaRecorder::durationChanged, &waiting, [&](qint64 duration) {
        if (duration > 0 && recorder.recorderState() == QMediaRecorder::RecordingState) {
            outcome = StartOutcome::recording;
            decided.set();
        }
    });
    connect(&recorder, &QMediaRecorder::recorderStateChanged, &waiting, [&](QMediaRecorder::RecorderState state) {
        if (state == QMediaRecorder::StoppedState) {
            outcome = StartOutcome::failed;
            decided.set();
        }
    });
    connect(&recorder, &QMediaRecorder::errorOccurred, &waiting, [&](QMediaRecorder::Error, const QString &text) {
        qCWarning(lcVoiceMemo) << "recording did not start:" << text;
        outcome = StartOutcome::failed;
        decided.set();
    });
    connect(&limit, &QTimer::timeout, &waiting, [&] { decided.set(); });
    limit.start(startLimit);
    m_pendingStart = &decided;
    const LivenessToken alive = m_liveness.token();
    // Comes after all the connections, as the recorder may report a stop or an error from inside
    // this call.
    recorder.record();
    co_await decided.wait();
    // The event dies with this frame, so a living backend must forget it; in a destroyed one the
    // member no longer exists.
    if (alive)
        m_pendingStart = nullptr;
    co_return outcome;
}

void MultimediaVoiceMemoBackend::follow(Recording &recording)
{
    connect(&recording.recorder, &QMediaRecorder::recorderStateChanged, this,
            [this, serial = recording.serial](QMediaRecorder::RecorderState state) {
                if (state == QMediaRecorder::StoppedState)
                    complete(serial);
            });
    connect(&recording.recorder, &QMediaRecorder::errorOccurred, this,
            [this, serial = recording.serial](QMediaRecorder::Error, const QString &text) {
                qCWarning(lcVoiceMemo) << "recording failed:" << text;
                // An error of a recording already stopping is only logged: its stop signal or the
                // finishLimit timer completes it. The serial keeps it from stopping a newer
                // recording.
                if (m_recording && m_recording->serial == serial)
                    stopRecording();
            });
}

void MultimediaVoiceMemoBackend::stopRecording()
{
    if (!m_recording)
        return;
    stopLevel();
    const quint64 serial = m_recording->serial;
    // Moved before stop(), which may report the stopped state at once: complete() then finds the
    // recording in m_finishing. It also leaves m_recording null, so a second stopRecording() does
    // nothing.
    m_finishing.push_back(std::move(m_recording));
    m_finishing.back()->recorder.stop();
    // A file the recorder never reports complete is given up on after a while.
    QTimer::singleShot(finishLimit, this, [this, serial] { complete(serial); });
}

void MultimediaVoiceMemoBackend::complete(quint64 serial)
{
    if (m_recording && m_recording->serial == serial) {
        // Stopped by itself (a failure): it completes like a stopped one.
        stopLevel();
        m_finishing.push_back(std::move(m_recording));
    }
    const auto found = std::find_if(m_finishing.begin(), m_finishing.end(),
                                    [serial](const auto &held) { return held->serial == serial; });
    // The stop signal and the timer both lead here. Whichever comes second finds nothing, so each
    // recording is announced once.
    if (found == m_finishing.end())
        return;
    // Shared so that the queued lambda can hold it too: the recording lives until that lambda has
    // been run and discarded.
    std::shared_ptr<Recording> done(std::move(*found));
    m_finishing.erase(found);
    QObject::disconnect(&done->recorder, nullptr, this, nullptr);
    // Destroyed from the event loop: this may run inside the recorder's own signal.
    QMetaObject::invokeMethod(this, [done] { }, Qt::QueuedConnection);
    Q_EMIT recordingFinished();
}

double MultimediaVoiceMemoBackend::recordedSeconds() const
{
    // The recorder counts milliseconds: 2500 gives 2.5. The value falls to 0 as soon as the
    // recording is stopped, even while its file completes.
    return m_recording ? static_cast<double>(m_recording->recorder.duration()) / 1000.0 : 0.0;
}

void MultimediaVoiceMemoBackend::startLevel()
{
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull())
        return;
    QAudioFormat format = device.preferredFormat();
    if (!format.isValid()) {
        format.setSampleRate(sampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
    }
    // Kept because the bytes read later can only be decoded with the format the source was opened
    // in.
    m_levelFormat = format;
    m_levelSource = std::make_unique<QAudioSource>(device, format);
    // The device returned belongs to the source. It may be null, in which case the level reads as
    // silence.
    m_levelInput = m_levelSource->start();
}

void MultimediaVoiceMemoBackend::stopLevel()
{
    if (m_levelSource)
        m_levelSource->stop();
    // Cleared along with the source that owns it, so takeInputDecibels() never reads from a
    // deleted device.
    m_levelInput = nullptr;
    m_levelSource.reset();
}

double MultimediaVoiceMemoBackend::takeInputDecibels()
{
    if (!m_levelInput)
        return -std::numeric_limits<double>::infinity();
    // Reading drains the buffer, so each call measures the sound since the previous one, and a
    // call right after another may find nothing and give minus infinity.
    return rmsDecibels(m_levelInput->readAll(), m_levelFormat);
}

double MultimediaVoiceMemoBackend::rmsDecibels(QByteArrayView samples, const QAudioFormat &format)
{
    const int width = format.bytesPerSample();
    const double silence = -std::numeric_limits<double>::infinity();
    if (width <= 0 || samples.size() < width)
        return silence;
    double sum = 0;
    qsizetype count = 0;
    // An incomplete sample at the end is left out: 5 bytes of 16-bit audio count as two samples.
    // Channels are not separated; their samples all go into one mean.
    for (qsizetype at = 0; at + width <= samples.size(); at += width) {
        const double value = format.normalizedSampleValue(samples.data() + at);
        // A single NaN or infinite float sample would otherwise spoil the whole sum.
        if (std::isfinite(value)) {
            sum += value * value;
            ++count;
        }
    }
    if (count == 0 || !(sum > 0))
        return silence;
    // Samples all at 0.5 have a mean square of 0.25 and a root of 0.5, which gives about -6.02 dB;
    // full scale gives 0. The check above keeps zero away from the logarithm.
    return 20.0 * std::log10(std::sqrt(sum / static_cast<double>(count)));
}

bool MultimediaVoiceMemoBackend::play(const QString &path)
{
    stopPlayback();
    // Made at the first memo played and kept for later ones, so a session that only records opens
    // no output.
    if (!m_player) {
        m_output = std::make_unique<QAudioOutput>();
        m_player = std::make_unique<QMediaPlayer>();
        m_player->setAudioOutput(m_output.get());
    }
    m_player->setSource(QUrl::fromLocalFile(path));
    // Catches only an error known by the time setSource() returns. True therefore means that
    // playback was requested; isPlaying() tells whether it is under way.
    if (m_player->error() != QMediaPlayer::NoError) {
        m_player->setSource(QUrl());
        return false;
    }
    m_player->play();
    return true;
}

void MultimediaVoiceMemoBackend::stopPlayback()
{
    if (!m_player)
        return;
    m_player->stop();
    // Dropping the source lets go of the memo's file as well, which stop() alone need not do.
    m_player->setSource(QUrl());
}

bool MultimediaVoiceMemoBackend::isPlaying() const
{
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}

#include "moc_MultimediaVoiceMemoBackend.cpp"
