// The adhan download: fetching a recording over https into the model's own folder, cancelling
// it, taking the finished file into place, removing it, and the status line of all that.
#include "AppModel.h"

#include "AdhanDownloadDelegate.h"

#include "CorvaneModels/Prayer/AdhanRecording.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

/// Ends the download line: nothing runs, no progress, with or without a failure.
void endDownload(AppModel &model, bool failed, const QString &message)
{
    // Progress and detail go with the running flag whatever the outcome, so no old amount stays
    // beside the final message.
    model.setAdhanDownloading(false);
    model.setAdhanDownloadProgress(std::nullopt);
    model.setAdhanDownloadDetail(std::nullopt);
    model.setAdhanDownloadFailed(failed);
    model.setAdhanDownloadMessage(message);
}

} // namespace

// An empty result means no data folder is known; installAdhanDownload() tests for that before it
// touches the disk. A data folder of /home/u/.local/share gives /home/u/.local/share/Corvane.
QString AppModel::supportFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : QDir(data).filePath(u"Corvane"_s);
}

// Made on first use and reused by later downloads. The liveness token lets it notice that the
// model has gone.
AdhanDownloadDelegate &AppModel::adhanDownloadDelegate()
{
    if (!m_adhanDownloadDelegate)
        m_adhanDownloadDelegate = new AdhanDownloadDelegate(*this, m_liveness.token());
    return *m_adhanDownloadDelegate;
}

// Three checks come before any request: an unusable address, a recording already in place, and the
// same address already being fetched. Each returns without raising the generation, so a running
// download's reports still count.
void AppModel::downloadAdhan()
{
    trace("downloadAdhan"_L1);
    const QString address = adhanRemoteURL().trimmed();
    // Strict parsing refuses a malformed address instead of repairing it; blanks around it were
    // trimmed above.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().toLower() != u"https"_s || url.host().isEmpty()) {
        // A download already running goes on.
        setAdhanDownloadFailed(true);
        setAdhanDownloadMessage(u"Use a valid HTTPS audio URL."_s);
        return;
    }
    const std::optional<QUrl> installed = adhanSoundURL();
    // The saved file spares a download only if it still exists, is the model's own, and came from
    // exactly this address.
    if (installed && QFileInfo::exists(installed->toLocalFile()) && adhanSoundIsOwnDownload()
        && defaults().string(adhanSourceURLKey) == address) {
        endDownload(*this, false, u"Adhan audio is ready for offline playback."_s);
        return;
    }
    if (m_adhanDownloadTask && m_adhanDownloadTask->request().url() == url)
        return;

    if (m_adhanDownloadTask)
        adhanDownloadDelegate().abandon(m_adhanDownloadTask);
    // Makes every earlier reply stale. If this download gets number 4 and a cancel raises the
    // count to 5, a late report carrying 4 changes nothing.
    ++m_adhanDownloadGeneration;
    setAdhanDownloadFailed(false);
    setAdhanDownloadMessage(u"Preparing download…"_s);
    setAdhanDownloadProgress(std::nullopt);
    setAdhanDownloadDetail(std::nullopt);
    setAdhanDownloading(true);
    // Stored only here, past the checks, so a refused address does not replace the last good one
    // in the settings.
    defaults().set(u"adhanRemoteURL"_s, address);

    QNetworkRequest request(url);
    // Qt's default policy: redirects, never from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Called after the redirect policy is set, so the hook sees the finished request and can still
    // change it.
    if (m_prepareAdhanRequest)
        m_prepareAdhanRequest(request);
    QNetworkReply *reply = adhanDownloadSession().get(request);
    // The number travels on the reply itself, so the delegate can tell whose report it is even
    // after a newer download has begun.
    reply->setProperty(AdhanDownloadDelegate::descriptionProperty, QString::number(m_adhanDownloadGeneration));
    m_adhanDownloadTask = reply;
    adhanDownloadDelegate().watch(reply, url, adhanTransferTimeout, adhanTotalTimeout);
}

void AppModel::cancelAdhanDownload()
{
    trace("cancelAdhanDownload"_L1);
    // Raised even when nothing is running, so a transfer that has just finished cannot install its
    // file after the cancel.
    ++m_adhanDownloadGeneration;
    if (m_adhanDownloadTask)
        adhanDownloadDelegate().abandon(m_adhanDownloadTask);
    m_adhanDownloadTask = nullptr;
    // A cancel is not shown as a failure.
    endDownload(*this, false, u"Download cancelled."_s);
}

