#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/Weather/WeatherPlace.h"
#include "CorvaneFeatures/Weather/WeatherState.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

class LocationFeature;
class SettingsReader;
class SettingsStore;
class WeatherService;

/// The weather: the forecast for the place in force, its cache, the typed place and the unit.
/// The one writer of its state; the weather card, its editor section, the Overview and the lock
/// screen read the state and call these operations.
class WeatherFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its services.")
    Q_PROPERTY(WeatherState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("weather"); }
    using Needs = FeatureNeeds<LocationFeature>;
    /// Made from its services and the features it needs (WeatherFeature+Registration.cpp).
    [[nodiscard]] static WeatherFeature *make(FeatureBuild<WeatherFeature> &build);
    /// Puts back the last cached forecast (restoreCache()).
    void restore() override;
    /// Its refresh, its part of a full refresh and its step of the module loop.
    [[nodiscard]] FeatureRefresh refreshes() override;

    /// `place` answers the shared place settings whenever a refresh needs them.
    WeatherFeature(FeatureContext context, WeatherService &service, std::function<WeatherPlace()> place,
                   QObject *parent = nullptr);
    ~WeatherFeature() override;

    [[nodiscard]] WeatherState *state() const { return m_state; }

    /// Reads the typed place and the unit.
    void load(const SettingsReader &read) override;
    /// Puts back the last cached forecast, whatever its age: the refresh loop fetches again
    /// when it is stale.
    void restoreCache(const SettingsStore &store);
    /// The refresh loop's step: fetches unless the forecast shown is for the place in force and
    /// younger than `freshnessSeconds`.
    void refreshIfStale();
    /// The place a refresh would ask for ("gps|<lat>|<lon>|<name>", "city|<city>|<country>");
    /// none while there is none to ask for.
    [[nodiscard]] std::optional<QString> weatherPlaceKey() const;
    /// Whether the forecast shown is for the place in force and not yet stale.
    [[nodiscard]] bool weatherIsFresh() const;

    /// Fetches the forecast for the place in force; with the current location and no position
    /// yet, asks for the location instead (which refreshes again once it has one).
    Q_INVOKABLE void refreshWeather();
    /// Stores the trimmed weather place (empty texts too) and refreshes the weather.
    Q_INVOKABLE void saveWeatherLocation(const QString &city, const QString &country);
    /// Shows temperatures in Fahrenheit or Celsius and stores the choice; nothing is fetched.
    Q_INVOKABLE void changeWeatherUnits(bool fahrenheit);
    /// Asks for a Dashboard page (the card's way to its settings).
    Q_INVOKABLE void openDashboardPage(const QString &section) { m_context.requests.openDashboardPage(section); }

    /// How long a forecast counts as fresh, in seconds.
    static constexpr double freshnessSeconds = 600;

Q_SIGNALS:
    /// The current location is used but has no position yet.
    void currentLocationNeeded();

private:
    void applyWeather(const WeatherSnapshot &forecast);
    void persistWeather(const WeatherSnapshot &forecast);
    /// The typed city, or the prayer city when none is typed; the same for the country.
    [[nodiscard]] QString townOf(const WeatherPlace &place) const;
    [[nodiscard]] QString nationOf(const WeatherPlace &place) const;

    FeatureContext m_context;
    WeatherService &m_service;
    std::function<WeatherPlace()> m_place;
    /// The shared place, whose changes move the module loop's step; set by make().
    LocationFeature *m_location = nullptr;
    WeatherState *m_state;
    QString m_fetchedFor; ///< weatherPlaceKey() of the forecast shown; empty before one
    LivenessGuard m_liveness; ///< last: ends first
};
