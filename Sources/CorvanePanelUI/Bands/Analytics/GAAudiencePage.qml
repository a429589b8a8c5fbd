pragma ComponentBehavior: Bound

import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// The users by country beside the split of the users by kind of device.
Item {
    id: page

    required property analyticsRank countries
    required property list<analyticsDevice> devices
    property color tint: "orange"

    GARankPage {
        anchors.left: parent.left
        anchors.right: devicesColumn.left
        anchors.rightMargin: 12
        height: parent.height
        rank: page.countries
        tint: page.tint
    }

    Column {
        id: devicesColumn
        objectName: "devicesColumn"
        anchors.right: parent.right
        width: 128
        spacing: 6

        Text {
            text: qsTr("DEVICES")
            textFormat: Text.PlainText
            font.family: "monospace"
            font.pixelSize: 7
            font.bold: true
            color: Qt.rgba(1, 1, 1, 0.55)
        }
        Row {
            id: split
            width: parent.width
            height: 8
            spacing: 2
            Repeater {
                model: page.devices
                Rectangle {
                    id: segment
                    objectName: "deviceSegment"
                    required property analyticsDevice modelData
                    width: Math.max(4, (split.width - 4) * segment.modelData.fraction)
                    height: 8
                    radius: 3
                    color: page.tint
                    opacity: segment.modelData.opacity
                }
            }
        }
        Repeater {
            model: page.devices
            Row {
                id: device
                objectName: "deviceRow"
                required property analyticsDevice modelData
                width: devicesColumn.width
                spacing: 5
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 6
                    height: 6
                    radius: 3
                    color: page.tint
                    opacity: device.modelData.opacity
                }
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: device.modelData.icon
                    size: 8
                    color: Qt.rgba(1, 1, 1, 0.55)
                }
                Text {
                    objectName: "deviceLabel"
                    width: device.width - 6 - 8 - shareText.implicitWidth - 4 * 5
                    elide: Text.ElideRight
                    text: device.modelData.label
                    textFormat: Text.PlainText
                    font.pixelSize: 9
                    font.weight: Font.Medium
                    color: "white"
                }
                Text {
                    id: shareText
                    objectName: "deviceShare"
                    text: device.modelData.share
                    textFormat: Text.PlainText
                    font.pixelSize: 9
                    font.bold: true
                    color: "white"
                }
            }
        }
    }
}
