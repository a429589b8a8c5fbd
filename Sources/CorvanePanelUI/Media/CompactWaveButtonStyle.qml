import QtQuick
import Corvane.SharedUI

// The tappable wave's press feedback: a 42 by 32 point face, all of it hit-testable, that
// shrinks while held (not under reduce motion) and dims to 0.65.
DeckPress {
    default property alias content: label.data

    implicitWidth: 42
    implicitHeight: 32
    width: 42
    height: 32
    opacity: pressed ? 0.65 : 1

    Item {
        id: label
        anchors.fill: parent
    }
}
