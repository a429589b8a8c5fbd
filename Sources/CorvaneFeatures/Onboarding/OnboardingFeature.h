#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/Onboarding/OnboardingState.h"
#include "CorvaneModels/App/WhatsNewRelease.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

enum class FocusAuthorization;
enum class LocationAuthorization;
class MediaFeature;
class LocationService;
class ReadinessProvider;
class SystemEventService;
class SettingsReader;

/// What onboarding is handed: the desktop checks of the welcome sheet (made on the first
/// check), the release notes of the running version (none when it has none), and the one
/// media refresh that reads the players when the user allows media control.
struct OnboardingServices {
    std::function<ReadinessProvider &()> readiness;
    std::function<std::optional<WhatsNewRelease>()> whatsNewRelease;
    std::function<void()> readPlayers;
    /// The focus status's source and the location, asked by the sheet's focus and location rows.
    std::function<SystemEventService &()> systemEvents;
    std::function<LocationService &()> location;
};

/// Onboarding and What's New: the welcome sheet of a first start with its desktop checks, its
/// completion for good, and the What's New sheet once per version. The one writer of its state;
/// the Dashboard window presents both sheets from it, the sheets and the general settings page
/// call these operations, and the application's start shows one of the two.
class OnboardingFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its desktop checks and release notes.")
    Q_PROPERTY(OnboardingState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("onboarding"); }
    using Needs = FeatureNeeds<MediaFeature>;
    /// Made from its services and the features it needs (OnboardingFeature+Registration.cpp).
    [[nodiscard]] static OnboardingFeature *make(FeatureBuild<OnboardingFeature> &build);

    OnboardingFeature(FeatureContext context, OnboardingServices services, QObject *parent = nullptr);
    ~OnboardingFeature() override;

    [[nodiscard]] OnboardingState *state() const { return m_state; }

    /// Reads "onboardingCompleted", "lastSeenWhatsNewVersion" and "automationPrompted".
    void load(const SettingsReader &read) override;

    /// "Get started": onboarding is done for good and the sheet closes; a first completion also
    /// counts the running version's What's New as seen.
    Q_INVOKABLE void completeOnboarding();
    /// Shows or hides the welcome sheet; closing it this way leaves onboarding to do.
    Q_INVOKABLE void setOnboardingVisible(bool visible);
    /// Reads what the desktop offers the panel into the welcome sheet's checks; from the first
    /// call on, reads again whenever the application becomes active while the sheet shows.
    Q_INVOKABLE void checkReadiness();
    /// Records the running version as seen and closes the What's New sheet.
    Q_INVOKABLE void dismissWhatsNew();
    /// Shows What's New when the running version has notes the user has not seen (exact text).
    Q_INVOKABLE void presentWhatsNewIfNeeded();
    /// Shows What's New when the running version has notes, seen or not.
    Q_INVOKABLE void openWhatsNew();
    /// Remembers that media control was asked for, then reads the players once.
    Q_INVOKABLE void probeAutomation();
    /// The focus row's button: reads the focus status at once when access is decided, else
    /// asks for access.
    Q_INVOKABLE void requestFocusAccess();
    /// Read afresh from their sources on every call.
    [[nodiscard]] FocusAuthorization focusAuthStatus() const;
    [[nodiscard]] LocationAuthorization locationAuthStatus() const;

private:
    FeatureContext m_context;
    OnboardingServices m_services;
    OnboardingState *m_state;
    QMetaObject::Connection m_activation; ///< re-checks on activation; made by checkReadiness()
    LivenessGuard m_liveness;             ///< last: ends first
};
