#pragma once

#include "FeatureFixture.h"
#include "ScriptedReadinessProvider.h"

#include "CorvaneFeatures/Onboarding/OnboardingFeature.h"
#include "CorvaneModels/App/AppVersion.h"
#include "CorvaneModels/App/WhatsNewContent.h"

#include <QtCore/QVariantMap>

/// Onboarding as the views are handed it in their tests, its state set from `fields` (the
/// state's property names, in the form QML reads them). The desktop keeps offering what the
/// state shows, so a check leaves the given rows as they are; the release notes are the running
/// version's. `called` tells each operation by name.
class OnboardingFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(OnboardingFeature *feature READ feature CONSTANT)
    Q_PROPERTY(OnboardingState *state READ state CONSTANT)

public:
    OnboardingFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_desktop([this] {
            const OnboardingState &shown = *m_feature.state();
            TrayProtocol tray = TrayProtocol::none;
            for (const TrayProtocol known : {TrayProtocol::statusNotifierItem, TrayProtocol::xembed}) {
                if (shown.trayProtocol() == trayProtocolName(known))
                    tray = known;
            }
            return ReadinessReport{shown.keyringAvailable(), shown.geoClueAvailable(), shown.mediaPlayerSeen(), tray,
                                   shown.x11Session()};
        })
        , m_feature(context(), OnboardingServices{
              .readiness = [this]() -> ReadinessProvider & { return m_desktop; },
              .whatsNewRelease = [] { return WhatsNewContent::current(AppVersion::marketing); },
              .readPlayers = [this] { Q_EMIT called(QStringLiteral("readPlayers")); },
          })
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    [[nodiscard]] OnboardingFeature *feature() { return &m_feature; }
    [[nodiscard]] OnboardingState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    ScriptedReadinessProvider m_desktop;
    OnboardingFeature m_feature;
};

/// Makes the fixtures, as the singleton OnboardingFixtures of Corvane.FeatureFixtures; each
/// lives as long as the engine.
class OnboardingFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE OnboardingFeatureFixture *make(const QVariantMap &fields)
    {
        return new OnboardingFeatureFixture(fields, this);
    }
};
