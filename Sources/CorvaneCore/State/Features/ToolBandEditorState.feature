@doc The tool band sections of the module editor: translation, voice memos, AirDrop staging and
@doc the feed, with the tools' actions.

translateSource
translateTarget
translateResult
audioRecordings
isRecordingAudio
airDropCount
airDropPending
rssFeedURL
rssFeedTitle
rssItems
rssBusy

@action toggleAudioRecording()
@action refreshAudioRecordings()
@action openAirDropPicker()
@action typeRSSFeed(const QString &text)
@action refreshRSS()
@action openPrivacySettings(const QString &anchor)
