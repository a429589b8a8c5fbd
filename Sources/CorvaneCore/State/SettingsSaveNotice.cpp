#include "SettingsSaveNotice.h"

#include "AppModel.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <memory>

using namespace Qt::StringLiterals;

void SettingsSaveNotice::follow(SettingsStore &store, AppModel &model)
{
    // The next save that succeeds takes back its own sentence and leaves one that another
    // action put there since.
    auto shown = std::make_shared<QString>();
    QObject::connect(&store, &SettingsStore::saveFailed, &model, [&model, shown](const QString &reason) {
        *shown = u"Settings could not be saved: %1."_s.arg(reason);
        model.setSettingsMessage(*shown);
    });
    QObject::connect(&store, &SettingsStore::saved, &model, [&model, shown] {
        if (!shown->isEmpty() && model.settingsMessage() == *shown)
            model.setSettingsMessage(std::nullopt);
        shown->clear();
    });
}
