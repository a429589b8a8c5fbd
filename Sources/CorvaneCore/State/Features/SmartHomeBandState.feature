@doc The smart-home band: the cloud's devices, their data points and scenes, the commands in
@doc flight, and the band's calls.

tuya

@action startSmartHomeRefresh()
@action openModuleSettings(const QString &module)
@action startTuyaSpecLoad(const QString &deviceID)
@action startTuyaToggle(const QString &deviceID)
@action startTuyaScene(const QString &sceneID)
@action startTuyaLevel(const QString &deviceID, const QString &code, double value)
@action startTuyaChoice(const QString &deviceID, const QString &code, const QString &option)
@action startTuyaSwitch(const QString &deviceID, const QString &code, bool on)
@action startTuyaColor(const QString &deviceID, const QString &code, double hue)
