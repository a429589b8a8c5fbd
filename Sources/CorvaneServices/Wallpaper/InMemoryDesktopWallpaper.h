#pragma once

#include "DesktopWallpaper.h"

#include <QtCore/QList>

/// A desktop held in memory, for tests: screens with a picture each, a count of the pictures
/// set, and a failure it can be told to give.
class InMemoryDesktopWallpaper final : public DesktopWallpaper
{
public:
    struct Screen
    {
        WallpaperScreen screen;
        QUrl picture;
        DesktopPictureOptions options;

        friend bool operator==(const Screen &, const Screen &) = default;
    };

    explicit InMemoryDesktopWallpaper(QList<Screen> screens = {}, bool picturePerScreen = true);
    ~InMemoryDesktopWallpaper() override;

    [[nodiscard]] QList<WallpaperScreen> screens() const override;
    [[nodiscard]] QUrl pictureUrl(const WallpaperScreen &screen) const override;
    [[nodiscard]] DesktopPictureOptions pictureOptions(const WallpaperScreen &screen) const override;
    std::optional<DesktopPictureError> setPicture(const WallpaperScreen &screen, const QUrl &picture,
                                                  const DesktopPictureOptions &options) override;
    [[nodiscard]] bool hasPicturePerScreen() const override;

    /// The screens as they stand now.
    [[nodiscard]] QList<Screen> state() const;
    void setState(QList<Screen> screens);
    /// While set, every setPicture() gives this error and changes nothing.
    void setFailure(std::optional<DesktopPictureError> failure);
    /// How many setPicture() calls succeeded.
    [[nodiscard]] int pictureChanges() const;

private:
    QList<Screen> m_screens;
    bool m_picturePerScreen = true;
    std::optional<DesktopPictureError> m_failure;
    int m_pictureChanges = 0;
};
