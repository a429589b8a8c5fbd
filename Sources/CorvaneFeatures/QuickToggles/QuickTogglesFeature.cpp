// The quick toggles: reading the desktop's switches and flipping them.
#include "CorvaneFeatures/QuickToggles/QuickTogglesFeature.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Desktop/QuickToggleService.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Reads the desktop's switches into the feature's state and flips them on request. A flip sends
// the opposite of the state's value to the service, then goes back through refreshQuickToggles(),
// so the card shows what the desktop reports and not what was asked for. Reads and the microphone
// change are detached coroutines that check a liveness token after their wait, before they touch
// the feature or its state.
QCoro::Task<void> readToggles(QuickTogglesState *state, LivenessToken alive, QuickToggleService *service)
{
    const QuickToggleState read = co_await service->current();
    if (!alive)
        co_return;
    // Equal readings leave the state, and the views, alone.
    state->setQuickToggles(read);
}

// Waits for the service's answer before reading again, so the new reading comes after the change.
// The feature and its requests are used only past the liveness check.
QCoro::Task<void> flipMicrophone(QuickTogglesFeature *feature, FeatureRequests *requests, LivenessToken alive,
                                 QuickToggleService *service, bool muted)
{
    const bool done = co_await service->setMicrophoneMuted(muted);
    if (!alive)
        co_return;
    if (!done)
        requests->reportFailure(ModuleID::quickToggles, u"This microphone has no mute control."_s);
    feature->refreshQuickToggles();
}

} // namespace

QuickTogglesFeature::QuickTogglesFeature(FeatureContext context, Service service, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_service(std::move(service))
    , m_state(new QuickTogglesState(this))
{
}

QuickTogglesFeature::~QuickTogglesFeature()
{
    // Ended before any member goes, so a coroutine still waiting finds its token dead and returns.
    m_liveness.end();
}

void QuickTogglesFeature::refreshQuickToggles()
{
    m_context.traceOperation("refreshQuickToggles"_L1);
    QuickToggleService &service = m_service();
    // From the first reading on, a change a source announces is read at once, and nothing
    // reads on a timer.
    connect(&service, &QuickToggleService::changed, this, &QuickTogglesFeature::refreshQuickToggles,
            Qt::UniqueConnection);
    service.startWatching();
    Async::detach(readToggles(m_state, m_liveness.token(), &service));
}

void QuickTogglesFeature::toggleDarkMode()
{
    m_context.traceOperation("toggleDarkMode"_L1);
    // A refused change is reported, and the switches are still read again below.
    if (!m_service().setDarkMode(!m_state->quickToggles().darkMode))
        m_context.requests.reportFailure(ModuleID::quickToggles, u"Couldn't switch Dark Mode: the desktop did not take the new colour scheme."_s);
    refreshQuickToggles();
}

void QuickTogglesFeature::toggleDesktopIcons()
{
    m_context.traceOperation("toggleDesktopIcons"_L1);
    if (!m_service().setDesktopIconsHidden(!m_state->quickToggles().desktopIconsHidden))
        m_context.requests.reportFailure(ModuleID::quickToggles, QuickToggleService::desktopIconsUnavailableMessage());
    refreshQuickToggles();
}

void QuickTogglesFeature::toggleMicrophoneMute()
{
    m_context.traceOperation("toggleMicrophoneMute"_L1);
    // The value to set is fixed here, before the coroutine waits: shown as unmuted, it asks for
    // muted.
    Async::detach(flipMicrophone(this, &m_context.requests, m_liveness.token(), &m_service(), !m_state->quickToggles().microphoneMuted));
}

#include "moc_QuickTogglesFeature.cpp"
