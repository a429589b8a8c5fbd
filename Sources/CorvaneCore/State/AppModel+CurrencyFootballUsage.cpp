// The football table and fixtures.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

using namespace Qt::StringLiterals;

void AppModel::refreshFootball()
{
    trace("refreshFootball"_L1);
    setFootballError(std::nullopt);
    static_cast<void>(fetchFootball(footballLeague()));
}
