pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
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
    readonly property color glyphColor: badge.glowing ? "black" : "white"

    Item {
        id: artFrame
        objectName: "badgeArt"
        // The shipped icon's parts; none when it cannot be read, and the symbol shows instead.
        visible: artParts.count > 0
        anchors.centerIn: parent
        width: LockScreenLogic.glyphSize(badge.size)
        height: width
        // Smooth edges for the paths at badge sizes.
        layer.enabled: visible
        layer.samples: 4
        Repeater {
            id: artParts
            model: LockScreenLogic.glyphArt(badge.name)
            Shape {
                id: artPart
                required property prayerGlyphPart modelData
                width: 256
                height: 256
                scale: artFrame.width / 256
                transformOrigin: Item.TopLeft
                ShapePath {
                    fillColor: artPart.modelData.stroked ? "transparent"
                                                        : Qt.rgba(badge.glyphColor.r, badge.glyphColor.g,
                                                                  badge.glyphColor.b, artPart.modelData.opacity)
                    strokeColor: artPart.modelData.stroked ? badge.glyphColor : "transparent"
                    strokeWidth: artPart.modelData.stroked ? artPart.modelData.lineWidth : -1
                    capStyle: ShapePath.RoundCap
                    joinStyle: ShapePath.RoundJoin
                    PathSvg { path: artPart.modelData.path }
                }
            }
        }
    }
    Symbol {
        objectName: "badgeGlyph"
        visible: artParts.count === 0
        anchors.centerIn: parent
        name: LockScreenLogic.glyphSymbol(badge.name)
        // The fallback symbol is drawn at three quarters of the glyph's edge.
        size: LockScreenLogic.glyphSize(badge.size) * 0.75
        color: badge.glowing ? "black" : "white"
    }
}
