import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// The compact music wave as the user set it up: one CompactWaveView with the model's style,
// tint, artwork colours, speed, intensity and GIF, the playing flag and the audio spectrum
// service. The view draws each style itself; the host passes no levels of its own.
CompactWaveView {
    id: host

    required property NotchRootModel model

    objectName: "compactWave"
    style: model.compactWaveStyle
    tint: model.compactWaveTint
    albumColors: model.artworkWaveColors
    albumAverage: model.artworkWaveAverage
    speed: model.compactWaveSpeed
    intensity: model.compactWaveIntensity
    spectrum: []
    isPlaying: model.mediaPlaying
    gifURL: model.customWaveGIFURL
    service: model.spectrumSource
}
