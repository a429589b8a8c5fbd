import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The compact music wave as the user set it up: one CompactWaveView with the wave feature's
// style, tint, speed, intensity and GIF, the model's artwork colours, playing flag and audio
// spectrum service. The view draws each style itself; the host passes no levels of its own.
CompactWaveView {
    id: host

    required property NotchRootModel model
    required property CompactWaveState wave

    objectName: "compactWave"
    style: wave.compactWaveStyle
    tint: wave.compactWaveTint
    albumColors: model.artworkWaveColors
    albumAverage: model.artworkWaveAverage
    speed: wave.compactWaveSpeed
    intensity: wave.compactWaveIntensity
    spectrum: []
    isPlaying: model.mediaPlaying
    gifURL: wave.customWaveGIFURL ?? ""
    service: model.spectrumSource
}
