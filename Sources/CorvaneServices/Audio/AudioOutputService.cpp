/*
 * Turns the backend's mirrored sinks into a device list and bounds each write with a time limit.
 * Reads look the default sink's name up in the mirror and give nothing when the name or its sink
 * is absent. Writes find their sink the same way, pass it to the backend, then let the reply race
 * the clock in answer(), which touches no member of the service.
 */
#include "AudioOutputService.h"

#include "CorvanePlatform/Concurrency/OneShotEvent.h"

#include <QtCore/QFutureWatcher>

#include <algorithm>
#include <cmath>
#include <utility>

AudioOutputService::AudioOutputService(std::unique_ptr<AudioOutputBackend> backend, SleepClock &clock,
                                       QObject *parent)
    : QObject(parent)
    , m_backend(std::move(backend))
    , m_clock(clock)
{
    // Connected before start(), so a change reported while the backend starts is not missed.
    connect(m_backend.get(), &AudioOutputBackend::changed, this, &AudioOutputService::devicesChanged);
    m_backend->start();
}

AudioOutputService::~AudioOutputService() = default;

std::optional<AudioSink> AudioOutputService::defaultSink() const
{
    const QString name = m_backend->defaultSinkName();
    if (name.isEmpty())
        return std::nullopt;
    const QList<AudioSink> sinks = m_backend->sinks();
    // The name and the list are separate reports, so the default may name a sink that is not
    // listed.
    const auto found = std::find_if(sinks.cbegin(), sinks.cend(), [&](const AudioSink &sink) { return sink.name == name; });
    if (found == sinks.cend())
        return std::nullopt;
    return *found;
}

std::optional<quint32> AudioOutputService::defaultOutputID() const
{
    const std::optional<AudioSink> sink = defaultSink();
    if (!sink)
        return std::nullopt;
    // Shifted by one so that 0 stays free to mean no output: sink index 0 becomes id 1.
    return sink->index + 1;
}

QList<AudioOutputDevice> AudioOutputService::outputDevices() const
{
    const std::optional<quint32> defaultID = defaultOutputID();
    QList<AudioOutputDevice> devices;
    for (const AudioSink &sink : m_backend->sinks()) {
        if (sink.description.isEmpty())
            continue;
        const quint32 id = sink.index + 1;
        devices.append(AudioOutputDevice{.id = id,
                                         .name = sink.description,
                                         .transport = sink.transport(),
                                         .isDefault = defaultID == id});
    }
    // Stable, so only the default moves: A, B (default), C becomes B, A, C.
    std::stable_partition(devices.begin(), devices.end(), [](const AudioOutputDevice &device) { return device.isDefault; });
    return devices;
}

std::optional<float> AudioOutputService::volume() const
{
    const std::optional<AudioSink> sink = defaultSink();
    return sink ? sink->volume : std::nullopt;
}

std::optional<float> AudioOutputService::clampedVolume(float volume)
{
    // Must come first: comparisons with not-a-number are all false, so std::clamp would hand it
    // back unchanged.
    if (std::isnan(volume))
        return std::nullopt;
    return std::clamp(volume, 0.0F, 1.0F);
}

QCoro::Task<bool> AudioOutputService::setDefaultOutput(quint32 id)
{
    const QList<AudioSink> sinks = m_backend->sinks();
    const auto found = std::find_if(sinks.cbegin(), sinks.cend(), [&](const AudioSink &sink) { return sink.index + 1 == id; });
    // The test for 0 also covers an index of 4294967295, whose id wraps round to 0.
    if (id == 0 || found == sinks.cend())
        co_return false;
    const QFuture<bool> reply = m_backend->setDefaultSink(*found);
    // The clock is read from the member before the wait suspends; nothing afterwards uses the
    // service.
    co_return co_await answer(reply, m_clock);
}

QCoro::Task<bool> AudioOutputService::setVolume(float volume)
{
    const std::optional<float> level = clampedVolume(volume);
    const std::optional<AudioSink> sink = defaultSink();
    if (!level || !sink || !sink->volumeSettable)
        co_return false;
    const QFuture<bool> reply = m_backend->setVolume(*sink, *level);
    co_return co_await answer(reply, m_clock);
}

QCoro::Task<bool> AudioOutputService::answer(QFuture<bool> reply, SleepClock &clock)
{
    // Everything the wait needs lives in this frame, not in the service: the service (and its
    // backend) may go while the server has not answered, and the answer then ends the wait.
    OneShotEvent decided;
    bool agreed = false;
    QFutureWatcher<bool> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, [&] {
        if (decided.isSet())
            return; // too late: already counted as refused
        // The order matters: result() may be read only once the reply is known to be uncancelled
        // and to hold a value.
        agreed = !reply.isCanceled() && reply.resultCount() > 0 && reply.result();
        decided.set();
    });
    // Set after connecting, so that the finished signal of a reply that has already ended is still
    // received.
    watcher.setFuture(reply);
    // Running out of time leaves `agreed` false. Declared last, `limit` is destroyed before
    // `decided`, which its callback refers to.
    const auto limit = clock.wakeAt(SleepClock::deadlineAfter(clock.now(), SleepClock::fromSeconds(answerLimit)),
                                    [&decided] { decided.set(); });
    co_await decided.wait();
    co_return agreed;
}

#include "moc_AudioOutputService.cpp"
