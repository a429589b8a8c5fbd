#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/NotchAppearance/NotchAppearanceFeature.h"
#include "CorvanePlatform/Settings/SettingsReader.h"

#include <QtCore/QVariantMap>

/// The notch appearance feature the views are handed in their tests, on settings in memory, its
/// state read from the empty store and then set from `fields` (the state's property names, in
/// the form QML reads them). `called` tells "layoutChangeRequested" and "hoverBeamChanged" as
/// the feature asks the panels for them.
class NotchAppearanceFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(NotchAppearanceFeature *feature READ feature CONSTANT)
    Q_PROPERTY(NotchAppearanceState *state READ state CONSTANT)

public:
    NotchAppearanceFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(context())
    {
        m_feature.load(SettingsReader(*m_context.settings));
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
        connect(&m_context.requests, &FeatureRequests::layoutChangeRequested, this,
                [this] { Q_EMIT called(QStringLiteral("layoutChangeRequested")); });
        connect(&m_feature, &NotchAppearanceFeature::hoverBeamChanged, this,
                [this] { Q_EMIT called(QStringLiteral("hoverBeamChanged")); });
    }

    [[nodiscard]] NotchAppearanceFeature *feature() { return &m_feature; }
    [[nodiscard]] NotchAppearanceState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    NotchAppearanceFeature m_feature;
};

/// Makes the fixtures, as the singleton NotchAppearanceFixtures of Corvane.FeatureFixtures; each
/// lives as long as the engine.
class NotchAppearanceFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE NotchAppearanceFeatureFixture *make(const QVariantMap &fields)
    {
        return new NotchAppearanceFeatureFixture(fields, this);
    }
};
