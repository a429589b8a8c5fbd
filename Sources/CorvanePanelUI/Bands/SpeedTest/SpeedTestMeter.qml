import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// The speed test's gauge: the drawn dial with its needle, and the read-out over it. While a
// run is active the probe sweeps round and the gauge breathes, unless the desktop asks for
// less motion; only then does anything animate.
Item {
    id: meter

    property real value: 0
    property string label: "DOWN"
    property bool active: false
    property color accent
    property bool pulse: false
    readonly property real fraction: ToolBandsLogic.gaugeFraction(value)
    readonly property bool animates: active && visible && !Motion.reduce

    // Breathes while a run is active and shown; settles at once otherwise.
    SequentialAnimation on scale {
        running: meter.animates && meter.pulse
        loops: Animation.Infinite
        onRunningChanged: if (!running) meter.scale = 1
        NumberAnimation { to: 1.025; duration: 850; easing.type: Easing.InOutQuad }
        NumberAnimation { to: 1; duration: 850; easing.type: Easing.InOutQuad }
    }
    Accessible.role: Accessible.Indicator
    Accessible.name: ToolBandsLogic.gaugeAccessibleName(label, value)

    SpeedTestGaugeItem {
        id: gauge
        objectName: "speedGauge"
        anchors.fill: parent
        accent: meter.accent
        active: meter.active
        pulse: meter.pulse
        fraction: meter.fraction
        Behavior on fraction {
            enabled: !Motion.reduce
            SpringAnimation { spring: 4; damping: 0.35; epsilon: 0.001 }
        }
        NumberAnimation on probeAngle {
            running: meter.animates
            from: 117
            to: 290
            duration: 1250
            loops: Animation.Infinite
        }
    }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 13
        spacing: 0
        Text {
            objectName: "speedGaugeValue"
            anchors.horizontalCenter: parent.horizontalCenter
            text: ToolBandsLogic.gaugeText(meter.value)
            textFormat: Text.PlainText
            font.pixelSize: 15
            font.bold: true
            color: "white"
        }
        Text {
            objectName: "speedGaugeLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            text: meter.label + " · Mbps"
            textFormat: Text.PlainText
            font.pixelSize: 7
            font.bold: true
            font.family: "monospace"
            font.letterSpacing: 0.6
            color: meter.active ? meter.accent : Qt.rgba(1, 1, 1, 0.6)
        }
    }
}
