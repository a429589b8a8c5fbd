@doc The revenue card of the deck: the Polar figures with their status, and the card's refresh,
@doc dashboard link and set-up actions.

polar

@action refreshPolar()
@action openWebPage(const QString &text)
@action openModuleSettings(const QString &module)
