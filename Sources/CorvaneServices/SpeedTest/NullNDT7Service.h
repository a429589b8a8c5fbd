#pragma once

#include "NDT7Service.h"

/// Stands in for the speed test where nothing may be sent: every step fails unsent.
class NullNDT7Service final : public NDT7Service
{
public:
    NullNDT7Service() : NDT7Service(static_cast<QObject *>(nullptr)) {}

    QCoro::Task<Expected<Server, SpeedTestError>> locate(CancellationToken) override
    {
        co_return SpeedTestError{SpeedTestError::Kind::locateFailed, std::nullopt};
    }
    QCoro::Task<Expected<Measurement, SpeedTestError>> measure(Direction, Server, CancellationToken) override
    {
        co_return SpeedTestError{SpeedTestError::Kind::connectionFailed, std::nullopt};
    }
};
