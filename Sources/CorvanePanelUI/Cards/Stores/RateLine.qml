import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// One rate on one line: label, rate, and the status symbol when there is a rate.
Item {
    id: line

    property storeVitalsMetric metric
    property string label

    implicitHeight: rate.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ", " + metric.rateText + (metric.hasRate ? ", " + metric.status : "")

    Text {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: line.label
        textFormat: Text.PlainText
        font.pixelSize: 8
        font.weight: Font.Medium
        color: Qt.rgba(1, 1, 1, 0.55)
    }
    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Text {
            id: rate
            objectName: "lineRate"
            text: line.metric.rateText
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.bold: true
            color: "white"
        }
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            visible: line.metric.hasRate
            name: line.metric.statusSymbol
            size: 8
            color: Appearance.systemColor(line.metric.statusColor, true)
        }
    }
}
