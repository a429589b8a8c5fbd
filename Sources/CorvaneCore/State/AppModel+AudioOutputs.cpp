// The sound outputs and the default output's volume, for the lock-screen media card.
#include "AppModel.h"

#include "AppModelFactory.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Audio/AudioOutputService.h"

#include <QtCore/QPointer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<void> setDefaultThenRead(QPointer<AppModel> model, AudioOutputService *service, quint32 id)
{
    // The answer is not shown: the outputs read afterwards say which one is the default now.
    (void)co_await service->setDefaultOutput(id);
    // The pointer reads null if the model was destroyed during the wait.
    if (model)
        model->refreshAudioOutputs();
}

} // namespace

void AppModel::refreshAudioOutputs()
{
    trace("refreshAudioOutputs"_L1);
    AudioOutputService &service = m_factory->audioOutputService();
    setAudioOutputs(service.outputDevices());
    const std::optional<float> volume = service.volume();
    // While this is empty, setSystemVolume ignores every request.
    setAudioOutputVolume(volume ? std::optional<double>(*volume) : std::nullopt);
}

void AppModel::setSystemVolume(double volume)
{
    trace("setSystemVolume"_L1);
    const std::optional<float> held = AudioOutputService::clampedVolume(static_cast<float>(volume));
    if (!held || !audioOutputVolume())
        return;
    // The clamped level shows at once, without waiting for the service to take it.
    setAudioOutputVolume(*held);
    AudioOutputService &service = m_factory->audioOutputService();
    // The lambda captures nothing: arguments are copied into the coroutine's frame, while captures
    // would die with the temporary lambda once the coroutine suspends.
    Async::detach([](AudioOutputService *output, float level) -> QCoro::Task<void> {
        (void)co_await output->setVolume(level);
    }(&service, *held));
}

void AppModel::chooseAudioOutput(double id)
{
    trace("chooseAudioOutput"_L1);
    // The negated test also turns away NaN, for which id >= 1 is false. A fraction such as 2.5
    // differs from its floor, and the upper bound keeps the cast to quint32 in range.
    if (!(id >= 1) || id > std::numeric_limits<quint32>::max() || std::floor(id) != id)
        return;
    Async::detach(setDefaultThenRead(this, &m_factory->audioOutputService(), static_cast<quint32>(id)));
}
