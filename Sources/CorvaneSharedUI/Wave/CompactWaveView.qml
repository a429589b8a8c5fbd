pragma ComponentBehavior: Bound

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
    // Colours of the artwork, and their average: transparent without one.
    property list<color> albumColors
    property color albumAverage: "transparent"
    // Durations are divided by the speed; the intensity sizes bars, waves, rings and orbit.
    property real speed: 1
    property real intensity: 0.8
    // The host's levels (seven bands; the live ones come from `service`).
    property list<real> spectrum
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

    Repeater {
        model: wave.showsGIF ? 1 : 0
        delegate: AnimatedGIFView {
            objectName: "compactWaveGIF"
            x: (view.width - width) / 2
            y: (view.height - height) / 2
            width: 28
            height: 20
            clip: true
            url: view.gifURL
            isPlaying: view.isPlaying
        }
    }

    // One drawing at a time: each style's repeater makes its items when the controller
    // (re)builds that style, and drops them when another is drawn.
    Repeater {
        model: wave.drawing === CompactWaveController.Equalizer ? [wave.generation] : []
        delegate: WaveEqualizer { controller: wave; width: view.width; height: view.height }
    }
    Repeater {
        model: wave.drawing === CompactWaveController.Spectrum ? [wave.generation] : []
        delegate: WaveSpectrum { controller: wave; width: view.width; height: view.height }
    }
    Repeater {
        model: wave.drawing === CompactWaveController.Ribbon ? [wave.generation] : []
        delegate: WaveRibbon { controller: wave; width: view.width; height: view.height }
    }
    Repeater {
        model: wave.drawing === CompactWaveController.Pulse ? [wave.generation] : []
        delegate: WavePulse { controller: wave; width: view.width; height: view.height }
    }
    Repeater {
        model: wave.drawing === CompactWaveController.Orbit ? [wave.generation] : []
        delegate: WaveOrbit { controller: wave; width: view.width; height: view.height }
    }
}
