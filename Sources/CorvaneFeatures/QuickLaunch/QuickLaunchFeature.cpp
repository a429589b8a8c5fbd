// Quick launch: the pinned applications, found by their desktop-entry identifiers, and the
// players other platforms name, started through the desktop's launcher.
#include "CorvaneFeatures/QuickLaunch/QuickLaunchFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Desktop/AppIconProvider.h"
#include "CorvaneServices/Desktop/DefaultApplication.h"
#include "CorvaneServices/Desktop/DesktopEntryReader.h"

#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

QuickLaunchFeature::QuickLaunchFeature(FeatureContext context, QuickLaunchServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_state(new QuickLaunchState(this))
{
}

QuickLaunchFeature::~QuickLaunchFeature()
{
    m_liveness.end();
}

void QuickLaunchFeature::load(const SettingsReader &read)
{
    m_state->setQuickLaunchName(read.value(SettingKeys::quickLaunchName));
    m_state->setQuickLaunchBundleIdentifier(read.value(SettingKeys::quickLaunchBundleIdentifier));
    m_state->setQuickLaunchApps(read.value(SettingKeys::quickLaunchApps).value_or(QList<QuickLaunchApp>()));
}

void QuickLaunchFeature::migrateQuickLaunchList()
{
    // Only emptiness counts: a stored empty list is replaced too.
    if (!m_state->quickLaunchApps().isEmpty()
        || m_state->quickLaunchBundleIdentifier() == SettingKeys::quickLaunchBundleIdentifier.fallback)
        return;
    m_state->setQuickLaunchApps({{.name = m_state->quickLaunchName(), .bundleID = m_state->quickLaunchBundleIdentifier()}});
    writeQuickLaunch();
}

std::optional<QString> QuickLaunchFeature::desktopEntry(const QString &bundleID)
{
    static const QRegularExpression plain(u"^[A-Za-z0-9._-]+$"_s);
    if (!plain.match(bundleID).hasMatch())
        return std::nullopt;
    return AppIconProvider::desktopEntryPath(bundleID);
}

std::optional<QuickLaunchApp> QuickLaunchFeature::quickLaunchApp(const QString &entryPath)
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
        const std::optional<QString> found = desktopEntry(id);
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

bool QuickLaunchFeature::quickLaunchInstalled(const QuickLaunchApp &app) const
{
    return desktopEntry(app.bundleID).has_value();
}

void QuickLaunchFeature::launchQuickLaunch(const QString &bundleID)
{
    m_context.traceOperation("launchQuickLaunch"_L1);
    const std::optional<QString> entry = desktopEntry(bundleID);
    // The entry file is one argument of the launcher, never text for a shell.
    if (!entry || !m_services.launch(u"gio"_s, {u"launch"_s, *entry}))
        m_context.requests.showWorkspaceMessage(u"That app is no longer installed."_s);
}

namespace {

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
    return QuickLaunchFeature::desktopEntry(bundleID);
}

} // namespace

void QuickLaunchFeature::openApplication(const QString &bundleID)
{
    m_context.traceOperation("openApplication"_L1);
    // An application that is not installed is simply not opened, without a word.
    if (const std::optional<QString> entry = applicationEntry(bundleID))
        m_services.launch(u"gio"_s, {u"launch"_s, *entry});
}

void QuickLaunchFeature::chooseQuickLaunchApplication()
{
    m_context.traceOperation("chooseQuickLaunchApplication"_L1);
    Async::detach([](QuickLaunchFeature *feature, LivenessToken alive) -> QCoro::Task<void> {
        FilePanel panel;
        panel.mimeTypes = {u"application/x-desktop"_s};
        const std::optional<QUrl> chosen = co_await feature->m_services.choose(panel);
        if (!alive || !chosen || !chosen->isLocalFile())
            co_return;
        if (const std::optional<QuickLaunchApp> app = quickLaunchApp(chosen->toLocalFile()))
            feature->addQuickLaunch(*app);
    }(this, m_liveness.token()));
}

void QuickLaunchFeature::addQuickLaunch(const QuickLaunchApp &app)
{
    m_context.traceOperation("addQuickLaunch"_L1);
    QList<QuickLaunchApp> apps = m_state->quickLaunchApps();
    if (apps.size() >= quickLaunchLimit
        || std::any_of(apps.cbegin(), apps.cend(), [&](const QuickLaunchApp &pinned) { return pinned.bundleID == app.bundleID; }))
        return;
    apps.append(app);
    m_state->setQuickLaunchApps(apps);
    persistQuickLaunch();
}

void QuickLaunchFeature::removeQuickLaunch(const QString &bundleID)
{
    m_context.traceOperation("removeQuickLaunch"_L1);
    QList<QuickLaunchApp> apps = m_state->quickLaunchApps();
    apps.removeIf([&](const QuickLaunchApp &app) { return app.bundleID == bundleID; });
    m_state->setQuickLaunchApps(apps);
    persistQuickLaunch();
}

void QuickLaunchFeature::persistQuickLaunch()
{
    m_context.traceOperation("persistQuickLaunch"_L1);
    writeQuickLaunch();
}

void QuickLaunchFeature::writeQuickLaunch()
{
    const QByteArray encoded = Json::encodeBytes(m_state->quickLaunchApps());
    if (!encoded.isEmpty())
        m_context.settings.set(SettingKeys::quickLaunchApps, encoded);
}

#include "moc_QuickLaunchFeature.cpp"
