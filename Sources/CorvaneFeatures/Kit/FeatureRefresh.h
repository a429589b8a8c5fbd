#pragma once

#include "CorvaneModels/Modules/ModuleID.h"

#include <QCoro/QCoroTask>
#include <QtCore/QDateTime>
#include <QtCore/QLatin1StringView>
#include <QtCore/QList>

#include <functional>
#include <optional>

class QObject;
class SystemSampler;

/// The paces of the refresh schedule, in seconds: what the loops and the features that reckon
/// with them share.
namespace RefreshPace {
/// The system loop's readings while music plays, and while it does not.
inline constexpr double playingPoll = 3;
inline constexpr double idlePoll = 8;
[[nodiscard]] constexpr double poll(bool playing)
{
    return playing ? playingPoll : idlePoll;
}
} // namespace RefreshPace

/// The passes of the schedule that run a list of steps, one feature's step at a time.
enum class RefreshPass {
    /// refresh(module): one module's data, as its card, the catalogue or the Dashboard asks.
    module,
    /// refreshAll(): what every enabled module shows; each step starts and the pass goes on.
    all,
    /// The date or the clock moved (a new day, a time zone): each step in turn, no age tests.
    datedContent,
    /// The store-operation and business cards, one after another.
    storeOps,
    /// The store loop's summaries, one after another, before its store-operation cards.
    storeLoop,
    /// Back from sleep, before everything is refreshed.
    wake,
    /// The credentials load is applied and everything refreshed: what waited for credentials.
    credentialsLoaded,
    /// The model starts and its module loop runs: what is fetched at once.
    started,
};

/// One refresh a pass runs.
struct PassStep {
    RefreshPass pass = RefreshPass::all;
    /// Its place among the pass's steps: they run by ascending order.
    int order = 0;
    /// It runs while one of these modules is on; with none, always. For RefreshPass::module,
    /// the modules whose refresh it is.
    QList<ModuleID> modules;
    /// The work; passes that go one step after another wait for it.
    std::function<QCoro::Task<void>()> run;

    /// A step whose work is done when `work` returns.
    static PassStep now(RefreshPass pass, int order, QList<ModuleID> modules, std::function<void()> work);
};

/// When a step of the module loop falls due, as its feature sees it now. With nothing set it
/// is not due until something it follows changes.
struct LoopDue {
    /// Due at once.
    bool immediately = false;
    /// Its feed is stale: it is tried again at the loop's retry pace.
    bool stale = false;
    /// Its feed is fresh: the next failure starts the retries over.
    bool fresh = false;
    /// A moment it falls due by itself (a feed's freshness ends, the calendar's next moment).
    std::optional<QDateTime> at;
    /// Due this many seconds after its last run.
    std::optional<double> every;
    /// Due one period of the loop after its last run.
    bool eachPeriod = false;

    [[nodiscard]] static LoopDue never() { return {}; }
    [[nodiscard]] static LoopDue now() { return {.immediately = true}; }
    /// A feed: stale, or fresh until `freshUntil` (none: until a change).
    [[nodiscard]] static LoopDue feed(bool fresh, std::optional<QDateTime> freshUntil);
    /// Data fetched at `fetchedAt` that turns stale `interval` seconds later.
    [[nodiscard]] static LoopDue aged(const std::optional<QDateTime> &fetchedAt, double interval, const QDateTime &now);
    [[nodiscard]] static LoopDue periodic() { return {.eachPeriod = true}; }

    /// Whether data fetched at `date` is due again: no date, or at least `interval` seconds old.
    [[nodiscard]] static bool isStale(const std::optional<QDateTime> &date, double interval, const QDateTime &now);
};

/// One step of the module loop, which wakes only when one of its steps falls due.
struct LoopStep {
    /// Its name, as traces and tests know it ("weather").
    QLatin1StringView name;
    /// Its place in a pass: steps run by ascending order.
    int order = 0;
    /// The loop waits for it before the rest of its pass.
    bool awaited = false;
    /// It fetches from the network: while the machine is known to be offline it is not run.
    bool fetches = false;
    /// It is not due while none of these modules is on; with none named, it is judged always.
    QList<ModuleID> modules;
    /// When it falls due; `sinceLastRun` is how long ago it last ran, in seconds of the loop's
    /// clock (none before its first run).
    std::function<LoopDue(std::optional<double> sinceLastRun)> due;
    std::function<QCoro::Task<void>()> run;
};

/// One duty of the system loop, the loop of the machine's own duties.
struct SystemStep {
    /// Its place in a pass: duties run by ascending order.
    int order = 0;
    /// The duty; the pass waits for it.
    std::function<QCoro::Task<void>()> run;
    /// Whether it reads, now, something that changes by itself and tells nobody (a card on
    /// screen): the loop then wakes at its reading pace.
    std::function<bool()> paced;
    /// The next moment after `now` it has work by itself (a timed keep-awake ends, an adhan).
    std::function<std::optional<QDateTime>(const QDateTime &now)> nextMoment;
    /// While true the reading pace is the quick one (music plays).
    std::function<bool()> quickens;
};

/// A feature's part of one sample of the machine's readings.
struct ReadingStep {
    /// Its place in the sample: readings are taken by ascending order.
    int order = 0;
    std::function<void(SystemSampler &)> take;
};

/// Connects what a loop's next wake depends on to `reschedule`; `context` ends the connections.
using LoopFollow = std::function<void(QObject *context, const std::function<void()> &reschedule)>;

/// What a feature refreshes and when (Feature::refreshes()): the schedule gathers every
/// feature's declaration and runs each pass and loop over the steps it finds.
struct FeatureRefresh {
    QList<PassStep> passes;
    QList<LoopStep> moduleLoop;
    QList<SystemStep> systemLoop;
    QList<ReadingStep> readings;
    /// What its module-loop steps' and its system-loop duties' due times depend on.
    LoopFollow followForModuleLoop;
    LoopFollow followForSystemLoop;
};
