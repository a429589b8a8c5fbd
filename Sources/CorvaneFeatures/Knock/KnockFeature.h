#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureLink.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/Knock/KnockState.h"
#include "CorvaneModels/Knock/KnockAction.h"
#include "CorvaneModels/Knock/KnockGesture.h"
#include "CorvaneModels/Knock/KnockSensitivity.h"

#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>

class DeckLayoutFeature;
class MediaFeature;
class PanelPresentationFeature;
class KnockDetectionService;
class SettingsReader;

/// Knocking on the computer's case: the configuration of the three gestures (stored as JSON
/// under "knockConfiguration"), the detector running while knocks are on and the sensor exists,
/// and the knock test, which records gestures instead of acting on them. The one writer of its
/// state; the knock section of the Settings page reads it and calls these operations. What a
/// gesture does reaches other features: the feature asks for it and the model carries it out.
class KnockFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its detector.")
    Q_PROPERTY(KnockState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("knock"); }
    using Needs = FeatureNeeds<PanelPresentationFeature, MediaFeature, Later<DeckLayoutFeature>>;
    /// Made from its services and the features it needs (KnockFeature+Registration.cpp).
    [[nodiscard]] static KnockFeature *make(FeatureBuild<KnockFeature> &build);
    /// Carries out a gesture's action: the panel, the player or a module.
    void executeKnockAction(const KnockAction &action);

    /// `detector` outlives the feature.
    KnockFeature(FeatureContext context, KnockDetectionService &detector, QObject *parent = nullptr);

    [[nodiscard]] KnockState *state() const { return m_state; }

    /// Reads the stored configuration; one that cannot be decoded gives the default.
    void load(const SettingsReader &read) override;
    /// The model's start: records whether the sensor exists and, when knocks are on and it
    /// does, starts the detector.
    void start() override;

    /// Turns knocks on or off and stores it; on, the detector starts when the sensor exists.
    Q_INVOKABLE void setKnockEnabled(bool on);
    /// Stores the sensitivity and hands it to the detector, running or not.
    void setKnockSensitivity(KnockSensitivity sensitivity);
    /// Stores the action of `gesture`; the next gesture looks it up.
    void setKnockAction(const KnockAction &action, KnockGesture gesture);
    /// Asks the detector afresh whether the sensor exists.
    Q_INVOKABLE void refreshKnockHardwareAvailability();
    /// Runs the detector to show recognised gestures instead of acting on them; needs the sensor.
    Q_INVOKABLE void startKnockTest();
    /// Ends the test; the detector keeps running only while knocks are on.
    Q_INVOKABLE void stopKnockTest();
    /// Forgets the test's last gesture once the test panel has shown it.
    Q_INVOKABLE void clearKnockTestLastGesture();

Q_SIGNALS:
    /// A gesture outside the test asks for its configured action.
    void knockActionRequested(const KnockAction &action);

private:
    /// What a gesture's action reaches; made by make(), so a bare feature carries out none.
    struct Actions {
        PanelPresentationFeature &panel;
        MediaFeature &media;
        FeatureLink<DeckLayoutFeature> deck;
    };
    std::unique_ptr<Actions> m_actions;
    void recognised(KnockGesture gesture);
    /// Replaces the configuration and stores it as JSON; nothing is stored when it cannot be
    /// encoded, and the change is kept all the same.
    void storeConfiguration(const KnockConfiguration &configuration);

    FeatureContext m_context;
    KnockDetectionService &m_detector;
    KnockState *m_state;
};
