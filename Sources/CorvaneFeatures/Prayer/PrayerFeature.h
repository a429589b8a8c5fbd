#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/Prayer/PrayerLocation.h"
#include "CorvaneFeatures/Prayer/PrayerState.h"
#include "CorvaneFeatures/Prayer/AdhanVoiceStatus.h"
#include "CorvaneModels/Prayer/UpcomingPrayer.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/SleepClock.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QUrl>
#include <QtCore/QUuid>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

class MediaFeature;
class WeatherFeature;
class SystemBannersFeature;
class ModuleCatalogueFeature;
class LocationFeature;
class AdhanDownloadDelegate;
class PrayerService;
class QNetworkReply;
class SettingsReader;
class StreamPlayer;

/// What the prayer feature is handed besides its context. The schedule service outlives the
/// feature.
struct PrayerServices {
    PrayerService &schedules;
    /// The shared place settings as they are now (the current location or the typed city).
    std::function<PrayerLocation()> location;
    /// A new player for one adhan.
    std::function<std::unique_ptr<StreamPlayer>()> makeSound;
    /// Whether the prayer module is in the deck: the adhan check sounds only then.
    std::function<bool()> prayerShown;
    /// Seconds between two passes of the adhan check now (shorter while media plays).
    std::function<double()> checkPause;
    /// Asks the user for an audio file of one of `mimeTypes`; none when cancelled.
    std::function<QCoro::Task<std::optional<QUrl>>(QStringList mimeTypes)> chooseAudioFile;
};

