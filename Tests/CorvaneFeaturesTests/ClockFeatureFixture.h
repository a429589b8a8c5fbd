#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/Clock/ClockFeature.h"
#include "CorvanePlatform/Settings/SettingsReader.h"

#include <QtCore/QVariantMap>

/// The clock feature the views are handed in their tests, on settings in memory and the manual
/// clock (its `now()` is the fixture's time), its state set from `fields` (the state's property
/// names).
class ClockFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(ClockFeature *feature READ feature CONSTANT)
    Q_PROPERTY(ClockState *state READ state CONSTANT)

public:
    ClockFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(context())
    {
        m_feature.load(SettingsReader(*m_context.settings));
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    [[nodiscard]] ClockFeature *feature() { return &m_feature; }
    [[nodiscard]] ClockState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    ClockFeature m_feature;
};

/// Makes the fixtures, as the singleton ClockFixtures of Corvane.FeatureFixtures; each lives as
/// long as the engine.
class ClockFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE ClockFeatureFixture *make(const QVariantMap &fields) { return new ClockFeatureFixture(fields, this); }
};
