@doc The tool band sections of the module editor: translation, voice memos and AirDrop staging,
@doc with the tools' actions (the feed is the news feed feature's).

translateSource
translateTarget
translateResult
audioRecordings
isRecordingAudio
airDropCount
airDropPending

@action toggleAudioRecording()
@action refreshAudioRecordings()
@action openAirDropPicker()
@action openPrivacySettings(const QString &anchor)
