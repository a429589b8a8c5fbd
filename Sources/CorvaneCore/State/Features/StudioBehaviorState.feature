@doc The Studio's behaviour sub-page: the platform badge (expanding on hover and the collapse
@doc delay are the panel behaviour feature's, showing on the lock screen and its sections the
@doc lock-screen feature's).

showMediaPlatformIcon

