pragma ComponentBehavior: Bound

import QtQuick
import Corvane.PanelUI

// Active users per minute, the current minute last; the minute under the pointer is read out
// above the chart.
Item {
    id: chart

    // The bars' heights and each minute's readout.
    required property list<string> readouts
    required property list<real> heights
    property color tint: "orange"
    // The minute under the pointer; -1 for none.
    property int hovered: -1
    readonly property int highlighted: hovered >= 0 ? hovered : readouts.length - 1

    implicitHeight: 22
    Accessible.ignored: true

    HoverHandler {
        id: pointer
        onPointChanged: chart.hovered = pointer.hovered
                        ? AnalyticsBandLogic.minuteAt(pointer.point.position.x, chart.width, chart.readouts.length) : -1
        onHoveredChanged: if (!pointer.hovered) chart.hovered = -1
    }

    Row {
        id: row
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.height
        spacing: 1.5
        readonly property real barWidth: chart.readouts.length > 0
                                         ? (width - spacing * (chart.readouts.length - 1)) / chart.readouts.length : 0
        Repeater {
            model: chart.heights
            Rectangle {
                objectName: "minuteBar"
                required property int index
                required property real modelData
                anchors.bottom: parent.bottom
                width: row.barWidth
                height: modelData
                radius: 1
                color: chart.tint
                opacity: index === chart.highlighted ? 1 : chart.hovered >= 0 ? 0.3 : 0.55
            }
        }
    }

    Rectangle {
        objectName: "minuteReadout"
        visible: readout.text.length > 0
        y: -14
        width: readout.implicitWidth + 8
        height: 12
        radius: 6
        color: Qt.rgba(0, 0, 0, 0.7)
        Text {
            id: readout
            anchors.centerIn: parent
            text: chart.hovered >= 0 && chart.hovered < chart.readouts.length ? chart.readouts[chart.hovered] : ""
            textFormat: Text.PlainText
            font.pixelSize: 7
            font.bold: true
            color: "white"
        }
    }
}
