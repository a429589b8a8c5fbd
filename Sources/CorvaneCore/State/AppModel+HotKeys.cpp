// The two global shortcuts the Dashboard records, and opening web pages from outside data.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "AppModelFactory.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Logging/Logging.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Desktop/AlertSound.h"
#include "CorvaneServices/Desktop/LinkOpener.h"

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcModelHotKeys, "HotKeys")

void AppModel::setNotchToggleShortcut(const KeyCombo &combo)
{
    trace("setNotchToggleShortcut"_L1);
    if (combo == searchShortcut()) {
        setSettingsMessage(u"That shortcut is already used for Search extensions."_s);
        return;
    }
    AppModelState::setNotchToggleShortcut(combo);
    persistKeyCombo(combo, SettingKeys::notchToggleShortcut);
    setSettingsMessage(std::nullopt);
    // The shell registers both hot keys again from the model's two shortcuts.
    Q_EMIT hotKeysChanged();
}

void AppModel::setSearchShortcut(const KeyCombo &combo)
{
    trace("setSearchShortcut"_L1);
    if (combo == notchToggleShortcut()) {
        setSettingsMessage(u"That shortcut is already used for the notch toggle."_s);
        return;
    }
    AppModelState::setSearchShortcut(combo);
    persistKeyCombo(combo, SettingKeys::searchShortcut);
    setSettingsMessage(std::nullopt);
    Q_EMIT hotKeysChanged();
}

void AppModel::resetNotchToggleShortcut()
{
    setNotchToggleShortcut(KeyCombo::defaultToggle);
}

void AppModel::resetSearchShortcut()
{
    setSearchShortcut(KeyCombo::defaultSearch);
}

void AppModel::playRefusalSound()
{
    trace("playRefusalSound"_L1);
    alertSound().play();
}

void AppModel::persistKeyCombo(const KeyCombo &combo, const DataSetting<KeyCombo> &row)
{
    defaults().set(row, Json::encodeBytes(combo));
}

void AppModel::openWebPage(const QString &text)
{
    trace("openWebPage"_L1);
    // These links come from services, feeds and the clipboard: only web and mail links are
    // handed to the desktop, so none can start another handler.
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid()) {
        qCWarning(lcModelHotKeys) << "web page not opened: not an address";
        return;
    }
    if (const std::optional<LinkOpener::Error> error = m_factory->linkOpener().open(url))
        qCWarning(lcModelHotKeys) << "web page not opened, scheme" << url.scheme() << "-" << LinkOpener::message(*error);
}