/// Prayer times and the adhan: the day's schedule for the place and calculation in force, its
/// cache, the adhan's switches, its sound (a built-in recording downloaded into the
/// application's folder, or a file of the user's own), the adhan check of the system loop and
/// the adhan's playback. The one writer of its state; the prayer card and settings, the
/// Overview, the lock screen, the focus timer and the widgets read the state and call these
/// operations.
///
/// A refresh is known by a new request identity and by the key of the place and calculation it
/// asked for: its reply lands only while both still hold, so a slow answer for an older place
/// or calculation never covers a newer one.
class PrayerFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its services.")
    Q_PROPERTY(PrayerState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("prayer"); }
    using Needs = FeatureNeeds<LocationFeature, ModuleCatalogueFeature, SystemBannersFeature, WeatherFeature, Later<MediaFeature>>;
    /// Made from its services and the features it needs (PrayerFeature+Registration.cpp).
    [[nodiscard]] static PrayerFeature *make(FeatureBuild<PrayerFeature> &build);
    /// Puts back the cached schedule (restoreCache()).
    void restore() override;
    /// Its refresh, its part of a full and a dated refresh and of the start (while a city is
    /// set), its module-loop step and the system loop's adhan check.
    [[nodiscard]] FeatureRefresh refreshes() override;

    PrayerFeature(FeatureContext context, PrayerServices services, QObject *parent = nullptr);
    ~PrayerFeature() override;

    [[nodiscard]] PrayerState *state() const { return m_state; }

    /// Reads the calculation and the adhan's settings. A sound downloaded before its source was
    /// recorded gets the remote address as its source once.
    void load(const SettingsReader &read) override;
    /// Puts back the cached schedule when it still holds and was fetched for the place and
    /// calculation in force; any other is left in place, unused.
    void restoreCache();

    // Prayer times.
    /// Asks the prayer service for today's schedule of the place and calculation in force; a
    /// reply that a newer refresh, place or calculation has overtaken is dropped.
    Q_INVOKABLE void refreshPrayer();
    /// The module loop's step: refreshes while a city is set and the schedule shown is not fresh.
    void refreshIfStale();
    /// "v2|" + the place ("gps|<lat>|<lon>" or "city|<city>|<country>", lower case) + "|" +
    /// the calculation's cache key.
    [[nodiscard]] QString prayerRequestKey() const;
    /// Whether the schedule shown was fetched for the place and calculation in force and still holds.
    [[nodiscard]] bool prayerIsFresh() const;
    /// Stores the calculation under "prayerCalculation" and refreshes; the same one does nothing.
    Q_INVOKABLE void setPrayerCalculation(const PrayerCalculationOptions &options);
    /// The pickers' whole calculation, through setPrayerCalculation().
    Q_INVOKABLE void choosePrayerCalculation(const PrayerCalculationOptions &options);
    /// Sets the clock form of prayer times and stores it, writing it again when it is unchanged.
    Q_INVOKABLE void setPrayerUses24Hour(bool on);
    /// Switches prayer times to the trimmed city and country (the current location off); either
    /// empty does nothing. Only prayer times refresh: the weather follows at its next refresh.
    Q_INVOKABLE void savePrayerLocation(const QString &city, const QString &country);
    /// Forgets the schedule shown and when it came: the place it was for is left behind.
    void forgetSchedule();
    /// The next prayer of the schedule shown after `date`; none without a schedule.
    [[nodiscard]] std::optional<UpcomingPrayer> nextPrayer(const QDateTime &date) const;
    /// The time the card's countdowns count from.
    [[nodiscard]] Q_INVOKABLE QDateTime now() const { return m_context.now(); }
    /// Today falls in the ninth month of the Umm al-Qura calendar; worked out on every call.
    [[nodiscard]] Q_INVOKABLE bool isRamadan() const;
    /// The prayer settings' links: the desktop's privacy page at `anchor`, a calculation's page.
    Q_INVOKABLE void openPrivacySettings(const QString &anchor) { m_context.requests.openPrivacySettings(anchor); }
    Q_INVOKABLE void openWebPage(const QString &text) { m_context.requests.openWebPage(text); }

    // The adhan's switches and playback.
    /// Switches the adhan of one prayer on or off and stores the whole set of names.
    Q_INVOKABLE void setAdhanPrayerEnabled(const QString &name, bool enabled);
    /// Stores the adhan switch; switched on, prepares the selected recording unless the sound
    /// is a file of the user's own.
    Q_INVOKABLE void switchAdhan(bool on);
    /// Chooses a built-in recording and downloads it; an unknown id does nothing.
    Q_INVOKABLE void selectAdhanRecording(const QString &id);
    /// Asks for an audio file and makes it the adhan sound where it lies.
    Q_INVOKABLE void chooseAdhanSound();
    /// Makes the user's `file` the adhan sound, marked as no download of Corvane's.
    void useAdhanSoundFile(const QUrl &file);
    /// The audio types the adhan sound file may have, MP3 first.
    [[nodiscard]] static QStringList adhanAudioMimeTypes();
    /// Stores the volume, limited to 0...1, and applies it to a loaded adhan at once.
    Q_INVOKABLE void updateAdhanVolume(double volume);
    /// Shows the prayer alert for the next prayer now, with or without the adhan; nothing
    /// while an adhan plays.
    Q_INVOKABLE void previewPrayerAlert(bool playAudio);
    /// Plays the installed adhan audio; with none installed, downloads the chosen recording,
    /// whose installation plays it while the adhan is still active. A playing adhan goes on.
    Q_INVOKABLE void playAdhan();
    /// Ends the adhan when its sound is over, or when it waits for audio no download brings.
    void retireFinishedAdhan();
    /// Stops the sound and any download, ends the adhan and takes its banner down.
    Q_INVOKABLE void stopAdhan();

    // The system loop's step.
    /// Starts the adhan of a prayer that began at most 60 seconds before `now`, once per day.
    void checkAdhan(const QDateTime &now);
    /// The first moment after `now` at which a prayer with the adhan on begins; none while the
    /// adhan is off, the module is not shown or there is no schedule.
    [[nodiscard]] std::optional<QDateTime> nextAdhanMoment(const QDateTime &now) const;
    /// The key of a prayer's adhan on the day of `dayStart`: "<seconds since 1970>-<name>".
    [[nodiscard]] static QString prayerDayKey(const QDateTime &dayStart, const QString &prayerName);

    // The adhan download.
    /// Fetches the recording at adhanRemoteURL (https only) into the application's folder.
    Q_INVOKABLE void downloadAdhan();
    Q_INVOKABLE void cancelAdhanDownload();
    /// Takes a finished download's staged file into place when `generation` is still current;
    /// otherwise only deletes it.
    void installAdhanDownload(const QString &stagedFile, const std::optional<QUrl> &sourceURL, qint64 generation);
    /// Downloads the built-in recording chosen under selectedAdhanRecordingID; none chosen, or
    /// one no longer offered, does nothing.
    Q_INVOKABLE void downloadSelectedAdhan();
    /// Stops the sound and forgets the adhan audio. Only Corvane's own downloaded copy is
    /// deleted; a file the user chose stays where it is.
    Q_INVOKABLE void deleteAdhanAudio();
    /// Whether the adhan sound is Corvane's own download: recorded as one and installed in the
    /// application's folder. Only such a sound may be replaced by a download; any other is the user's.
    [[nodiscard]] bool adhanSoundIsOwnDownload() const;
    /// The download line of the prayer settings: downloading (with its percentage), saved, or not.
    [[nodiscard]] AdhanVoiceStatus adhanVoiceStatus() const;
    /// The installed file's size ("1.2 MB"); none when it cannot be read or is empty.
    [[nodiscard]] std::optional<QString> adhanSavedSizeText() const;
    /// The one delegate of adhan downloads; a child of the feature.
    [[nodiscard]] AdhanDownloadDelegate &adhanDownloadDelegate() const { return *m_downloads; }

    // Bookkeeping, read (and for some set) by tests.
    [[nodiscard]] const QSet<QString> &playedPrayerKeys() const { return m_playedPrayerKeys; }
    void setPlayedPrayerKeys(const QSet<QString> &keys) { m_playedPrayerKeys = keys; }
    [[nodiscard]] const QPointer<QNetworkReply> &adhanDownloadTask() const { return m_adhanDownloadTask; }
    [[nodiscard]] qint64 adhanDownloadGeneration() const { return m_adhanDownloadGeneration; }
    void setAdhanDownloadGeneration(qint64 generation) { m_adhanDownloadGeneration = generation; }
    [[nodiscard]] StreamPlayer *adhanSound() const { return m_adhanSound.get(); }
    [[nodiscard]] const QUuid &prayerRequestID() const { return m_prayerRequestID; }

