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
            frame: root.controller.equalizerBar(index)
            tint: root.controller.color(index)
            barScale: root.controller.barScales[index] ?? 0.28
            radius: 1.1
            barOpacity: root.playing ? 0.95 : 0.34
            haloOpacity: root.playing ? 0.42 : 0
        }
    }
}
