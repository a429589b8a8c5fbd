@doc What the general Settings page shows and changes: opening at login, haptics, the black
@doc top band, the status sentence of these settings, and the page's actions (the
@doc Studio restore and quitting); the top-bar lyric is the lyrics feature's.

launchAtLoginEnabled
hapticsEnabled
settingsMessage
fullBlackMenuBar

@action setLaunchAtLogin(bool on)
@action resetWorkspace()
@action quitApp()
