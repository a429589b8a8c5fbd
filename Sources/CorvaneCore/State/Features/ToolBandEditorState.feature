@doc The tool band sections of the module editor: text recognition, translation,
@doc image converter, voice memos, AirDrop staging and the feed, with the tools' actions.

ocrText
ocrStatus
translateSource
translateTarget
translateResult
imageConverterFormat
imageConverterQuality
imageConverterSavedURL
audioRecordings
isRecordingAudio
airDropCount
airDropPending
rssFeedURL
rssFeedTitle
rssItems
rssBusy

@action runOCRFromClipboard()
@action runOCRFromFile()
@action runImageConverterFromFile()
@action toggleAudioRecording()
@action refreshAudioRecordings()
@action openAirDropPicker()
@action typeRSSFeed(const QString &text)
@action refreshRSS()
@action openPrivacySettings(const QString &anchor)
