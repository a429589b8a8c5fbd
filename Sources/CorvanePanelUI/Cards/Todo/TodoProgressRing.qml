import QtQuick
import QtQuick.Shapes
import Corvane.SharedUI
import Corvane.PanelUI

// The to-do card's progress ring: a faint full circle, the done share in the accent from the
// top clockwise, and optionally the percentage in its middle.
Item {
    id: ring

    property int done: 0
    property int total: 0
    property real lineWidth: 2
    property bool showsLabel: false
    property color accent: "teal"

    readonly property real fraction: TodoCardLogic.fraction(done, total)
    // Follows the fraction on a spring, or a short ease-out under reduce motion; the drawn arc
    // reads this.
    readonly property alias shownFraction: fill.value

    DeckFollower {
        id: fill
        objectName: "ringFill"
        target: ring.fraction
        animation: Motion.reduce ? TodoCardLogic.ringReduced : DeckMotion.follow
        active: ring.visible
    }

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeColor: Qt.rgba(1, 1, 1, 0.1)
            strokeWidth: ring.lineWidth
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: (ring.width - ring.lineWidth) / 2
                radiusY: radiusX
                startAngle: 0
                sweepAngle: 360
            }
        }
        ShapePath {
            strokeColor: ring.shownFraction > 0 ? ring.accent : "transparent"
            strokeWidth: ring.lineWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: (ring.width - ring.lineWidth) / 2
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 360 * Math.max(0, Math.min(1, ring.shownFraction))
            }
        }
    }

    Text {
        objectName: "ringLabel"
        anchors.centerIn: parent
        visible: ring.showsLabel
        text: TodoCardLogic.ringLabel(ring.done, ring.total)
        textFormat: Text.PlainText
        font.pixelSize: 7
        font.bold: true
        color: "white"
    }
}
