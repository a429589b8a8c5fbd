#include "LocalAIUsageService.h"

#include "AIUsageActivity.h"
#include "CodexAppServerRun.h"
#include "CodexRateLimits.h"
#include "CorvanePlatform/Concurrency/ApplicationPool.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

LocalAIUsageService::LocalAIUsageService(AIUsagePlaces places, CodexToolTiming timing, QObject *parent)
    : QObject(parent)
    , m_places(std::move(places))
    , m_timing(timing)
{
}

// Runs of the tool are children: QObject's destructor kills and reaps those still running.
LocalAIUsageService::~LocalAIUsageService() = default;

QCoro::Task<QList<AIUsageSnapshot>> LocalAIUsageService::usage()
{
    const LivenessToken alive = m_liveness.token();
    std::shared_ptr<Reading> reading = m_next;
    if (!reading) {
        reading = std::make_shared<Reading>();
        m_next = reading;
        auto job = [this, alive, reading]() -> QCoro::Task<bool> {
            if (alive) {
                // From now on a caller needs a reading that starts after its call.
                if (m_next == reading)
                    m_next.reset();
                reading->snapshots = co_await read(alive);
            }
            reading->done.set();
            co_return true;
        };
        co_await m_executor.run(std::move(job));
    }
    co_await reading->done.wait();
    if (!alive)
        co_return QList<AIUsageSnapshot>();
    // A copy: QCoro moves from what co_return names, and callers share the reading.
    QList<AIUsageSnapshot> snapshots = reading->snapshots;
    co_return snapshots;
}

QCoro::Task<QList<AIUsageSnapshot>> LocalAIUsageService::read(LivenessToken alive)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The logs are read while the tool runs; neither depends on the other.
    QFuture<AIUsageActivity::LocalReadings> scanning =
        QtConcurrent::run(ApplicationPool::current(),
            [places = m_places, now] { return AIUsageActivity::readLocal(places, now); });
    const std::optional<AIUsageSnapshot> codex = co_await codexUsage();
    const AIUsageActivity::LocalReadings readings = co_await scanning;
    if (!alive)
        co_return QList<AIUsageSnapshot>();

    QList<AIUsageSnapshot> snapshots;
    for (const std::optional<AIUsageSnapshot> &found :
         {AIUsageActivity::withCodexActivity(codex, readings.codexLogs), readings.claude, readings.antigravity}) {
        if (found)
            snapshots.append(*found);
    }
    snapshots.append(readings.detectedOnly);
    co_return snapshots;
}

QCoro::Task<std::optional<AIUsageSnapshot>> LocalAIUsageService::codexUsage()
{
    const LivenessToken alive = m_liveness.token();
    QFuture<std::optional<QString>> finding =
        QtConcurrent::run(ApplicationPool::current(),
            [places = m_places] { return CodexRateLimits::executable(places); });
    const std::optional<QString> program = co_await finding;
    if (!alive || !program)
        co_return std::nullopt;
    auto *run = new CodexAppServerRun(*program, m_timing, this);
    const std::shared_ptr<CodexAppServerRun::Answer> answer = run->answer();
    run->start();
    co_await answer->ready.wait();
    std::optional<AIUsageSnapshot> snapshot = answer->snapshot;
    co_return snapshot;
}

#include "moc_LocalAIUsageService.cpp"
