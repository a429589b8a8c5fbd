#include "Haptics.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

namespace Haptics {

bool isEnabled(const SettingsStore &settings)
{
    const std::optional<QVariant> stored = settings.value(SettingKeys::hapticsEnabled);
    // Only a Boolean counts: a number or text under the key leaves haptics on.
    if (!stored || stored->typeId() != QMetaType::Bool)
        return true;
    return stored->toBool();
}

bool tick(const SettingsStore &settings)
{
    // There is no haptic device to drive here: the tick is the decision alone.
    return isEnabled(settings);
}

} // namespace Haptics
