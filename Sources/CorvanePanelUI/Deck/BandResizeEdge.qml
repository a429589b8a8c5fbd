import QtQuick
import QtQuick.Controls

// The resize bar along the bottom of a band with several heights, in edit mode. The deck's
// drag resizes the band when a press lands on this 12-point strip.
Item {
    id: edge

    implicitHeight: 12
    Accessible.ignored: true

    Rectangle {
        anchors.centerIn: parent
        width: 44
        height: 4
        radius: 2
        color: Qt.rgba(1, 1, 1, 0.45)
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.SizeVerCursor
    }

    ToolTip.visible: hover.hovered
    ToolTip.delay: 600
    ToolTip.text: qsTr("Drag to resize")
}
