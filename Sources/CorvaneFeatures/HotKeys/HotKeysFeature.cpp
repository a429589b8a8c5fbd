// The global hot keys: the two combinations, their stored JSON data and the refused-key sound.
#include "CorvaneFeatures/HotKeys/HotKeysFeature.h"

#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Desktop/AlertSound.h"

#include <utility>

using namespace Qt::StringLiterals;

HotKeysFeature::HotKeysFeature(FeatureContext context, HotKeysServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_state(new HotKeysState(this))
{
}

void HotKeysFeature::load(const SettingsReader &read)
{
    // Set on the state directly, because store() would write the keys back and emit
    // hotKeysChanged.
    m_state->setNotchToggleShortcut(read.value(SettingKeys::notchToggleShortcut).value_or(KeyCombo::defaultToggle));
    m_state->setSearchShortcut(read.value(SettingKeys::searchShortcut).value_or(KeyCombo::defaultSearch));
}

void HotKeysFeature::setNotchToggleShortcut(const KeyCombo &combo)
{
    m_context.traceOperation("setNotchToggleShortcut"_L1);
    // The last argument picks the state field, the settings key and the refusal sentence; the
    // second is the combination that must differ.
    store(combo, m_state->searchShortcut(), true);
}

void HotKeysFeature::setSearchShortcut(const KeyCombo &combo)
{
    m_context.traceOperation("setSearchShortcut"_L1);
    store(combo, m_state->notchToggleShortcut(), false);
}

void HotKeysFeature::store(const KeyCombo &combo, const KeyCombo &other, bool toggle)
{
    // Checked before anything is written, so a refusal leaves the state, the stored key and the
    // registered hot keys as they were. The sentence names the other hot key, the one that holds
    // the combination.
    if (combo == other) {
        Q_EMIT settingsMessageRequested(toggle ? u"That shortcut is already used for Search extensions."_s
                                               : u"That shortcut is already used for the notch toggle."_s);
        return;
    }
    if (toggle) {
        m_state->setNotchToggleShortcut(combo);
        m_context.settings.set(SettingKeys::notchToggleShortcut, Json::encodeBytes(combo));
    } else {
        m_state->setSearchShortcut(combo);
        m_context.settings.set(SettingKeys::searchShortcut, Json::encodeBytes(combo));
    }
    // Clears an earlier refusal. Both signals come after the new combination is in the state,
    // since the hot keys are registered again from there.
    Q_EMIT settingsMessageRequested(std::nullopt);
    // The same combination again is registered again too.
    Q_EMIT hotKeysChanged();
}

void HotKeysFeature::resetNotchToggleShortcut()
{
    // The default passes the clash check too: if the search hot key now holds defaultToggle, the
    // reset is refused and the current combination stays.
    setNotchToggleShortcut(KeyCombo::defaultToggle);
}

void HotKeysFeature::resetSearchShortcut()
{
    setSearchShortcut(KeyCombo::defaultSearch);
}

void HotKeysFeature::playRefusalSound()
{
    m_context.traceOperation("playRefusalSound"_L1);
    m_services.alertSound().play();
}

#include "moc_HotKeysFeature.cpp"
