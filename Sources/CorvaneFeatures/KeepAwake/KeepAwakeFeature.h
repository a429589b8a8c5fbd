#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/KeepAwake/KeepAwakeState.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class KeepAwakeService;

/// Keep awake: one screen-saver inhibition for a chosen period or until turned off, and its end.
/// The one writer of its state; the keep-awake card, the deck's tap on it and its editor section
/// read the state and call these operations, and the system loop ends a period that is over.
class KeepAwakeFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its service.")
    Q_PROPERTY(KeepAwakeState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("keepAwake"); }
    /// Made from its services and the features it needs (KeepAwakeFeature+Registration.cpp).
    [[nodiscard]] static KeepAwakeFeature *make(FeatureBuild<KeepAwakeFeature> &build);
    /// The system loop's end of a timed keep-awake, whatever the modules.
    [[nodiscard]] FeatureRefresh refreshes() override;

    /// `service` outlives the feature.
    KeepAwakeFeature(FeatureContext context, KeepAwakeService &service, QObject *parent = nullptr);
    ~KeepAwakeFeature() override;

    [[nodiscard]] KeepAwakeState *state() const { return m_state; }

    /// Starts or renews keep-awake for `seconds`, or until turned off without; a renewal keeps
    /// the one inhibition and only moves the end.
    void startKeepAwake(std::optional<double> seconds);
    Q_INVOKABLE void startKeepAwake(double seconds) { startKeepAwake(std::optional(seconds)); }
    /// Until turned off.
    Q_INVOKABLE void startKeepAwake() { startKeepAwake(std::nullopt); }
    /// Ends keep-awake at once; a start still waiting for its answer changes nothing after.
    Q_INVOKABLE void stopKeepAwake();

    /// What the card and the workspace say when the screen saver does not keep the display awake.
    [[nodiscard]] static QString refusedMessage();

    /// The system loop's step: ends a timed period that is over, whatever the modules in use.
    void endExpiredKeepAwake();

private:
    FeatureContext m_context;
    KeepAwakeService &m_service;
    KeepAwakeState *m_state;
    quint64 m_generation = 0; ///< a start overtaken by a stop or a newer start is dropped
    LivenessGuard m_liveness; ///< last: ends first
};
