#include "SystemLoop.h"

#include "CorvaneFeatures/KeepAwake/KeepAwakeFeature.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneFeatures/ScreenTime/ScreenTimeFeature.h"
#include "CorvaneFeatures/SystemStatus/SystemStatusFeature.h"
#include "CorvaneModels/Clipboard/KeepAwake.h"
#include "CorvanePlatform/Concurrency/SleepClock.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

SystemLoop::SystemLoop(SystemLoopSources sources, SleepClock &clock, PassLoop::Trace trace)
    : m_sources(std::move(sources))
    , m_clock(clock)
    , m_trace(trace)
    , m_loop("systemLoop"_L1, clock, trace, [this] { return pass(); },
             [this](PassLoop::Duration passEnd) { return pause(passEnd); })
{
}

SystemLoop::~SystemLoop()
{
    m_liveness.end();
}

bool SystemLoop::readsClipboard() const
{
    return m_sources.catalogue.isModuleVisible(ModuleID::shortcuts)
        || m_sources.catalogue.isModuleVisible(ModuleID::clipboardHistory);
}

/// The machine's load is read only while its card can be seen: the monitor is on and the
/// deck is open.
bool SystemLoop::showsSystemSamples() const
{
    return m_sources.deckOpen() && m_sources.catalogue.isModuleVisible(ModuleID::systemMonitor);
}

QCoro::Task<void> SystemLoop::pass()
{
    const LivenessToken alive = m_liveness.token();
    if (m_sources.catalogue.isModuleVisible(ModuleID::focus)) {
        if (m_trace)
            m_trace("pollFocusStatus"_L1);
        m_sources.pollFocusStatus();
    }
    if (readsClipboard())
        m_sources.pollClipboard();
    // Whatever the modules: a timed keep-awake must end even when its card is gone.
    m_sources.keepAwake.endExpiredKeepAwake();
    if (showsSystemSamples())
        m_sources.systemStatus.sampleSystem();
    m_sources.screenTime.sampleScreenTime();
    // The player is read once here; after that its own announcements bring each change.
    // A player command under way settles the state itself; reading now would undo it.
    if (m_firstPass && !m_sources.media.commandUnderWay()) {
        co_await m_sources.media.refreshMedia(false);
        if (!alive)
            co_return;
    }
    m_firstPass = false;
    m_sources.prayer.checkAdhan(m_sources.now());
}

double SystemLoop::pause(PassLoop::Duration passEnd) const
{
    const ModuleCatalogueFeature &catalogue = m_sources.catalogue;
    const QDateTime current = m_sources.now();
    double pause = std::numeric_limits<double>::infinity();
    // Readings that change by themselves and tell nobody are taken at the loop's pace; screen
    // time changes with the windows, and its totals tick on a pace only while they can be seen.
    const bool samples = showsSystemSamples()
        || (m_sources.deckOpen() && catalogue.isModuleVisible(ModuleID::screenTime))
        || (catalogue.isModuleVisible(ModuleID::focus) && m_sources.focusAuthorized());
    if (samples) {
        const double pace = pollPause(m_sources.media.state()->media().isPlaying);
        const double since = std::chrono::duration<double>(m_clock.now() - passEnd).count();
        pause = std::max(0.0, pace - since);
    }
    if (const std::optional<QDateTime> until = m_sources.keepAwake.state()->keepAwakeUntil();
        until && *until != KeepAwake::distantFuture())
        pause = std::min(pause, std::max(0.0, secondsBetween(current, *until)));
    if (const std::optional<QDateTime> next = m_sources.prayer.nextAdhanMoment(current))
        pause = std::min(pause, secondsBetween(current, *next));
    return pause;
}
