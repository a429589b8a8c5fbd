// Voice memos (the recorder band) and the files staged for AirDrop.
#include "AppModel.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Media/AudioRecorderService.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

#include <QtQml/QQmlEngine>

using namespace Qt::StringLiterals;

namespace {

// Runs the voice memo recorder and the list of files waiting for AirDrop, each with a status line
// for the user. Recorder calls and the file panel are awaited in detached coroutines that hold a
// liveness token and leave the model alone once it is gone. Starting a memo is guarded by a flag
// until the recorder answers, and stopping one reloads the list of recordings.
const QString airDropIdle = u"Drop files here to AirDrop them."_s;

QCoro::Task<void> reloadRecordings(AppModel *model, LivenessToken alive)
{
    const QList<AudioRecording> recordings = co_await model->audioRecorder().loadRecordings();
    if (!alive)
        co_return;
    model->setAudioRecordings(recordings);
    // The hint appears only for an empty list, and not over the status of a running recording.
    if (!model->isRecordingAudio() && recordings.isEmpty())
        model->setAudioRecorderStatus(u"No memos yet — hit record."_s);
}

// The flag pointed to is a member of the model, so it may be written only after the liveness
// check. It is cleared on failure too, which lets the next tap try again.
QCoro::Task<void> beginRecording(AppModel *model, LivenessToken alive, bool *starting)
{
    const std::optional<AudioRecorderError> error = co_await model->audioRecorder().start();
    if (!alive)
        co_return;
    *starting = false;
    if (error) {
        model->setAudioRecorderStatus(message(*error));
        co_return;
    }
    model->setIsRecordingAudio(true);
    model->setAudioRecorderStatus(u"Recording…"_s);
}

QCoro::Task<void> stageChosenFile(AppModel *model, LivenessToken alive)
{
    FilePanel panel;
    const std::optional<QUrl> chosen = co_await ImageConverterService::presentModal(panel);
    if (!alive || !chosen)
        co_return;
    // Going through the shared method means a file already staged is not added twice.
    model->addAirDropPending({*chosen});
}

} // namespace

void AppModel::refreshAudioRecordings()
{
    trace("refreshAudioRecordings"_L1);
    Async::detach(reloadRecordings(this, m_liveness.token()));
}

void AppModel::toggleAudioRecording()
{
    trace("toggleAudioRecording"_L1);
    if (isRecordingAudio()) {
        audioRecorder().stop();
        // Cleared before the reload, which reads it to decide whether the empty-list hint may be
        // shown.
        setIsRecordingAudio(false);
        m_audioMeter->setLevel(0);
        setAudioRecorderStatus(u"Saved to Corvane Recordings."_s);
        refreshAudioRecordings();
        return;
    }
    // A second tap while the first start is under way would start a second recording.
    if (m_recordingStarting)
        return;
    // Must be set before the call: the coroutine runs at once up to its first suspension and could
    // already have cleared the flag, which would then stay set and block later starts.
    m_recordingStarting = true;
    Async::detach(beginRecording(this, m_liveness.token(), &m_recordingStarting));
}

AudioMeterState *AppModel::voiceMemoMeter() const
{
    // Handed to QML from a function, an object without a parent becomes the engine's to
    // collect; the model owns the meter and deletes it itself.
    QQmlEngine::setObjectOwnership(m_audioMeter.get(), QQmlEngine::CppOwnership);
    return m_audioMeter.get();
}

void AppModel::addAirDropPending(const QList<QUrl> &urls)
{
    trace("addAirDropPending"_L1);
    const QList<QUrl> staged = airDropPending();
    QList<QUrl> added;
    for (const QUrl &url : urls) {
        if (!staged.contains(url))
            added.append(url);
    }
    // With nothing new, both the list and the status stay as they are.
    if (added.isEmpty())
        return;
    const QList<QUrl> pending = staged + added;
    setAirDropPending(pending);
    const qsizetype count = pending.size();
    // Counts the whole list: two staged files and one new one give "3 items ready to send.", a
    // single file "1 item ready to send."
    setAirDropStatus(u"%1 item%2 ready to send."_s.arg(count).arg(count == 1 ? QString() : u"s"_s));
}

void AppModel::clearAirDropPending()
{
    trace("clearAirDropPending"_L1);
    setAirDropPending({});
    setAirDropStatus(airDropIdle);
}

void AppModel::openAirDropPicker()
{
    trace("openAirDropPicker"_L1);
    Async::detach(stageChosenFile(this, m_liveness.token()));
}
