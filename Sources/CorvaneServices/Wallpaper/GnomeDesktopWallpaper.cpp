#include "GnomeDesktopWallpaper.h"

#include <QtCore/QFileInfo>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

const auto interfaceSchema = "org.gnome.desktop.interface"_L1;
const auto colorSchemeKey = "color-scheme"_L1;
const auto pictureKey = "picture-uri"_L1;
const auto darkPictureKey = "picture-uri-dark"_L1;
const auto optionsKey = "picture-options"_L1;

enum Scaling : quint32 { proportionallyDown = 0, axesIndependently = 1, none = 2, proportionallyUpOrDown = 3 };

DesktopPictureOptions fitting(quint32 scaling, bool allowsClipping)
{
    DesktopPictureOptions options;
    options.scaling = scaling;
    options.allowsClipping = allowsClipping;
    return options;
}

WallpaperScreen wallpaperScreen(const QScreen *screen)
{
    WallpaperScreen entry;
    entry.key = screen->name().isEmpty() ? u"0"_s : screen->name();
    entry.frame = screen->geometry();
    entry.visibleFrame = screen->availableGeometry();
    return entry;
}

} // namespace

GnomeDesktopWallpaper::GnomeDesktopWallpaper(const QString &schema)
    : m_background(schema)
    , m_interface(interfaceSchema)
{
}

GnomeDesktopWallpaper::~GnomeDesktopWallpaper() = default;

QList<WallpaperScreen> GnomeDesktopWallpaper::screens() const
{
    QList<WallpaperScreen> list;
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (primary)
        list.append(wallpaperScreen(primary));
    const QList<QScreen *> all = QGuiApplication::screens();
    for (const QScreen *screen : all) {
        if (screen != primary)
            list.append(wallpaperScreen(screen));
    }
    return list;
}

std::optional<QUrl> GnomeDesktopWallpaper::urlSetting(const QString &key) const
{
    const std::optional<QString> text = m_background.string(key);
    if (!text || text->isEmpty())
        return std::nullopt;
    // Older settings may hold a plain path instead of a URI.
    if (text->startsWith(u'/'))
        return QUrl::fromLocalFile(*text);
    const QUrl url(*text, QUrl::StrictMode);
    return url.isValid() ? std::optional(url) : std::nullopt;
}

QUrl GnomeDesktopWallpaper::pictureUrl(const WallpaperScreen &) const
{
    std::optional<QUrl> url;
    if (m_interface.string(colorSchemeKey) == "prefer-dark"_L1)
        url = urlSetting(darkPictureKey);
    if (!url)
        url = urlSetting(pictureKey);
    return url.value_or(QUrl());
}

DesktopPicture GnomeDesktopWallpaper::picture(const WallpaperScreen &) const
{
    DesktopPicture picture;
    picture.url = urlSetting(pictureKey).value_or(QUrl());
    picture.darkUrl = urlSetting(darkPictureKey);
    if (const std::optional<QString> option = m_background.string(optionsKey))
        picture.options = optionsFor(*option);
    return picture;
}

QCoro::Task<std::optional<DesktopPictureError>> GnomeDesktopWallpaper::setPicture(WallpaperScreen, DesktopPicture picture)
{
    const QUrl &url = picture.url;
    if (!url.isValid() || url.isEmpty())
        co_return DesktopPictureError{DesktopPictureError::Kind::refused, u"invalid picture address"_s};
    // GNOME takes any address without complaint and then shows no picture.
    if (url.isLocalFile() && !QFileInfo(url.toLocalFile()).isReadable())
        co_return DesktopPictureError{DesktopPictureError::Kind::fileSystem,
                                      u"picture file cannot be read: %1"_s.arg(url.toLocalFile())};
    if (!m_background.isAvailable())
        co_return DesktopPictureError{DesktopPictureError::Kind::refused,
                                      u"the desktop's background settings are not installed"_s};

    const QString address = url.toString(QUrl::FullyEncoded);
    const QUrl dark = picture.darkUrl.value_or(url);
    const QString option = pictureOptionFor(picture.options);
    bool stored = m_background.setString(pictureKey, address);
    // Older GNOME keeps one picture for both styles.
    if (stored && m_background.hasStringKey(darkPictureKey))
        stored = m_background.setString(darkPictureKey, dark.toString(QUrl::FullyEncoded));
    if (stored)
        stored = option.isEmpty() ? m_background.reset(optionsKey) : m_background.setString(optionsKey, option);
    if (!stored)
        co_return DesktopPictureError{DesktopPictureError::Kind::refused, u"the desktop settings refused the picture"_s};

    const LivenessToken alive = m_liveness.token();
    co_await DesktopSettings::flush(m_flusher);
    if (!alive)
        co_return DesktopPictureError{DesktopPictureError::Kind::refused, u"the desktop went away"_s};
    // A write the settings service refused is undone by now.
    if (m_background.string(pictureKey) != address)
        co_return DesktopPictureError{DesktopPictureError::Kind::refused, u"the desktop settings did not keep the picture"_s};
    co_return std::nullopt;
}

bool GnomeDesktopWallpaper::hasPicturePerScreen() const
{
    return false;
}

DesktopPictureOptions GnomeDesktopWallpaper::optionsFor(const QString &pictureOption)
{
    if (pictureOption == "zoom"_L1 || pictureOption == "spanned"_L1)
        return fitting(proportionallyUpOrDown, true);
    if (pictureOption == "scaled"_L1)
        return fitting(proportionallyUpOrDown, false);
    if (pictureOption == "stretched"_L1)
        return fitting(axesIndependently, false);
    if (pictureOption == "centered"_L1 || pictureOption == "wallpaper"_L1)
        return fitting(none, false);
    return {};
}

QString GnomeDesktopWallpaper::pictureOptionFor(const DesktopPictureOptions &options)
{
    if (!options.scaling && !options.allowsClipping)
        return {};
    switch (options.scaling.value_or(proportionallyUpOrDown)) {
    case proportionallyDown:
        return u"scaled"_s;
    case axesIndependently:
        return u"stretched"_s;
    case none:
        return u"centered"_s;
    case proportionallyUpOrDown:
        return options.allowsClipping.value_or(true) ? u"zoom"_s : u"scaled"_s;
    default:
        return u"zoom"_s;
    }
}
