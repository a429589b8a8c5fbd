// Prayer times, the adhan and the Quran page theme.
//
// A prayer refresh is known by a new request identity and by the key of the place and
// calculation it asked for: its reply lands only while both still hold, so a slow answer for
// an older place or calculation never covers a newer one.
#include "AppModel.h"

#include "AdhanDownloadDelegate.h"

#include "CorvaneModels/Prayer/CoordinateText.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Concurrency/SleepClock.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Localization/Localization.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Prayer/PrayerService.h"

#include <QtCore/QFileInfo>
#include <QtCore/QPointer>

using namespace Qt::StringLiterals;

namespace {

const QString prayerCacheKeyKey = u"prayerCacheKey"_s;

/// The text stored under "prayerCacheKey"; none when absent or not a text.
std::optional<QString> cachedPrayerKey(const SettingsStore &store)
{
    const std::optional<QVariant> stored = store.value(prayerCacheKeyKey);
    if (!stored || stored->typeId() != QMetaType::QString)
        return std::nullopt;
    return stored->toString();
}

/// A schedule still in force at `now`: one that says until when, and that moment lies ahead.
bool holdsAt(const std::optional<PrayerSchedule> &schedule, const QDateTime &now)
{
    return schedule && schedule->validUntil && *schedule->validUntil > now;
}

} // namespace

bool AppModel::prayerIsFresh() const
{
    // The same test that lets a refresh keep the schedule on show.
    return cachedPrayerKey(defaults()) == prayerRequestKey() && holdsAt(prayer(), now());
}

void AppModel::refreshPrayer()
{
    trace("refreshPrayer"_L1);
    const QString key = prayerRequestKey();
    // From here on the reply of any earlier refresh is stale, also when this one fetches nothing.
    const QUuid request = QUuid::createUuid();
    m_prayerRequestID = request;

    // The schedule on show stays only when it was fetched for this place and calculation and
    // still holds; otherwise the views show none until the fetch succeeds.
    if (!(cachedPrayerKey(defaults()) == key && holdsAt(prayer(), now()))) {
        setPrayer(std::nullopt);
        setPrayerUpdatedAt(std::nullopt);
    }

    const bool located = useCurrentLocation();
    const std::optional<double> latitude = currentLatitude();
    const std::optional<double> longitude = currentLongitude();
    if (located && (!latitude || !longitude)) {
        // The fix, once stored, refreshes again.
        requestCurrentLocation();
        return;
    }
    if (!located && (city().isEmpty() || country().isEmpty())) {
        setPrayerError(u"Enter both city and country."_s);
        return;
    }
    setPrayerError(std::nullopt);

    const auto land = [](AppModel *model, LivenessToken alive, QCoro::Task<std::optional<PrayerSchedule>> fetch,
                         QUuid request, QString key) -> QCoro::Task<void> {
        const std::optional<PrayerSchedule> reply = co_await std::move(fetch);
        if (!alive)
            co_return;
        // Overtaken by a newer refresh, or the place or calculation changed meanwhile.
        if (model->m_prayerRequestID != request || model->prayerRequestKey() != key)
            co_return;
        const QDateTime current = model->now();
        if (!holdsAt(reply, current)) {
            // What is shown, and the cache, stay.
            model->setPrayerError(u"Prayer times unavailable. Check your location and connection."_s);
            co_return;
        }
        if (model->prayer() != reply)
            model->setPrayer(reply);
        model->setPrayerError(std::nullopt);
        model->setPrayerUpdatedAt(current);
        const QByteArray encoded = Json::encodeBytes(*reply);
        if (encoded.isEmpty())
            co_return;
        model->writeFeedCache(u"prayer"_s, encoded);
        model->defaults().set(prayerCacheKeyKey, key);
    };

    const PrayerCalculationOptions options = prayerCalculation();
    QCoro::Task<std::optional<PrayerSchedule>> fetch = located
        ? prayerService().schedule(*latitude, *longitude, options)
        : prayerService().schedule(city(), country(), options);
    Async::detach(land(this, m_liveness.token(), std::move(fetch), request, key));
}

QString AppModel::prayerRequestKey() const
{
    QString key = u"v2|"_s;
    if (useCurrentLocation()) {
        const auto coordinate = [](const std::optional<double> &value) {
            return value ? CoordinateText::of(*value) : QString();
        };
        key += u"gps|"_s + coordinate(currentLatitude()) + u'|' + coordinate(currentLongitude());
    } else {
        key += u"city|"_s + city().toLower() + u'|' + country().toLower();
    }
    return key + u'|' + prayerCalculation().cacheKey();
}

