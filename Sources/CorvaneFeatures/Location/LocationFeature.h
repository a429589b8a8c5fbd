#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/Location/LocationState.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/TaskHandle.h"

#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

class LocationService;
class SettingsReader;

/// The place prayer times, the weather and the Qibla share: the typed city and country or the
/// current location, and the request that locates it. The one writer of its state; the prayer,
/// weather and Qibla cards and editor sections read it and call these operations.
class LocationFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its location service.")
    Q_PROPERTY(LocationState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("location"); }
    /// Made from its services and the features it needs (LocationFeature+Registration.cpp).
    [[nodiscard]] static LocationFeature *make(FeatureBuild<LocationFeature> &build);
    /// Asks for the current location when it is used.
    void start() override;
    /// The Qibla's position when it is missing, and the current location again after a sleep.
    [[nodiscard]] FeatureRefresh refreshes() override;

    /// `service` is asked for when a request starts (it is made on first use).
    LocationFeature(FeatureContext context, std::function<LocationService &()> service, QObject *parent = nullptr);
    ~LocationFeature() override;

    [[nodiscard]] LocationState *state() const { return m_state; }

    /// Reads the stored place; a launch has no request sentence.
    void load(const SettingsReader &read) override;
    /// The request running now, if any.
    [[nodiscard]] const TaskHandle &locationTask() const { return m_locationTask; }
    /// The current location is followed but has no position yet.
    [[nodiscard]] bool isMissingCurrentCoordinate() const;
    /// Takes a typed place (the prayer section's): the current location goes off, a request on
    /// its way is dropped, and the place is stored. Nothing is refreshed here.
    void useTypedPlace(const QString &city, const QString &country);

    /// Locates the computer once; a second call while one runs does nothing. On success the
    /// position, its name and (where named) the city and country are stored.
    Q_INVOKABLE void requestCurrentLocation();
    /// Follows the current location or the typed city; on locates at once.
    Q_INVOKABLE void switchCurrentLocation(bool on);
    /// Opens the desktop's location privacy panel.
    Q_INVOKABLE void openLocationSettings();
    /// Whether the last request was refused access.
    Q_INVOKABLE [[nodiscard]] bool locationAccessDenied() const;

    /// Direction to the Kaaba from the stored position, degrees from north; none without one.
    [[nodiscard]] std::optional<double> qiblaBearing() const;
    /// That direction as the card shows it ("292.5° WNW").
    [[nodiscard]] std::optional<QString> qiblaDisplay() const;
    [[nodiscard]] std::optional<double> qiblaDistanceKilometres() const;

Q_SIGNALS:
    /// The place mode was switched; whatever was worked out for the old place is stale.
    void placeModeSwitched(bool useCurrentLocation);
    /// The place in force changed (a located position, or the typed city after switching off):
    /// what depends on it refreshes.
    void placeChanged();

private:
    FeatureContext m_context;
    std::function<LocationService &()> m_service;
    LocationState *m_state;
    TaskHandle m_locationTask;
    LivenessGuard m_liveness; ///< last: ends first
};
