#pragma once

#include "FeatureTestContext.h"

#include "CorvaneFeatures/Weather/WeatherFeature.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Information/WeatherService.h"

#include <QtCore/QObject>
#include <QtCore/QVariantMap>

/// A weather service whose every request waits until it is cancelled or the clock passes it:
/// a refresh a view starts stays running, so the view keeps showing the forecast the test gave.
class PendingWeatherService final : public WeatherService
{
public:
    explicit PendingWeatherService(SleepClock &clock) : m_clock(clock) {}

    QCoro::Task<std::optional<WeatherSnapshot>> snapshot(double, double, QString) override { return never(); }
    QCoro::Task<std::optional<WeatherSnapshot>> snapshot(QString, QString) override { return never(); }

    static constexpr double neverSeconds = 1e9;

private:
    QCoro::Task<std::optional<WeatherSnapshot>> never()
    {
        co_await Async::sleep(neverSeconds, CancellationToken(), m_clock);
        co_return std::nullopt;
    }

    SleepClock &m_clock;
};

/// The weather feature the views are handed in their tests, its state set from `fields` (the
/// state's property names, in the form QML reads them) and its service never answering, so the
/// state stays as the test set it. The place it would fetch for is the prayer city "Ipoh",
/// Malaysia. `called` tells what the views asked of it: the name of each operation as it starts
/// ("refreshWeather") and "dashboard <section>"; `stored` what the feature wrote to settings.
class WeatherFeatureFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(WeatherFeature *feature READ feature CONSTANT)
    Q_PROPERTY(WeatherState *state READ state CONSTANT)

public:
    WeatherFeatureFixture(const QVariantMap &fields, QObject *parent)
        : QObject(parent)
        , m_service(m_context.clock)
        , m_feature(context(), m_service, [] { return WeatherPlace{.city = QStringLiteral("Ipoh"), .country = QStringLiteral("Malaysia")}; })
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
        connect(&m_feature, &WeatherFeature::dashboardPageRequested, this,
                [this](const QString &section) { Q_EMIT called(QStringLiteral("dashboard ") + section); });
    }

    ~WeatherFeatureFixture() override
    {
        // Lets every request still waiting end, so no suspended call outlives the test.
        m_context.clock.advance(2 * PendingWeatherService::neverSeconds);
    }

    [[nodiscard]] WeatherFeature *feature() { return &m_feature; }
    [[nodiscard]] WeatherState *state() { return m_feature.state(); }

    /// Writes one value of the state, as the feature would after a refresh or a setting.
    Q_INVOKABLE void assign(const QString &name, const QVariant &value)
    {
        if (!m_feature.state()->assign(QLatin1StringView(name.toLatin1()), value))
            qFatal("WeatherFeatureFixture: cannot assign %s", qPrintable(name));
    }

    /// The stored value of a settings key, as the feature wrote it; undefined when absent.
    Q_INVOKABLE QVariant stored(const QString &key) const { return m_context.settings->value(key).value_or(QVariant()); }

Q_SIGNALS:
    void called(const QString &text);

private:
    [[nodiscard]] FeatureContext context()
    {
        FeatureContext made = m_context.context();
        made.trace = [this](QLatin1StringView operation) { Q_EMIT called(QString(operation)); };
        return made;
    }

    FeatureTestContext m_context;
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
