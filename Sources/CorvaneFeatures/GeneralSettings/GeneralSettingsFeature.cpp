// The general settings: the login item, haptics, the black band and the settings sentence.
#include "CorvaneFeatures/GeneralSettings/GeneralSettingsFeature.h"

#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Desktop/Haptics.h"
#include "CorvaneServices/Desktop/LaunchAtLogin.h"

#include <utility>

using namespace Qt::StringLiterals;

GeneralSettingsFeature::GeneralSettingsFeature(FeatureContext context, GeneralSettingsServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_state(new GeneralSettingsState(this))
{
}

void GeneralSettingsFeature::loadHaptics()
{
    m_state->setHapticsEnabled(Haptics::isEnabled(m_context.settings));
}

void GeneralSettingsFeature::loadBlackBand(const SettingsReader &read)
{
    // Going through the setter also writes the key and emits blackBandRequested, even when the
    // value is the one already held.
    setFullBlackMenuBar(read.flag(SettingKeys::fullBlackMenuBar));
}

void GeneralSettingsFeature::loadLaunchAtLogin()
{
    m_state->setLaunchAtLoginEnabled(m_services.launchAtLoginEnabled());
    m_state->setSettingsMessage(std::nullopt);
}

void GeneralSettingsFeature::setLaunchAtLogin(bool on)
{
    m_context.traceOperation("setLaunchAtLogin"_L1);
    const std::optional<QString> error = LaunchAtLogin::setEnabled(m_services.configFolder, on);
    // The desktop is asked again after the write, so the switch shows the real outcome. If `on` is
    // true and no error came back but the desktop reports false, the switch goes to false and the
    // sentence explains it. An error's own text comes before that general sentence.
    const bool applied = m_services.launchAtLoginEnabled();
    m_state->setLaunchAtLoginEnabled(applied);
    if (error)
        m_state->setSettingsMessage(*error);
    else if (applied != on)
        m_state->setSettingsMessage(u"The system did not apply the login-item change."_s);
    else
        m_state->setSettingsMessage(std::nullopt);
}

void GeneralSettingsFeature::setHapticsEnabled(bool on)
{
    // An equal value stops here, so switching on twice plays one tick.
    if (m_state->hapticsEnabled() == on)
        return;
    m_state->setHapticsEnabled(on);
    m_context.settings.set(SettingKeys::hapticsEnabled, on);
    // The tick reads the stored switch, so it confirms the change once the key is written.
    if (on)
        Haptics::tick(m_context.settings);
}

void GeneralSettingsFeature::setFullBlackMenuBar(bool on)
{
    m_state->setFullBlackMenuBar(on);
    m_context.settings.set(SettingKeys::fullBlackMenuBar, on);
    // The slot connected in make() draws the band from the state, not from the signal's argument,
    // so the state must be set before this.
    Q_EMIT blackBandRequested(on);
}

void GeneralSettingsFeature::showSettingsMessage(const std::optional<QString> &message)
{
    // There is one sentence for all settings, so the latest caller replaces what was there,
    // including a message from setLaunchAtLogin().
    m_state->setSettingsMessage(message);
}

#include "moc_GeneralSettingsFeature.cpp"
