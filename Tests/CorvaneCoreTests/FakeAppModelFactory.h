#pragma once

#include "CorvaneCore/State/AppModelFactory.h"
#include "CorvaneCore/State/DesktopFiles.h"

#include "CorvanePlatform/Concurrency/ManualClock.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Media/AudioSpectrumService.h"
#include "CorvaneServices/Wallpaper/InMemoryDesktopWallpaper.h"

#include <QtCore/QDateTime>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimeZone>

#include <memory>
#include <optional>

class FrontmostAppTracker;
class SecretBackend;
class SecretCache;

/// Counts what the model asks of the spectrum.
class FakeAudioSpectrumService final : public AudioSpectrumService
{
public:
    void setPlaying(bool playing) override { playingCalls.append(playing); }
    void start() override { ++starts; }
    void stop() override { ++stops; }
    void pulse() override { ++pulses; }
    [[nodiscard]] SpectrumSnapshot snapshot() const override { return {}; }

    QList<bool> playingCalls;
    int starts = 0;
    int stops = 0;
    int pulses = 0;
};

/// Records the files the model opens and shows instead of handing them to the desktop.
class FakeDesktopFiles final : public DesktopFiles
{
public:
    bool open(const QUrl &file) override
    {
        opened.append(file);
        return true;
    }
    void reveal(const QUrl &file) override { revealed.append(file); }

    QList<QUrl> opened;
    QList<QUrl> revealed;
};

/// A factory for tests: the settings in memory, a manual clock with "now" tied to it, every
/// existing service on fakes that touch nothing of the machine, and a log of the objects made.
class FakeAppModelFactory final : public AppModelFactory
{
public:
    /// The time the manual clock's origin stands for.
    static QDateTime origin() { return QDateTime(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC); }

    /// Settings in `defaults`, or in memory when none is given.
    explicit FakeAppModelFactory(std::unique_ptr<SettingsStore> defaults = nullptr);
    ~FakeAppModelFactory() override;

    [[nodiscard]] SettingsStore &defaults() override { return *m_defaults; }
    [[nodiscard]] SleepClock &clock() override { return manualClock; }
    [[nodiscard]] QDateTime now() override;
    [[nodiscard]] CameraSnapshot cameraSnapshot() override;
    [[nodiscard]] qint64 pasteboardChangeCount() override { return 7; }
    [[nodiscard]] bool launchAtLoginEnabled() override { return launchAtLogin; }
    void useCalendarSources(const QList<QUrl> &sources) override { calendarSources = sources; }

    /// The names of the objects made, in order.
    QStringList log;
    /// What the desktop says of the application's autostart entry.
    bool launchAtLogin = false;
    /// The calendars handed over by creation; none until then.
    std::optional<QList<QUrl>> calendarSources;
    ManualClock manualClock;
    /// The spectrum handed to the model, while the model has it.
    FakeAudioSpectrumService *spectrum = nullptr;
    /// The desktop the top-bar band is drawn on: one screen showing a picture of a folder of
    /// its own. Made on first use, so a model that never draws the band costs no files.
    InMemoryDesktopWallpaper &desktop();
    /// The last sink given to a system-events feed.

    /// The desktop's file actions, once the model has made them.
    FakeDesktopFiles *fileActions = nullptr;

protected:
    void made(const char *name) override { log.append(QString::fromLatin1(name)); }

    std::unique_ptr<AudioSpectrumService> makeAudioSpectrumService() override;
    std::unique_ptr<SystemMonitorService> makeSystemMonitorService() override;
    std::unique_ptr<KeepAwakeService> makeKeepAwakeService() override;
    std::unique_ptr<CalendarService> makeCalendarService() override;
    std::unique_ptr<KeyboardLockService> makeKeyboardLockService() override;
    std::unique_ptr<ScreenTimeService> makeScreenTimeService(SettingsStore &defaults) override;
    std::unique_ptr<RemoteFeatureFlagService> makeRemoteFeatureFlagService() override;
    std::unique_ptr<FirebaseInstallationService> makeFirebaseInstallationService(SettingsStore &defaults) override;
    std::unique_ptr<KnockDetectionService> makeKnockDetectionService() override;
    std::unique_ptr<SystemEventService> makeSystemEventService() override;
    std::unique_ptr<MenuBarWallpaperService> makeMenuBarWallpaperService(SettingsStore &defaults) override;
    LocationService &makeLocationService() override;
    std::unique_ptr<DesktopFiles> makeDesktopFiles() override;

private:
    std::unique_ptr<SettingsStore> m_defaults;
    std::unique_ptr<SecretBackend> m_secretBackend;
    std::unique_ptr<SecretCache> m_secretCache;
    std::unique_ptr<FrontmostAppTracker> m_tracker;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<InMemoryDesktopWallpaper> m_desktop;
    struct Location;
    std::unique_ptr<Location> m_location;
};
