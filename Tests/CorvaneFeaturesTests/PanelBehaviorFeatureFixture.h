#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/PanelBehavior/PanelBehaviorFeature.h"
#include "CorvanePlatform/Settings/SettingsReader.h"

#include <QtCore/QVariantMap>

/// The panel behaviour feature the Studio's pages are handed in their tests, on settings in
/// memory, its state set from `fields` (the state's property names; "connectedDisplays" as a
/// list of {id, index, name}). `called` tells "displayChanged" when the panels would move.
class PanelBehaviorFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(PanelBehaviorFeature *feature READ feature CONSTANT)
    Q_PROPERTY(PanelBehaviorState *state READ state CONSTANT)

public:
    PanelBehaviorFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(context())
    {
        m_feature.load(SettingsReader(*m_context.settings));
        connect(&m_feature, &PanelBehaviorFeature::displayChanged, this,
                [this] { Q_EMIT called(QStringLiteral("displayChanged")); });
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    [[nodiscard]] PanelBehaviorFeature *feature() { return &m_feature; }
    [[nodiscard]] PanelBehaviorState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        if (name == QLatin1StringView("connectedDisplays") && value.metaType() == QMetaType::fromType<QVariantList>()) {
            QList<ConnectedDisplay> displays;
            for (const QVariant &entry : value.toList()) {
                const QVariantMap display = entry.toMap();
                displays.append({.id = display.value(QStringLiteral("id")).toUInt(),
                                 .index = display.value(QStringLiteral("index")).toLongLong(),
                                 .name = display.value(QStringLiteral("name")).toString()});
            }
            m_feature.state()->setConnectedDisplays(displays);
            return true;
        }
        return m_feature.state()->assign(name, value);
    }

    PanelBehaviorFeature m_feature;
};

/// Makes the fixtures, as the singleton PanelBehaviorFixtures of Corvane.FeatureFixtures; each
/// lives as long as the engine.
class PanelBehaviorFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE PanelBehaviorFeatureFixture *make(const QVariantMap &fields)
    {
        return new PanelBehaviorFeatureFixture(fields, this);
    }
};
