#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/ScreenTime/ScreenTimeFeature.h"
#include "CorvaneServices/ScreenTime/FrontmostAppTracker.h"
#include "CorvaneServices/ScreenTime/ScreenTimeService.h"

#include <QtCore/QVariantMap>

/// The window in front as a test sets it; none: no window is active.
class SetFrontmostApp final : public FrontmostAppTracker
{
public:
    std::optional<FrontmostApp> front;

    [[nodiscard]] bool isAvailable() const override { return true; }
    std::optional<FrontmostApp> frontmostApp() override { return front; }
};

/// The screen-time feature the views are handed in their tests, its module in use, its service
/// on the fixture's settings and a window nobody brings to the front, its state set from
/// `fields`. `called` tells each operation as it starts.
class ScreenTimeFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(ScreenTimeFeature *feature READ feature CONSTANT)
    Q_PROPERTY(ScreenTimeState *state READ state CONSTANT)

public:
    ScreenTimeFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_service(*m_context.settings, m_tracker, m_context.now())
        , m_feature(context(), m_service, [] { return true; })
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    [[nodiscard]] ScreenTimeFeature *feature() { return &m_feature; }
    [[nodiscard]] ScreenTimeState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    SetFrontmostApp m_tracker;
    ScreenTimeService m_service;
    ScreenTimeFeature m_feature;
};

/// Makes the fixtures, as the singleton ScreenTimeFixtures of Corvane.FeatureFixtures; each
/// lives as long as the engine.
class ScreenTimeFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE ScreenTimeFeatureFixture *make(const QVariantMap &fields)
    {
        return new ScreenTimeFeatureFixture(fields, this);
    }
};
