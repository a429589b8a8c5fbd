@doc The dictionary band: the last look-up and its entries, the loaded dictionary, the
@doc direction, the model's sentence and the search field's focus flag, and the band's
@doc look-up actions.

dictionaryEntries
dictionaryQuery
dictionaryMessage
dictionaryBuilding
dictionaryInfo
dictionaryReversed
dictionaryFieldFocused

@action loadDictionaryIfNeeded()
@action lookUp(const QString &query)
@action changeDictionaryDirection(bool reversed)
