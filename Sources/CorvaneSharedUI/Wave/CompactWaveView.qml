import QtQuick
import Corvane.SharedUI

// The little music visualiser beside the track in the collapsed notch, in the media header and
// in the Dashboard's wave settings: one of five drawn styles, or the user's own GIF. Hosts pass
// plain values; the bar styles follow `service` while it sounds. It never animates while hidden
// or while nothing plays.
Item {
    id: view

    // Raw values of CompactWaveStyle and CompactWaveTint.
    property string style: "equalizer"
    property string tint: "lime"
    // Colours of the artwork, and their average (undefined without artwork).
    property var albumColors: []
    property var albumAverage: undefined
    // Durations are divided by the speed; the intensity sizes bars, waves, rings and orbit.
    property real speed: 1
    property real intensity: 0.8
    // Levels from the host (seven bands); the live levels come from `service`.
    property var spectrum: []
    property bool isPlaying: false
    property url gifURL
    // A SpectrumSource, held weakly.
    property QtObject service: null

    readonly property CompactWaveController controller: wave

    clip: true
    Accessible.ignored: true

    CompactWaveController {
        id: wave
        anchors.fill: parent
        style: view.style
        tint: view.tint
        albumColors: view.albumColors
        albumAverage: view.albumAverage
        speed: view.speed
        intensity: view.intensity
        spectrum: view.spectrum
        isPlaying: view.isPlaying
        gifURL: view.gifURL
        service: view.service
        reduceMotion: Motion.reduce
    }

    Loader {
        anchors.centerIn: parent
        width: 28
        height: 20
        active: wave.showsGIF
        sourceComponent: AnimatedGIFView {
            objectName: "compactWaveGIF"
            clip: true
            url: view.gifURL
            isPlaying: view.isPlaying
        }
    }

    // One drawing at a time, made again whenever the controller rebuilds.
    Repeater {
        model: wave.drawing
        delegate: Loader {
            required property var modelData
            width: view.width
            height: view.height
            sourceComponent: {
                switch (modelData.style) {
                case "spectrum": return spectrumStyle
                case "ribbon": return ribbonStyle
                case "pulse": return pulseStyle
                case "orbit": return orbitStyle
                default: return equalizerStyle
                }
            }
        }
    }

    Component {
        id: equalizerStyle
        WaveEqualizer { controller: wave }
    }
    Component {
        id: spectrumStyle
        WaveSpectrum { controller: wave }
    }
    Component {
        id: ribbonStyle
        WaveRibbon { controller: wave }
    }
    Component {
        id: pulseStyle
        WavePulse { controller: wave }
    }
    Component {
        id: orbitStyle
        WaveOrbit { controller: wave }
    }
}
