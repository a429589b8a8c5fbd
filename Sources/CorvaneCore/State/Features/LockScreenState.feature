@doc The lock-screen views (the locked notch, the deck's media and prayer cards and their
@doc preview): the user's lock-screen choices and every value they show or decide from (the
@doc playing track and its commands are the media feature's, the prayer and its adhan the
@doc prayer feature's), the album-art wallpaper's state, and the wallpaper actions (the sound
@doc outputs are the sound outputs feature's).

lockScreenPreferences
showOnLockScreen
prayerUses24Hour
battery
lockWallpaperActive
lockWallpaperBusy
lockWallpaperMessage

@action toggleLockWallpaper()
@action applyLockWallpaper()
@action setLockScreenPreference(const QString &flag, bool value)
# Bound to no model, the wall clock.
@query QDateTime now() = QDateTime::currentDateTimeUtc()
