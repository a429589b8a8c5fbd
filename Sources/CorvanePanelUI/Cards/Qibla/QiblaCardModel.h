#pragma once

#include "CorvaneFeatures/Location/LocationState.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

/// What the Qibla card shows for the location feature's last position: the direction and
/// distance to the Kaaba with their texts, or the sentence saying why there is none.
class QiblaCardModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LocationState *place READ place WRITE setPlace NOTIFY changed FINAL)

    /// A position is known: the bearing, its text and the distance show.
    Q_PROPERTY(bool hasBearing READ hasBearing NOTIFY changed FINAL)
    /// Degrees clockwise from true north, 0 up to 360; 0 without a position.
    Q_PROPERTY(double bearing READ bearing NOTIFY changed FINAL)
    /// "293.4° WNW"; empty without a position.
    Q_PROPERTY(QString bearingText READ bearingText NOTIFY changed FINAL)
    /// "8,124 km to Makkah"; empty without a position.
    Q_PROPERTY(QString distanceText READ distanceText NOTIFY changed FINAL)
    /// Why no direction shows (QiblaCardLogic::statusText).
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] LocationState *place() const { return m_place.get(); }
    void setPlace(LocationState *place) { follow(m_place.slot(), place); }

    [[nodiscard]] bool hasBearing() const { return m_bearing.has_value(); }
    [[nodiscard]] double bearing() const { return m_bearing.value_or(0); }
    [[nodiscard]] QString bearingText() const;
    [[nodiscard]] QString distanceText() const;
    [[nodiscard]] QString statusText() const;

protected:
    void recompute() override;

private:
    FollowedInput<LocationState> m_place;
    std::optional<double> m_bearing;
    std::optional<double> m_distance;
};
