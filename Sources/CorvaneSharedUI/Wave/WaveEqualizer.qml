pragma ComponentBehavior: Bound

import QtQuick
import Corvane.SharedUI

// Seven bars of fixed relative heights, scaled by the levels, in the tint's colours.
Item {
    id: root

    required property CompactWaveController controller
    readonly property bool playing: controller.isPlaying

    Repeater {
        model: 7
        delegate: WaveBar {
            required property int index
            // The bars read the controller through their own property, never through `root`:
            // a repeater deletes its bars a turn after this item, and the controller's
            // levels still reach them then.
            readonly property CompactWaveController wave: root.controller
            frame: wave.equalizerBar(index)
            tint: wave.color(index)
            barScale: wave.barScales[index] ?? 0.28
            radius: 1.1
            barOpacity: wave.isPlaying ? 0.95 : 0.34
            haloOpacity: wave.isPlaying ? 0.42 : 0
        }
    }
}
