#pragma once

#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/SleepClock.h"
#include "LocatedPlace.h"
#include "LocationError.h"
#include "LocationFix.h"
#include "PositionProvider.h"
#include "ReverseGeocoder.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>

#include <memory>
#include <variant>

/// Gives the computer's current place once, on request: makes sure access is granted (asking
/// when that is still open), takes one fix, and names it by reverse geocoding. GUI thread.
///
/// Each request has its own 12-second limit for the access question and the fix together,
/// so no request can wait forever; a newer request supersedes an older one still waiting
/// (the older fails with `unavailable`). Naming gets 5 seconds, after which the request is
/// cancelled and the place is called "Current location". A request pending when the service
/// goes ends with `unavailable`.
class LocationService : public QObject
{
    Q_OBJECT

public:
    using Result = std::variant<LocatedPlace, LocationError>;

    static constexpr double fixTimeoutSeconds = 12;
    static constexpr double geocodeTimeoutSeconds = 5;

    /// Both must outlive the service; `clock` times the limits.
    LocationService(PositionProvider &provider, ReverseGeocoder &geocoder,
                    SleepClock &clock = SleepClock::system(), QObject *parent = nullptr);
    ~LocationService() override;

    /// The current place, or why there is none.
    QCoro::Task<Result> currentPlace();
    /// Whether the location may be read, as the source says now.
    [[nodiscard]] LocationAuthorization authorization() const;

    /// The status sentence for an error: "Location denied — allow in Settings." or
    /// "Location unavailable.".
    [[nodiscard]] static QString statusSentence(LocationError error);
    /// Whether a status sentence says that the user refused location access.
    [[nodiscard]] static bool isDenial(const std::optional<QString> &status);
    /// The name of a place that could not be named.
    [[nodiscard]] static QString fallbackName();

private:
    struct Wait;
    struct Request;
    using FixResult = std::variant<LocationFix, LocationError>;

    QCoro::Task<FixResult> fix(std::shared_ptr<Request> request);
    QCoro::Task<std::optional<LocatedPlace>> name(LocationFix fix, CancellationToken token);
    /// Puts a new wait in `slot`, first ending an earlier one there with `unavailable`.
    std::shared_ptr<Wait> registerWait(std::shared_ptr<Wait> &slot);
    /// Takes the wait out of `slot` and ends it once; nothing when the slot is empty.
    static void endWait(std::shared_ptr<Wait> &slot, std::variant<std::monostate, LocationFix, LocationError> outcome);
    /// Ends the waits of `request` still in their slots with `unavailable`.
    void failPendingRequest(const Request &request);

    void onAuthorizationChanged();
    void onLocationsUpdated(const QList<LocationFix> &fixes);
    void onFailed(int code);

    PositionProvider &m_provider;
    ReverseGeocoder &m_geocoder;
    SleepClock &m_clock;
    std::shared_ptr<Wait> m_authWait;
    std::shared_ptr<Wait> m_locationWait;
    LivenessGuard m_liveness; ///< last: ends first
};
