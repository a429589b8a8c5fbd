@doc The playlist section of the module editor: the playlist's source, channels, load and
@doc error, and loading an address or file and removing the playlist.

m3u

@action startM3ULoad(const QString &source)
@action clearM3U()
@action chooseM3UFile()
