import QtQuick
import Corvane.PanelUI
import Corvane.SharedUI

// The media surfaces' press feedback: the label shrinks to the deck's pressed scale while held,
// on its own quick spring; no scale under reduce motion, and no fade.
Item {
    id: style

    property bool pressed: false
    default property alias content: label.data

    readonly property deckAnimation motion: MediaSurfaceLogic.spring(0.15, 0.85)
    property real springFrom: 0
    property real springProgress: 1
    readonly property real pressAmount: springFrom + ((pressed ? 1 : 0) - springFrom) * motion.valueAt(springProgress)

    implicitWidth: label.childrenRect.width
    implicitHeight: label.childrenRect.height
    scale: Motion.reduce ? 1 : 1 - (1 - DeckMotion.pressScale) * pressAmount

    onPressedChanged: {
        const previousTarget = pressed ? 0 : 1
        springFrom = springFrom + (previousTarget - springFrom) * motion.valueAt(springProgress)
        springProgress = 0
        spring.restart()
    }

    NumberAnimation {
        id: spring
        target: style
        property: "springProgress"
        from: 0
        to: 1
        duration: style.motion.duration
    }

    Item {
        id: label
        anchors.fill: parent
    }
}
