import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// The move grip in a card's top-leading corner, shown outside edit mode while the pointer is
// over the card or the card is dragged. It has no gesture of its own: the deck's drag starts
// a move when a press lands on this 26-point square. Even unseen, the square is reported as a
// place where the panel starts no swipe.
Item {
    id: grip

    // Whether the grip shows (not whether it exists: it always reports its square).
    property bool shown: false
    property DeckFrameRegistry frames: null

    width: 26
    height: 26
    opacity: shown ? 1 : 0
    Accessible.ignored: true

    Behavior on opacity {
        NumberAnimation {
            duration: DeckEditMotion.fade.duration
            easing.type: Easing.BezierSpline
            easing.bezierCurve: DeckEditMotion.fadeCurve
        }
    }

    Rectangle {
        x: 4
        y: 4
        width: 16
        height: 18
        radius: 5
        color: Qt.rgba(0, 0, 0, 0.55)

        Symbol {
            anchors.centerIn: parent
            name: "circle.grid.2x3.fill"
            size: 7
            font.bold: true
            color: Qt.rgba(1, 1, 1, 0.85)
        }
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.OpenHandCursor
    }

    ToolTip.visible: hover.hovered && shown
    ToolTip.delay: 600
    ToolTip.text: qsTr("Drag to move this card")

    DeckFrameReporter {
        registry: grip.frames
        channel: DeckFrameReporter.NoSwipeFramesKey
    }
}
