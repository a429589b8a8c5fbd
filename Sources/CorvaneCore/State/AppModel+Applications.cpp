// Opening another platform's named applications (the music player, the streaming client) or a
// desktop entry, through the desktop's launcher.
#include "AppModel.h"

#include "AppModelFactory.h"

#include "CorvaneServices/Desktop/AppIconProvider.h"
#include "CorvaneServices/Desktop/DefaultApplication.h"

using namespace Qt::StringLiterals;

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

void AppModel::openApplication(const QString &bundleID)
{
    trace("openApplication"_L1);
    // An application that is not installed is simply not opened, without a word.
    if (const std::optional<QString> entry = applicationEntry(bundleID))
        m_factory->launchProgram(u"gio"_s, {u"launch"_s, *entry});
}
