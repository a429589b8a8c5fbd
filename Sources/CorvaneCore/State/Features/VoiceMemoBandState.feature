@doc The voice memo band: whether a recording runs, the recorder's sentence, the memos newest
@doc first and the one playing, the live meter, and recording, playing, showing and deleting.
@include CorvaneCore/State/AudioMeterState.h

isRecordingAudio
audioRecorderStatus
audioRecordings
playingAudioURL

@action toggleAudioRecording()
@action refreshAudioRecordings()
@action toggleAudioPlayback(const AudioRecording &recording)
@action deleteAudioRecording(const AudioRecording &recording)
@action revealAudioRecording(const AudioRecording &recording)
@query AudioMeterState *voiceMemoMeter() = nullptr
