#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/GeneralSettings/GeneralSettingsFeature.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QVariantMap>

/// The general settings feature the Settings page is handed in its tests, on settings in
/// memory, with its autostart entry in a folder of its own that the desktop never follows
/// (a switch turned on shows off again, with the refusal's sentence), its state set from
/// `fields` (the state's property names). `called` tells each operation and
/// "blackBand <true|false>" when the band would be drawn or taken away.
class GeneralSettingsFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(GeneralSettingsFeature *feature READ feature CONSTANT)
    Q_PROPERTY(GeneralSettingsState *state READ state CONSTANT)

public:
    GeneralSettingsFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(context(),
                    GeneralSettingsServices{.configFolder = m_config.path(), .launchAtLoginEnabled = [] { return false; }})
    {
        connect(&m_feature, &GeneralSettingsFeature::blackBandRequested, this,
                [this](bool enabled) {
                    Q_EMIT called(enabled ? QStringLiteral("blackBand true") : QStringLiteral("blackBand false"));
                });
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    [[nodiscard]] GeneralSettingsFeature *feature() { return &m_feature; }
    [[nodiscard]] GeneralSettingsState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    QTemporaryDir m_config;
    GeneralSettingsFeature m_feature;
};

/// Makes the fixtures, as the singleton GeneralSettingsFixtures of Corvane.FeatureFixtures;
/// each lives as long as the engine.
class GeneralSettingsFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE GeneralSettingsFeatureFixture *make(const QVariantMap &fields)
    {
        return new GeneralSettingsFeatureFixture(fields, this);
    }
};
