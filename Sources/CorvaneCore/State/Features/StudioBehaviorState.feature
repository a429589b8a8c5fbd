@doc The Studio's behaviour sub-page: expanding on hover, the collapse delay, the platform
@doc badge, showing on the lock screen and the lock-screen sections chosen below it.

expandOnHover
collapseDelay
showMediaPlatformIcon
showOnLockScreen
lockScreenPreferences

@action updateCollapseDelay(double seconds)
@action setLockScreenPreference(const QString &flag, bool on)
