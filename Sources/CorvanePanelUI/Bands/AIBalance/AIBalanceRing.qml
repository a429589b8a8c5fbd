import QtQuick
import QtQuick.Shapes
import Corvane.SharedUI
import Corvane.PanelUI

// The hero's 5-hour balance as a ring that starts at the top and runs clockwise, the weekly
// balance as a thin inner ring, and the whole percentage in the middle. New values move with
// a spring, or at once under reduce motion.
Item {
    id: ring
    objectName: "aiBalanceRing"

    property real remaining: 0
    // NaN when the weekly balance is unknown: no inner ring.
    property real weekly: NaN
    property color tint: "purple"
    property real size: 64

    readonly property bool hasWeekly: !isNaN(weekly)
    // What is drawn: the values on their way through the spring from the last drawn ones.
    property real shownRemaining: 0
    property real shownWeekly: 0
    property real fromRemaining: 0
    property real fromWeekly: 0
    property real progress: 1
    // New values spring only once the ring shows its first ones.
    property bool ready: false
    readonly property int figure: Math.round(Math.abs(remaining)) * Math.sign(remaining)

    function follow() {
        spring.stop()
        fromRemaining = shownRemaining
        fromWeekly = shownWeekly
        if (Motion.reduce || !ready) {
            progress = 1
            place()
        } else {
            spring.start()
        }
    }
    function place() {
        const eased = AIBalanceBandLogic.ringSpring.valueAt(progress)
        shownRemaining = fromRemaining + (remaining - fromRemaining) * eased
        shownWeekly = fromWeekly + ((isNaN(weekly) ? 0 : weekly) - fromWeekly) * eased
    }

    onRemainingChanged: follow()
    onWeeklyChanged: follow()
    onProgressChanged: place()
    Component.onCompleted: {
        place()
        ready = true
    }

    width: size
    height: size
    implicitWidth: size
    implicitHeight: size

    NumberAnimation {
        id: spring
        target: ring
        property: "progress"
        from: 0
        to: 1
        duration: AIBalanceBandLogic.ringSpring.duration
    }

    Shape {
        anchors.fill: parent
        antialiasing: true

        ShapePath {
            objectName: "ringTrack"
            fillColor: "transparent"
            strokeColor: Qt.rgba(1, 1, 1, 0.1)
            strokeWidth: 5
            capStyle: ShapePath.FlatCap
            PathAngleArc {
                centerX: ring.size / 2
                centerY: ring.size / 2
                radiusX: (ring.size - 5) / 2
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 360
            }
        }
        ShapePath {
            objectName: "ringBalance"
            fillColor: "transparent"
            strokeColor: ring.shownRemaining > 0 ? ring.tint : "transparent"
            strokeWidth: 5
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: ring.size / 2
                centerY: ring.size / 2
                radiusX: (ring.size - 5) / 2
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 360 * Math.max(0, Math.min(1, ring.shownRemaining / 100))
            }
        }
        ShapePath {
            objectName: "ringWeekly"
            fillColor: "transparent"
            strokeColor: ring.hasWeekly && ring.shownWeekly > 0 ? Qt.rgba(1, 1, 1, 0.45) : "transparent"
            strokeWidth: 1.5
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: ring.size / 2
                centerY: ring.size / 2
                radiusX: (ring.size - 16 - 1.5) / 2
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 360 * Math.max(0, Math.min(1, ring.shownWeekly / 100))
            }
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: -1

        Text {
            objectName: "ringFigure"
            anchors.horizontalCenter: parent.horizontalCenter
            text: String(ring.figure)
            textFormat: Text.PlainText
            font.pixelSize: 18
            font.bold: true
            color: ring.remaining <= 10 ? ring.tint : "white"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("% LEFT")
            textFormat: Text.PlainText
            font.pixelSize: 7
            font.bold: true
            font.family: "monospace"
            color: Qt.rgba(1, 1, 1, 0.55)
        }
    }

    Accessible.role: Accessible.Indicator
    Accessible.name: qsTr("%1 percent of the 5-hour balance left").arg(ring.figure)
}