void AppModel::setPrayerCalculation(const PrayerCalculationOptions &options)
{
    trace("setPrayerCalculation"_L1);
    if (options == prayerCalculation())
        return;
    AppModelState::setPrayerCalculation(options);
    // An encoding that failed stores nothing; the refresh still goes ahead.
    if (const QByteArray encoded = Json::encodeBytes(options); !encoded.isEmpty())
        defaults().set(u"prayerCalculation"_s, encoded);
    refreshPrayer();
}

void AppModel::setAdhanPrayerEnabled(const QString &name, bool enabled)
{
    trace("setAdhanPrayerEnabled"_L1);
    QSet<QString> names = adhanPrayerNames();
    if (names.contains(name) == enabled)
        return;
    if (enabled)
        names.insert(name);
    else
        names.remove(name);
    setAdhanPrayerNames(names);
    // The order means nothing; sorted, the file changes only with the set.
    QStringList stored(names.cbegin(), names.cend());
    stored.sort();
    defaults().set(u"adhanPrayerNames"_s, stored);
}

void AppModel::playAdhan()
{
    trace("playAdhan"_L1);
    // A running adhan is never restarted.
    if (m_adhanSound && m_adhanSound->isPlaying())
        return;
    const std::optional<QUrl> file = adhanSoundURL();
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
    m_adhanSound = makeStreamPlayer("adhanSound");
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
    sound->setVolume(adhanVolume());
    sound->play();
}

void AppModel::retireFinishedAdhan()
{
    trace("retireFinishedAdhan"_L1);
    if (!adhanActivePrayer())
        return;
    if (m_adhanSound) {
        if (!m_adhanSound->isPlaying())
            stopAdhan();
        return;
    }
    // While a download runs the adhan waits for it: the installed file plays at once.
    if (!adhanDownloading())
        stopAdhan();
}

void AppModel::stopAdhan()
{
    trace("stopAdhan"_L1);
    // Every late report of the download is ignored; its message and failure flag stay.
    ++m_adhanDownloadGeneration;
    if (m_adhanDownloadTask)
        adhanDownloadDelegate().abandon(m_adhanDownloadTask);
    m_adhanDownloadTask = nullptr;
    setAdhanDownloading(false);
    setAdhanDownloadProgress(std::nullopt);
    setAdhanDownloadDetail(std::nullopt);

    if (m_adhanSound)
        dropAdhanSound();
    setAdhanActivePrayer(std::nullopt);

    // Only the prayer's own banner goes; any other stays where it is.
    const std::optional<SystemEvent> &shown = systemEvent();
    if (shown && (isPrayerBanner(*shown) || shown->title == localized(CORVANE_TR_NOOP("Prayer time")))) {
        m_systemEventTask.cancel();
        setSystemEvent(std::nullopt);
        layoutDidChange();
    }
}

void AppModel::dropAdhanSound()
{
    if (!m_adhanSound)
        return;
    StreamPlayer *sound = m_adhanSound.release();
    sound->disconnect(this);
    sound->pause();
    // It may be the one reporting right now.
    sound->deleteLater();
}

void AppModel::retireAdhanSoon()
{
    if (!m_followsAdhanDownload) {
        m_followsAdhanDownload = true;
        // A download that ends without playing (failed, cancelled, refused) leaves an adhan
        // waiting for nothing.
        connect(this, &AppModelState::adhanDownloadingChanged, this, [this] {
            if (!adhanDownloading() && adhanActivePrayer())
                retireAdhanSoon();
        });
    }
    // At the pace of the adhan check, so the prayer banner of an adhan with nothing to play
    // still shows for a moment.
    const double pause = media().isPlaying ? playingPollPause : idlePollPause;
    // Replaces the check set before; goes with the model.
    m_adhanRetireWake = m_clock.wakeAt(SleepClock::deadlineAfter(m_clock.now(), SleepClock::fromSeconds(pause)),
                                       [this] { retireFinishedAdhan(); });
}

void AppModel::setQuranDarkPage(bool dark)
{
    if (dark == quranDarkPage())
        return;
    AppModelState::setQuranDarkPage(dark);
    defaults().set(u"quranTheme"_s, dark ? u"dark"_s : u"parchment"_s);
}
