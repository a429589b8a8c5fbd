@doc The M3U player card: the playlist and what plays, the player's commands, and the video the
@doc picture shows.

m3u

@action startSavedM3ULoad()
@action openModuleSettings(const QString &module)
@action toggleM3U()
@action stepM3U(int delta)
@action playM3U(const M3UChannel &channel)
# Bound to no model, there is no player and so no picture.
@query QObject *m3uVideoSource() = nullptr
