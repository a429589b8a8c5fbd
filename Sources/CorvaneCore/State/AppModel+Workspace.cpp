// The workspace reset.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

/// The Studio's keys, removed by the reset in this order.
constexpr std::array<QLatin1StringView, 38> studioKeys{
    SettingKeys::compactWidth.name, SettingKeys::expandedWidth.name, SettingKeys::expandedHeightPadding.name,
    SettingKeys::cornerRadius.name, SettingKeys::expandedTopLeadingRadius.name,
    SettingKeys::expandedTopTrailingRadius.name, SettingKeys::expandedBottomLeadingRadius.name,
    SettingKeys::expandedBottomTrailingRadius.name, SettingKeys::selectedDisplay.name,
    SettingKeys::selectedDisplayID.name, SettingKeys::expandOnHover.name, SettingKeys::collapseDelay.name,
    SettingKeys::notchAnimationStyle.name, SettingKeys::ambientLightEnabled.name,
    SettingKeys::glowSpread.name, SettingKeys::glowBrightness.name, SettingKeys::glowPulseSpeed.name,
    SettingKeys::glowPalette.name, SettingKeys::glowInCompactView.name,
    SettingKeys::ambientLightInExpanded.name, SettingKeys::hoverBeamEnabled.name,
    SettingKeys::hoverBeamInCompact.name, SettingKeys::hoverBeamInExpanded.name,
    SettingKeys::hoverBeamGradient.name, SettingKeys::hoverBeamAnimation.name,
    SettingKeys::hoverBeamSpeed.name, SettingKeys::hoverBeamSpread.name,
    SettingKeys::hoverBeamBrightness.name, SettingKeys::hoverBeamWidth.name, SettingKeys::focusDuration.name,
    SettingKeys::moduleOrder.name, SettingKeys::enabledModules.name, SettingKeys::notchLayout.name,
    SettingKeys::compactWaveStyle.name, SettingKeys::compactWaveTint.name, SettingKeys::compactWaveSpeed.name,
    SettingKeys::compactWaveIntensity.name, SettingKeys::fullBlackMenuBar.name,
};

} // namespace

void AppModel::resetWorkspace()
{
    trace("resetWorkspace"_L1);
    // Every Studio setting back to its launch default, set directly by its feature: no clamp,
    // write or notice on the way. The shoulders, the stored image and everything else stay.
    m_features.forEach([](Feature &feature) { feature.restoreDefaults(); });
    for (QLatin1StringView key : studioKeys)
        defaults().remove(QString(key));
    Q_EMIT layoutChanged();
}
