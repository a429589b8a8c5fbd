#include "NDT7Service.h"

#include "NDT7Channel.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Concurrency/SleepClock.h"
#include "CorvanePlatform/Logging/Logging.h"
#include "CorvaneServices/Networking/WebClient.h"

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcSpeedTest, "SpeedTest")

namespace {

using Kind = SpeedTestError::Kind;
using Report = std::function<void(double)>;

SpeedTestError failure(Kind kind)
{
    return SpeedTestError{kind, std::nullopt};
}

double seconds(std::chrono::milliseconds duration)
{
    return std::chrono::duration<double>(duration).count();
}

double secondsSince(const SleepClock &clock, SleepClock::Duration start)
{
    return std::chrono::duration<double>(clock.now() - start).count();
}

template<class Result>
using Outcome = std::optional<Expected<Result, SpeedTestError>>;

/// The window of one measurement: `ticks` waits of `tick`, the rate so far reported after
/// each. False when `token` ended it early.
QCoro::Task<bool> sampleWindow(const NDT7Counters &counters, const SpeedTestTiming &timing, SleepClock &clock,
                               SleepClock::Duration windowStart, const Report &report, CancellationToken token)
{
    for (int tick = 0; tick < timing.ticks; ++tick) {
        if (!co_await Async::sleep(seconds(timing.tick), token, clock))
            co_return false;
        report(NDT7Service::rateMbps(counters.totalBytes.load(), secondsSince(clock, windowStart)));
    }
    co_return true;
}

/// One direction's measurement on `url`: the connection is up once it opened (download) or
/// its start message left (upload); a download then waits for its ping; the window follows.
QCoro::Task<Outcome<NDT7Service::Measurement>> measureOperation(NDT7Direction direction, QUrl url,
                                                                SpeedTestTiming timing, SleepClock &clock,
                                                                Report report, CancellationToken token)
{
    const bool download = direction == NDT7Direction::download;
    NDT7Channel channel(direction, url, timing);
    const NDT7Counters &counters = channel.counters();
    const auto started = [download](const NDT7Counters &c) { return download ? c.opened.load() : c.startSent.load(); };
    channel.open();
    const bool settled =
        co_await channel.waitUntil([started](const NDT7Counters &c) { return started(c) || c.disconnected.load(); }, token);
    if (!settled || !started(counters)) {
        co_await channel.close();
        // A connection that never opened measured nothing: that is a failure, not a rate of 0.
        co_return failure(settled ? Kind::connectionFailed : Kind::cancelled);
    }
    if (download && !co_await channel.waitUntil([](const NDT7Counters &c) { return c.pingDone.load(); }, token)) {
        co_await channel.close();
        co_return failure(Kind::cancelled);
    }
    const SleepClock::Duration windowStart = clock.now();
    if (!co_await sampleWindow(counters, timing, clock, windowStart, report, token)) {
        co_await channel.close();
        co_return failure(Kind::cancelled);
    }
    NDT7Service::Measurement result;
    result.seconds = secondsSince(clock, windowStart);
    result.bytes = counters.totalBytes.load();
    result.mbps = NDT7Service::rateMbps(result.bytes, result.seconds);
    if (download)
        result.pingMs = NDT7Service::chosenPing(counters.ping(), counters.firstMessageMilliseconds());
    const bool heardAnything = counters.anyMessage();
    co_await channel.close();
    if (!download) {
        result.messagesSent = counters.messages.load();
        result.peakQueuedBytes = counters.peakQueuedBytes.load();
    }
    // A download that heard nothing, or an upload that sent nothing, measured no connection.
    if (download ? !heardAnything : result.bytes == 0)
        co_return failure(Kind::connectionFailed);
    co_return result;
}

/// The measurement's outcome under the time limit: `timedOut` when the limit ended it,
/// `cancelled` when the caller did.
template<class Result>
Expected<Result, SpeedTestError> limited(Outcome<Result> outcome, const CancellationToken &token)
{
    if (token.isCancelled())
        return failure(Kind::cancelled);
    if (!outcome)
        return failure(Kind::timedOut);
    return std::move(*outcome);
}

/// Runs one measurement on `url` under the time limit; `token` ends it early.
QCoro::Task<Expected<NDT7Service::Measurement, SpeedTestError>> underLimit(NDT7Direction direction, QUrl url,
                                                                          SpeedTestTiming timing, SleepClock &clock,
                                                                          Report report, CancellationToken token)
{
    // Made and started before the await: GCC 12 destroys a lambda made inside an expression
    // that holds co_await twice.
    auto attempt = [direction, url, timing, &clock, report](CancellationToken inner) {
        return measureOperation(direction, url, timing, clock, report, inner);
    };
    QCoro::Task<Outcome<NDT7Service::Measurement>> race =
        Async::withTimeout(seconds(timing.limit), std::move(attempt), token, clock);
    Outcome<NDT7Service::Measurement> outcome = co_await race;
    co_return limited(std::move(outcome), token);
}

} // namespace

