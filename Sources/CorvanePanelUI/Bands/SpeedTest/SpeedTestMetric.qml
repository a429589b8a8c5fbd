import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// One read-out row of the speed test: symbol, label, the rate and its unit.
Item {
    id: metric

    property string label
    property string symbol
    property real value: 0
    property bool active: false
    property color accent

    implicitHeight: 16

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5
        Symbol {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            name: metric.symbol
            size: 8
            color: metric.active ? metric.accent : Qt.rgba(1, 1, 1, 0.45)
            SequentialAnimation on opacity {
                running: metric.active && metric.visible && !Motion.reduce
                loops: Animation.Infinite
                onRunningChanged: if (!running) icon.opacity = 1
                NumberAnimation { to: 0.4; duration: 500 }
                NumberAnimation { to: 1; duration: 500 }
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: metric.label
            textFormat: Text.PlainText
            font.pixelSize: 8
            font.bold: true
            font.family: "monospace"
            font.letterSpacing: 0.7
            color: Qt.rgba(1, 1, 1, 0.6)
        }
    }
    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        Text {
            objectName: "metricValue"
            anchors.baseline: unit.baseline
            text: ToolBandsLogic.rateText(metric.value)
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.bold: true
            color: "white"
        }
        Text {
            id: unit
            text: qsTr("Mbps")
            textFormat: Text.PlainText
            font.pixelSize: 7
            font.family: "monospace"
            color: Qt.rgba(1, 1, 1, 0.6)
        }
    }
}
