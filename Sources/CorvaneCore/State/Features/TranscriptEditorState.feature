@doc The live transcript section of the module editor: the recognition language and whether it
@doc stays on this computer, the languages there are speech models for, and the two setters and
@doc the sound input settings.

transcript

@action setTranscriptLocale(const QString &localeID)
@action setTranscriptOnDeviceOnly(bool on)
@action openPrivacySettings(const QString &anchor)
# Bound to no model, US English is the one language with a model, as in a fresh installation.
@query QStringList transcriptLocales() = QStringList{QStringLiteral("en_US")}
@query bool transcriptSupportsOnDevice(const QString &localeID) = localeID == QStringLiteral("en_US")
