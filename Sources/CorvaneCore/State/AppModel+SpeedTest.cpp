// The speed test: one run at a time, its phases, live figures and status sentences.
#include "AppModel.h"

#include "AppModelFactory.h"

#include "CorvaneServices/SpeedTest/NDT7Service.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

[[nodiscard]] bool isRunning(SpeedTestPhase phase)
{
    return phase == SpeedTestPhase::locating || phase == SpeedTestPhase::downloading
        || phase == SpeedTestPhase::uploading;
}

} // namespace

void AppModel::runSpeedTest()
{
    trace("runSpeedTest"_L1);
    if (isRunning(speedTestPhase()))
        return;
    // The run sets its first phase before this returns, so a second press finds it running.
    m_speedTestTask = TaskHandle::start([this](CancellationToken token) { return performSpeedTest(std::move(token)); });
}

void AppModel::stopSpeedTest()
{
    trace("stopSpeedTest"_L1);
    if (!m_speedTestTask)
        return;
    m_speedTestTask.cancel();
    m_speedTestTask = {};
    setSpeedTestPhase(SpeedTestPhase::idle);
    setSpeedTestStatus(u"Stopped."_s);
}

QCoro::Task<void> AppModel::performSpeedTest(CancellationToken token)
{
    const LivenessToken alive = m_liveness.token();
    NDT7Service &service = m_factory->speedTestService();
    // A stopped run changes nothing more: the stop has set the idle state already.
    const auto fail = [this, &token](const SpeedTestError &error) {
        if (token.isCancelled() || error.kind == SpeedTestError::Kind::cancelled)
            return;
        setSpeedTestPhase(SpeedTestPhase::failed);
        setSpeedTestStatus(error.description());
        m_speedTestTask = {};
    };

    setSpeedTestPhase(SpeedTestPhase::locating);
    setSpeedTestStatus(u"Finding the nearest server\u2026"_s);
    const Expected<NDT7Server, SpeedTestError> located = co_await service.locate(token);
    if (!alive || token.isCancelled())
        co_return;
    if (!located) {
        fail(located.error());
        co_return;
    }
    const NDT7Server server = *located;
    setSpeedTestServer(server.location);
    // The earlier run's speeds stay until a server is found; the ping stays until measured.
    setSpeedTestDownloadMbps(0);
    setSpeedTestUploadMbps(0);
    setSpeedTestPhase(SpeedTestPhase::downloading);
    setSpeedTestStatus(u"Testing download\u2026"_s);

    QMetaObject::Connection live = connect(&service, &NDT7Service::progress, this, [this, token](double mbps) {
        if (!token.isCancelled())
            setSpeedTestDownloadMbps(mbps);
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
    setSpeedTestDownloadMbps(download->mbps);
    setSpeedTestPingMs(download->pingMs);
    setSpeedTestPhase(SpeedTestPhase::uploading);
    setSpeedTestStatus(u"Testing upload\u2026"_s);

    live = connect(&service, &NDT7Service::progress, this, [this, token](double mbps) {
        if (!token.isCancelled())
            setSpeedTestUploadMbps(mbps);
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
    setSpeedTestUploadMbps(upload->mbps);
    setSpeedTestPhase(SpeedTestPhase::done);
    // Whole milliseconds, halves away from zero.
    const auto ping = static_cast<qint64>(std::round(download->pingMs));
    setSpeedTestStatus(server.hostname + u" \u00B7 ping "_s + QString::number(ping) + u" ms"_s);
    m_speedTestTask = {};
}
