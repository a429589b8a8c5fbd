#pragma once

#include "DesktopWallpaper.h"

#include <QtCore/QList>

/// A desktop held in memory, for tests: screens with a picture each, a count of the pictures
/// set, and a failure it can be told to give. Pictures are set at once.
class InMemoryDesktopWallpaper final : public DesktopWallpaper
{
public:
    struct Screen
    {
        WallpaperScreen screen;
        QUrl picture;
        DesktopPictureOptions options;
        /// The dark style's picture; none when the screen keeps one picture for both.
        std::optional<QUrl> darkPicture;

        friend bool operator==(const Screen &, const Screen &) = default;
    };

    explicit InMemoryDesktopWallpaper(QList<Screen> screens = {}, bool picturePerScreen = true);
    ~InMemoryDesktopWallpaper() override;

    [[nodiscard]] QList<WallpaperScreen> screens() const override;
    /// The light style's picture.
    [[nodiscard]] QUrl pictureUrl(const WallpaperScreen &screen) const override;
    [[nodiscard]] DesktopPicture picture(const WallpaperScreen &screen) const override;
    [[nodiscard]] QCoro::Task<std::optional<DesktopPictureError>> setPicture(WallpaperScreen screen,
                                                                           DesktopPicture picture) override;
    [[nodiscard]] bool hasPicturePerScreen() const override;

    /// The screens as they stand now.
    [[nodiscard]] QList<Screen> state() const;
    void setState(QList<Screen> screens);
    /// While set, every setPicture() gives this error and changes nothing.
    void setFailure(std::optional<DesktopPictureError> failure);
    /// How many setPicture() calls succeeded.
    [[nodiscard]] int pictureChanges() const;

private:
    [[nodiscard]] std::optional<DesktopPictureError> store(const WallpaperScreen &screen, const DesktopPicture &picture);

    QList<Screen> m_screens;
    bool m_picturePerScreen = true;
    std::optional<DesktopPictureError> m_failure;
    int m_pictureChanges = 0;
};
