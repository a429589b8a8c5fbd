@doc The Studio's appearance sub-page: the expand animation, the ambient light, the hover beam
@doc and the compact wave, with the setters its controls write through. A value whose model
@doc setter has the property's own setter name (the choices, the master switches) is written
@doc as the property; the others through the named operations. Either way the model limits,
@doc stores and tells the panels.

notchAnimationStyle
ambientLightEnabled
ambientPalette
ambientInCompactView
ambientInExpandedView
ambientSpread
ambientBrightness
ambientPulseSpeed
hoverBeamEnabled
hoverBeamInCompact
hoverBeamInExpanded
hoverBeamGradient
hoverBeamAnimation
hoverBeamSpeed
hoverBeamSpread
hoverBeamBrightness
hoverBeamWidth
compactWaveStyle
compactWaveTint
compactWaveSpeed
compactWaveIntensity
pcmReactiveEnabled
customWaveGIFURL
waveSettingsMessage

@action setAmbientLightInCompact(bool on)
@action setAmbientLightInExpanded(bool on)
@action updateAmbientPalette(const QString &palette)
@action updateAmbientSpread(double spread)
@action updateAmbientBrightness(double brightness)
@action updateAmbientPulseSpeed(double pulseSpeed)
@action updateHoverBeamSpeed(double speed)
@action updateHoverBeamSpread(double spread)
@action updateHoverBeamBrightness(double brightness)
@action updateHoverBeamWidth(double width)
@action updateCompactWaveSpeed(double speed)
@action updateCompactWaveIntensity(double intensity)
@action setPCMReactiveEnabled(bool on)
@action chooseCompactWaveGIF()
@action removeCompactWaveGIF()
