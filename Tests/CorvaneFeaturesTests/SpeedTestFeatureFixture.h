#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/SpeedTest/SpeedTestFeature.h"
#include "CorvaneServices/SpeedTest/NDT7Service.h"

#include <QtCore/QVariantMap>

/// A speed test whose server locator never answers: a run stays in its first phase.
class PendingNDT7Service final : public NDT7Service
{
public:
    explicit PendingNDT7Service(SleepClock &clock) : NDT7Service(static_cast<QObject *>(nullptr)), m_clock(clock) {}

    QCoro::Task<Expected<Server, SpeedTestError>> locate(CancellationToken) override
    {
        co_await neverAnswered(m_clock);
        co_return SpeedTestError{SpeedTestError::Kind::cancelled, std::nullopt};
    }
    QCoro::Task<Expected<Measurement, SpeedTestError>> measure(Direction, Server, CancellationToken) override
    {
        co_return SpeedTestError{SpeedTestError::Kind::cancelled, std::nullopt};
    }

private:
    SleepClock &m_clock;
};

/// The speed-test feature the views are handed in their tests, its state set from `fields` (the
/// state's property names, in the form QML reads them), its server never found, so the state
/// stays as the test set it but for what an operation changes. `called` tells each operation by
/// name.
class SpeedTestFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(SpeedTestFeature *feature READ feature CONSTANT)
    Q_PROPERTY(SpeedTestState *state READ state CONSTANT)

public:
    SpeedTestFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_service(m_context.clock)
        , m_feature(context(), [this]() -> NDT7Service & { return m_service; })
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    ~SpeedTestFeatureFixture() override { releasePendingWaits(); }

    [[nodiscard]] SpeedTestFeature *feature() { return &m_feature; }
    [[nodiscard]] SpeedTestState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    PendingNDT7Service m_service;
    SpeedTestFeature m_feature;
};

/// Makes the fixtures, as the singleton SpeedTestFixtures of Corvane.FeatureFixtures; each lives
/// as long as the engine.
class SpeedTestFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE SpeedTestFeatureFixture *make(const QVariantMap &fields) { return new SpeedTestFeatureFixture(fields, this); }
};
