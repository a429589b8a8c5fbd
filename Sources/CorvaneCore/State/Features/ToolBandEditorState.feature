@doc The tool band sections of the module editor: speed test, translation, voice memos, AirDrop
@doc staging and the feed, with the tools' actions.

speedTestPhase
speedTestDownloadMbps
speedTestUploadMbps
speedTestPingMs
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

@action runSpeedTest()
@action toggleAudioRecording()
@action refreshAudioRecordings()
@action openAirDropPicker()
@action typeRSSFeed(const QString &text)
@action refreshRSS()
@action openPrivacySettings(const QString &anchor)
