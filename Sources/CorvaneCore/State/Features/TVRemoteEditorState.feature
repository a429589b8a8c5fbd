@doc The television section of the module editor: the television's address and state, whether
@doc a pre-shared key is kept and how its last save went, and saving the address, saving and
@doc removing the key and checking the connection.

tvRemote
tvRemoteKeySaved
tvRemoteKeyOutcome

@action setTVRemoteHost(const QString &typed)
@action saveTVRemoteKey(const QString &typed)
@action removeTVRemoteKey()
@action readTVRemoteKeySaved()
@action startTVRemoteRefresh()
