#pragma once

#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvaneServices/Wallpaper/InMemoryDesktopWallpaper.h"

/// A desktop whose new pictures wait until the test opens `answer`; then they go to the
/// desktop in memory behind it. Lets a test act while a service awaits the desktop.
class HeldDesktopWallpaper final : public DesktopWallpaper
{
public:
    explicit HeldDesktopWallpaper(InMemoryDesktopWallpaper &inner) : m_inner(inner) { }

    OneShotEvent answer;

    [[nodiscard]] QList<WallpaperScreen> screens() const override { return m_inner.screens(); }
    [[nodiscard]] QUrl pictureUrl(const WallpaperScreen &screen) const override { return m_inner.pictureUrl(screen); }
    [[nodiscard]] DesktopPicture picture(const WallpaperScreen &screen) const override { return m_inner.picture(screen); }
    [[nodiscard]] QCoro::Task<std::optional<DesktopPictureError>> setPicture(WallpaperScreen screen,
                                                                           DesktopPicture picture) override
    {
        co_await answer.wait();
        co_return co_await m_inner.setPicture(screen, picture);
    }
    [[nodiscard]] bool hasPicturePerScreen() const override { return m_inner.hasPicturePerScreen(); }

private:
    InMemoryDesktopWallpaper &m_inner;
};
