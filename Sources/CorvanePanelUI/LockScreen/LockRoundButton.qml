import QtQuick
import Corvane.SharedUI

// A round transport button of the lock-screen media card: a white disc with a black glyph when
// prominent, else a faint disc (brighter under the pointer) with a white glyph.
LockPressArea {
    id: button

    property string symbol
    property real size: 34
    property bool prominent: false
    /// The glyph is a play triangle, which looks centred a little right of centre.
    property bool playGlyph: false

    width: size
    height: size
    highlightsHover: false

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: button.prominent ? "white" : Qt.rgba(1, 1, 1, button.hovered ? 0.16 : 0.08)
    }
    Symbol {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: button.playGlyph ? button.size * 0.04 : 0
        name: button.symbol
        size: button.size * 0.38
        color: button.prominent ? "black" : "white"
    }
}
