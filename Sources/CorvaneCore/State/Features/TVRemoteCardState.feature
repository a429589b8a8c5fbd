@doc The TV remote card: the television's state as the model last read it, and the card's
@doc commands.
@include CorvaneModels/Home/TVApp.h

tvRemote

@action startTVRemoteRefresh()
@action openModuleSettings(const QString &module)
@action tvTogglePower()
@action tvStepVolume(bool up)
@action tvToggleMute()
@action tvSend(const QString &key)
@action tvLaunch(const TVApp &app)
