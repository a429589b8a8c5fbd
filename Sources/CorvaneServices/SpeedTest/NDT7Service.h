#pragma once

#include "NDT7Server.h"
#include "NDT7ServiceOptions.h"
#include "NDT7Direction.h"
#include "SpeedTestError.h"

#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Core/Expected.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArrayView>
#include <QtCore/QObject>

#include <functional>
#include <optional>

class SleepClock;

/// The internet speed test against M-Lab's ndt7 servers: locate() finds the nearest server,
/// measure() then measures the download rate with a ping time and the upload rate, in that
/// order, the two directions along one path. GUI thread; each connection runs on a worker
/// thread of its own, and each measurement reports its rate so far through progress(),
/// `timing.ticks` times.
///
/// Each operation ends with `cancelled` when its token is cancelled or the service goes,
/// with the connection closed first; nothing is kept between calls.
class NDT7Service : public QObject
{
    Q_OBJECT

public:
    using Server = NDT7Server;
    using Direction = NDT7Direction;

    /// What one direction measured.
    struct Measurement {
        double mbps = 0;    ///< megabits (10^6 bits) per second over the window
        double pingMs = 0;  ///< download: 0 when neither a trusted pong nor a message came
        qint64 bytes = 0;   ///< received, or upload payload whose send completed: what the rate was computed from
        double seconds = 0;
        qint64 messagesSent = 0;    ///< upload: binary messages handed to the connection
        qint64 peakQueuedBytes = 0; ///< upload: the most that was ever waiting to be sent
    };

    NDT7Service(NDT7ServiceOptions options, SleepClock &clock, QObject *parent = nullptr);
    ~NDT7Service() override;

    [[nodiscard]] const NDT7ServiceOptions &options() const { return m_options; }

    /// The nearest server, as the locator names it.
    virtual QCoro::Task<Expected<Server, SpeedTestError>> locate(CancellationToken token = {});
    /// Download: counts what `server` sends for the window after one ping. Upload: keeps
    /// `server`'s upload connection full for the window.
    virtual QCoro::Task<Expected<Measurement, SpeedTestError>> measure(Direction direction, Server server,
                                                                       CancellationToken token = {});
    [[nodiscard]] QCoro::Task<Expected<Measurement, SpeedTestError>> measureDownload(Server server, CancellationToken token = {});
    [[nodiscard]] QCoro::Task<Expected<Measurement, SpeedTestError>> measureUpload(Server server, CancellationToken token = {});

    /// The locator's answer read: the first result's download and upload addresses (a "wss"
    /// key preferred), its host name and city. A body that is not JSON is a `network` error
    /// of kind undecodable; JSON that names no usable server is `locateFailed`.
    [[nodiscard]] static Expected<Server, SpeedTestError> parseLocator(QByteArrayView body);
    /// bytes × 8 / max(seconds, 0.5) / 10^6.
    [[nodiscard]] static double rateMbps(qint64 bytes, double seconds);
    /// The ping reported: the pong's time when above 1.0 ms, else the delay to the first
    /// message, else 0.
    [[nodiscard]] static double chosenPing(std::optional<double> pongMs, std::optional<double> firstMessageMs);

Q_SIGNALS:
    /// The running measurement's rate so far, in megabits per second.
    void progress(double mbps);

protected:
    /// For stand-ins that answer without the network; they override the operations.
    explicit NDT7Service(QObject *parent);

private:
    /// A token cancelled by `caller` or by the service going; `keep` holds the link.
    [[nodiscard]] CancellationToken linked(const CancellationToken &caller, CancellationRegistration &keep) const;
    [[nodiscard]] std::function<void(double)> reporter();

    NDT7ServiceOptions m_options;
    SleepClock *m_clock = nullptr;
    /// Cancelled when the service goes: every operation winds down.
    CancellationToken m_stop;
    LivenessGuard m_liveness; ///< last: ends first
};
