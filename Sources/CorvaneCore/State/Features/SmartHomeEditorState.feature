@doc The smart-home section of the module editor: the cloud project's connection, data centre,
@doc devices with their pins and captions, scenes and status sentence, and connecting,
@doc choosing the data centre, pinning, running a scene, disconnecting and refreshing.

tuya

@action connectTuya(const QString &clientID, const QString &secret)
@action disconnectTuya()
@action chooseTuyaRegion(const QString &region)
@action setTuyaPinned(const QString &deviceID, bool pinned)
@action startTuyaScene(const QString &sceneID)
@action refreshSmartHomeDevices()
