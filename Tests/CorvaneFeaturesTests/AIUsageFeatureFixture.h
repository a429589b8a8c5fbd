#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/AIUsage/AIUsageFeature.h"
#include "CorvaneServices/HookMonitor/AIUsageService.h"
#include "CorvaneServices/HookMonitor/NullAgentHookCenter.h"

#include <QtCore/QVariantMap>

/// A usage reader that never answers: a refresh a view starts stays running.
class PendingAIUsageService final : public AIUsageService
{
public:
    explicit PendingAIUsageService(SleepClock &clock) : m_clock(clock) {}

    QCoro::Task<QList<AIUsageSnapshot>> usage() override
    {
        co_await neverAnswered(m_clock);
        co_return QList<AIUsageSnapshot>();
    }

private:
    SleepClock &m_clock;
};

/// The coding-assistant monitor the views are handed in their tests: its meters never
/// answer, its hook centre listens nowhere, and its state is set from `fields` (the state's
/// property names, in the form QML reads them). `called` tells each operation by name as it
/// starts.
class AIUsageFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(AIUsageFeature *feature READ feature CONSTANT)
    Q_PROPERTY(AIUsageState *state READ state CONSTANT)

public:
    AIUsageFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_usage(m_context.clock)
        , m_feature(context(), AIUsageServices{.usage = m_usage, .hooks = m_hooks})
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    ~AIUsageFeatureFixture() override { releasePendingWaits(); }

    [[nodiscard]] AIUsageFeature *feature() { return &m_feature; }
    [[nodiscard]] AIUsageState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        if (name == QLatin1StringView("aiUsage"))
            return m_feature.state()->assign(name, listOf<AIUsageSnapshot>(value));
        if (name == QLatin1StringView("aiUsageHistory"))
            return m_feature.state()->assign(name, listOf<AIUsagePoint>(value));
        return m_feature.state()->assign(name, value);
    }

    PendingAIUsageService m_usage;
    NullAgentHookCenter m_hooks;
    AIUsageFeature m_feature;
};

/// Makes the fixtures, as the singleton AIUsageFixtures of Corvane.FeatureFixtures; each lives
/// as long as the engine.
class AIUsageFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE AIUsageFeatureFixture *make(const QVariantMap &fields) { return new AIUsageFeatureFixture(fields, this); }
};
