@doc The Studio's appearance sub-page's compact wave, with the setters its controls write
@doc through (the expand animation, the glow and the beam are the notch appearance feature's). A value whose model
@doc setter has the property's own setter name (the choices, the master switches) is written
@doc as the property; the others through the named operations. Either way the model limits,
@doc stores and tells the panels.

compactWaveStyle
compactWaveTint
compactWaveSpeed
compactWaveIntensity
pcmReactiveEnabled
customWaveGIFURL
waveSettingsMessage

@action updateCompactWaveSpeed(double speed)
@action updateCompactWaveIntensity(double intensity)
@action setPCMReactiveEnabled(bool on)
@action chooseCompactWaveGIF()
@action removeCompactWaveGIF()
