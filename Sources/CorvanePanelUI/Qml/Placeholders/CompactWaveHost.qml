import QtQuick
import Corvane.SharedUI

// The compact music wave. Stands in until the real view lands, with the name and the arguments the
// panel passes.
Item {
    id: wave

    property bool playing: false

    Row {
        anchors.centerIn: parent
        spacing: 3

        Repeater {
            model: [0.45, 0.8, 1.0, 0.65, 0.35]

            Rectangle {
                required property real modelData

                anchors.verticalCenter: parent.verticalCenter
                width: 3
                height: Math.max(3, wave.height * 0.7 * (wave.playing ? modelData : 0.2))
                radius: 1.5
                color: Appearance.deckAccent(true)
            }
        }
    }
}
