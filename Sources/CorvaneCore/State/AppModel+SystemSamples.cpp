// The system monitor's samples and the quick toggles. The system loop takes the samples
// (AppModel+Loops.cpp).
#include "AppModel.h"

#include "AppModelFactory.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Desktop/QuickToggleService.h"
#include "CorvaneServices/Monitor/SystemMonitorService.h"

using namespace Qt::StringLiterals;

namespace {

// Takes the state in one reading and publishes it whole. The model may be gone by the time the
// service answers, hence the token.
QCoro::Task<void> readToggles(AppModel *model, LivenessToken alive, QuickToggleService *service)
{
    const QuickToggleState state = co_await service->current();
    if (!alive)
        co_return;
    // Equal readings leave the property, and the views, alone.
    model->setQuickToggles(state);
}

QCoro::Task<void> flipMicrophone(AppModel *model, LivenessToken alive, QuickToggleService *service, bool muted)
{
    const bool done = co_await service->setMicrophoneMuted(muted);
    if (!alive)
        co_return;
    if (!done)
        model->setWorkspaceMessage(u"This microphone has no mute control."_s);
    // Read again after a failure too, so the toggle shows what the microphone really does and not
    // what was asked for.
    model->refreshQuickToggles();
}

} // namespace

// Adds one sample at the end of the history. When the service has none to give, the history stays
// as it was.
void AppModel::sampleSystem()
{
    trace("sampleSystem"_L1);
    const std::optional<SystemSample> sample = systemMonitorService().sample(now());
    if (!sample)
        return;
    QList<SystemSample> samples = systemSamples();
    samples.append(*sample);
    // The oldest samples go first: with a limit of 3 and 3 held, the list grows to 4 and one is
    // removed from the front.
    if (samples.size() > systemSampleLimit)
        samples.remove(0, samples.size() - systemSampleLimit);
    setSystemSamples(samples);
}

// Runs many times, also from the signal it connects itself, so the connection must be unique or
// each change would start ever more readings.
void AppModel::refreshQuickToggles()
{
    trace("refreshQuickToggles"_L1);
    QuickToggleService &service = m_factory->quickToggleService();
    // From the first reading on, a change a source announces is read at once, and nothing
    // reads on a timer.
    connect(&service, &QuickToggleService::changed, this, &AppModel::refreshQuickToggles, Qt::UniqueConnection);
    service.startWatching();
    Async::detach(readToggles(this, m_liveness.token(), &service));
}

void AppModel::toggleDarkMode()
{
    trace("toggleDarkMode"_L1);
    // The target is the opposite of the last reading. The refresh below then replaces it with the
    // actual state, whether or not the switch worked.
    if (!m_factory->quickToggleService().setDarkMode(!quickToggles().darkMode))
        setWorkspaceMessage(u"Couldn't switch Dark Mode: the desktop did not take the new colour scheme."_s);
    refreshQuickToggles();
}

void AppModel::toggleDesktopIcons()
{
    trace("toggleDesktopIcons"_L1);
    if (!m_factory->quickToggleService().setDesktopIconsHidden(!quickToggles().desktopIconsHidden))
        setWorkspaceMessage(QuickToggleService::desktopIconsUnavailableMessage());
    refreshQuickToggles();
}

// The wanted state is worked out now, before the coroutine waits, so a reading that arrives
// meanwhile cannot reverse it.
void AppModel::toggleMicrophoneMute()
{
    trace("toggleMicrophoneMute"_L1);
    Async::detach(flipMicrophone(this, m_liveness.token(), &m_factory->quickToggleService(),
                                 !quickToggles().microphoneMuted));
}
