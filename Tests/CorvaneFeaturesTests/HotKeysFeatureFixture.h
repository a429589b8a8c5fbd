#pragma once

#include "CountedAlertSound.h"
#include "FeatureFixture.h"

#include "CorvaneFeatures/HotKeys/HotKeysFeature.h"
#include "CorvanePlatform/Settings/SettingsReader.h"

#include <QtCore/QVariantMap>

/// The hot keys feature the views are handed in their tests, on settings in memory, its state
/// set from `fields` (the state's property names, in the form QML reads them). `called` tells
/// each operation by name, each accepted change as "hotKeysChanged" and each settings sentence
/// as "settingsMessage <text>" ("settingsMessage" alone when cleared); the refusal sound beeps
/// into a counter (`beeps`).
class HotKeysFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(HotKeysFeature *feature READ feature CONSTANT)
    Q_PROPERTY(HotKeysState *state READ state CONSTANT)
    Q_PROPERTY(int beeps READ beeps)

public:
    HotKeysFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(context(), HotKeysServices{.alertSound = [this]() -> AlertSound & { return m_sound; }})
    {
        m_feature.load(SettingsReader(*m_context.settings));
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
        connect(&m_feature, &HotKeysFeature::hotKeysChanged, this,
                [this] { Q_EMIT called(QStringLiteral("hotKeysChanged")); });
        connect(&m_feature, &HotKeysFeature::settingsMessageRequested, this,
                [this](const std::optional<QString> &message) {
                    Q_EMIT called(message ? QStringLiteral("settingsMessage ") + *message
                                          : QStringLiteral("settingsMessage"));
                });
    }

    [[nodiscard]] HotKeysFeature *feature() { return &m_feature; }
    [[nodiscard]] HotKeysState *state() { return m_feature.state(); }
    [[nodiscard]] int beeps() const { return m_sound.plays; }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    CountedAlertSound m_sound;
    HotKeysFeature m_feature;
};

/// Makes the fixtures, as the singleton HotKeysFixtures of Corvane.FeatureFixtures; each lives
/// as long as the engine.
class HotKeysFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE HotKeysFeatureFixture *make(const QVariantMap &fields) { return new HotKeysFeatureFixture(fields, this); }
};
