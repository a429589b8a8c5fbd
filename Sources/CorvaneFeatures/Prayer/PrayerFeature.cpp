// Prayer times and the adhan: the refresh and its cache, the calculation, the adhan's
// switches, its sound and download, and the adhan check of the system loop.
#include "CorvaneFeatures/Prayer/PrayerFeature.h"

#include "CorvaneModels/Calendar/CalendarContext.h"
#include "CorvaneModels/Prayer/AdhanRecording.h"
#include "CorvaneModels/Prayer/CoordinateText.h"
#include "CorvaneModels/Prayer/PrayerClock.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Files/SupportFolder.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Localization/Localization.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Media/StreamPlayer.h"
#include "CorvaneServices/Prayer/AdhanDownloadDelegate.h"
#include "CorvaneServices/Prayer/PrayerService.h"
#include "CorvanePlatform/Localization/IslamicCalendar.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QMimeDatabase>
#include <QtNetwork/QNetworkReply>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

namespace Keys = SettingKeys;

/// A schedule still in force at `now`: one that says until when, and that moment lies ahead.
bool holdsAt(const std::optional<PrayerSchedule> &schedule, const QDateTime &now)
{
    return schedule && schedule->validUntil && *schedule->validUntil > now;
}

/// The built-in recording with `id`; none for an id no recording has (the empty "Choose…").
const AdhanRecording *builtInRecording(const std::optional<QString> &id)
{
    if (!id || id->isEmpty())
        return nullptr;
    const QList<AdhanRecording> &offered = AdhanRecording::prayTimes();
    const auto found = std::find_if(offered.cbegin(), offered.cend(),
                                    [&id](const AdhanRecording &recording) { return recording.id == *id; });
    return found == offered.cend() ? nullptr : &*found;
}

} // namespace

