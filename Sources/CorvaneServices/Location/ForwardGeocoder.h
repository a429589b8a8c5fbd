#pragma once

#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "GeocodedPlace.h"

#include <QCoro/QCoroTask>

/// Finds a place by its address. Failures give none.
class ForwardGeocoder
{
public:
    virtual ~ForwardGeocoder();

    /// The most relevant place for `address` ("Oslo, Norway"); none on failure, when nothing
    /// is found, or when the first place found has no position. Should end soon after `token`
    /// is cancelled.
    virtual QCoro::Task<std::optional<GeocodedPlace>> geocode(QString address, CancellationToken token) = 0;
};
