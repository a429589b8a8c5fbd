#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/QuickToggles/QuickTogglesState.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

class QuickToggleService;

/// The quick toggles: dark mode, the desktop icons and the microphone mute, read from the
/// desktop and flipped there (low power is only read). The one writer of its state; the card
/// reads it and calls these operations.
class QuickTogglesFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its service.")
    Q_PROPERTY(QuickTogglesState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("quickToggles"); }
    /// Made from its services and the features it needs (QuickTogglesFeature+Registration.cpp).
    [[nodiscard]] static QuickTogglesFeature *make(FeatureBuild<QuickTogglesFeature> &build);

    /// The desktop's switches, made on first use; outlives the feature.
    using Service = std::function<QuickToggleService &()>;

    QuickTogglesFeature(FeatureContext context, Service service, QObject *parent = nullptr);
    ~QuickTogglesFeature() override;

    [[nodiscard]] QuickTogglesState *state() const { return m_state; }

    /// Reads the four switches and stores them only when they differ; from the first reading
    /// on, a change a source announces is read at once.
    Q_INVOKABLE void refreshQuickToggles();
    /// Each sets the opposite of what is shown, says so when the desktop refuses, and reads
    /// the switches again.
    Q_INVOKABLE void toggleDarkMode();
    Q_INVOKABLE void toggleDesktopIcons();
    Q_INVOKABLE void toggleMicrophoneMute();

private:
    FeatureContext m_context;
    Service m_service;
    QuickTogglesState *m_state;
    LivenessGuard m_liveness; ///< last: ends first
};
