@doc The translate band: the language pair and the languages offered, the last translation,
@doc the model's sentence, whether a translation runs and the input's focus flag, and the
@doc band's actions.

translateSource
translateTarget
translateLanguages
translateResult
translateStatus
translateBusy
translateFieldFocused

@action chooseTranslateSource(const QString &code)
@action chooseTranslateTarget(const QString &code)
@action runTranslate(const QString &text)
@action clearTranslate()
