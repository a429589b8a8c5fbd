// The speed test: one run at a time, its phases, live figures and status sentences.
#include "CorvaneFeatures/SpeedTest/SpeedTestFeature.h"

#include "CorvaneServices/SpeedTest/NDT7Service.h"

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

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
    if (!m_speedTestTask)
        return;
    m_speedTestTask.cancel();
    m_speedTestTask = {};
    m_state->setSpeedTestPhase(SpeedTestPhase::idle);
    m_state->setSpeedTestStatus(u"Stopped."_s);
}

QCoro::Task<void> SpeedTestFeature::performSpeedTest(CancellationToken token)
{
    const LivenessToken alive = m_liveness.token();
    NDT7Service &service = m_service();
    SpeedTestState &state = *m_state;
    // A stopped run changes nothing more: the stop has set the idle state already.
    const auto fail = [this, &state, &token](const SpeedTestError &error) {
        if (token.isCancelled() || error.kind == SpeedTestError::Kind::cancelled)
            return;
        state.setSpeedTestPhase(SpeedTestPhase::failed);
        state.setSpeedTestStatus(error.description());
        m_speedTestTask = {};
    };

    state.setSpeedTestPhase(SpeedTestPhase::locating);
    state.setSpeedTestStatus(u"Finding the nearest server\u2026"_s);
    const Expected<NDT7Server, SpeedTestError> located = co_await service.locate(token);
    if (!alive || token.isCancelled())
        co_return;
    if (!located) {
        fail(located.error());
        co_return;
    }
    const NDT7Server server = *located;
    state.setSpeedTestServer(server.location);
    // The earlier run's speeds stay until a server is found; the ping stays until measured.
    state.setSpeedTestDownloadMbps(0);
    state.setSpeedTestUploadMbps(0);
    state.setSpeedTestPhase(SpeedTestPhase::downloading);
    state.setSpeedTestStatus(u"Testing download\u2026"_s);

    QMetaObject::Connection live = connect(&service, &NDT7Service::progress, this, [this, token](double mbps) {
        if (!token.isCancelled())
            m_state->setSpeedTestDownloadMbps(mbps);
    });
    const Expected<NDT7Service::Download, SpeedTestError> download = co_await service.measureDownload(server, token);
    if (!alive)
        co_return;
    disconnect(live);
    if (token.isCancelled())
        co_return;
    if (!download) {
        fail(download.error());
        co_return;
    }
    state.setSpeedTestDownloadMbps(download->mbps);
    state.setSpeedTestPingMs(download->pingMs);
    state.setSpeedTestPhase(SpeedTestPhase::uploading);
    state.setSpeedTestStatus(u"Testing upload\u2026"_s);

    live = connect(&service, &NDT7Service::progress, this, [this, token](double mbps) {
        if (!token.isCancelled())
            m_state->setSpeedTestUploadMbps(mbps);
    });
    const Expected<NDT7Service::Upload, SpeedTestError> upload = co_await service.measureUpload(server, token);
    if (!alive)
        co_return;
    disconnect(live);
    if (token.isCancelled())
        co_return;
    if (!upload) {
        fail(upload.error());
        co_return;
    }
    state.setSpeedTestUploadMbps(upload->mbps);
    state.setSpeedTestPhase(SpeedTestPhase::done);
    // Whole milliseconds, halves away from zero.
    const auto ping = static_cast<qint64>(std::round(download->pingMs));
    state.setSpeedTestStatus(server.hostname + u" \u00B7 ping "_s + QString::number(ping) + u" ms"_s);
    m_speedTestTask = {};
}
