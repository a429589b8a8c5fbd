@doc The playing track as the panel's media views show it: the snapshot and its artwork, the
@doc track details switch, the compact wave's look, and the player commands.

media
artwork
showsTrackDetails
showMediaPlatformIcon
compactWaveStyle
compactWaveTint
compactWaveSpeed
compactWaveIntensity
artworkWaveColors
artworkWaveAverage
customWaveGIFURL

@action send(const QString &command, double seconds)
@action notifyLayoutChange()
# Bound to no model, the position is the snapshot's own, capped at the length as the model caps
# it: nothing moves it on.
@query double currentPosition() = media().duration > 0 ? qMin(media().position, media().duration) : media().position
