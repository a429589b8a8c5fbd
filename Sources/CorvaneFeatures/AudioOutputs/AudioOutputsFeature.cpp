// The sound outputs and the default output's volume, for the lock-screen media card.
#include "CorvaneFeatures/AudioOutputs/AudioOutputsFeature.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Audio/AudioOutputService.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

AudioOutputsFeature::AudioOutputsFeature(FeatureContext context, std::function<AudioOutputService &()> service,
                                         QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_service(std::move(service))
    , m_state(new AudioOutputsState(this))
{
}

AudioOutputsFeature::~AudioOutputsFeature()
{
    // Ended before anything else is torn down, so a coroutine still waiting in chooseAudioOutput()
    // finds its token dead and leaves the feature alone.
    m_liveness.end();
}

void AudioOutputsFeature::refreshAudioOutputs()
{
    m_context.traceOperation("refreshAudioOutputs"_L1);
    AudioOutputService &service = m_service();
    m_state->setAudioOutputs(service.outputDevices());
    const std::optional<float> volume = service.volume();
    // With no volume to read, none is stored, and setSystemVolume() then ignores its calls until a
    // later read finds one.
    m_state->setAudioOutputVolume(volume ? std::optional<double>(*volume) : std::nullopt);
}

void AudioOutputsFeature::setSystemVolume(double volume)
{
    m_context.traceOperation("setSystemVolume"_L1);
    const std::optional<float> held = AudioOutputService::clampedVolume(static_cast<float>(volume));
    if (!held || !m_state->audioOutputVolume())
        return;
    m_state->setAudioOutputVolume(*held);
    // The lambda captures nothing and takes its values as parameters, which live in the
    // coroutine's frame; captures would die with the temporary lambda at the first suspension. No
    // liveness token is needed, as the feature is not touched after the wait.
    Async::detach([](AudioOutputService *output, float level) -> QCoro::Task<void> {
        (void)co_await output->setVolume(level);
    }(&m_service(), *held));
}

void AudioOutputsFeature::chooseAudioOutput(double id)
{
    m_context.traceOperation("chooseAudioOutput"_L1);
    // Written as !(id >= 1) so that NaN is refused too. 2.5 fails the floor test and 4294967296
    // the range test, so the cast to quint32 below is exact.
    if (!(id >= 1) || id > std::numeric_limits<quint32>::max() || std::floor(id) != id)
        return;
    Async::detach([](AudioOutputsFeature *feature, AudioOutputService *service, quint32 output,
                     LivenessToken alive) -> QCoro::Task<void> {
        // The answer is not shown: the outputs read afterwards say which one is the default now.
        (void)co_await service->setDefaultOutput(output);
        // The feature may have been destroyed during the wait, so the token is tested before the
        // pointer is used.
        if (alive)
            feature->refreshAudioOutputs();
    }(this, &m_service(), static_cast<quint32>(id), m_liveness.token()));
}

#include "moc_AudioOutputsFeature.cpp"
