// The prayer settings page's own operations: the typed prayer place, the adhan switch, the
// built-in recording or the user's own sound file, the adhan volume, trying the prayer alert,
// and the calculation the pickers choose.
#include "AppModel.h"

#include "CorvaneModels/Prayer/AdhanRecording.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Localization/Localization.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Media/StreamPlayer.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

#include <QtCore/QMimeDatabase>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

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

void AppModel::savePrayerLocation(const QString &city, const QString &country)
{
    trace("savePrayerLocation"_L1);
    const QString savedCity = city.trimmed();
    const QString savedCountry = country.trimmed();
    if (savedCity.isEmpty() || savedCountry.isEmpty())
        return;
    setUseCurrentLocation(false);
    defaults().set(u"useCurrentLocation"_s, false);
    // A fix still on its way would otherwise write its own city over the one typed here.
    m_locationTask.cancel();
    setLocationStatus(std::nullopt);
    setCity(savedCity);
    setCountry(savedCountry);
    defaults().set(u"city"_s, savedCity);
    defaults().set(u"country"_s, savedCountry);
    // Only prayer times: the weather follows the saved place at its next refresh.
    refreshPrayer();
}

void AppModel::switchAdhan(bool on)
{
    trace("switchAdhan"_L1);
    // No early return: switching on again prepares the recording again.
    setAdhanEnabled(on);
    defaults().set(u"adhanEnabled"_s, on);
    if (!on)
        return;
    const AdhanRecording *recording = builtInRecording(selectedAdhanRecordingID());
    if (!recording)
        return;
    // Stored by the download once it starts.
    setAdhanRemoteURL(recording->url.toString());
    // A sound file of the user's own stays the sound; a download already in place is only
    // reported ready by the download itself.
    if (!adhanSoundURL() || adhanSoundIsOwnDownload())
        downloadAdhan();
}

void AppModel::selectAdhanRecording(const QString &id)
{
    trace("selectAdhanRecording"_L1);
    const AdhanRecording *recording = builtInRecording(id);
    if (!recording)
        return;
    setSelectedAdhanRecordingID(recording->id);
    setAdhanRemoteURL(recording->url.toString());
    defaults().set(u"selectedAdhanRecordingID"_s, recording->id);
    // The same recording again is recognised by the download, which finds its file in place.
    downloadAdhan();
}

QStringList AppModel::adhanAudioMimeTypes()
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

void AppModel::chooseAdhanSound()
{
    trace("chooseAdhanSound"_L1);
    Async::detach([](AppModel *model, LivenessToken alive) -> QCoro::Task<void> {
        FilePanel panel;
        panel.mimeTypes = adhanAudioMimeTypes();
        const std::optional<QUrl> chosen = co_await ImageConverterService::presentModal(panel);
        if (!alive || !chosen || !chosen->isLocalFile())
            co_return;
        model->useAdhanSoundFile(*chosen);
    }(this, m_liveness.token()));
}

void AppModel::useAdhanSoundFile(const QUrl &file)
{
    trace("useAdhanSoundFile"_L1);
    // Used where it lies: nothing is copied, and the next adhan loads it.
    setAdhanSoundURL(file);
    defaults().set(u"adhanSoundURL"_s, file.toString());
    // Without a source address the sound is the user's own, which nothing here ever deletes.
    defaults().remove(adhanSourceURLKey);
}

void AppModel::updateAdhanVolume(double volume)
{
    trace("updateAdhanVolume"_L1);
    // Not a number would pass both limits and silence the adhan for good.
    if (std::isnan(volume))
        return;
    const double clamped = std::clamp(volume, 0.0, 1.0);
    setAdhanVolume(clamped);
    defaults().set(u"adhanVolume"_s, clamped);
    // A playing adhan changes loudness at once.
    if (m_adhanSound)
        m_adhanSound->setVolume(clamped);
}

void AppModel::previewPrayerAlert(bool playAudio)
{
    trace("previewPrayerAlert"_L1);
    if (adhanActivePrayer())
        return;
    if (media().isPlaying)
        send(PlayerCommand{.action = PlayerCommand::Toggle{}});
    const std::optional<UpcomingPrayer> next = nextPrayer();
    const PrayerTime prayer = next ? next->prayer : PrayerTime{.name = localized(CORVANE_TR_NOOP("Prayer time"))};
    if (playAudio) {
        // The adhan-playing state of a real prayer time, ended the same ways.
        setAdhanActivePrayer(prayer);
        playAdhan();
    }
    // Set after the adhan began, so the playing adhan lets this banner through.
    showSystemEvent(makePrayerBanner(prayer));
}

void AppModel::choosePrayerCalculation(const PrayerCalculationOptions &options)
{
    trace("choosePrayerCalculation"_L1);
    setPrayerCalculation(options);
}
