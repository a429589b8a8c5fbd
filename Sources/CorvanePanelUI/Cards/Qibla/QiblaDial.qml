import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// A 52-point compass: a faint ring and an "N" that never turn, and an arrow turned clockwise
// by the bearing (0 straight up). A new bearing turns the arrow on a spring from where it
// points; under reduce motion it jumps. Read as one element.
Item {
    id: dial

    // Degrees clockwise from true north.
    property real bearing: 0
    property color accent: "green"

    // The turn in progress: from the angle shown when the bearing changed to the bearing.
    property real turnFrom: 0
    property real turnTo: 0
    property real turnProgress: 1
    readonly property real angle: turnFrom + (turnTo - turnFrom) * QiblaCardLogic.arrowTurn.valueAt(turnProgress)

    Component.onCompleted: {
        turnFrom = bearing
        turnTo = bearing
    }
    onBearingChanged: {
        const shown = angle
        turnTo = bearing
        if (Motion.reduce) {
            turn.stop()
            turnFrom = bearing
            turnProgress = 1
            return
        }
        turnFrom = shown
        turnProgress = 0
        turn.restart()
    }

    NumberAnimation {
        id: turn
        objectName: "qiblaArrowTurn"
        target: dial
        property: "turnProgress"
        from: 0
        to: 1
        duration: QiblaCardLogic.arrowTurn.duration
    }

    width: 52
    height: 52

    Accessible.role: Accessible.Indicator
    Accessible.name: QiblaCardLogic.dialDescription(bearing)

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(dial.accent.r, dial.accent.g, dial.accent.b, 0.3)
        Accessible.ignored: true
    }
    Text {
        objectName: "qiblaNorth"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -20
        text: qsTr("N")
        textFormat: Text.PlainText
        color: dial.accent
        font.family: "monospace"
        font.pixelSize: 7
        font.bold: true
        Accessible.ignored: true
    }
    Symbol {
        objectName: "qiblaArrow"
        anchors.centerIn: parent
        name: "location.north.fill"
        size: 14
        font.bold: true
        color: dial.accent
        rotation: dial.angle
    }
}
