// The speed test: one run at a time, its phases, live figures and status sentences.
#include "CorvaneFeatures/SpeedTest/SpeedTestFeature.h"

#include "CorvaneServices/SpeedTest/NDT7Service.h"

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The phases in which a run is at work. The others, such as idle, done and failed, allow a new
// start.
[[nodiscard]] bool isRunning(SpeedTestPhase phase)
{
    return phase == SpeedTestPhase::locating || phase == SpeedTestPhase::downloading
        || phase == SpeedTestPhase::uploading;
}

} // namespace

SpeedTestFeature::SpeedTestFeature(FeatureContext context, std::function<NDT7Service &()> service, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_service(std::move(service))
    , m_state(new SpeedTestState(this))
{
}

// The guard ends before the cancel, so a run that resumes because of it already sees that the
// feature is gone.
SpeedTestFeature::~SpeedTestFeature()
{
    m_liveness.end();
    m_speedTestTask.cancel();
}

void SpeedTestFeature::runSpeedTest()
{
    m_context.traceOperation("runSpeedTest"_L1);
    if (isRunning(m_state->speedTestPhase()))
        return;
    // The run sets its first phase before this returns, so a second press finds it running.
    m_speedTestTask = TaskHandle::start([this](CancellationToken token) { return performSpeedTest(std::move(token)); });
}

void SpeedTestFeature::stopSpeedTest()
{
    m_context.traceOperation("stopSpeedTest"_L1);
    // The handle is emptied when a run finishes or fails, so stopping afterwards keeps the result
    // or the error on show.
    if (!m_speedTestTask)
        return;
    m_speedTestTask.cancel();
    m_speedTestTask = {};
    m_state->setSpeedTestPhase(SpeedTestPhase::idle);
    m_state->setSpeedTestStatus(u"Stopped."_s);
}

// Goes through locating, download and upload in turn, and leaves at the first step that gives no
// result. By then fail() or stopSpeedTest() has dealt with the phase and the sentence, so nothing
// is set here on those ways out.
QCoro::Task<void> SpeedTestFeature::performSpeedTest(CancellationToken token)
{
    const LivenessToken alive = m_liveness.token();
    NDT7Service &service = m_service();
    SpeedTestState &state = *m_state;
    state.setSpeedTestPhase(SpeedTestPhase::locating);
    state.setSpeedTestStatus(u"Finding the nearest server\u2026"_s);
    const Expected<NDT7Server, SpeedTestError> located = co_await service.locate(token);
    // After a stop the state already reads idle, and going on would overwrite it.
    if (!alive || token.isCancelled())
        co_return;
    if (!located) {
        fail(located.error(), token);
        co_return;
    }
    const NDT7Server server = *located;
    state.setSpeedTestServer(server.location);
    // The earlier run's speeds stay until a server is found; the ping stays until measured.
    state.setSpeedTestDownloadMbps(0);
    state.setSpeedTestUploadMbps(0);

    const std::optional<NDT7Service::Measurement> download = co_await measure(NDT7Direction::download, server, token);
    if (!alive || !download)
        co_return;
    // The ping shown is the one measured during the download; the upload's is not used.
    state.setSpeedTestPingMs(download->pingMs);
    const std::optional<NDT7Service::Measurement> upload = co_await measure(NDT7Direction::upload, server, token);
    if (!alive || !upload)
        co_return;
    state.setSpeedTestPhase(SpeedTestPhase::done);
    // Whole milliseconds, halves away from zero.
    const auto ping = static_cast<qint64>(std::round(download->pingMs));
    state.setSpeedTestStatus(server.hostname + u" \u00B7 ping "_s + QString::number(ping) + u" ms"_s);
    m_speedTestTask = {};
}

// Runs either direction with the same steps; the direction picks the phase, the sentence and the
// setter for the rate.
QCoro::Task<std::optional<NDT7Service::Measurement>> SpeedTestFeature::measure(NDT7Direction direction, NDT7Server server,
                                                                               CancellationToken token)
{
    const LivenessToken alive = m_liveness.token();
    NDT7Service &service = m_service();
    const bool download = direction == NDT7Direction::download;
    const auto show = download ? &SpeedTestState::setSpeedTestDownloadMbps : &SpeedTestState::setSpeedTestUploadMbps;
    m_state->setSpeedTestPhase(download ? SpeedTestPhase::downloading : SpeedTestPhase::uploading);
    m_state->setSpeedTestStatus(download ? u"Testing download\u2026"_s : u"Testing upload\u2026"_s);
    // The rate so far follows live until the measurement ends.
    const QMetaObject::Connection live = connect(&service, &NDT7Service::progress, this, [this, token, show](double mbps) {
        if (!token.isCancelled())
            (m_state->*show)(mbps);
    });
    const Expected<NDT7Service::Measurement, SpeedTestError> measured = co_await service.measure(direction, server, token);
    if (!alive)
        co_return std::nullopt;
    // Cut before the result is handled, so a late progress signal can't replace the final rate,
    // and the next direction's progress doesn't reach this setter.
    disconnect(live);
    if (token.isCancelled())
        co_return std::nullopt;
    if (!measured) {
        fail(measured.error(), token);
        co_return std::nullopt;
    }
    (m_state->*show)(measured->mbps);
    co_return *measured;
}

void SpeedTestFeature::fail(const SpeedTestError &error, const CancellationToken &token)
{
    // A stopped run changes nothing more: the stop has set the idle state already.
    if (token.isCancelled() || error.kind == SpeedTestError::Kind::cancelled)
        return;
    m_state->setSpeedTestPhase(SpeedTestPhase::failed);
    m_state->setSpeedTestStatus(error.description());
    // Emptying the handle marks the run as over, so a later stop doesn't replace the error's
    // sentence with "Stopped.".
    m_speedTestTask = {};
}

#include "moc_SpeedTestFeature.cpp"
