import QtQuick
import Corvane.SharedUI

// The play/pause control's face: a 32-point circle in the deck accent under a black glyph.
// Held, it shrinks (not under reduce motion) and dims to 0.8.
DeckPress {
    id: style

    default property alias content: label.data

    implicitWidth: 32
    implicitHeight: 32
    width: 32
    height: 32
    opacity: pressed ? 0.8 : 1

    Rectangle {
        objectName: "playbackCircle"
        anchors.fill: parent
        radius: width / 2
        color: Appearance.deckAccent(true)
    }

    Item {
        id: label
        anchors.fill: parent
    }
}
