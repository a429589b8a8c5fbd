import QtQuick
import QtQuick.Controls
import Corvane.SharedUI

// One assistant beside the hero: its icon, name and figure, a bar of its balance (with the
// steady-pace marker) or of its 5-hour tokens, and its last activity.
Rectangle {
    id: tile
    objectName: "aiProviderTile"

    property string provider
    property string symbol: "cpu"
    property url iconURL
    property string metric
    // The metric takes the tint (a balance of 25 % or less).
    property bool metricTinted: false
    property color tint: "purple"
    property string tooltip
    property bool barShown: false
    property bool barTokens: false
    // Fractions of the bar's width.
    property real barFill: 0
    // NaN without a pace marker.
    property real marker: NaN
    property string activity

    implicitWidth: column.implicitWidth + 14
    implicitHeight: column.implicitHeight + 10
    radius: 8
    color: Qt.rgba(1, 1, 1, hover.hovered ? 0.07 : 0.04)

    Behavior on color {
        ColorAnimation { duration: DeckMotion.hover.duration; easing.type: Easing.OutCubic }
    }

    HoverHandler {
        id: hover
    }

    Column {
        id: column
        x: 7
        y: 5
        width: parent.width - 14
        spacing: 3

        Item {
            width: parent.width
            height: Math.max(icon.height, name.implicitHeight, figure.implicitHeight)
            implicitWidth: icon.width + name.implicitWidth + figure.implicitWidth + 12

            AIProviderIcon {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                name: tile.provider
                iconURL: tile.iconURL
                symbol: tile.symbol
                size: 11
            }
            Text {
                id: name
                objectName: "tileName"
                anchors.left: icon.right
                anchors.leftMargin: 5
                anchors.right: figure.left
                anchors.rightMargin: 2
                anchors.verticalCenter: parent.verticalCenter
                text: tile.provider
                textFormat: Text.PlainText
                font.pixelSize: 9
                font.weight: Font.DemiBold
                color: "white"
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                id: figure
                objectName: "tileMetric"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: tile.metric
                textFormat: Text.PlainText
                font.pixelSize: 9
                font.bold: true
                color: tile.metricTinted ? tile.tint : "white"
            }
        }

        Item {
            id: bar
            objectName: "tileBar"
            visible: tile.barShown
            width: parent.width
            height: 6

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 3
                radius: 1.5
                color: Qt.rgba(1, 1, 1, 0.08)
            }
            Rectangle {
                objectName: "tileBarFill"
                anchors.verticalCenter: parent.verticalCenter
                width: tile.barTokens ? Math.max(bar.width * tile.barFill, 3) : bar.width * tile.barFill
                height: 3
                radius: 1.5
                color: tile.tint
                opacity: tile.barTokens ? 0.7 : 1
            }
            Rectangle {
                objectName: "tileMarker"
                visible: !tile.barTokens && !isNaN(tile.marker)
                x: bar.width * tile.marker - 0.5
                width: 1
                height: 6
                color: Qt.rgba(1, 1, 1, 0.8)
            }
        }

        Text {
            objectName: "tileActivity"
            width: parent.width
            // A blank keeps the line's height.
            text: tile.activity.length > 0 ? tile.activity : " "
            textFormat: Text.PlainText
            font.pixelSize: 8
            font.weight: Font.Medium
            color: Qt.rgba(1, 1, 1, 0.55)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    Accessible.role: Accessible.StaticText
    Accessible.name: tile.tooltip
    ToolTip.text: tile.tooltip
    ToolTip.visible: hover.hovered && tile.tooltip.length > 0
    ToolTip.delay: 600
}
