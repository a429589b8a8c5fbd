#include "CorvaneFeatures/GeneralSettings/SettingsSaveNotice.h"

#include "CorvaneFeatures/GeneralSettings/GeneralSettingsFeature.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <memory>

using namespace Qt::StringLiterals;

void SettingsSaveNotice::follow(SettingsStore &store, GeneralSettingsFeature &settings)
{
    // The next save that succeeds takes back its own sentence and leaves one that another
    // action put there since.
    auto shown = std::make_shared<QString>();
    QObject::connect(&store, &SettingsStore::saveFailed, &settings, [&settings, shown](const QString &reason) {
        *shown = u"Settings could not be saved: %1."_s.arg(reason);
        settings.showSettingsMessage(*shown);
    });
    QObject::connect(&store, &SettingsStore::saved, &settings, [&settings, shown] {
        if (!shown->isEmpty() && settings.state()->settingsMessage() == *shown)
            settings.showSettingsMessage(std::nullopt);
        shown->clear();
    });
}
