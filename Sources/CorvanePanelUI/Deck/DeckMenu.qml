import QtQuick
import QtQuick.Controls.Basic
import Corvane.SharedUI

// The panel's own context menu: a near-black rounded plate with a hairline rim, rows in the
// deck's monospaced type, so it reads as part of the black panel rather than as the
// desktop's light menu.
Menu {
    id: menu

    objectName: "deckMenu"
    padding: 4
    topPadding: 4
    bottomPadding: 4
    implicitWidth: Math.max(168, contentItem.implicitWidth + leftPadding + rightPadding)

    background: Rectangle {
        objectName: "deckMenuPlate"
        implicitWidth: 168
        radius: 9
        color: Qt.rgba(0.07, 0.07, 0.08, 0.98)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.14)
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Motion.reduce ? 0 : 90 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Motion.reduce ? 0 : 70 }
    }
}