NDT7Service::NDT7Service(NDT7ServiceOptions options, SleepClock &clock, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_clock(&clock)
{
}

NDT7Service::NDT7Service(QObject *parent)
    : QObject(parent)
    , m_clock(&SleepClock::system())
{
}

NDT7Service::~NDT7Service()
{
    m_liveness.end();
    m_stop.cancel();
}

double NDT7Service::rateMbps(qint64 bytes, double seconds)
{
    return double(bytes) * 8.0 / std::max(seconds, 0.5) / 1e6;
}

double NDT7Service::chosenPing(std::optional<double> pongMs, std::optional<double> firstMessageMs)
{
    // A pong this quick comes from a proxy or the loopback, not from the server.
    if (pongMs && *pongMs > 1.0)
        return *pongMs;
    return firstMessageMs.value_or(0.0);
}

CancellationToken NDT7Service::linked(const CancellationToken &caller, CancellationRegistration &keep) const
{
    const CancellationToken token = m_stop.child();
    keep = caller.onCancelled([token] { token.cancel(); });
    return token;
}

std::function<void(double)> NDT7Service::reporter()
{
    return [this, alive = m_liveness.token()](double mbps) {
        if (alive)
            Q_EMIT progress(mbps);
    };
}

QCoro::Task<Expected<NDT7Server, SpeedTestError>> NDT7Service::locate(CancellationToken token)
{
    CancellationRegistration link;
    WebRequest request;
    request.url = WebClient::endpoint(m_options.locatorBase, u"/v2/nearest/ndt/ndt7");
    request.token = linked(token, link);
    const NetResult<NetResponse> response = co_await WebClient::send(std::move(request));
    if (!response) {
        if (response.error().kind == NetError::Kind::cancelled || token.isCancelled())
            co_return failure(Kind::cancelled);
        qCDebug(lcSpeedTest) << "locator request failed:" << response.error().detail;
        co_return SpeedTestError{Kind::network, response.error()};
    }
    // The status is not judged: an error page with a JSON body is read like any other.
    co_return parseLocator(response->body);
}

QCoro::Task<Expected<NDT7Service::Measurement, SpeedTestError>> NDT7Service::measure(Direction direction, Server server,
                                                                                  CancellationToken token)
{
    CancellationRegistration link;
    const CancellationToken measurement = linked(token, link);
    const bool download = direction == Direction::download;
    const QUrl url = download ? server.downloadURL : server.uploadURL;
    qCDebug(lcSpeedTest) << (download ? "download from" : "upload to") << WebClient::loggable(url);
    QCoro::Task<Expected<Measurement, SpeedTestError>> measuring =
        underLimit(direction, url, m_options.timing, *m_clock, reporter(), measurement);
    Expected<Measurement, SpeedTestError> result = co_await measuring;
    co_return result;
}

QCoro::Task<Expected<NDT7Service::Measurement, SpeedTestError>> NDT7Service::measureDownload(Server server,
                                                                                          CancellationToken token)
{
    return measure(Direction::download, std::move(server), std::move(token));
}

QCoro::Task<Expected<NDT7Service::Measurement, SpeedTestError>> NDT7Service::measureUpload(Server server,
                                                                                        CancellationToken token)
{
    return measure(Direction::upload, std::move(server), std::move(token));
}

#include "moc_NDT7Service.cpp"
