#include "InMemoryDesktopWallpaper.h"

#include <utility>

InMemoryDesktopWallpaper::InMemoryDesktopWallpaper(QList<Screen> screens, bool picturePerScreen)
    : m_screens(std::move(screens))
    , m_picturePerScreen(picturePerScreen)
{
}

InMemoryDesktopWallpaper::~InMemoryDesktopWallpaper() = default;

QList<WallpaperScreen> InMemoryDesktopWallpaper::screens() const
{
    QList<WallpaperScreen> list;
    for (const Screen &entry : m_screens)
        list.append(entry.screen);
    return list;
}

QUrl InMemoryDesktopWallpaper::pictureUrl(const WallpaperScreen &screen) const
{
    for (const Screen &entry : m_screens) {
        if (entry.screen == screen)
            return entry.picture;
    }
    return {};
}

DesktopPicture InMemoryDesktopWallpaper::picture(const WallpaperScreen &screen) const
{
    for (const Screen &entry : m_screens) {
        if (entry.screen == screen)
            return DesktopPicture{entry.picture, entry.darkPicture, entry.options};
    }
    return {};
}

QCoro::Task<std::optional<DesktopPictureError>> InMemoryDesktopWallpaper::setPicture(WallpaperScreen screen,
                                                                                     DesktopPicture picture)
{
    co_return store(screen, picture);
}

std::optional<DesktopPictureError> InMemoryDesktopWallpaper::store(const WallpaperScreen &screen,
                                                                   const DesktopPicture &picture)
{
    if (m_failure)
        return m_failure;
    bool found = false;
    for (Screen &entry : m_screens) {
        if (m_picturePerScreen && !(entry.screen == screen))
            continue;
        entry.picture = picture.url;
        entry.darkPicture = picture.darkUrl;
        entry.options = picture.options;
        found = true;
    }
    if (!found)
        return DesktopPictureError{DesktopPictureError::Kind::refused, QStringLiteral("no such screen")};
    ++m_pictureChanges;
    return std::nullopt;
}

bool InMemoryDesktopWallpaper::hasPicturePerScreen() const
{
    return m_picturePerScreen;
}

QList<InMemoryDesktopWallpaper::Screen> InMemoryDesktopWallpaper::state() const
{
    return m_screens;
}

void InMemoryDesktopWallpaper::setState(QList<Screen> screens)
{
    m_screens = std::move(screens);
}

void InMemoryDesktopWallpaper::setFailure(std::optional<DesktopPictureError> failure)
{
    m_failure = std::move(failure);
}

int InMemoryDesktopWallpaper::pictureChanges() const
{
    return m_pictureChanges;
}
