#pragma once

#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "LocationFix.h"
#include "Placemark.h"

#include <QCoro/QCoroTask>

/// Names a position. Failures give none.
class ReverseGeocoder
{
public:
    virtual ~ReverseGeocoder();

    /// The first placemark of `fix`; none on failure or when nothing is found. Should end
    /// soon after `token` is cancelled.
    virtual QCoro::Task<std::optional<Placemark>> reverseGeocode(LocationFix fix, CancellationToken token) = 0;
};
