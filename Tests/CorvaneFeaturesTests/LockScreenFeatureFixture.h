#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/LockScreen/LockScreenFeature.h"
#include "CorvaneFeatures/Media/MediaState.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvaneServices/Media/ArtworkService.h"
#include "CorvaneServices/Wallpaper/InMemoryDesktopWallpaper.h"
#include "CorvaneServices/Wallpaper/LockWallpaperService.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QVariantMap>

#include <memory>

/// Art that is never found: a view's request for the wallpaper reaches no network.
class NoFullSizeArt final : public ArtworkService
{
public:
    QCoro::Task<std::optional<QByteArray>> fullResolutionData(MediaSnapshot) override { co_return std::nullopt; }
};

/// The lock-screen feature the views are handed in their tests, on settings in memory, a desktop
/// in memory and a media state with nothing playing, its state set from `fields` (the state's
/// property names; `lockScreenPreferences` as the views' test helpers make it). `called` tells
/// each operation by name.
class LockScreenFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(LockScreenFeature *feature READ feature CONSTANT)
    Q_PROPERTY(LockScreenState *state READ state CONSTANT)

public:
    LockScreenFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(context(), LockScreenServices{
              .wallpaper = [this]() -> LockWallpaperService & {
                  if (!m_wallpaper)
                      m_wallpaper = std::make_unique<LockWallpaperService>(m_desktop, *m_context.settings, m_folder.path());
                  return *m_wallpaper;
              },
              .artwork = m_artwork,
              .media = m_media,
          })
    {
        m_feature.load(SettingsReader(*m_context.settings));
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    [[nodiscard]] LockScreenFeature *feature() { return &m_feature; }
    [[nodiscard]] LockScreenState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    InMemoryDesktopWallpaper m_desktop;
    QTemporaryDir m_folder;
    std::unique_ptr<LockWallpaperService> m_wallpaper;
    NoFullSizeArt m_artwork;
    MediaState m_media;
    LockScreenFeature m_feature;
};

/// Makes the fixtures, as the singleton LockScreenFixtures of Corvane.FeatureFixtures; each
/// lives as long as the engine.
class LockScreenFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE LockScreenFeatureFixture *make(const QVariantMap &fields)
    {
        return new LockScreenFeatureFixture(fields, this);
    }
};
