// Keep awake: starting, renewing and ending the one inhibition, and the end of a timed period.
#include "CorvaneFeatures/KeepAwake/KeepAwakeFeature.h"

#include "CorvaneModels/Clipboard/KeepAwake.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Localization/Localization.h"
#include "CorvaneServices/Desktop/KeepAwakeService.h"

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A free coroutine whose `feature`, `requests` and `current` pointers lead into the feature. After
// the wait they may be used only once `alive` has been tested, which is why that test comes before
// `*current` is read.
QCoro::Task<void> beginKeepAwake(KeepAwakeFeature *feature, FeatureRequests *requests, KeepAwakeService &service,
                                 LivenessToken alive, quint64 generation, const quint64 *current,
                                 std::optional<double> seconds, std::function<QDateTime()> now)
{
    const bool held = co_await service.start();
    // A stop or a newer start since then decides instead.
    if (!alive || *current != generation)
        co_return;
    // A refusal is reported and leaves the state as it was.
    if (!held) {
        requests->reportFailure(ModuleID::keepAwake, KeepAwakeFeature::refusedMessage());
        co_return;
    }
    // The period counts from the service's answer, not from the request: 90 seconds adds 90,000 ms
    // to the time at that point.
    const QDateTime until = seconds ? now().addMSecs(qint64(*seconds * 1000)) : KeepAwake::distantFuture();
    feature->state()->setKeepAwakeUntil(until);
}

} // namespace

KeepAwakeFeature::KeepAwakeFeature(FeatureContext context, KeepAwakeService &service, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_service(service)
    , m_state(new KeepAwakeState(this))
{
}

QString KeepAwakeFeature::refusedMessage()
{
    return localized(CORVANE_TR_NOOP("Keep awake isn't available: the desktop's screen saver service is missing or "
                                     "refused."));
}

KeepAwakeFeature::~KeepAwakeFeature()
{
    m_liveness.end();
}

void KeepAwakeFeature::startKeepAwake(std::optional<double> seconds)
{
    m_context.traceOperation("startKeepAwake"_L1);
    // Each start takes a new number and passes the counter's address along with it. Two quick
    // starts get 1 and 2; when the first resumes it reads 2 and leaves the outcome to the second.
    Async::detach(beginKeepAwake(this, &m_context.requests, m_service, m_liveness.token(), ++m_generation,
                                 &m_generation, seconds, m_context.now));
}

void KeepAwakeFeature::stopKeepAwake()
{
    m_context.traceOperation("stopKeepAwake"_L1);
    // Overtakes a start still waiting for its answer, which would otherwise set an end after this
    // stop.
    ++m_generation;
    m_service.stop();
    m_state->setKeepAwakeUntil(std::nullopt);
}

void KeepAwakeFeature::endExpiredKeepAwake()
{
    // No stored end means nothing is running. An expired one goes through stopKeepAwake(), so the
    // service is stopped as well as the state cleared.
    if (const std::optional<QDateTime> until = m_state->keepAwakeUntil();
        until && KeepAwake::isExpired(*until, m_context.now()))
        stopKeepAwake();
}

#include "moc_KeepAwakeFeature.cpp"
