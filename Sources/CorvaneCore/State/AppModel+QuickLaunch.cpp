// Quick launch: the pinned applications, found by their desktop-entry identifiers and started
// through the desktop's launcher.
#include "AppModel.h"

#include "AppModelFactory.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Desktop/AppIconProvider.h"

#include <QtCore/QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

/// The entry file of a pinned application; none when it is gone or the stored identifier is
/// not a plain desktop-file identifier (the list comes from a settings file anyone can edit).
std::optional<QString> quickLaunchEntry(const QString &bundleID)
{
    static const QRegularExpression plain(u"^[A-Za-z0-9._-]+$"_s);
    if (!plain.match(bundleID).hasMatch())
        return std::nullopt;
    return AppIconProvider::desktopEntryPath(bundleID);
}

} // namespace

bool AppModel::quickLaunchInstalled(const QuickLaunchApp &app) const
{
    return quickLaunchEntry(app.bundleID).has_value();
}

void AppModel::launchQuickLaunch(const QString &bundleID)
{
    trace("launchQuickLaunch"_L1);
    const std::optional<QString> entry = quickLaunchEntry(bundleID);
    // The entry file is one argument of the launcher, never text for a shell.
    if (!entry || !m_factory->launchProgram(u"gio"_s, {u"launch"_s, *entry}))
        setWorkspaceMessage(u"That app is no longer installed."_s);
}

void AppModel::persistQuickLaunch()
{
    trace("persistQuickLaunch"_L1);
    const QByteArray encoded = Json::encodeBytes(quickLaunchApps());
    if (!encoded.isEmpty())
        defaults().set(u"quickLaunchApps"_s, encoded);
}
