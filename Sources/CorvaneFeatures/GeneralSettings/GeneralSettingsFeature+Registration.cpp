#include "CorvaneFeatures/GeneralSettings/GeneralSettingsFeature.h"

#include "CorvaneFeatures/GeneralSettings/SettingsSaveNotice.h"
#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneServices/Wallpaper/MenuBarWallpaperService.h"
#include <QtCore/QStandardPaths>

using namespace Qt::StringLiterals;

GeneralSettingsFeature *GeneralSettingsFeature::make(FeatureBuild<GeneralSettingsFeature> &build)
{
    AppServices &services = build.services();
    auto *settings = new GeneralSettingsFeature(build.context(), GeneralSettingsServices{
        .configFolder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
        .launchAtLoginEnabled = [&services] { return services.launchAtLoginEnabled(); },
    }, build.owner());
    // The band is drawn on every assignment of its switch, equal ones too, and the panels follow.
    settings->m_menuBar = [&services]() -> MenuBarWallpaperService & { return services.menuBarWallpaperService(); };
    connect(settings, &GeneralSettingsFeature::blackBandRequested, settings, [settings] {
        settings->applyBlackBand();
        settings->m_context.requests.relayout();
    });
    SettingsSaveNotice::follow(settings->m_context.settings, *settings);
    return settings;
}

void GeneralSettingsFeature::load(const SettingsReader &read)
{
    loadHaptics();
    // Stores the key and draws or removes the black band at once.
    loadBlackBand(read);
    loadLaunchAtLogin();
}

void GeneralSettingsFeature::start()
{
    applyBlackBand();
}

void GeneralSettingsFeature::restoreDefaults()
{
    // Stores the key and takes the black band away.
    setFullBlackMenuBar(false);
}

void GeneralSettingsFeature::applyBlackBand()
{
    m_context.traceOperation("applyBlackBand"_L1);
    if (!m_menuBar)
        return;
    // The desktop answers later.
    m_blackBandTask = TaskHandle::start([&service = m_menuBar(), enabled = m_state->fullBlackMenuBar()](CancellationToken) -> QCoro::Task<void> {
        co_await service.applyBlackBand(enabled);
    });
}
