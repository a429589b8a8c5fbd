import QtQuick
import Corvane.SharedUI

// A control of a widget drawn as one symbol; a tap asks for its link.
Symbol {
    id: button

    property string link
    signal activated(string link)

    color: "white"
    size: 20
    width: 28
    height: 28

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.activated(button.link)
    }
}
