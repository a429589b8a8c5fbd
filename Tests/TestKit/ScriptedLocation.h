#pragma once

#include "CorvaneServices/Location/PositionProvider.h"
#include "CorvaneServices/Location/ReverseGeocoder.h"

/// A location source the test answers: it tells the authorisation it is given (denied unless
/// changed) and counts the fixes asked for; the test emits locationsUpdated() or failed().
class ScriptedPositionProvider final : public PositionProvider
{
public:
    LocationAuthorization authorization() const override { return state; }
    void requestAuthorization() override { }
    void requestLocation() override { ++requests; }

    LocationAuthorization state = LocationAuthorization::denied;
    int requests = 0;
};

/// Names every position with `placemark` at once; none by default.
class ScriptedReverseGeocoder final : public ReverseGeocoder
{
public:
    QCoro::Task<std::optional<Placemark>> reverseGeocode(LocationFix, CancellationToken) override
    {
        co_return placemark;
    }

    std::optional<Placemark> placemark;
};
