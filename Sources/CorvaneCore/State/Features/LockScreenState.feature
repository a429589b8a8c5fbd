@doc The lock-screen views (the locked notch, the deck's media and prayer cards and their
@doc preview): the user's lock-screen choices and every value they show or decide from (the
@doc prayer and its adhan are the prayer feature's), the album-art wallpaper's state, and the
@doc transport and wallpaper actions (the sound outputs are the sound outputs feature's).

lockScreenPreferences
showOnLockScreen
media
artwork
prayerUses24Hour
battery
lockWallpaperActive
lockWallpaperBusy
lockWallpaperMessage

@action send(const QString &command, double seconds)
@action toggleLockWallpaper()
@action applyLockWallpaper()
@action setLockScreenPreference(const QString &flag, bool value)
# Bound to no model, the wall clock.
@query QDateTime now() = QDateTime::currentDateTimeUtc()
# Bound to no model, the position is the snapshot's own, capped at the length as the model caps
# it: nothing moves it on.
@query double currentPosition(const QDateTime &date) = media().duration > 0 ? qMin(media().position, media().duration) : media().position
