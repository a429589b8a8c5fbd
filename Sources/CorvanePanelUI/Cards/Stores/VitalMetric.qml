import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// One rate as a tile: label, rate and status, and with a rate the gauge and the limit.
Column {
    id: tile

    property storeVitalsMetric metric
    property bool showsGauge: false
    property bool prominent: false

    // Wide enough for the rate and its status unless the layout gives a width; given less, the
    // status and the captions end in an ellipsis on their one line.
    readonly property bool hasRate: metric.hasRate
    readonly property real naturalWidth: Math.max(56, rateText.implicitWidth
                                                  + (hasRate ? rateRow.spacing + statusRow.spacing
                                                               + statusSymbol.width + statusText.implicitWidth : 0))
    // What the rate leaves for its status on the line: too little for the symbol hides the
    // status, too little for a few letters leaves the symbol alone.
    readonly property real statusRoom: width - rateText.implicitWidth - rateRow.spacing
    width: naturalWidth
    spacing: 2
    Accessible.role: Accessible.StaticText
    Accessible.name: metric.label + ", " + metric.rateText + (metric.hasRate ? ", " + metric.status : "")

    Text {
        width: tile.width
        elide: Text.ElideRight
        text: tile.metric.label.toUpperCase()
        textFormat: Text.PlainText
        font.pixelSize: 7
        font.weight: Font.Medium
        font.family: "monospace"
        color: Qt.rgba(1, 1, 1, 0.55)
    }
    Row {
        id: rateRow
        spacing: 5
        Text {
            id: rateText
            objectName: "metricRate"
            text: tile.metric.rateText
            textFormat: Text.PlainText
            font.pixelSize: tile.prominent ? 17 : 13
            font.bold: true
            color: "white"
        }
        Row {
            id: statusRow
            anchors.baseline: rateText.baseline
            visible: tile.hasRate && tile.statusRoom >= statusSymbol.width
            spacing: 2
            Symbol {
                id: statusSymbol
                name: tile.metric.statusSymbol
                size: 8
                color: Appearance.systemColor(tile.metric.statusColor, true)
            }
            Text {
                id: statusText
                objectName: "metricStatus"
                readonly property real room: tile.statusRoom - statusRow.spacing - statusSymbol.width
                visible: room >= 12
                width: Math.min(implicitWidth, room)
                elide: Text.ElideRight
                text: tile.metric.status
                textFormat: Text.PlainText
                font.pixelSize: 8
                font.weight: Font.DemiBold
                color: Appearance.systemColor(tile.metric.statusColor, true)
            }
        }
    }
    ThresholdGauge {
        objectName: "metricGauge"
        width: tile.width
        height: 4
        visible: tile.showsGauge && tile.metric.hasRate
        share: tile.metric.gaugeShare
        over: tile.metric.over
    }
    Text {
        objectName: "metricLimit"
        width: tile.width
        elide: Text.ElideRight
        visible: tile.metric.hasRate
        text: tile.metric.limitText
        textFormat: Text.PlainText
        font.pixelSize: 7
        color: Qt.rgba(1, 1, 1, 0.35)
    }
}
