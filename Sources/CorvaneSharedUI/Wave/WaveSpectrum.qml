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
            // The bars read the controller through their own property, never through `root`:
            // a repeater deletes its bars a turn after this item, and the controller's
            // levels still reach them then.
            readonly property CompactWaveController wave: root.controller
            frame: wave.spectrumBar(index)
            tint: wave.spectrumColor(index)
            barScale: wave.barScales[index] ?? 0.28
            radius: 1
            barOpacity: wave.isPlaying ? 0.95 : 0.3
            haloOpacity: wave.isPlaying ? 0.4 : 0
        }
    }
}
