import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// One delivery shortcut as a metric tile: the symbol and the count over the caption. A tap
// hands the tile on; what it opens is the caller's choice.
Item {
    id: tile

    required property deliveryLinkTile link
    property color tint: "white"
    property real countSize: 21
    signal clicked()

    DeliveryMetricStyle {
        anchors.fill: parent
        tint: tile.tint
        pressed: area.pressed && area.containsMouse

        Column {
            x: 8
            width: parent.width - 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3

            Item {
                width: parent.width
                height: count.implicitHeight

                Symbol {
                    anchors.left: parent.left
                    anchors.baseline: count.baseline
                    name: tile.link.symbol
                    size: 11
                    color: tile.tint
                }
                Text {
                    id: count
                    objectName: "metricCount"
                    anchors.right: parent.right
                    text: tile.link.count
                    textFormat: Text.PlainText
                    font.pixelSize: tile.countSize
                    font.weight: Font.DemiBold
                    color: "white"
                }
            }
            Text {
                objectName: "metricCaption"
                width: parent.width
                text: tile.link.caption
                textFormat: Text.PlainText
                font.pixelSize: 8
                font.weight: Font.Medium
                color: Qt.rgba(1, 1, 1, 0.8)
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: tile.clicked()
    }

    ToolTip.visible: area.containsMouse
    ToolTip.text: link.help
    ToolTip.delay: 600
    Accessible.role: Accessible.Button
    Accessible.name: link.accessibleName
    Accessible.onPressAction: clicked()
}
