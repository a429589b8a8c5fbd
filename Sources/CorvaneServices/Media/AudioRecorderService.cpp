#include "AudioRecorderService.h"

#include "CorvanePlatform/Concurrency/ApplicationPool.h"
#include "VoiceMemoFiles.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <cmath>
#include <utility>

AudioRecorderService::AudioRecorderService(std::unique_ptr<VoiceMemoBackend> backend, QString folder, QObject *parent)
    : QObject(parent)
    , m_backend(std::move(backend))
    , m_folder(std::move(folder))
{
    m_meter.setInterval(meterInterval);
    connect(&m_meter, &QTimer::timeout, this, &AudioRecorderService::readMeter);
    connect(m_backend.get(), &VoiceMemoBackend::recordingFinished, this, &AudioRecorderService::recordingEnded);
}

AudioRecorderService::~AudioRecorderService()
{
    // A start still waiting for the backend resumes as the backend goes: it must see us gone.
    m_liveness.end();
}

bool AudioRecorderService::isPlaying() const
{
    return m_backend->isPlaying();
}

QCoro::Task<std::optional<AudioRecorderError>> AudioRecorderService::start()
{
    if (m_recording || m_starting)
        co_return std::nullopt;
    if (!m_backend->hasInput())
        co_return AudioRecorderError::failed;
    m_backend->stopPlayback();
    if (m_folder.isEmpty() || !QDir().mkpath(m_folder))
        co_return AudioRecorderError::failed;
    const QString path = VoiceMemoFiles::availablePath(m_folder, QDateTime::currentDateTime());

    m_starting = true;
    const LivenessToken alive = m_liveness.token();
    const bool started = co_await m_backend->startRecording(path);
    if (!alive)
        co_return AudioRecorderError::failed;
    m_starting = false;
    if (!started)
        co_return AudioRecorderError::failed;
    m_recording = true;
    m_meter.start();
    co_return std::nullopt;
}

void AudioRecorderService::stop()
{
    if (!m_recording)
        return;
    m_recording = false;
    m_finishing = true;
    m_meter.stop();
    m_backend->stopRecording();
}

void AudioRecorderService::recordingEnded()
{
    // Ended by stop(), or by a failure while recording: either way the memo is as complete
    // as it gets, and listeners learn of it once.
    if (!m_recording && !std::exchange(m_finishing, false))
        return;
    m_recording = false;
    m_meter.stop();
    Q_EMIT finished();
}

void AudioRecorderService::readMeter()
{
    if (!m_recording)
        return;
    const double reading = level(m_backend->takeInputDecibels());
    Q_EMIT tick(reading, m_backend->recordedSeconds());
}

double AudioRecorderService::level(double decibels)
{
    const double share = (decibels + 55.0) / 55.0;
    if (!(share > 0))
        return 0;
    return std::min(share, 1.0);
}

QCoro::Task<QList<AudioRecording>> AudioRecorderService::loadRecordings()
{
    // Plain values only: the listing must not touch the service, which may go meanwhile.
    const QString folder = m_folder;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QFuture<QList<AudioRecording>> listing = QtConcurrent::run(ApplicationPool::current(),
        [folder, now] { return VoiceMemoFiles::list(folder, now); });
    co_return co_await listing;
}

bool AudioRecorderService::play(const AudioRecording &recording)
{
    m_backend->stopPlayback();
    const QFileInfo file(recording.url.toLocalFile());
    if (!recording.url.isLocalFile() || !file.isFile() || !file.isReadable())
        return false;
    return m_backend->play(file.absoluteFilePath());
}

void AudioRecorderService::stopPlayback()
{
    m_backend->stopPlayback();
}

bool AudioRecorderService::deleteRecording(const AudioRecording &recording)
{
    m_backend->stopPlayback();
    // Only memos: never a file elsewhere that a forged or stale entry names.
    const QString path = recording.url.toLocalFile();
    if (!recording.url.isLocalFile() || m_folder.isEmpty() || !VoiceMemoFiles::isInside(path, m_folder))
        return false;
    QFile::moveToTrash(path);
    const QFileInfo after(path);
    return !after.exists() && !after.isSymLink();
}

#include "moc_AudioRecorderService.cpp"
