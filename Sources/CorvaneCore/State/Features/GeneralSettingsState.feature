@doc What the general Settings page shows and changes: opening at login, haptics, the black
@doc top band and the top-bar lyric, the status sentence of these settings, and the page's
@doc actions (What's New, the Studio restore and quitting).

launchAtLoginEnabled
hapticsEnabled
settingsMessage
fullBlackMenuBar
menuBarLyricsEnabled

@action setLaunchAtLogin(bool on)
@action openWhatsNew()
@action resetWorkspace()
@action quitApp()
