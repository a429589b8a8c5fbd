import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// The assistants found without any meter: up to six icons and a count of the rest.
Rectangle {
    id: tile
    objectName: "aiInstalledTile"

    // The band's content: its installed providers (the first six), how many more and their names.
    required property aiBalanceBandContent content

    implicitHeight: column.implicitHeight + 10
    implicitWidth: 150
    radius: 8
    color: Qt.rgba(1, 1, 1, 0.025)

    HoverHandler {
        id: hover
    }

    Column {
        id: column
        x: 7
        y: 5
        width: parent.width - 14
        spacing: 4

        Text {
            text: qsTr("ALSO INSTALLED")
            textFormat: Text.PlainText
            font.pixelSize: 7
            font.bold: true
            font.family: "monospace"
            color: Qt.rgba(1, 1, 1, 0.55)
        }
        Row {
            spacing: 4

            Repeater {
                model: tile.content.installed

                AIProviderIcon {
                    required property aiBalanceProviderIcon modelData
                    anchors.verticalCenter: parent.verticalCenter
                    name: modelData.provider
                    iconURL: modelData.iconURL
                    symbol: modelData.symbol
                    size: 12
                }
            }
            Text {
                objectName: "installedExtra"
                anchors.verticalCenter: parent.verticalCenter
                visible: tile.content.installedExtra > 0
                text: qsTr("+%1").arg(tile.content.installedExtra)
                textFormat: Text.PlainText
                font.pixelSize: 8
                font.bold: true
                color: "white"
            }
        }
        Text {
            text: qsTr("No local usage data")
            textFormat: Text.PlainText
            font.pixelSize: 7
            color: Qt.rgba(1, 1, 1, 0.45)
        }
    }

    ToolTip.text: tile.content.installedTooltip
    ToolTip.visible: hover.hovered && tile.content.installedTooltip.length > 0
    ToolTip.delay: 600
}
