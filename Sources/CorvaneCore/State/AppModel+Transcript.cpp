// Live transcript: the transcriber's text merged into the transcript the card shows, each
// recording appended to what was there; the language and on-device settings; copying and
// saving the transcript.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvaneServices/Desktop/DesktopFiles.h"

#include "CorvaneModels/Media/TranscriptText.h"
#include "CorvanePlatform/Files/AtomicFile.h"
#include "CorvanePlatform/Logging/Logging.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Media/LiveTranscriber.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QStandardPaths>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcTranscript, "Transcript")

namespace {


} // namespace

void AppModel::toggleTranscription()
{
    trace("toggleTranscription"_L1);
    if (transcript().recording)
        stopTranscription();
    else
        startTranscription();
}

// Asks for permission, connects the signals, then starts. An error at either the permission or the
// start step is put in the state, and recording stays false.
void AppModel::startTranscription()
{
    trace("startTranscription"_L1);
    if (transcript().recording)
        return;
    editTranscript([](TranscriptState &state) { state.error.reset(); });

    LiveTranscriber &transcriber = liveTranscriber();
    std::optional<TranscriberError> error = transcriber.requestPermissions();
    if (!error) {
        // Each start connects again to the same transcriber. The unique connection keeps a second
        // recording from getting every update twice.
        connect(&transcriber, &LiveTranscriber::updated, this, &AppModel::transcriberUpdated, Qt::UniqueConnection);
        connect(&transcriber, &LiveTranscriber::failed, this, &AppModel::transcriberFailed, Qt::UniqueConnection);
        error = transcriber.start(transcript().localeID, transcript().onDeviceOnly);
    }
    if (error) {
        editTranscript([&](TranscriptState &state) { state.error = error; });
        return;
    }
    // The text so far becomes the fixed base of this recording. It is taken only after a
    // successful start, and every update is joined to it.
    m_transcriptBase = transcript().text;
    const QDateTime startedAt = now();
    editTranscript([&](TranscriptState &state) {
        state.recording = true;
        state.startedAt = startedAt;
    });
}

// Takes the transcriber's final text in place of what the updates had committed, joins it to the
// base and drops the partial text. Without a recording it does nothing, so other methods can call
// it freely.
void AppModel::stopTranscription()
{
    trace("stopTranscription"_L1);
    if (!transcript().recording)
        return;
    const QString finalText = liveTranscriber().stop();
    editTranscript([&](TranscriptState &state) {
        state.text = TranscriptText::join(m_transcriptBase, finalText);
        state.partial.clear();
        state.recording = false;
        state.startedAt.reset();
    });
}

// The committed text is treated as all of this recording so far, not as an addition. It is joined
// to the base each time: updates "one" and then "one two" give base plus "one two", with no word
// doubled.
void AppModel::transcriberUpdated(const QString &committed, const QString &partial)
{
    // An update that arrives after the recording has ended must not overwrite the final text.
    if (!transcript().recording)
        return;
    const QString text = TranscriptText::join(m_transcriptBase, committed);
    if (text == transcript().text && partial == transcript().partial)
        return;
    editTranscript([&](TranscriptState &state) {
        state.text = text;
        state.partial = partial;
    });
}

// The text merged so far stays, and the next start takes it as its base.
void AppModel::transcriberFailed(TranscriberError error)
{
    editTranscript([&](TranscriptState &state) {
        state.recording = false;
        state.error = error;
    });
}

void AppModel::clearTranscript()
{
    trace("clearTranscript"_L1);
    // Stopping comes first because it writes the base and the final text into the state; done
    // after the clearing, it would bring text back.
    stopTranscription();
    m_transcriptBase.clear();
    editTranscript([](TranscriptState &state) {
        state.text.clear();
        state.partial.clear();
    });
}

void AppModel::copyTranscript()
{
    trace("copyTranscript"_L1);
    // A program without a GUI (a headless test) has no clipboard to write to.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::clipboard()->setText(transcript().fullText());
}

