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

QCoro::Task<Outcome<NDT7Service::Download>> downloadOperation(QUrl url, SpeedTestTiming timing, SleepClock &clock,
                                                              Report report, CancellationToken token)
{
    NDT7Channel channel(NDT7Socket::Direction::download, url, timing);
    const NDT7Counters &counters = channel.counters();
    channel.open();
    const bool settled = co_await channel.waitUntil(
        [](const NDT7Counters &c) { return c.opened.load() || c.disconnected.load(); }, token);
    if (!settled || !counters.opened.load()) {
        co_await channel.close();
        // A connection that never opened measured nothing: that is a failure, not a rate of 0.
        co_return failure(settled ? Kind::connectionFailed : Kind::cancelled);
    }
    if (!co_await channel.waitUntil([](const NDT7Counters &c) { return c.pingDone.load(); }, token)) {
        co_await channel.close();
        co_return failure(Kind::cancelled);
    }
    const SleepClock::Duration windowStart = clock.now();
    if (!co_await sampleWindow(counters, timing, clock, windowStart, report, token)) {
        co_await channel.close();
        co_return failure(Kind::cancelled);
    }
    NDT7Service::Download result;
    result.seconds = secondsSince(clock, windowStart);
    result.bytes = counters.totalBytes.load();
    result.mbps = NDT7Service::rateMbps(result.bytes, result.seconds);
    result.pingMs = NDT7Service::chosenPing(counters.ping(), counters.firstMessageMilliseconds());
    const bool heardAnything = counters.anyMessage();
    co_await channel.close();
    if (!heardAnything)
        co_return failure(Kind::connectionFailed);
    co_return result;
}

QCoro::Task<Outcome<NDT7Service::Upload>> uploadOperation(QUrl url, SpeedTestTiming timing, SleepClock &clock,
                                                          Report report, CancellationToken token)
{
    NDT7Channel channel(NDT7Socket::Direction::upload, url, timing);
    const NDT7Counters &counters = channel.counters();
    channel.open();
    const bool settled = co_await channel.waitUntil(
        [](const NDT7Counters &c) { return c.startSent.load() || c.disconnected.load(); }, token);
    if (!settled || !counters.startSent.load()) {
        co_await channel.close();
        co_return failure(settled ? Kind::connectionFailed : Kind::cancelled);
    }
    const SleepClock::Duration windowStart = clock.now();
    if (!co_await sampleWindow(counters, timing, clock, windowStart, report, token)) {
        co_await channel.close();
        co_return failure(Kind::cancelled);
    }
    NDT7Service::Upload result;
    result.seconds = secondsSince(clock, windowStart);
    result.bytes = counters.totalBytes.load();
    result.mbps = NDT7Service::rateMbps(result.bytes, result.seconds);
    co_await channel.close();
    result.messagesSent = counters.messages.load();
    result.peakQueuedBytes = counters.peakQueuedBytes.load();
    if (result.bytes == 0)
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

/// Runs one measurement's `operation` on `url` under the time limit; `token` ends it early.
template<class Result, class Operation>
QCoro::Task<Expected<Result, SpeedTestError>> underLimit(Operation operation, QUrl url, SpeedTestTiming timing,
                                                         SleepClock &clock, Report report, CancellationToken token)
{
    // Made and started before the await: GCC 12 destroys a lambda made inside an expression
    // that holds co_await twice.
    auto attempt = [operation, url, timing, &clock, report](CancellationToken inner) {
        return operation(url, timing, clock, report, inner);
    };
    QCoro::Task<Outcome<Result>> race = Async::withTimeout(seconds(timing.limit), std::move(attempt), token, clock);
    Outcome<Result> outcome = co_await race;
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

QCoro::Task<Expected<NDT7Service::Download, SpeedTestError>> NDT7Service::measureDownload(Server server,
                                                                                        CancellationToken token)
{
    CancellationRegistration link;
    const CancellationToken measurement = linked(token, link);
    qCDebug(lcSpeedTest) << "download from" << WebClient::loggable(server.downloadURL);
    QCoro::Task<Expected<Download, SpeedTestError>> measuring =
        underLimit<Download>(downloadOperation, server.downloadURL, m_options.timing, *m_clock, reporter(), measurement);
    Expected<Download, SpeedTestError> result = co_await measuring;
    co_return result;
}

QCoro::Task<Expected<NDT7Service::Upload, SpeedTestError>> NDT7Service::measureUpload(Server server,
                                                                                    CancellationToken token)
{
    CancellationRegistration link;
    const CancellationToken measurement = linked(token, link);
    qCDebug(lcSpeedTest) << "upload to" << WebClient::loggable(server.uploadURL);
    QCoro::Task<Expected<Upload, SpeedTestError>> measuring =
        underLimit<Upload>(uploadOperation, server.uploadURL, m_options.timing, *m_clock, reporter(), measurement);
    Expected<Upload, SpeedTestError> result = co_await measuring;
    co_return result;
}
