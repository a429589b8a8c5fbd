@doc The Studio's behaviour sub-page: the platform badge, showing on the lock screen and the
@doc lock-screen sections chosen below it (expanding on hover and the collapse delay are the
@doc panel behaviour feature's).

showMediaPlatformIcon
showOnLockScreen
lockScreenPreferences

@action setLockScreenPreference(const QString &flag, bool on)
