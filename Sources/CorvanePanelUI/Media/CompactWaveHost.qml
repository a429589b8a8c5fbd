import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The compact music wave as the user set it up: one CompactWaveView with the wave feature's
// style, tint, speed, intensity and GIF, the artwork's colours, the playing flag and the audio
// spectrum service as the panel's root state has them. The view draws each style itself; the host passes no levels of its own.
CompactWaveView {
    id: host

    required property NotchRootState rootState
    required property CompactWaveState wave

    objectName: "compactWave"
    style: wave.compactWaveStyle
    tint: wave.compactWaveTint
    albumColors: rootState.artworkWaveColors
    albumAverage: rootState.hasArtworkWaveAverage ? rootState.artworkWaveAverage : "transparent"
    speed: wave.compactWaveSpeed
    intensity: wave.compactWaveIntensity
    spectrum: []
    isPlaying: rootState.mediaPlaying
    gifURL: wave.customWaveGIFURL
    service: rootState.spectrumSource
}