PrayerFeature::PrayerFeature(FeatureContext context, PrayerServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_state(new PrayerState(this))
    , m_prayerRequestID(QUuid::createUuid())
    , m_downloads(new AdhanDownloadDelegate(this))
{
    connect(m_downloads, &AdhanDownloadDelegate::progressed, this, &PrayerFeature::applyDownloadProgress);
    connect(m_downloads, &AdhanDownloadDelegate::failed, this, &PrayerFeature::failDownload);
    connect(m_downloads, &AdhanDownloadDelegate::staged, this, &PrayerFeature::installAdhanDownload);
    // A download that ends without playing (failed, cancelled, refused) leaves an adhan
    // waiting for nothing.
    connect(m_state, &PrayerState::adhanDownloadingChanged, this, [this] {
        if (!m_state->adhanDownloading() && m_state->adhanActivePrayer())
            retireAdhanSoon();
    });
}

PrayerFeature::~PrayerFeature()
{
    m_liveness.end();
    // Its transfers end without a word; their staging files go with it.
    disconnect(m_downloads, nullptr, this, nullptr);
    delete m_downloads;
    m_adhanRetireWake.reset();
    if (m_adhanSound)
        m_adhanSound->disconnect(this);
}

void PrayerFeature::load(const SettingsReader &read)
{
    m_state->setPrayerCalculation(read.value(Keys::prayerCalculation).value_or(PrayerCalculationOptions()));
    // Stores the key, so it exists after every launch.
    setPrayerUses24Hour(read.value(Keys::prayerUses24Hour));
    m_state->setAdhanEnabled(read.value(Keys::adhanEnabled));
    const QList<QString> names = read.value(Keys::adhanPrayerNames);
    m_state->setAdhanPrayerNames(QSet<QString>(names.cbegin(), names.cend()));
    m_state->setSelectedAdhanRecordingID(read.optionalText(Keys::selectedAdhanRecordingID));
    m_state->setAdhanVolume(read.value(Keys::adhanVolume));
    m_state->setAdhanSoundURL(read.fileLocation(Keys::adhanSoundURL));
    m_state->setAdhanRemoteURL(read.value(Keys::adhanRemoteURL));

    // A sound downloaded before its source was recorded came from the address set now. Only
    // audio an installation put in the application's folder is such a download: a file the user
    // chose has no source either, and taking it for a download would let the next one replace it.
    if (const std::optional<QUrl> sound = m_state->adhanSoundURL(); sound && !downloadedSource()
        && !m_state->adhanRemoteURL().isEmpty() && AdhanDownloadDelegate::isInstalledAudio(sound->toLocalFile()))
        m_context.settings.set(Keys::adhanDownloadedSourceURL, m_state->adhanRemoteURL());
}

void PrayerFeature::restoreCache()
{
    const SettingsStore &store = m_context.settings;
    const std::optional<PrayerSchedule> schedule = SettingsReader(store).value(Keys::prayerCache);
    const std::optional<QVariant> stored = store.value(Keys::prayerCacheKey);
    // Only a schedule still valid and made for this place and these options; only a stored
    // text counts as its key.
    if (!holdsAt(schedule, m_context.now()) || !stored || stored->typeId() != QMetaType::QString
        || stored->toString() != prayerRequestKey())
        return;
    m_state->setPrayer(schedule);
    // None for 0, a negative value or no value.
    const double seconds = store.doubleValue(Keys::prayerCacheFetchedAt);
    m_state->setPrayerUpdatedAt(seconds > 0 ? std::optional(QDateTime::fromMSecsSinceEpoch(qint64(seconds * 1000), Qt::UTC))
                                            : std::nullopt);
}

std::optional<QString> PrayerFeature::downloadedSource() const
{
    return m_context.settings.string(Keys::adhanDownloadedSourceURL);
}

// Prayer times.

bool PrayerFeature::prayerIsFresh() const
{
    // The same test that lets a refresh keep the schedule on show.
    const std::optional<QVariant> stored = m_context.settings.value(Keys::prayerCacheKey);
    return stored && stored->typeId() == QMetaType::QString && stored->toString() == prayerRequestKey()
        && holdsAt(m_state->prayer(), m_context.now());
}

void PrayerFeature::refreshIfStale()
{
    // Prayer times follow the city here, also while the current location is used.
    if (!m_services.location().city.isEmpty() && !prayerIsFresh())
        refreshPrayer();
}

void PrayerFeature::refreshPrayer()
{
    m_context.traceOperation("refreshPrayer"_L1);
    const QString key = prayerRequestKey();
    // From here on the reply of any earlier refresh is stale, also when this one fetches nothing.
    const QUuid request = QUuid::createUuid();
    m_prayerRequestID = request;

    // The schedule on show stays only when it was fetched for this place and calculation and
    // still holds; otherwise the views show none until the fetch succeeds.
    if (!prayerIsFresh()) {
        m_state->setPrayer(std::nullopt);
        m_state->setPrayerUpdatedAt(std::nullopt);
    }

    const PrayerLocation place = m_services.location();
    if (place.useCurrentLocation && (!place.latitude || !place.longitude)) {
        // The fix, once stored, refreshes again.
        Q_EMIT currentLocationNeeded();
        return;
    }
    if (!place.useCurrentLocation && (place.city.isEmpty() || place.country.isEmpty())) {
        m_state->setPrayerError(u"Enter both city and country."_s);
        return;
    }
    m_state->setPrayerError(std::nullopt);

    const auto land = [](PrayerFeature *feature, LivenessToken alive, QCoro::Task<std::optional<PrayerSchedule>> fetch,
                         QUuid request, QString key) -> QCoro::Task<void> {
        const std::optional<PrayerSchedule> reply = co_await std::move(fetch);
        if (!alive)
            co_return;
        // Overtaken by a newer refresh, or the place or calculation changed meanwhile.
        if (feature->m_prayerRequestID != request || feature->prayerRequestKey() != key)
            co_return;
        PrayerState &state = *feature->m_state;
        const QDateTime current = feature->m_context.now();
        if (!holdsAt(reply, current)) {
            // What is shown, and the cache, stay.
            state.setPrayerError(u"Prayer times unavailable. Check your location and connection."_s);
            co_return;
        }
        if (state.prayer() != reply)
            state.setPrayer(reply);
        state.setPrayerError(std::nullopt);
        state.setPrayerUpdatedAt(current);
        const QByteArray encoded = Json::encodeBytes(*reply);
        if (encoded.isEmpty())
            co_return;
        SettingsStore &settings = feature->m_context.settings;
        settings.set(Keys::prayerCache, encoded);
        settings.set(Keys::prayerCacheFetchedAt, double(current.toMSecsSinceEpoch()) / 1000.0);
        settings.set(Keys::prayerCacheKey, key);
    };

    const PrayerCalculationOptions options = m_state->prayerCalculation();
    QCoro::Task<std::optional<PrayerSchedule>> fetch = place.useCurrentLocation
        ? m_services.schedules.schedule(*place.latitude, *place.longitude, options)
        : m_services.schedules.schedule(place.city, place.country, options);
    Async::detach(land(this, m_liveness.token(), std::move(fetch), request, key));
}

QString PrayerFeature::prayerRequestKey() const
{
    const PrayerLocation place = m_services.location();
    QString key = u"v2|"_s;
    if (place.useCurrentLocation) {
        const auto coordinate = [](const std::optional<double> &value) {
            return value ? CoordinateText::of(*value) : QString();
        };
        key += u"gps|"_s + coordinate(place.latitude) + u'|' + coordinate(place.longitude);
    } else {
        key += u"city|"_s + place.city.toLower() + u'|' + place.country.toLower();
    }
    return key + u'|' + m_state->prayerCalculation().cacheKey();
}

void PrayerFeature::setPrayerCalculation(const PrayerCalculationOptions &options)
{
    m_context.traceOperation("setPrayerCalculation"_L1);
    if (options == m_state->prayerCalculation())
        return;
    m_state->setPrayerCalculation(options);
    // An encoding that failed stores nothing; the refresh still goes ahead.
    if (const QByteArray encoded = Json::encodeBytes(options); !encoded.isEmpty())
        m_context.settings.set(Keys::prayerCalculation, encoded);
    refreshPrayer();
}

void PrayerFeature::choosePrayerCalculation(const PrayerCalculationOptions &options)
{
    m_context.traceOperation("choosePrayerCalculation"_L1);
    setPrayerCalculation(options);
}

void PrayerFeature::setPrayerUses24Hour(bool on)
{
    m_state->setPrayerUses24Hour(on);
    m_context.settings.set(Keys::prayerUses24Hour, on);
}

void PrayerFeature::savePrayerLocation(const QString &city, const QString &country)
{
    m_context.traceOperation("savePrayerLocation"_L1);
    const QString savedCity = city.trimmed();
    const QString savedCountry = country.trimmed();
    if (savedCity.isEmpty() || savedCountry.isEmpty())
        return;
    Q_EMIT prayerLocationSaved(savedCity, savedCountry);
    // Only prayer times: the weather follows the saved place at its next refresh.
    refreshPrayer();
}

void PrayerFeature::forgetSchedule()
{
    m_state->setPrayer(std::nullopt);
    m_state->setPrayerUpdatedAt(std::nullopt);
}

std::optional<UpcomingPrayer> PrayerFeature::nextPrayer(const QDateTime &date) const
{
    const std::optional<PrayerSchedule> &schedule = m_state->prayer();
    if (!schedule)
        return std::nullopt;
    return schedule->nextPrayer(date, CalendarContext::current());
}

// The adhan's switches and playback.

void PrayerFeature::setAdhanPrayerEnabled(const QString &name, bool enabled)
{
    m_context.traceOperation("setAdhanPrayerEnabled"_L1);
    QSet<QString> names = m_state->adhanPrayerNames();
    if (names.contains(name) == enabled)
        return;
    if (enabled)
        names.insert(name);
    else
        names.remove(name);
    m_state->setAdhanPrayerNames(names);
    // The order means nothing; sorted, the file changes only with the set.
    QStringList stored(names.cbegin(), names.cend());
    stored.sort();
    m_context.settings.set(Keys::adhanPrayerNames, stored);
}

void PrayerFeature::switchAdhan(bool on)
{
    m_context.traceOperation("switchAdhan"_L1);
    // No early return: switching on again prepares the recording again.
    m_state->setAdhanEnabled(on);
    m_context.settings.set(Keys::adhanEnabled, on);
    if (!on)
        return;
    const AdhanRecording *recording = builtInRecording(m_state->selectedAdhanRecordingID());
    if (!recording)
        return;
    // Stored by the download once it starts.
    m_state->setAdhanRemoteURL(recording->url.toString());
    // A sound file of the user's own stays the sound; a download already in place is only
    // reported ready by the download itself.
    if (!m_state->adhanSoundURL() || adhanSoundIsOwnDownload())
        downloadAdhan();
}

void PrayerFeature::selectAdhanRecording(const QString &id)
{
    m_context.traceOperation("selectAdhanRecording"_L1);
    const AdhanRecording *recording = builtInRecording(id);
    if (!recording)
        return;
    m_state->setSelectedAdhanRecordingID(recording->id);
    m_state->setAdhanRemoteURL(recording->url.toString());
    m_context.settings.set(Keys::selectedAdhanRecordingID, recording->id);
    // The same recording again is recognised by the download, which finds its file in place.
    downloadAdhan();
}

QStringList PrayerFeature::adhanAudioMimeTypes()
{
    // Every audio type the desktop knows, MP3 (the recordings' own) offered first.
    QStringList types;
    const QList<QMimeType> known = QMimeDatabase().allMimeTypes();
    for (const QMimeType &type : known) {
        if (type.name().startsWith(u"audio/"_s))
            types.append(type.name());
    }
    types.sort();
    types.removeAll(u"audio/mpeg"_s);
    types.prepend(u"audio/mpeg"_s);
    return types;
}

void PrayerFeature::chooseAdhanSound()
{
    m_context.traceOperation("chooseAdhanSound"_L1);
    if (!m_services.chooseAudioFile)
        return;
    Async::detach([](PrayerFeature *feature, LivenessToken alive,
                     QCoro::Task<std::optional<QUrl>> choice) -> QCoro::Task<void> {
        const std::optional<QUrl> chosen = co_await std::move(choice);
        if (!alive || !chosen || !chosen->isLocalFile())
            co_return;
        feature->useAdhanSoundFile(*chosen);
    }(this, m_liveness.token(), m_services.chooseAudioFile(adhanAudioMimeTypes())));
}

void PrayerFeature::useAdhanSoundFile(const QUrl &file)
{
    m_context.traceOperation("useAdhanSoundFile"_L1);
    // Used where it lies: nothing is copied, and the next adhan loads it.
    m_state->setAdhanSoundURL(file);
    m_context.settings.set(Keys::adhanSoundURL, file.toString());
    // Without a source address the sound is the user's own, which nothing here ever deletes.
    m_context.settings.remove(Keys::adhanDownloadedSourceURL);
}

void PrayerFeature::updateAdhanVolume(double volume)
{
    m_context.traceOperation("updateAdhanVolume"_L1);
    // Not a number would pass both limits and silence the adhan for good.
    if (std::isnan(volume))
        return;
    const double clamped = std::clamp(volume, 0.0, 1.0);
    m_state->setAdhanVolume(clamped);
    m_context.settings.set(Keys::adhanVolume, clamped);
    // A playing adhan changes loudness at once.
    if (m_adhanSound)
        m_adhanSound->setVolume(clamped);
}

void PrayerFeature::previewPrayerAlert(bool playAudio)
{
    m_context.traceOperation("previewPrayerAlert"_L1);
    if (m_state->adhanActivePrayer())
        return;
    Q_EMIT mediaPauseRequested();
    const std::optional<UpcomingPrayer> next = nextPrayer(m_context.now());
    const PrayerTime prayer = next ? next->prayer : PrayerTime{.name = localized(CORVANE_TR_NOOP("Prayer time"))};
    if (playAudio) {
        // The adhan-playing state of a real prayer time, ended the same ways.
        m_state->setAdhanActivePrayer(prayer);
        playAdhan();
    }
    // Asked for after the adhan began, so the playing adhan lets this banner through.
    Q_EMIT prayerBannerRequested(prayer);
}

void PrayerFeature::playAdhan()
{
    m_context.traceOperation("playAdhan"_L1);
    // A running adhan is never restarted.
    if (m_adhanSound && m_adhanSound->isPlaying())
        return;
    const std::optional<QUrl> file = m_state->adhanSoundURL();
    if (!file) {
        downloadSelectedAdhan();
        // No download to wait for: the adhan ends, as there is nothing to play.
        retireAdhanSoon();
        return;
    }

    // A new sound for every adhan, the previous one let go.
    if (m_adhanSound)
        dropAdhanSound();
    const QFileInfo audio(file->toLocalFile());
    if (!file->isLocalFile() || !audio.isFile() || !audio.isReadable()) {
        // Nothing plays and nothing is said; the adhan ends.
        retireAdhanSoon();
        return;
    }
    m_adhanSound = m_services.makeSound();
    StreamPlayer *sound = m_adhanSound.get();
    const StreamPlayer::Item item = sound->setSource(*file);
    // Its end, or audio no decoder reads, ends the adhan; the report comes from inside the
    // player, which is let go only on the next turn.
    const auto over = [this, sound = QPointer<StreamPlayer>(sound), item](StreamPlayer::Item reported) {
        // A report of a sound let go meanwhile is no news of the adhan.
        if (reported != item || !sound || m_adhanSound.get() != sound.data())
            return;
        if (sound->hasFailed()) {
            // As if it could not be made: nothing plays, nothing is said, the adhan ends.
            dropAdhanSound();
            retireAdhanSoon();
        } else {
            retireFinishedAdhan();
        }
    };
    connect(sound, &StreamPlayer::ended, this, over, Qt::QueuedConnection);
    connect(sound, &StreamPlayer::failed, this, over, Qt::QueuedConnection);
    sound->setVolume(m_state->adhanVolume());
    sound->play();
}

void PrayerFeature::retireFinishedAdhan()
{
    m_context.traceOperation("retireFinishedAdhan"_L1);
    if (!m_state->adhanActivePrayer())
        return;
    if (m_adhanSound) {
        if (!m_adhanSound->isPlaying())
            stopAdhan();
        return;
    }
    // While a download runs the adhan waits for it: the installed file plays at once.
    if (!m_state->adhanDownloading())
        stopAdhan();
}

void PrayerFeature::stopAdhan()
{
    m_context.traceOperation("stopAdhan"_L1);
    // Every late report of the download is ignored; its message and failure flag stay.
    ++m_adhanDownloadGeneration;
    if (m_adhanDownloadTask)
        m_downloads->abandon(m_adhanDownloadTask);
    m_adhanDownloadTask = nullptr;
    m_state->setAdhanDownloading(false);
    m_state->setAdhanDownloadProgress(std::nullopt);
    m_state->setAdhanDownloadDetail(std::nullopt);

    if (m_adhanSound)
        dropAdhanSound();
    m_state->setAdhanActivePrayer(std::nullopt);
    // Only the prayer's own banner goes; any other stays where it is.
    Q_EMIT prayerBannerWithdrawn();
}

void PrayerFeature::dropAdhanSound()
{
    if (!m_adhanSound)
        return;
    StreamPlayer *sound = m_adhanSound.release();
    sound->disconnect(this);
    sound->pause();
    // It may be the one reporting right now.
    sound->deleteLater();
}

void PrayerFeature::retireAdhanSoon()
{
    // At the pace of the adhan check, so the prayer banner of an adhan with nothing to play
    // still shows for a moment. Replaces the check set before; goes with the feature.
    const double pause = m_services.checkPause();
    m_adhanRetireWake = m_context.clock.wakeAt(
        SleepClock::deadlineAfter(m_context.clock.now(), SleepClock::fromSeconds(pause)), [this] { retireFinishedAdhan(); });
}

// The system loop's step.

QString PrayerFeature::prayerDayKey(const QDateTime &dayStart, const QString &prayerName)
{
    // The shortest decimal that reads back as the same number, a whole one with ".0".
    QString seconds = QString::number(double(dayStart.toMSecsSinceEpoch()) / 1000.0, 'f',
                                      QLocale::FloatingPointShortest);
    if (!seconds.contains(u'.'))
        seconds += u".0"_s;
    return seconds + u'-' + prayerName;
}

void PrayerFeature::checkAdhan(const QDateTime &now)
{
    m_context.traceOperation("checkAdhan"_L1);
    retireFinishedAdhan();
    if (!m_state->adhanEnabled() || !m_services.prayerShown())
        return;
    const std::optional<PrayerSchedule> &schedule = m_state->prayer();
    if (!schedule)
        return;
    const CalendarContext calendar = CalendarContext::current();
    const std::optional<QDateTime> dayStart = calendar.startOfDay(calendar.day(now));
    if (!dayStart)
        return;

    if (const std::optional<PrayerTime> due = schedule->duePrayer(now, m_state->adhanPrayerNames(), 60, calendar)) {
        const QString key = prayerDayKey(*dayStart, due->id());
        if (!m_playedPrayerKeys.contains(key)) {
            m_playedPrayerKeys.insert(key);
            Q_EMIT mediaPauseRequested();
            m_state->setAdhanActivePrayer(*due);
            playAdhan();
            // The one banner the playing adhan lets through.
            Q_EMIT prayerBannerRequested(*due);
        }
    }
    // Only today's keys are kept.
    const QString today = prayerDayKey(*dayStart, QString());
    m_playedPrayerKeys.removeIf([&today](const QString &key) { return !key.startsWith(today); });
}

std::optional<QDateTime> PrayerFeature::nextAdhanMoment(const QDateTime &now) const
{
    const std::optional<PrayerSchedule> &schedule = m_state->prayer();
    if (!m_state->adhanEnabled() || !m_services.prayerShown() || !schedule)
        return std::nullopt;
    // Read as checkAdhan() reads the schedule: an exact moment as it is, a clock text on the
    // day of `now` or the next.
    const QSet<QString> &names = m_state->adhanPrayerNames();
    const CalendarContext calendar = CalendarContext::current();
    const std::optional<QDateTime> tomorrow = calendar.addingDays(now, 1);
    QList<PrayerTime> candidates = schedule->times;
    if (schedule->followingDayTimes)
        candidates.append(*schedule->followingDayTimes);
    std::optional<QDateTime> next;
    const auto consider = [&](const std::optional<QDateTime> &moment) {
        if (moment && moment->isValid() && *moment > now && (!next || *moment < *next))
            next = moment;
    };
    for (const PrayerTime &candidate : std::as_const(candidates)) {
        if (!names.contains(candidate.name))
            continue;
        if (candidate.scheduledAt) {
            consider(candidate.scheduledAt);
            continue;
        }
        consider(PrayerClock::moment(candidate.value, now, calendar));
        if (tomorrow)
            consider(PrayerClock::moment(candidate.value, *tomorrow, calendar));
    }
    return next;
}

// The adhan download: fetching a recording over https into the application's own folder,
// cancelling it, taking the finished file into place, removing it, and the status line of all that.

void PrayerFeature::endDownload(bool failed, const QString &message)
{
    m_state->setAdhanDownloading(false);
    m_state->setAdhanDownloadProgress(std::nullopt);
    m_state->setAdhanDownloadDetail(std::nullopt);
    m_state->setAdhanDownloadFailed(failed);
    m_state->setAdhanDownloadMessage(message);
}

void PrayerFeature::applyDownloadProgress(qint64 generation, qint64 received, qint64 expected)
{
    // Only the current download changes the line, and only while it runs.
    if (generation != m_adhanDownloadGeneration || !m_state->adhanDownloading())
        return;
    if (expected < 1) {
        m_state->setAdhanDownloadProgress(std::nullopt);
        m_state->setAdhanDownloadDetail(std::nullopt);
    } else {
        m_state->setAdhanDownloadProgress(std::clamp(double(received) / double(expected), 0.0, 1.0));
        m_state->setAdhanDownloadDetail(AdhanDownloadDelegate::byteCount(received) + u" of "_s
                                        + AdhanDownloadDelegate::byteCount(expected));
    }
    m_state->setAdhanDownloadFailed(false);
    m_state->setAdhanDownloadMessage(std::nullopt);
}

void PrayerFeature::failDownload(qint64 generation, const QString &message)
{
    if (generation != m_adhanDownloadGeneration)
        return;
    m_adhanDownloadTask = nullptr;
    endDownload(true, message);
}

void PrayerFeature::downloadAdhan()
{
    m_context.traceOperation("downloadAdhan"_L1);
    const QString address = m_state->adhanRemoteURL().trimmed();
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().toLower() != u"https"_s || url.host().isEmpty()) {
        // A download already running goes on.
        m_state->setAdhanDownloadFailed(true);
        m_state->setAdhanDownloadMessage(u"Use a valid HTTPS audio URL."_s);
        return;
    }
    const std::optional<QUrl> installed = m_state->adhanSoundURL();
    if (installed && QFileInfo::exists(installed->toLocalFile()) && adhanSoundIsOwnDownload()
        && downloadedSource() == address) {
        endDownload(false, u"Adhan audio is ready for offline playback."_s);
        return;
    }
    if (m_adhanDownloadTask && m_adhanDownloadTask->request().url() == url)
        return;

    if (m_adhanDownloadTask)
        m_downloads->abandon(m_adhanDownloadTask);
    ++m_adhanDownloadGeneration;
    m_state->setAdhanDownloadFailed(false);
    m_state->setAdhanDownloadMessage(u"Preparing download…"_s);
    m_state->setAdhanDownloadProgress(std::nullopt);
    m_state->setAdhanDownloadDetail(std::nullopt);
    m_state->setAdhanDownloading(true);
    m_context.settings.set(Keys::adhanRemoteURL, address);
    m_adhanDownloadTask = m_downloads->download(url, m_adhanDownloadGeneration);
}

