#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/Weather/WeatherFeature.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Information/Weather/WeatherService.h"

#include <QtCore/QVariantMap>

/// A weather service whose every request waits until it is cancelled or the clock passes it:
/// a refresh a view starts stays running, so the view keeps showing the forecast the test gave.
class PendingWeatherService final : public WeatherService
{
public:
    explicit PendingWeatherService(SleepClock &clock) : m_clock(clock) {}

    QCoro::Task<std::optional<WeatherSnapshot>> snapshot(double, double, QString) override { return never(); }
    QCoro::Task<std::optional<WeatherSnapshot>> snapshot(QString, QString) override { return never(); }

private:
    QCoro::Task<std::optional<WeatherSnapshot>> never()
    {
        co_await Async::sleep(FeatureFixture::neverSeconds, CancellationToken(), m_clock);
        co_return std::nullopt;
    }

    SleepClock &m_clock;
};

/// The weather feature the views are handed in their tests, its state set from `fields` (the
/// state's property names, in the form QML reads them) and its service never answering, so the
/// state stays as the test set it. The place it would fetch for is the prayer city "Ipoh",
/// Malaysia. `called` also tells "dashboard <section>".
class WeatherFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(WeatherFeature *feature READ feature CONSTANT)
    Q_PROPERTY(WeatherState *state READ state CONSTANT)

public:
    WeatherFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_service(m_context.clock)
        , m_feature(context(), m_service, [] { return WeatherPlace{.city = QStringLiteral("Ipoh"), .country = QStringLiteral("Malaysia")}; })
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
        tellAs(QStringLiteral("dashboard"), &m_context.requests, &FeatureRequests::dashboardPageRequested);
    }

    ~WeatherFeatureFixture() override { releasePendingWaits(); }

    [[nodiscard]] WeatherFeature *feature() { return &m_feature; }
    [[nodiscard]] WeatherState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override { return m_feature.state()->assign(name, value); }

    PendingWeatherService m_service;
    WeatherFeature m_feature;
};

/// Makes the fixtures, as the singleton WeatherFixtures of Corvane.FeatureFixtures; each lives
/// as long as the engine.
class WeatherFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE WeatherFeatureFixture *make(const QVariantMap &fields) { return new WeatherFeatureFixture(fields, this); }
};