Q_SIGNALS:
    /// The current location is used but has no position yet: its fix refreshes again.
    void currentLocationNeeded();
    /// The typed place replaces the current location: it is stored before prayer times refresh.
    void prayerLocationSaved(const QString &city, const QString &country);
    /// A prayer alert begins: a playing player is paused.
    void mediaPauseRequested();
    /// The prayer alert of `prayer` shows now: "Prayer time", its name and time.
    void prayerBannerRequested(const PrayerTime &prayer);
    /// The adhan ended: the prayer's own banner goes, any other stays.
    void prayerBannerWithdrawn();

private:
    /// The shared place, which the schedule's steps read; set by make().
    LocationFeature *m_location = nullptr;
    /// Ends the download line: nothing runs, no progress, with or without a failure.
    void endDownload(bool failed, const QString &message);
    void applyDownloadProgress(qint64 generation, qint64 received, qint64 expected);
    void failDownload(qint64 generation, const QString &message);
    /// Stops and lets go of the adhan's sound (deleted on the next turn: it may be reporting).
    void dropAdhanSound();
    /// Checks once more, a pass of the adhan check later, whether the adhan is over: its sound
    /// may have ended, or the download it waited for may have brought nothing.
    void retireAdhanSoon();
    /// The recorded source of the installed download; none for a file of the user's own.
    [[nodiscard]] std::optional<QString> downloadedSource() const;

    FeatureContext m_context;
    PrayerServices m_services;
    PrayerState *m_state;
    QUuid m_prayerRequestID;                ///< token of the latest prayer-time request
    QSet<QString> m_playedPrayerKeys;       ///< prayers whose adhan already started today
    std::unique_ptr<StreamPlayer> m_adhanSound;
    std::unique_ptr<SleepClock::Wake> m_adhanRetireWake; ///< the later check of retireAdhanSoon()
    AdhanDownloadDelegate *m_downloads;     ///< a child
    QPointer<QNetworkReply> m_adhanDownloadTask;
    qint64 m_adhanDownloadGeneration = 0;   ///< reports of an older download are ignored
    LivenessGuard m_liveness; ///< last: ends first
};
