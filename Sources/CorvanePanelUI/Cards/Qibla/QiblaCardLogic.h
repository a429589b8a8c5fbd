#pragma once

#include "CorvaneSharedUI/Motion/DeckAnimation.h"

#include <QtCore/QLocale>
#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

/// What the Qibla card and its dial show for the stored location, as the singleton
/// `QiblaCardLogic`: the direction and distance to the Kaaba the model works out from the same
/// coordinates, their texts, and the sentence shown while no direction is known. An absent
/// coordinate or value is `undefined` in QML and an invalid QVariant here.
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

    /// Degrees clockwise from true north, 0 up to 360; none while either coordinate is absent.
    Q_INVOKABLE [[nodiscard]] static QVariant bearing(const QVariant &latitude, const QVariant &longitude);
    /// Kilometres along the great circle; none while either coordinate is absent.
    Q_INVOKABLE [[nodiscard]] static QVariant distance(const QVariant &latitude, const QVariant &longitude);
    /// "293.4° WNW".
    Q_INVOKABLE [[nodiscard]] static QString bearingText(double bearing);
    /// "8,124 km to Makkah": whole kilometres, halves away from zero, grouped as the user's
    /// locale groups digits.
    Q_INVOKABLE [[nodiscard]] static QString distanceText(double kilometres);
    [[nodiscard]] static QString distanceText(double kilometres, const QLocale &locale);
    /// Why no direction shows: the location request's sentence (or "Locating…") while the
    /// current location is followed, else the hint to turn it on.
    Q_INVOKABLE [[nodiscard]] static QString statusText(bool useCurrentLocation, const QVariant &locationStatus);
    /// The dial's one spoken description.
    Q_INVOKABLE [[nodiscard]] static QString dialDescription(double bearing);
};
