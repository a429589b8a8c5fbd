@doc The live transcript card: the transcript (recording, committed and pending text, start,
@doc failure) and starting, stopping, copying, saving and clearing it.
@include <QtCore/QDateTime>

transcript

@action toggleTranscription()
@action copyTranscript()
@action saveTranscript(const QDateTime &at)
@action clearTranscript()
@action openSpeechPrivacySettings()
@action openModuleSettings(const QString &module)
