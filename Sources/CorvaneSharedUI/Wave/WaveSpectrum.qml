pragma ComponentBehavior: Bound

import QtQuick
import Corvane.SharedUI

// Twelve thin bars from violet to red, spread over the seven bands; the tint is not used.
Item {
    id: root

    required property CompactWaveController controller
    readonly property bool playing: controller.isPlaying

    Repeater {
        model: 12
        delegate: WaveBar {
            required property int index
            frame: root.controller.spectrumBar(index)
            tint: root.controller.spectrumColor(index)
            barScale: root.controller.barScales[index] ?? 0.28
            radius: 1
            barOpacity: root.playing ? 0.95 : 0.3
            haloOpacity: root.playing ? 0.4 : 0
        }
    }
}
