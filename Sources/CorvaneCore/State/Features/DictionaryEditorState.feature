@doc The dictionary section of the module editor: what is installed and where, its last
@doc problem, the look-up with its direction and results, and installing and removing.

dictionaryInfo
dictionaryFolder
dictionaryMessage
dictionaryReversed
dictionaryBuilding
dictionaryQuery
dictionaryEntries

@action chooseDictionaryFolder()
@action removeDictionary()
@action changeDictionaryDirection(bool reversed)
@action lookUp(const QString &query)
