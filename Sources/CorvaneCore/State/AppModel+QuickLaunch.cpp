// Quick launch: the pinned applications, found by their desktop-entry identifiers and started
// through the desktop's launcher.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "AppModelFactory.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Desktop/AppIconProvider.h"
#include "CorvaneServices/Desktop/DefaultApplication.h"
#include "CorvaneServices/Desktop/DesktopEntryReader.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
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

/// The desktop entry of the application another platform names by `bundleID`: the music
/// player is whichever application the desktop opens music files with; the streaming client
/// is found by the entry names its packages install (the Flatpak's included). Any other
/// identifier is taken as a desktop-entry identifier.
std::optional<QString> applicationEntry(const QString &bundleID)
{
    const QString lowered = bundleID.toLower();
    if (lowered == u"com.apple.music"_s) {
        for (const QString &type : {u"audio/mpeg"_s, u"audio/flac"_s, u"audio/x-vorbis+ogg"_s})
            if (std::optional<QString> entry = DefaultApplication::entryFor(type))
                return entry;
        return std::nullopt;
    }
    if (lowered == u"com.spotify.client"_s) {
        for (const QString &id : {u"spotify.desktop"_s, u"com.spotify.Client.desktop"_s, u"spotify-client.desktop"_s})
            if (std::optional<QString> entry = AppIconProvider::desktopEntryPath(id))
                return entry;
        return std::nullopt;
    }
    return quickLaunchEntry(bundleID);
}

/// The shelf holds four applications.
constexpr qsizetype quickLaunchLimit = 4;

} // namespace

std::optional<QuickLaunchApp> AppModel::quickLaunchApp(const QString &entryPath)
{
    const QString canonical = QFileInfo(entryPath).canonicalFilePath();
    if (canonical.isEmpty() || !canonical.endsWith(u".desktop"_s))
        return std::nullopt;
    for (const QString &folder : AppIconProvider::dataDirectories()) {
        const QString applications = QFileInfo(folder + u"/applications"_s).canonicalFilePath();
        if (applications.isEmpty() || !canonical.startsWith(applications + u'/'))
            continue;
        const QString id = DesktopEntryReader::identifier(canonical.mid(applications.size() + 1));
        // Only the entry the identifier finds again can be launched by it later: an entry
        // masked by another of the same identifier, or one the user deleted, is none.
        const std::optional<QString> found = quickLaunchEntry(id);
        if (!found || QFileInfo(*found).canonicalFilePath() != canonical)
            return std::nullopt;
        const std::optional<DesktopEntry> entry = DesktopEntryReader::read(canonical);
        if (!entry)
            return std::nullopt;
        // The entry's own name ("Calendar"), where the file name would read "org.gnome.Calendar".
        QuickLaunchApp app;
        app.name = entry->name.isEmpty() ? id : entry->name;
        app.bundleID = id;
        return app;
    }
    return std::nullopt;
}

void AppModel::chooseQuickLaunchApplication()
{
    trace("chooseQuickLaunchApplication"_L1);
    Async::detach([](AppModel *model, LivenessToken alive) -> QCoro::Task<void> {
        FilePanel panel;
        panel.mimeTypes = {u"application/x-desktop"_s};
        const std::optional<QUrl> chosen = co_await ImageConverterService::presentModal(panel);
        if (!alive || !chosen || !chosen->isLocalFile())
            co_return;
        if (const std::optional<QuickLaunchApp> app = quickLaunchApp(chosen->toLocalFile()))
            model->addQuickLaunch(*app);
    }(this, m_liveness.token()));
}

void AppModel::addQuickLaunch(const QuickLaunchApp &app)
{
    trace("addQuickLaunch"_L1);
    QList<QuickLaunchApp> apps = quickLaunchApps();
    if (apps.size() >= quickLaunchLimit
        || std::any_of(apps.cbegin(), apps.cend(), [&](const QuickLaunchApp &pinned) { return pinned.bundleID == app.bundleID; }))
        return;
    apps.append(app);
    setQuickLaunchApps(apps);
    persistQuickLaunch();
}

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

void AppModel::openApplication(const QString &bundleID)
{
    trace("openApplication"_L1);
    // An application that is not installed is simply not opened, without a word.
    if (const std::optional<QString> entry = applicationEntry(bundleID))
        m_factory->launchProgram(u"gio"_s, {u"launch"_s, *entry});
}

void AppModel::persistQuickLaunch()
{
    trace("persistQuickLaunch"_L1);
    const QByteArray encoded = Json::encodeBytes(quickLaunchApps());
    if (!encoded.isEmpty())
        defaults().set(SettingKeys::quickLaunchApps, encoded);
}
