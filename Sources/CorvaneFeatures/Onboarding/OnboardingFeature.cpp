// Onboarding and What's New: the welcome sheet's completion and desktop checks, and the release
// notes shown once per version.
#include "CorvaneFeatures/Onboarding/OnboardingFeature.h"

#include "CorvaneModels/App/AppVersion.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Desktop/ReadinessProvider.h"
#include "CorvaneServices/Events/FocusAuthorization.h"
#include "CorvaneServices/Events/SystemEventService.h"
#include "CorvaneServices/Location/LocationService.h"

#include <QtGui/QGuiApplication>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Takes the state and the token as arguments because it is no member. The state is a child of the
// feature and goes with it, so the token must be tested after the wait and before the first
// setter.
QCoro::Task<void> readDesktop(ReadinessProvider &provider, OnboardingState *state, LivenessToken alive)
{
    const ReadinessReport report = co_await provider.check();
    if (!alive)
        co_return;
    state->setKeyringAvailable(report.keyring);
    state->setGeoClueAvailable(report.geoClue);
    state->setMediaPlayerSeen(report.mediaPlayer);
    state->setTrayProtocol(trayProtocolName(report.tray));
    state->setX11Session(report.x11Session);
}

} // namespace

OnboardingFeature::OnboardingFeature(FeatureContext context, OnboardingServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_state(new OnboardingState(this))
{
}

OnboardingFeature::~OnboardingFeature()
{
    // Ends the tokens first, so a desktop check still under way leaves the state alone when it
    // resumes.
    m_liveness.end();
}

void OnboardingFeature::load(const SettingsReader &read)
{
    m_state->setOnboardingCompleted(read.flag(SettingKeys::onboardingCompleted));
    // Kept as an optional: no stored version is how completeOnboarding recognizes a first
    // completion.
    m_state->setLastSeenWhatsNewVersion(read.optionalText(SettingKeys::lastSeenWhatsNewVersion));
    m_state->setAutomationPrompted(read.flag(SettingKeys::automationPrompted));
}

void OnboardingFeature::completeOnboarding()
{
    m_context.traceOperation("completeOnboarding"_L1);
    m_state->setOnboardingCompleted(true);
    m_context.settings.set(SettingKeys::onboardingCompleted, true);
    m_state->setShowOnboarding(false);
    // A fresh install never shows What's New for the version it started with.
    if (!m_state->lastSeenWhatsNewVersion())
        dismissWhatsNew();
}

void OnboardingFeature::setOnboardingVisible(bool visible)
{
    m_context.traceOperation("setOnboardingVisible"_L1);
    m_state->setShowOnboarding(visible);
}

void OnboardingFeature::dismissWhatsNew()
{
    m_context.traceOperation("dismissWhatsNew"_L1);
    // The running version is stored, not the one named by the release notes.
    // presentWhatsNewIfNeeded compares the two as text, so they must be spelled alike for a
    // dismissed sheet to stay away.
    const QString version = AppVersion::marketing;
    m_state->setLastSeenWhatsNewVersion(version);
    m_context.settings.set(SettingKeys::lastSeenWhatsNewVersion, version);
    m_state->setShowWhatsNew(false);
}

void OnboardingFeature::presentWhatsNewIfNeeded()
{
    const std::optional<WhatsNewRelease> release = m_services.whatsNewRelease();
    // With "1.2" seen and notes for "1.3" the sheet shows; with "1.3" seen it does not. No stored
    // version differs from every release, so the sheet shows then too.
    if (!release || m_state->lastSeenWhatsNewVersion() == release->version)
        return;
    m_state->setShowWhatsNew(true);
}

void OnboardingFeature::openWhatsNew()
{
    m_context.traceOperation("openWhatsNew"_L1);
    if (m_services.whatsNewRelease())
        m_state->setShowWhatsNew(true);
}

void OnboardingFeature::probeAutomation()
{
    m_context.traceOperation("probeAutomation"_L1);
    // Remembered before the players are read, so the flag stands whatever that reading brings.
    m_state->setAutomationPrompted(true);
    m_context.settings.set(SettingKeys::automationPrompted, true);
    // Reading the players is what a desktop may ask the user about; here it also shows the
    // track at once.
    m_services.readPlayers();
}

void OnboardingFeature::checkReadiness()
{
    m_context.traceOperation("checkReadiness"_L1);
    // A service started or a setting changed elsewhere shows as soon as the user comes back.
    if (!m_activation && qGuiApp) {
        // Made once: the stored connection is valid afterwards, so the call from inside the lambda
        // does not connect again. Without an application object nothing is connected, and a later
        // call tries anew. With this as the context, the connection ends when the feature is
        // destroyed.
        m_activation = connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                               [this](Qt::ApplicationState applicationState) {
                                   if (applicationState == Qt::ApplicationActive && m_state->showOnboarding())
                                       checkReadiness();
                               });
    }
    // The check runs detached and fills the state when it finishes. Calls are not held back while
    // one is running, so of two overlapping checks the one that finishes last decides the values.
    Async::detach(readDesktop(m_services.readiness(), m_state, m_liveness.token()));
}

void OnboardingFeature::requestFocusAccess()
{
    m_context.traceOperation("requestFocusAccess"_L1);
    m_services.systemEvents().requestFocusAccess();
}

FocusAuthorization OnboardingFeature::focusAuthStatus() const
{
    return m_services.systemEvents().focusAuthorization();
}

LocationAuthorization OnboardingFeature::locationAuthStatus() const
{
    return m_services.location().authorization();
}

#include "moc_OnboardingFeature.cpp"
