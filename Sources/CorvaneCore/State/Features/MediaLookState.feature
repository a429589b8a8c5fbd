@doc The Studio's looks of the panel's media views: the playing application's icon and the
@doc compact wave's style, tint, speed, strength and custom image (the track itself, its
@doc artwork and the wave's colours from it are the media feature's).

showMediaPlatformIcon
compactWaveStyle
compactWaveTint
compactWaveSpeed
compactWaveIntensity
customWaveGIFURL
