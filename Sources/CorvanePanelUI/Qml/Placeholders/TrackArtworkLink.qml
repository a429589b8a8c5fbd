import QtQuick
import Corvane.SharedUI

// The track's artwork, shared by the compact wing and the media header. Stands in until the real view lands, with the name and the arguments the
// panel passes.
Rectangle {
    id: artwork

    property bool hasImage: false
    property real size: 28
    property bool showsBorder: true

    width: size
    height: size
    radius: 6
    color: Qt.rgba(1, 1, 1, 0.12)
    border.width: showsBorder ? 0.5 : 0
    border.color: Qt.rgba(1, 1, 1, 0.18)

    Symbol {
        anchors.centerIn: parent
        name: "music.note"
        size: artwork.size * 0.5
        color: Qt.rgba(1, 1, 1, artwork.hasImage ? 0.9 : 0.5)
    }
}