void PrayerFeature::cancelAdhanDownload()
{
    m_context.traceOperation("cancelAdhanDownload"_L1);
    ++m_adhanDownloadGeneration;
    if (m_adhanDownloadTask)
        m_downloads->abandon(m_adhanDownloadTask);
    m_adhanDownloadTask = nullptr;
    endDownload(false, u"Download cancelled."_s);
}

void PrayerFeature::installAdhanDownload(const QString &stagedFile, const std::optional<QUrl> &sourceURL,
                                         qint64 generation)
{
    m_context.traceOperation("installAdhanDownload"_L1);
    if (generation != m_adhanDownloadGeneration) {
        AdhanDownloadDelegate::removeOwnFile(stagedFile);
        return;
    }
    m_adhanDownloadTask = nullptr;
    const QFileInfo staged(stagedFile);
    if (!staged.exists() || staged.size() < 1) {
        AdhanDownloadDelegate::removeOwnFile(stagedFile);
        endDownload(true, u"Downloaded file was empty. Try again."_s);
        return;
    }
    if (staged.size() > AdhanDownloadDelegate::maxAudioBytes) {
        AdhanDownloadDelegate::removeOwnFile(stagedFile);
        endDownload(true, u"Audio is larger than 20 MB and was rejected."_s);
        return;
    }

    const QString folder = SupportFolder::path();
    const QString target = QDir(folder).filePath(u"adhan-audio."_s + AdhanDownloadDelegate::extensionOf(sourceURL));
    const bool placed = !folder.isEmpty() && QDir().mkpath(folder)
        && (!QFile::exists(target) || QFile::remove(target)) && QFile::rename(stagedFile, target);
    if (!placed) {
        AdhanDownloadDelegate::removeOwnFile(stagedFile);
        endDownload(true, u"Could not save the audio file. Try again."_s);
        return;
    }

    const QUrl installed = QUrl::fromLocalFile(target);
    m_state->setAdhanSoundURL(installed);
    endDownload(false, u"Adhan audio downloaded."_s);
    m_context.settings.set(Keys::adhanSoundURL, installed.toString());
    if (sourceURL)
        m_context.settings.set(Keys::adhanDownloadedSourceURL, sourceURL->toString());
    else
        m_context.settings.remove(Keys::adhanDownloadedSourceURL);
    if (m_state->adhanActivePrayer())
        playAdhan();
}

