import QtQuick
import Corvane.SharedUI

// A list row's faint rounded background that brightens by 0.04 while the pointer is over it.
Item {
    id: row

    property real cornerRadius: 6
    property real base: 0.035
    readonly property bool hovering: hover.hovered
    default property alias content: body.data

    implicitWidth: body.childrenRect.width
    implicitHeight: body.childrenRect.height

    Rectangle {
        objectName: "rowBackground"
        anchors.fill: parent
        radius: row.cornerRadius
        color: "white"
        opacity: row.base + (row.hovering ? 0.04 : 0)
        Behavior on opacity {
            NumberAnimation {
                duration: DeckMotion.hover.duration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.0, 0.0, 0.58, 1.0, 1.0, 1.0]
            }
        }
    }
    Item {
        id: body
        anchors.fill: parent
    }
    HoverHandler {
        id: hover
    }
}
