@doc The tool band sections of the module editor: translation, with the tools' actions (the
@doc voice memos, AirDrop staging and the feed are their features').

translateSource
translateTarget
translateResult

@action openPrivacySettings(const QString &anchor)
