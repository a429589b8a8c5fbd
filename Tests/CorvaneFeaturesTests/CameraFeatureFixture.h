#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/Camera/CameraFeature.h"

#include <QtCore/QVariantMap>

/// The camera feature the views are handed in their tests, its state set from `fields`, its
/// question for access answered by nobody. `called` tells each operation as it starts and a
/// privacy page asked for as "openPrivacySettings <anchor>".
class CameraFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(CameraFeature *feature READ feature CONSTANT)
    Q_PROPERTY(CameraState *state READ state CONSTANT)

public:
    CameraFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(context(), [] { return false; })
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
        tellAs(QStringLiteral("openPrivacySettings"), &m_context.requests, &FeatureRequests::privacySettingsRequested);
    }
    ~CameraFeatureFixture() override { releasePendingWaits(); }

    [[nodiscard]] CameraFeature *feature() { return &m_feature; }
    [[nodiscard]] CameraState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    CameraFeature m_feature;
};

/// Makes the fixtures, as the singleton CameraFixtures of Corvane.FeatureFixtures; each lives as
/// long as the engine.
class CameraFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE CameraFeatureFixture *make(const QVariantMap &fields) { return new CameraFeatureFixture(fields, this); }
};
