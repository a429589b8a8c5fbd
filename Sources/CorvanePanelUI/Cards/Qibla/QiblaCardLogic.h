#pragma once

#include "CorvaneSharedUI/Motion/DeckAnimation.h"

#include <QtCore/QLocale>
#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// The Qibla card's rules, as the singleton `QiblaCardLogic`: the direction and distance to the
/// Kaaba the prayer times work out from the same coordinates, their texts, the sentence shown
/// while no direction is known, and the dial's turn. QiblaCardModel applies them to the place.
class QiblaCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// How the dial's arrow turns to a new bearing: a spring of response 0.7 s, damping 0.72.
    Q_PROPERTY(DeckAnimation arrowTurn READ arrowTurn CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static DeckAnimation arrowTurn();

    /// Degrees clockwise from true north, 0 up to 360; none while either coordinate is absent
    /// or not a finite number.
    [[nodiscard]] static std::optional<double> bearing(std::optional<double> latitude, std::optional<double> longitude);
    /// Kilometres along the great circle; none while either coordinate is absent or not a
    /// finite number.
    [[nodiscard]] static std::optional<double> distance(std::optional<double> latitude,
                                                        std::optional<double> longitude);
    /// "293.4° WNW".
    Q_INVOKABLE [[nodiscard]] static QString bearingText(double bearing);
    /// "8,124 km to Makkah": whole kilometres, halves away from zero, grouped as the user's
    /// locale groups digits.
    Q_INVOKABLE [[nodiscard]] static QString distanceText(double kilometres);
    [[nodiscard]] static QString distanceText(double kilometres, const QLocale &locale);
    /// Why no direction shows: the location request's sentence (or "Locating…") while the
    /// current location is followed, else the hint to turn it on.
    [[nodiscard]] static QString statusText(bool useCurrentLocation, const std::optional<QString> &locationStatus);
    /// The dial's one spoken description.
    Q_INVOKABLE [[nodiscard]] static QString dialDescription(double bearing);
};
