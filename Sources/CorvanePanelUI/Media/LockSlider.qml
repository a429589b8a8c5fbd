import QtQuick
import Corvane.PanelUI
import Corvane.SharedUI

// A thin horizontal slider for a fraction 0…1: a 4-point track with a tinted fill, no knob,
// thicker while hovered or dragged. A press sets the fraction at once; each move reports it
// through change(); the release reports it once more through commit(). With `showsBubble` a
// small bubble above the pointer shows `bubbleText`, which the caller works out for
// `bubbleFraction`, the fraction there.
Item {
    id: slider

    /// The fraction shown while nothing is dragged; drawn clamped to 0…1.
    property real value: 0
    /// The accessible name.
    property string label
    /// Whether a bubble above the pointer shows `bubbleText`.
    property bool showsBubble: false
    /// The bubble's text for `bubbleFraction`.
    property string bubbleText
    property color tint: "white"
    signal change(real fraction)
    signal commit(real fraction)

    // The fraction under the pointer during a drag (while `isDragging`), and under the
    // hovering pointer (while `hovering`).
    property bool isDragging: false
    property real dragging: 0
    property bool hovering: false
    property real pointer: 0
    readonly property bool active: area.containsMouse || isDragging
    readonly property real shown: isDragging ? dragging : value
    /// The fraction under the pointer, dragging or hovering; valid while `hasBubbleFraction`.
    readonly property bool hasBubbleFraction: isDragging || hovering
    readonly property real bubbleFraction: isDragging ? dragging : pointer

    function drag(x: real): void {
        slider.dragging = slider.fractionAt(x)
        slider.isDragging = true
        slider.change(slider.dragging)
    }

    function fractionAt(x: real): real {
        return MediaSurfaceLogic.sliderFraction(x, width)
    }

    // An accessibility step: from `value`, not from a drag under way.
    function adjust(step: real): void {
        const fraction = MediaSurfaceLogic.adjustedFraction(value, step)
        slider.change(fraction)
        slider.commit(fraction)
    }

    implicitHeight: 14
    height: 14

    Accessible.role: Accessible.Slider
    Accessible.name: label
    Accessible.description: MediaSurfaceLogic.percentText(shown)
    Accessible.onIncreaseAction: adjust(0.05)
    Accessible.onDecreaseAction: adjust(-0.05)

    Item {
        id: bar
        objectName: "sliderBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 4
        transform: Scale {
            origin.y: bar.height / 2
            yScale: slider.active && !Motion.reduce ? 1.75 : 1
            Behavior on yScale {
                enabled: !Motion.reduce
                NumberAnimation { duration: 250; easing.type: Easing.OutCubic }
            }
        }

        Rectangle {
            objectName: "sliderTrack"
            anchors.fill: parent
            radius: height / 2
            color: Qt.rgba(1, 1, 1, 0.18)
        }
        Rectangle {
            objectName: "sliderFill"
            height: parent.height
            width: Math.max(0, Math.min(1, slider.shown)) * parent.width
            radius: height / 2
            color: slider.tint
            opacity: slider.active ? 1 : 0.85
        }
    }

    Rectangle {
        id: bubble
        objectName: "sliderBubble"
        readonly property bool wanted: slider.showsBubble && slider.hasBubbleFraction
        visible: opacity > 0
        opacity: wanted ? 1 : 0
        scale: wanted || Motion.reduce ? 1 : 0.85
        transformOrigin: Item.Bottom
        x: slider.bubbleFraction * slider.width - width / 2
        y: -20
        width: bubbleText.implicitWidth + 12
        height: 18
        radius: 9
        color: "white"
        Behavior on opacity { enabled: !Motion.reduce; NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
        Behavior on scale { enabled: !Motion.reduce; NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }

        Text {
            id: bubbleText
            anchors.centerIn: parent
            text: bubble.wanted ? slider.bubbleText : ""
            textFormat: Text.PlainText
            color: "black"
            font.pixelSize: 10
            font.weight: Font.DemiBold
        }
    }

    MouseArea {
        id: area
        objectName: "sliderArea"
        anchors.fill: parent
        hoverEnabled: true
        // A drag on the slider never moves the panel or its scroll view.
        preventStealing: true
        onPressed: mouse => slider.drag(mouse.x)
        onPositionChanged: mouse => {
            if (pressed)
                slider.drag(mouse.x)
            else
                slider.pointer = slider.fractionAt(mouse.x)
        }
        onReleased: mouse => {
            const fraction = slider.fractionAt(mouse.x)
            slider.commit(fraction)
            slider.isDragging = false
        }
        onCanceled: slider.isDragging = false
        onContainsMouseChanged: {
            if (containsMouse)
                slider.pointer = slider.fractionAt(mouseX)
            slider.hovering = containsMouse
        }
    }
}
