#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/Knock/KnockFeature.h"
#include "CorvaneServices/Knock/KnockDetectionService.h"
#include "CorvaneServices/Knock/KnockReplayProvider.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>

/// The knock feature the views are handed in their tests: its detector replays one quiet sample
/// (a machine with the sensor) or none (one without), so a knock comes only from recognise().
/// Its state is set from `fields` (the state's property names, in the form QML reads them);
/// `called` tells each operation as it starts.
class KnockFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(KnockFeature *feature READ feature CONSTANT)
    Q_PROPERTY(KnockState *state READ state CONSTANT)

public:
    KnockFeatureFixture(const QVariantMap &fields, bool sensor, QObject *parent)
        : FeatureFixture(parent)
        , m_detector(std::make_unique<KnockReplayProvider>(sensor ? QList<MotionSample>{MotionSample{.z = -1}}
                                                                  : QList<MotionSample>()))
        , m_feature(context(), m_detector)
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    [[nodiscard]] KnockFeature *feature() { return &m_feature; }
    [[nodiscard]] KnockState *state() { return m_feature.state(); }

    /// Gives the feature the default configuration, switched on or off, as a launch reads it.
    Q_INVOKABLE void configure(bool enabled)
    {
        KnockConfiguration configuration;
        configuration.isEnabled = enabled;
        m_feature.state()->setKnockConfiguration(configuration);
    }
    /// The configuration's actions and sensitivity, "{"none":{}}|…|medium"; with "on|" first
    /// while knocks are on.
    Q_INVOKABLE [[nodiscard]] QString configurationKey() const
    {
        const KnockConfiguration &configuration = m_feature.state()->knockConfiguration();
        QStringList parts;
        if (configuration.isEnabled)
            parts.append(QStringLiteral("on"));
        for (const KnockAction *action :
             {&configuration.singleKnockAction, &configuration.doubleKnockAction, &configuration.tripleKnockAction})
            parts.append(QString::fromUtf8(
                QJsonDocument(KnockAction::jsonEncode(*action).toObject()).toJson(QJsonDocument::Compact)));
        parts.append(toRaw(configuration.sensitivity));
        return parts.join(u'|');
    }
    /// The detector recognised `gesture` ("single", "double" or "triple").
    Q_INVOKABLE void recognise(const QString &gesture)
    {
        if (const std::optional<KnockGesture> known = fromRaw<KnockGesture>(gesture))
            Q_EMIT m_detector.gesture(*known);
    }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    KnockDetectionService m_detector;
    KnockFeature m_feature;
};

/// Makes the fixtures, as the singleton KnockFixtures of Corvane.FeatureFixtures; each lives as
/// long as the engine.
class KnockFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// `sensor`: whether the machine has the motion sensor.
    Q_INVOKABLE KnockFeatureFixture *make(const QVariantMap &fields, bool sensor)
    {
        return new KnockFeatureFixture(fields, sensor, this);
    }
};
