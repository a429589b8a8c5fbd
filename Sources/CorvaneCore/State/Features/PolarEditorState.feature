@doc The revenue section of the module editor: the Polar connection, its busy flag and status
@doc sentence, and connecting with a pasted token, disconnecting and refreshing.

polar

@action connectPolar(const QString &token)
@action disconnectPolar()
@action refreshPolar()