void PrayerFeature::downloadSelectedAdhan()
{
    m_context.traceOperation("downloadSelectedAdhan"_L1);
    const AdhanRecording *recording = builtInRecording(m_state->selectedAdhanRecordingID());
    if (!recording)
        return;
    // Stored by the download once it starts.
    m_state->setAdhanRemoteURL(recording->url.toString());
    downloadAdhan();
}

void PrayerFeature::deleteAdhanAudio()
{
    m_context.traceOperation("deleteAdhanAudio"_L1);
    if (m_adhanSound) {
        dropAdhanSound();
        retireAdhanSoon();
    }
    // Only a file downloaded into the application's own folder is deleted: a sound the user
    // chose has no source address and lies wherever the user keeps it.
    if (const std::optional<QUrl> file = m_state->adhanSoundURL(); file && downloadedSource())
        AdhanDownloadDelegate::removeOwnFile(file->toLocalFile());
    m_state->setAdhanSoundURL(std::nullopt);
    m_state->setAdhanDownloadFailed(false);
    m_state->setAdhanDownloadMessage(u"Downloaded audio removed."_s);
    m_context.settings.remove(Keys::adhanSoundURL);
    m_context.settings.remove(Keys::adhanDownloadedSourceURL);
}

bool PrayerFeature::adhanSoundIsOwnDownload() const
{
    const std::optional<QUrl> sound = m_state->adhanSoundURL();
    return sound && downloadedSource() && AdhanDownloadDelegate::isInstalledAudio(sound->toLocalFile());
}

AdhanVoiceStatus PrayerFeature::adhanVoiceStatus() const
{
    return AdhanVoiceStatus::of(m_state->adhanDownloading(), m_state->adhanDownloadProgress(),
                                m_state->adhanDownloadDetail(), m_state->adhanSoundURL());
}

std::optional<QString> PrayerFeature::adhanSavedSizeText() const
{
    return AdhanVoiceStatus::savedSize(m_state->adhanSoundURL());
}

bool PrayerFeature::isRamadan() const
{
    return IslamicCalendar::ummAlQuraMonth(m_context.now()) == 9;
}

#include "moc_PrayerFeature.cpp"
