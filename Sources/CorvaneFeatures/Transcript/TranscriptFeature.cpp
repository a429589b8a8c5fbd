// Live transcript: the transcriber's text merged into the transcript the card shows, each
// recording appended to what was there; the language and on-device settings; copying and
// saving the transcript.
#include "CorvaneFeatures/Transcript/TranscriptFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvaneModels/Media/TranscriptText.h"
#include "CorvanePlatform/Files/AtomicFile.h"
#include "CorvanePlatform/Logging/Logging.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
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

TranscriptFeature::TranscriptFeature(FeatureContext context, TranscriptServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_state(new TranscriptFeatureState(this))
{
}

void TranscriptFeature::load(const SettingsReader &read)
{
    // Fills a copy and hands it over in one call, so the fields this method doesn't read keep the
    // values they had.
    TranscriptState state = transcript();
    // Nothing stored: the user's language when a model is installed for it, else an installed
    // one, so a locale without a language ("C") does not leave the card unable to start.
    state.localeID = read.optionalText(SettingKeys::transcriptLocale)
                         .value_or(m_services.transcriber.startingLocale(QLocale::system().name()));
    // With no stored choice the flag keeps the state's own value instead of whatever the reader
    // answers for a missing key.
    if (m_context.settings.contains(SettingKeys::transcriptOnDeviceOnly))
        state.onDeviceOnly = read.flag(SettingKeys::transcriptOnDeviceOnly);
    m_state->setTranscript(state);
}

void TranscriptFeature::toggleTranscription()
{
    m_context.traceOperation("toggleTranscription"_L1);
    if (transcript().recording)
        stopTranscription();
    else
        startTranscription();
}

// Permission, signal connections and the transcriber's start come first; the state turns to
// recording only when all of them succeeded. A failure leaves the earlier text and m_base as they
// were and stores just the error.
void TranscriptFeature::startTranscription()
{
    m_context.traceOperation("startTranscription"_L1);
    if (transcript().recording)
        return;
    m_state->editTranscript([](TranscriptState &state) { state.error.reset(); });

    LiveTranscriber &transcriber = m_services.transcriber;
    std::optional<TranscriberError> error = transcriber.requestPermissions();
    if (!error) {
        // This runs for each recording and the connections are not removed on stop. Without
        // UniqueConnection a second recording would call each slot twice per signal.
        connect(&transcriber, &LiveTranscriber::updated, this, &TranscriptFeature::transcriberUpdated,
                Qt::UniqueConnection);
        connect(&transcriber, &LiveTranscriber::failed, this, &TranscriptFeature::transcriberFailed,
                Qt::UniqueConnection);
        error = transcriber.start(transcript().localeID, transcript().onDeviceOnly);
    }
    if (error) {
        m_state->editTranscript([&](TranscriptState &state) { state.error = error; });
        return;
    }
    // The text so far becomes the fixed front part of this recording. With "A" shown at the start,
    // updates of "B" and then "B C" give join("A", "B") and join("A", "B C"); joining to the shown
    // text instead would repeat "B".
    m_base = transcript().text;
    const QDateTime startedAt = m_context.now();
    m_state->editTranscript([&](TranscriptState &state) {
        state.recording = true;
        state.startedAt = startedAt;
    });
}

// Does nothing when no recording runs, so clearTranscript and the two setters can call it without
// checking first.
void TranscriptFeature::stopTranscription()
{
    m_context.traceOperation("stopTranscription"_L1);
    if (!transcript().recording)
        return;
    // The text returned by stop() covers the whole recording, so it is joined to m_base and
    // replaces what the updates had put there. The partial text is dropped because the final text
    // takes its place.
    const QString finalText = m_services.transcriber.stop();
    m_state->editTranscript([&](TranscriptState &state) {
        state.text = TranscriptText::join(m_base, finalText);
        state.partial.clear();
        state.recording = false;
        state.startedAt.reset();
    });
}

void TranscriptFeature::transcriberUpdated(const QString &committed, const QString &partial)
{
    // An update that arrives after a stop or a failure is dropped; it would otherwise overwrite
    // the final text or bring back a transcript that was just cleared.
    if (!transcript().recording)
        return;
    const QString text = TranscriptText::join(m_base, committed);
    // A repeated update causes no edit of the state.
    if (text == transcript().text && partial == transcript().partial)
        return;
    m_state->editTranscript([&](TranscriptState &state) {
        state.text = text;
        state.partial = partial;
    });
}

// Ends the recording without calling the transcriber's stop(). The merged text stays in the state,
// so the next recording takes it as its m_base and continues after it.
void TranscriptFeature::transcriberFailed(TranscriberError error)
{
    m_state->editTranscript([&](TranscriptState &state) {
        state.recording = false;
        state.error = error;
    });
}

void TranscriptFeature::clearTranscript()
{
    m_context.traceOperation("clearTranscript"_L1);
    // Must come before the clearing: stopping writes the final text into the state, which would
    // put text back into an already emptied transcript.
    stopTranscription();
    m_base.clear();
    m_state->editTranscript([](TranscriptState &state) {
        state.text.clear();
        state.partial.clear();
    });
}

void TranscriptFeature::copyTranscript()
{
    m_context.traceOperation("copyTranscript"_L1);
    // A program without a GUI (a headless test) has no clipboard to write to.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::clipboard()->setText(transcript().fullText());
}

QString TranscriptFeature::transcriptPath(const QString &folder, const QDateTime &at)
{
    const QDir dir(folder);
    // The C locale gives the same digits under every system language. Hours and minutes are split
    // by a dot because Windows does not allow a colon in file names.
    const QString stem = u"Transcript "_s + QLocale::c().toString(at.toLocalTime(), u"yyyy-MM-dd HH.mm"_s);
    const QString extension = u".txt"_s;
    const auto taken = [](const QString &path) {
        // exists() follows a symbolic link and is false when its target is gone, so the link
        // itself is tested too and its name counts as taken.
        const QFileInfo info(path);
        return info.exists() || info.isSymLink();
    };
    QString path = dir.filePath(stem + extension);
    // Counts from 2 until a name is free: if "Transcript 2024-05-01 09.30.txt" and the same name
    // with " 2" exist, the result ends in "09.30 3.txt". The name is free only at the time of the
    // test, nothing reserves it.
    for (int number = 2; taken(path); ++number)
        path = dir.filePath(stem + u' ' + QString::number(number) + extension);
    return path;
}

bool TranscriptFeature::saveTranscript(const QDateTime &at)
{
    m_context.traceOperation("saveTranscript"_L1);
    const QString text = transcript().fullText();
    // Nothing to save is not a failure: it returns false but leaves the error in the state alone.
    if (text.isEmpty())
        return false;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        return false;

    const QString folder = QDir(documents).filePath(u"Corvane Transcripts"_s);
    // Shared end of the failing steps: logs the reason, shows saveFailed to the user and returns
    // false, so a caller can return its result directly.
    auto failed = [this](const QString &why) {
        qCWarning(lcTranscript) << "transcript not saved:" << why;
        m_state->editTranscript([](TranscriptState &state) { state.error = TranscriberError::saveFailed; });
        return false;
    };
    if (!QDir().mkpath(folder))
        return failed(u"no folder "_s + folder);

    const QString path = transcriptPath(folder, at.isValid() ? at : m_context.now());
    // Names from the time never replace a transcript saved meanwhile.
    AtomicFile::Options options;
    options.keepExisting = true;
    if (const AtomicFile::Result written = AtomicFile::write(path, text.toUtf8(), options); !written)
        return failed(written.error);

    // Calling an empty std::function throws, hence the test. The file is already written here, so
    // the result is true with or without revealing it.
    if (m_services.reveal)
        m_services.reveal(QUrl::fromLocalFile(path));
    return true;
}

void TranscriptFeature::setTranscriptLocale(const QString &localeID)
{
    m_context.traceOperation("setTranscriptLocale"_L1);
    // Choosing the current language again must not end a running recording.
    if (localeID == transcript().localeID)
        return;
    // The language is handed to the transcriber only at its start, so a running recording cannot
    // take over the new one. It is ended first, its text is kept, and the next start uses the new
    // language.
    stopTranscription();
    m_state->editTranscript([&](TranscriptState &state) {
        state.localeID = localeID;
        state.error.reset();
    });
    m_context.settings.set(SettingKeys::transcriptLocale, localeID);
}

void TranscriptFeature::setTranscriptOnDeviceOnly(bool on)
{
    m_context.traceOperation("setTranscriptOnDeviceOnly"_L1);
    if (on == transcript().onDeviceOnly)
        return;
    // Like the language, this choice is read only when a recording starts, so the current one ends
    // before it changes.
    stopTranscription();
    m_state->editTranscript([&](TranscriptState &state) {
        state.onDeviceOnly = on;
        state.error.reset();
    });
    m_context.settings.set(SettingKeys::transcriptOnDeviceOnly, on);
}

QStringList TranscriptFeature::transcriptLocales() const
{
    return m_services.transcriber.supportedLocales();
}

bool TranscriptFeature::transcriptSupportsOnDevice(const QString &localeID) const
{
    return m_services.transcriber.supportsOnDevice(localeID);
}

void TranscriptFeature::openSpeechPrivacySettings()
{
    m_context.traceOperation("openSpeechPrivacySettings"_L1);
    // An empty optional never equals a value, so having no error also leads to the speech
    // recognition page.
    const bool microphone = transcript().error == TranscriberError::micDenied;
    m_context.requests.openPrivacySettings(microphone ? u"Privacy_Microphone"_s : u"Privacy_SpeechRecognition"_s);
}

#include "moc_TranscriptFeature.cpp"