// Builds a name from the local time to the minute. If it is taken, a number from 2 upwards goes
// before the extension: "….txt", then "… 2.txt", then "… 3.txt". The C locale keeps digits and
// format the same whatever the user's language.
QString AppModel::transcriptPath(const QString &folder, const QDateTime &at)
{
    const QDir dir(folder);
    const QString stem = u"Transcript "_s + QLocale::c().toString(at.toLocalTime(), u"yyyy-MM-dd HH.mm"_s);
    const QString extension = u".txt"_s;
    const auto taken = [](const QString &path) {
        const QFileInfo info(path);
        // exists() follows a link and is false for one whose target is gone, so links are tested
        // separately to count such a name as taken.
        return info.exists() || info.isSymLink();
    };
    QString path = dir.filePath(stem + extension);
    for (int number = 2; taken(path); ++number)
        path = dir.filePath(stem + u' ' + QString::number(number) + extension);
    return path;
}

// Returns true only once the file is written. Empty text or no documents folder gives false
// without an error in the state; a failed folder or write also sets saveFailed.
bool AppModel::saveTranscript(const QDateTime &at)
{
    trace("saveTranscript"_L1);
    const QString text = transcript().fullText();
    if (text.isEmpty())
        return false;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        return false;

    const QString folder = QDir(documents).filePath(u"Corvane Transcripts"_s);
    auto failed = [this](const QString &why) {
        qCWarning(lcTranscript) << "transcript not saved:" << why;
        editTranscript([](TranscriptState &state) { state.error = TranscriberError::saveFailed; });
        return false;
    };
    if (!QDir().mkpath(folder))
        return failed(u"no folder "_s + folder);

    // An invalid time stands for the present moment.
    const QString path = transcriptPath(folder, at.isValid() ? at : now());
    // Names from the time never replace a transcript saved meanwhile.
    AtomicFile::Options options;
    options.keepExisting = true;
    if (const AtomicFile::Result written = AtomicFile::write(path, text.toUtf8(), options); !written)
        return failed(written.error);

    desktopFiles().reveal(QUrl::fromLocalFile(path));
    return true;
}

// Ends a running recording before the change, because the transcriber is given its language only
// at the start. The text is kept, and recording isn't resumed.
void AppModel::setTranscriptLocale(const QString &localeID)
{
    trace("setTranscriptLocale"_L1);
    if (localeID == transcript().localeID)
        return;
    stopTranscription();
    editTranscript([&](TranscriptState &state) {
        state.localeID = localeID;
        state.error.reset();
    });
    defaults().set(SettingKeys::transcriptLocale, localeID);
}

// Follows the same order as setTranscriptLocale and for the same reason: the choice is handed over
// when a recording starts.
void AppModel::setTranscriptOnDeviceOnly(bool on)
{
    trace("setTranscriptOnDeviceOnly"_L1);
    if (on == transcript().onDeviceOnly)
        return;
    stopTranscription();
    editTranscript([&](TranscriptState &state) {
        state.onDeviceOnly = on;
        state.error.reset();
    });
    defaults().set(SettingKeys::transcriptOnDeviceOnly, on);
}

QStringList AppModel::transcriptLocales() const
{
    return liveTranscriber().supportedLocales();
}

bool AppModel::transcriptSupportsOnDevice(const QString &localeID) const
{
    return liveTranscriber().supportsOnDevice(localeID);
}

// Picks the settings page from the last error: a denied microphone opens the microphone page,
// anything else, including no error, the speech recognition page.
void AppModel::openSpeechPrivacySettings()
{
    trace("openSpeechPrivacySettings"_L1);
    const bool microphone = transcript().error == TranscriberError::micDenied;
    openPrivacySettings(microphone ? u"Privacy_Microphone"_s : u"Privacy_SpeechRecognition"_s);
}
