// Voice memos: the recorder's start and stop, the folder's list, playback and the trash.
#include "CorvaneFeatures/VoiceMemo/VoiceMemoFeature.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Media/AudioRecorderService.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A free function, so it has no `this` to misuse after the wait: `state` belongs to the feature
// and may be used only once `alive` has been tested.
QCoro::Task<void> reloadRecordings(VoiceMemoState *state, AudioRecorderService &recorder, LivenessToken alive)
{
    const QList<AudioRecording> recordings = co_await recorder.loadRecordings();
    if (!alive)
        co_return;
    state->setAudioRecordings(recordings);
    // The hint is for an idle recorder with an empty folder. While recording it would overwrite
    // the recording status, and with memos present the last message, such as the one after saving,
    // stays readable.
    if (!state->isRecordingAudio() && recordings.isEmpty())
        state->setAudioRecorderStatus(u"No memos yet — hit record."_s);
}

QCoro::Task<void> beginRecording(VoiceMemoState *state, AudioRecorderService &recorder, LivenessToken alive,
                                 bool *starting)
{
    const std::optional<AudioRecorderError> error = co_await recorder.start();
    // Tested before `starting` is written, because that pointer leads into the feature itself.
    if (!alive)
        co_return;
    *starting = false;
    // The starting flag is already cleared here, so after a failed start the next tap can try
    // again.
    if (error) {
        state->setAudioRecorderStatus(message(*error));
        co_return;
    }
    // Set only once the recorder has really started. Nothing suspends between clearing the flag
    // and this line, so no tap finds the feature neither starting nor recording.
    state->setIsRecordingAudio(true);
    state->setAudioRecorderStatus(u"Recording…"_s);
}

} // namespace

VoiceMemoFeature::VoiceMemoFeature(FeatureContext context, VoiceMemoServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_state(new VoiceMemoState(this))
    , m_meter(new AudioMeterState(this))
{
    AudioRecorderService &recorder = m_services.recorder;
    // With `this` as the context object, Qt drops the connection when the feature is destroyed, so
    // the lambda never runs on a dead one.
    connect(&recorder, &AudioRecorderService::tick, this, [this](double level, double elapsed) {
        m_meter->setLevel(level);
        m_meter->setElapsed(elapsed);
    });
    connect(&recorder, &AudioRecorderService::finished, this, &VoiceMemoFeature::recordingFinished);
}

VoiceMemoFeature::~VoiceMemoFeature()
{
    // Makes the tokens handed to loads, starts and the playback timer read false before the
    // members go.
    m_liveness.end();
}

void VoiceMemoFeature::recordingFinished()
{
    // The elapsed time keeps its last value for the finished recording's row.
    m_state->setIsRecordingAudio(false);
    m_meter->setLevel(0);
    refreshAudioRecordings();
}

void VoiceMemoFeature::refreshAudioRecordings()
{
    m_context.traceOperation("refreshAudioRecordings"_L1);
    Async::detach(reloadRecordings(m_state, m_services.recorder, m_liveness.token()));
}

void VoiceMemoFeature::toggleAudioRecording()
{
    m_context.traceOperation("toggleAudioRecording"_L1);
    if (m_state->isRecordingAudio()) {
        m_services.recorder.stop();
        m_state->setIsRecordingAudio(false);
        // The last tick's level would otherwise stay drawn on the meter after the stop.
        m_meter->setLevel(0);
        m_state->setAudioRecorderStatus(u"Saved to Corvane Recordings."_s);
        refreshAudioRecordings();
        return;
    }
    // A second tap while the first start is under way would start a second recording.
    if (m_recordingStarting)
        return;
    // Must be set before the coroutine is started: it runs at once up to its first wait, and if it
    // finished without waiting, setting the flag afterwards would leave it true and block every
    // later start.
    m_recordingStarting = true;
    Async::detach(beginRecording(m_state, m_services.recorder, m_liveness.token(), &m_recordingStarting));
}

void VoiceMemoFeature::toggleAudioPlayback(const AudioRecording &recording)
{
    m_context.traceOperation("toggleAudioPlayback"_L1);
    // The earlier memo's timer goes first; left running, it would clear the playing mark of the
    // memo started next.
    m_playbackTask.cancel();
    if (m_state->playingAudioURL() == recording.url) {
        m_services.recorder.stopPlayback();
        m_state->setPlayingAudioURL(std::nullopt);
        return;
    }
    if (!m_services.recorder.play(recording)) {
        m_state->setAudioRecorderStatus(u"Couldn't play that memo."_s);
        return;
    }
    m_state->setPlayingAudioURL(recording.url);
    // A memo of 0.2 seconds keeps its mark for 0.5, one of 12 seconds for 12.
    const double length = std::max(recording.duration, minimumPlaySeconds);
    // The mark is cleared by this timer, not by a signal from the recorder.
    m_playbackTask = TaskHandle::start([this, length](CancellationToken token) -> QCoro::Task<void> {
        const LivenessToken alive = m_liveness.token();
        const bool elapsed = co_await Async::sleep(length, token, m_context.clock);
        // The mark is cleared only after a full, undisturbed wait. A cancelled one must leave it
        // alone, as it may already belong to another memo.
        if (!elapsed || !alive || token.isCancelled())
            co_return;
        m_state->setPlayingAudioURL(std::nullopt);
    });
}

void VoiceMemoFeature::deleteAudioRecording(const AudioRecording &recording)
{
    m_context.traceOperation("deleteAudioRecording"_L1);
    if (m_state->playingAudioURL() == recording.url) {
        m_playbackTask.cancel();
        m_state->setPlayingAudioURL(std::nullopt);
    }
    // A memo that could not be moved to the trash leaves the list all the same.
    static_cast<void>(m_services.recorder.deleteRecording(recording));
    QList<AudioRecording> recordings = m_state->audioRecordings();
    const QString id = recording.id();
    // The list is edited by id instead of reading the folder again, so the row goes at once.
    recordings.removeIf([&id](const AudioRecording &candidate) { return candidate.id() == id; });
    m_state->setAudioRecordings(recordings);
}

void VoiceMemoFeature::revealAudioRecording(const AudioRecording &recording)
{
    m_context.traceOperation("revealAudioRecording"_L1);
    // Calling an empty std::function throws, hence the second test; a URL that is not a local file
    // is ignored.
    if (recording.url.isLocalFile() && m_services.reveal)
        m_services.reveal(recording.url);
}

#include "moc_VoiceMemoFeature.cpp"
