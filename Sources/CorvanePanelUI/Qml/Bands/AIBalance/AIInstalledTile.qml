import QtQuick
import QtQuick.Controls
import Corvane.SharedUI

// The assistants found without any meter: up to six icons and a count of the rest.
Rectangle {
    id: tile
    objectName: "aiInstalledTile"

    // [{ provider, symbol, iconURL }…], the first six.
    property list<variant> providers
    property int extra: 0
    property string tooltip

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
                model: tile.providers

                AIProviderIcon {
                    required property var modelData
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
                visible: tile.extra > 0
                text: qsTr("+%1").arg(tile.extra)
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

    ToolTip.text: tile.tooltip
    ToolTip.visible: hover.hovered && tile.tooltip !== ""
    ToolTip.delay: 600
}
