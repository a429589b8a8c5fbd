@doc The prayer section of the module editor: the place prayer times are for (typed or located)
@doc and the location request's sentence, the calculation, the shown schedule and its clock
@doc form, and the adhan: its switch, its prayers, the recording, the sound file, its download
@doc and its volume.

@include CorvaneModels/Prayer/PrayerCalculationOptions.h

useCurrentLocation
locationPlaceName
locationStatus
city
country
prayerCalculation
prayer
prayerUpdatedAt
prayerError
prayerUses24Hour
adhanEnabled
adhanPrayerNames
selectedAdhanRecordingID
adhanSoundURL
adhanVolume
adhanDownloading
adhanDownloadProgress
adhanDownloadDetail
adhanDownloadMessage
adhanDownloadFailed

@action switchCurrentLocation(bool on)
@action openPrivacySettings(const QString &anchor)
@action savePrayerLocation(const QString &city, const QString &country)
@action choosePrayerCalculation(const PrayerCalculationOptions &options)
@action switchAdhan(bool on)
@action setAdhanPrayerEnabled(const QString &name, bool enabled)
@action selectAdhanRecording(const QString &id)
@action cancelAdhanDownload()
@action deleteAdhanAudio()
@action updateAdhanVolume(double volume)
@action chooseAdhanSound()
@action previewPrayerAlert(bool playAudio)
@action openWebPage(const QString &text)
# Bound to no model, the wall clock.
@query QDateTime now() = QDateTime::currentDateTimeUtc()
# Bound to no model, a refusal is told by the status's own words.
@query bool locationAccessDenied() = locationStatus().value_or(QString()).contains(QStringLiteral("denied"))
