// The panel's expand requests, onboarding and What's New, and the permission rows and desktop
// checks of onboarding.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "AppModelFactory.h"

#include "CorvaneModels/App/AppVersion.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Desktop/ReadinessProvider.h"
#include "CorvaneServices/Desktop/LinkOpener.h"
#include "CorvaneServices/Events/SystemEventService.h"
#include "CorvaneServices/Location/LocationService.h"

#include <QtCore/QMetaMethod>
#include <QtGui/QGuiApplication>

using namespace Qt::StringLiterals;

void AppModel::requestExpand(std::optional<bool> expand)
{
    trace("requestExpand"_L1);
    // The panel controller animates and reports the result through setExpanded().
    if (isSignalConnected(QMetaMethod::fromSignal(&AppModel::expandCommandRequested))) {
        Q_EMIT expandCommandRequested(expand);
        return;
    }
    setExpanded(expand.value_or(!isExpanded()));
}

void AppModel::setExpanded(bool expanded)
{
    if (expanded == isExpanded())
        return;
    setIsExpanded(expanded);
    // A collapsed panel has no room for the enlarged camera preview.
    if (!expanded && cameraPreviewExpanded())
        setCameraPreviewExpanded(false);
    layoutDidChange();
}

void AppModel::completeOnboarding()
{
    trace("completeOnboarding"_L1);
    setOnboardingCompleted(true);
    defaults().set(SettingKeys::onboardingCompleted, true);
    setShowOnboarding(false);
    // A fresh install never shows What's New for the version it started with.
    if (!lastSeenWhatsNewVersion())
        dismissWhatsNew();
}

void AppModel::dismissWhatsNew()
{
    trace("dismissWhatsNew"_L1);
    const QString version = AppVersion::marketing;
    setLastSeenWhatsNewVersion(version);
    defaults().set(SettingKeys::lastSeenWhatsNewVersion, version);
    setShowWhatsNew(false);
}

void AppModel::presentWhatsNewIfNeeded()
{
    const std::optional<WhatsNewRelease> release = m_factory->whatsNewRelease();
    if (!release || lastSeenWhatsNewVersion() == release->version)
        return;
    setShowWhatsNew(true);
}

void AppModel::openWhatsNew()
{
    if (m_factory->whatsNewRelease())
        setShowWhatsNew(true);
}

void AppModel::probeAutomation()
{
    trace("probeAutomation"_L1);
    setAutomationPrompted(true);
    defaults().set(SettingKeys::automationPrompted, true);
    // Reading the players is what a desktop may ask the user about; here it also shows the
    // track at once.
    static_cast<void>(m_media->refreshMedia(true));
}

void AppModel::requestFocusAccess()
{
    trace("requestFocusAccess"_L1);
    systemEventService().requestFocusAccess();
}

FocusAuthorization AppModel::focusAuthStatus()
{
    return systemEventService().focusAuthorization();
}

LocationAuthorization AppModel::locationAuthStatus()
{
    return locationService().authorization();
}

void AppModel::checkReadiness()
{
    // A service started or a setting changed elsewhere shows as soon as the user comes back.
    if (!m_readinessActivation && qGuiApp) {
        m_readinessActivation = connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                                        [this](Qt::ApplicationState state) {
                                            if (state == Qt::ApplicationActive && showOnboarding())
                                                checkReadiness();
                                        });
    }
    [](AppModel *model, LivenessToken alive) -> QCoro::Task<void> {
        const ReadinessReport report = co_await model->m_factory->readinessProvider().check();
        if (!alive)
            co_return;
        model->setKeyringAvailable(report.keyring);
        model->setGeoClueAvailable(report.geoClue);
        model->setMediaPlayerSeen(report.mediaPlayer);
        model->setTrayProtocol(trayProtocolName(report.tray));
        model->setX11Session(report.x11Session);
    }(this, m_liveness.token());
}
