import QtQuick
import Corvane.SharedUI

// The press style of a delivery metric tile: a rounded fill and outline in the tint with a
// soft shadow, all stronger while held. Under reduce motion the tile does not shrink.
DeckPress {
    id: style

    property color tint: "white"

    Rectangle {
        objectName: "metricShadow"
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: -2
        radius: 10
        color: Qt.rgba(style.tint.r, style.tint.g, style.tint.b, style.mix(0.1, 0.28) * 0.5)
        z: -1
    }
    Rectangle {
        objectName: "metricFill"
        anchors.fill: parent
        radius: 10
        color: Qt.rgba(style.tint.r, style.tint.g, style.tint.b, style.mix(0.08, 0.2))
        border.width: 1
        border.color: Qt.rgba(style.tint.r, style.tint.g, style.tint.b, style.mix(0.2, 0.5))
    }
}
