@doc The tool band sections of the module editor: translation and AirDrop staging, with the
@doc tools' actions (the voice memos and the feed are their features').

translateSource
translateTarget
translateResult
airDropCount
airDropPending

@action openAirDropPicker()
@action openPrivacySettings(const QString &anchor)
