import QtQuick
import Corvane.SharedUI

// The lock-screen surfaces' button: its content brightens a little under the pointer and
// shrinks while pressed (not with reduce motion). `tapped` is the action.
Item {
    id: button

    default property alias content: face.data
    property string label
    // A faint disc under the pointer; off where the owner draws its own hover.
    property bool highlightsHover: true
    readonly property bool hovered: hover.hovered
    readonly property bool pressed: tap.pressed
    signal tapped()

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: if (enabled) button.tapped()

    Item {
        id: face
        anchors.fill: parent
        scale: button.pressed && !Motion.reduce ? DeckMotion.pressScale : 1
        Behavior on scale {
            enabled: !Motion.reduce
            NumberAnimation { duration: 120; easing.type: Easing.OutCubic }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: Math.min(width, height) / 2
        color: "white"
        opacity: button.hovered && button.highlightsHover ? 0.08 : 0
        visible: opacity > 0
    }
    HoverHandler { id: hover }
    TapHandler {
        id: tap
        onTapped: button.tapped()
    }
}
