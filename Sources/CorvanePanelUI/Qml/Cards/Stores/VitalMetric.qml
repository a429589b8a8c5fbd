import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// One rate as a tile: label, rate and status, and with a rate the gauge and the limit.
Column {
    id: tile

    // { label, rate, rateText, hasRate, limit, limitText, over, status, statusSymbol, statusColor }
    property var metric: ({})
    property bool showsGauge: false
    property bool prominent: false

    // Wide enough for the rate and its status unless the layout gives a width.
    width: Math.max(56, rateRow.implicitWidth)
    spacing: 2
    Accessible.role: Accessible.StaticText
    Accessible.name: (metric.label ?? "") + ", " + (metric.rateText ?? "") + (metric.hasRate ? ", " + metric.status : "")

    Text {
        text: (tile.metric.label ?? "").toUpperCase()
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
            objectName: "metricRate"
            text: tile.metric.rateText ?? "—"
            textFormat: Text.PlainText
            font.pixelSize: tile.prominent ? 17 : 13
            font.bold: true
            color: "white"
        }
        Row {
            anchors.baseline: parent.children[0].baseline
            visible: tile.metric.hasRate === true
            spacing: 2
            Symbol {
                name: tile.metric.statusSymbol ?? ""
                size: 8
                color: Appearance.systemColor(tile.metric.statusColor ?? "green", true)
            }
            Text {
                objectName: "metricStatus"
                text: tile.metric.status ?? ""
                textFormat: Text.PlainText
                font.pixelSize: 8
                font.weight: Font.DemiBold
                color: Appearance.systemColor(tile.metric.statusColor ?? "green", true)
            }
        }
    }
    ThresholdGauge {
        objectName: "metricGauge"
        width: tile.width
        height: 4
        visible: tile.showsGauge && tile.metric.hasRate === true
        rate: tile.metric.rate ?? 0
        limit: tile.metric.limit ?? 0
        over: tile.metric.over === true
    }
    Text {
        objectName: "metricLimit"
        visible: tile.metric.hasRate === true
        text: tile.metric.limitText ?? ""
        textFormat: Text.PlainText
        font.pixelSize: 7
        color: Qt.rgba(1, 1, 1, 0.35)
    }
}
