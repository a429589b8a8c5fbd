import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// A prayer's round badge: a faint disc with a white glyph, or, glowing, a white disc with a
// black glyph and a soft white halo; dimmed for a passed prayer.
Item {
    id: badge

    property string name
    property real size: 40
    property bool dimmed: false
    property bool glowing: false

    width: size
    height: size
    opacity: dimmed ? 0.4 : 1
    Accessible.ignored: true
    Behavior on opacity {
        enabled: !Motion.reduce
        NumberAnimation { duration: 400; easing.type: Easing.OutCubic }
    }

    Rectangle {
        objectName: "badgeHalo"
        visible: badge.glowing
        anchors.centerIn: parent
        width: badge.size + 12
        height: width
        radius: width / 2
        color: Qt.rgba(1, 1, 1, 0.12)
    }
    Rectangle {
        objectName: "badgeDisc"
        anchors.fill: parent
        radius: width / 2
        color: badge.glowing ? "white" : Qt.rgba(1, 1, 1, 0.08)
        border.width: 0.75
        border.color: Qt.rgba(1, 1, 1, badge.glowing ? 0.04 : 0.35)
    }
    Symbol {
        objectName: "badgeGlyph"
        anchors.centerIn: parent
        name: LockScreenLogic.glyphSymbol(badge.name)
        // The fallback symbol is drawn at three quarters of the glyph's edge.
        size: LockScreenLogic.glyphSize(badge.size) * 0.75
        color: badge.glowing ? "black" : "white"
    }
}