// Disposes of the staged file on every path: it is either renamed into place or handed to
// removeOwnFile(). The settings are written only after the rename has succeeded.
void AppModel::installAdhanDownload(const QString &stagedFile, const std::optional<QUrl> &sourceURL, qint64 generation)
{
    trace("installAdhanDownload"_L1);
    // A newer download or a cancel came first; its task and status line are left alone.
    if (generation != m_adhanDownloadGeneration) {
        AdhanDownloadDelegate::removeOwnFile(stagedFile);
        return;
    }
    m_adhanDownloadTask = nullptr;
    const QFileInfo staged(stagedFile);
    if (!staged.exists() || staged.size() < 1) {
        AdhanDownloadDelegate::removeOwnFile(stagedFile);
        endDownload(*this, true, u"Downloaded file was empty. Try again."_s);
        return;
    }
    // The limit is 20 × 1024 × 1024 = 20971520 bytes; a file of exactly that size is accepted.
    if (staged.size() > AdhanDownloadDelegate::maxAudioBytes) {
        AdhanDownloadDelegate::removeOwnFile(stagedFile);
        endDownload(*this, true, u"Audio is larger than 20 MB and was rejected."_s);
        return;
    }

    const QString folder = supportFolder();
    const QString target = QDir(folder).filePath(u"adhan-audio."_s + AdhanDownloadDelegate::extensionOf(sourceURL));
    // The order matters: an empty folder stops the chain before anything is created, and an old
    // target is removed first because QFile::rename() does not overwrite. Any step that fails ends
    // the chain.
    const bool placed = !folder.isEmpty() && QDir().mkpath(folder)
        && (!QFile::exists(target) || QFile::remove(target)) && QFile::rename(stagedFile, target);
    if (!placed) {
        AdhanDownloadDelegate::removeOwnFile(stagedFile);
        endDownload(*this, true, u"Could not save the audio file. Try again."_s);
        return;
    }

    const QUrl installed = QUrl::fromLocalFile(target);
    setAdhanSoundURL(installed);
    endDownload(*this, false, u"Adhan audio downloaded."_s);
    defaults().set(u"adhanSoundURL"_s, installed.toString());
    // The source address marks the sound as a download: downloadAdhan() compares it and
    // deleteAdhanAudio() requires it. Without a source the old mark must go, or it would describe
    // the wrong file.
    if (sourceURL)
        defaults().set(adhanSourceURLKey, sourceURL->toString());
    else
        defaults().remove(adhanSourceURLKey);
    // Comes last, when the new sound's address is already set, so an adhan that is due can start
    // with it.
    if (adhanActivePrayer())
        playAdhan();
}

void AppModel::downloadSelectedAdhan()
{
    trace("downloadSelectedAdhan"_L1);
    const std::optional<QString> chosen = selectedAdhanRecordingID();
    if (!chosen)
        return;
    const QList<AdhanRecording> &offered = AdhanRecording::prayTimes();
    const auto recording = std::find_if(offered.cbegin(), offered.cend(),
                                        [&chosen](const AdhanRecording &entry) { return entry.id == *chosen; });
    // An identifier that is not in the offered list starts nothing and leaves the remote address
    // as it was.
    if (recording == offered.cend())
        return;
    // Stored by the download once it starts.
    setAdhanRemoteURL(recording->url.toString());
    // Reads its address from adhanRemoteURL(), which is why that is set first.
    downloadAdhan();
}

void AppModel::deleteAdhanAudio()
{
    trace("deleteAdhanAudio"_L1);
    // A sound still held is dealt with before its file and address are removed below.
    if (m_adhanSound) {
        dropAdhanSound();
        retireAdhanSoon();
    }
    // Only a file the model downloaded into its own folder is deleted: a sound the user chose
    // has no source address and lies wherever the user keeps it.
    if (const std::optional<QUrl> file = adhanSoundURL(); file && defaults().string(adhanSourceURLKey))
        AdhanDownloadDelegate::removeOwnFile(file->toLocalFile());
    setAdhanSoundURL(std::nullopt);
    setAdhanDownloadFailed(false);
    setAdhanDownloadMessage(u"Downloaded audio removed."_s);
    defaults().remove(u"adhanSoundURL"_s);
    // Removed only after the check above, which needs the source address to decide whether the
    // file may be deleted.
    defaults().remove(adhanSourceURLKey);
}

// Both signs are required: a stored source address, and the name and folder of an installed
// download. A file the user picked fails at least one of them.
bool AppModel::adhanSoundIsOwnDownload() const
{
    const std::optional<QUrl> sound = adhanSoundURL();
    return sound && defaults().string(adhanSourceURLKey)
        && AdhanDownloadDelegate::isInstalledAudio(sound->toLocalFile());
}

AdhanVoiceStatus AppModel::adhanVoiceStatus() const
{
    return AdhanVoiceStatus::of(adhanDownloading(), adhanDownloadProgress(), adhanDownloadDetail(), adhanSoundURL());
}

std::optional<QString> AppModel::adhanSavedSizeText() const
{
    return AdhanVoiceStatus::savedSize(adhanSoundURL());
}
