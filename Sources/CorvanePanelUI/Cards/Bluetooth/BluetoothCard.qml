pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The paired Bluetooth devices as a row of round icons with their battery or a connection
// dot, how many are online, and two chips: the desktop's Bluetooth settings and a refresh of
// the list. No state of its own; the system refresh fills the feature's list.
Item {
    id: card

    required property BluetoothFeature bluetooth
    property color accent: "blue"

    readonly property BluetoothCardModel model: BluetoothCardModel { state: card.bluetooth.state }
    readonly property int connected: model.connectedCount
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)
    readonly property color green: Appearance.systemColor("green", true)
    readonly property color orange: Appearance.systemColor("orange", true)
    readonly property color gray: Appearance.systemColor("gray", true)

    implicitWidth: 150
    implicitHeight: header.height + body.implicitHeight + footer.height + 10

    DeckCardHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        symbol: "dot.radiowaves.left.and.right"
        title: "BLUETOOTH"
        tint: card.accent

        Row {
            objectName: "bluetoothOnline"
            visible: card.model.hasDevices
            spacing: 4
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 5
                height: 5
                radius: 2.5
                color: card.connected >= 1 ? card.green : card.secondary
            }
            Text {
                objectName: "bluetoothOnlineText"
                anchors.verticalCenter: parent.verticalCenter
                text: card.model.onlineText
                textFormat: Text.PlainText
                color: card.connected >= 1 ? "white" : card.secondary
                font.pixelSize: 8
                font.weight: Font.DemiBold
            }
        }
    }

    // The body takes what the header and footer leave, its content centred in it.
    Item {
        id: body
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.topMargin: 4
        anchors.bottom: footer.top
        anchors.bottomMargin: 2
        implicitHeight: Math.max(icons.implicitHeight, empty.implicitHeight)

        Column {
            id: empty
            objectName: "bluetoothEmpty"
            anchors.verticalCenter: parent.verticalCenter
            visible: !card.model.hasDevices
            width: parent.width
            spacing: 3

            Row {
                spacing: 4
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "dot.radiowaves.left.and.right"
                    size: 11
                    color: "white"
                }
                Text {
                    objectName: "bluetoothEmptyTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("No paired devices")
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 11
                    font.bold: true
                }
            }
            Text {
                width: parent.width
                text: qsTr("Connect a device to see its status here.")
                textFormat: Text.PlainText
                color: card.secondary
                font.pixelSize: 9
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }

        Row {
            id: icons
            objectName: "bluetoothIcons"
            anchors.verticalCenter: parent.verticalCenter
            visible: card.model.hasDevices
            spacing: 8

            Repeater {
                model: card.model.tiles

                delegate: PressScaleStyle {
                    id: icon

                    required property bluetoothDeviceTile modelData
                    readonly property color tint: modelData.tint === BluetoothTint.Accent ? card.accent
                                                  : modelData.tint === BluetoothTint.Orange ? card.orange : card.gray
                    readonly property string toolTip: modelData.toolTip

                    objectName: "bluetoothDevice_" + modelData.id
                    width: 36
                    height: 36
                    pressed: iconArea.pressed && iconArea.containsMouse
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.accessibleName
                    Accessible.onPressAction: card.bluetooth.openBluetoothSettings()
                    ToolTip.text: toolTip
                    ToolTip.visible: iconHover.hovered
                    ToolTip.delay: 600

                    HoverHandler {
                        id: iconHover
                    }

                    Rectangle {
                        objectName: "bluetoothDeviceCircle"
                        anchors.fill: parent
                        radius: width / 2
                        color: Qt.rgba(icon.tint.r, icon.tint.g, icon.tint.b, icon.modelData.connected ? 0.16 : 0.07)
                        border.width: 1
                        border.color: Qt.rgba(icon.tint.r, icon.tint.g, icon.tint.b, icon.modelData.connected ? 0.42 : 0.16)
                    }
                    Symbol {
                        objectName: "bluetoothDeviceSymbol"
                        anchors.centerIn: parent
                        name: icon.modelData.symbol
                        size: 14
                        font.weight: Font.DemiBold
                        color: icon.tint
                    }
                    Rectangle {
                        objectName: "bluetoothBattery"
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        visible: icon.modelData.hasBattery
                        width: batteryText.implicitWidth + 6
                        height: batteryText.implicitHeight + 4
                        radius: height / 2
                        color: "black"
                        border.width: 1
                        border.color: Qt.rgba(icon.tint.r, icon.tint.g, icon.tint.b, 0.7)
                        Text {
                            id: batteryText
                            objectName: "bluetoothBatteryText"
                            anchors.centerIn: parent
                            text: icon.modelData.badgeText
                            textFormat: Text.PlainText
                            color: icon.modelData.lowBattery ? card.orange : "white"
                            font.pixelSize: 7
                            font.bold: true
                        }
                    }
                    Rectangle {
                        objectName: "bluetoothDot"
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        visible: !icon.modelData.hasBattery
                        width: 8
                        height: 8
                        radius: 4
                        color: icon.modelData.connected ? card.green : card.gray
                        border.width: 1.5
                        border.color: "black"
                    }
                    MouseArea {
                        id: iconArea
                        anchors.fill: parent
                        onClicked: card.bluetooth.openBluetoothSettings()
                    }
                }
            }
            Text {
                objectName: "bluetoothOverflow"
                anchors.verticalCenter: parent.verticalCenter
                visible: text.length > 0
                text: card.model.overflowText
                textFormat: Text.PlainText
                color: card.secondary
                font.family: "monospace"
                font.pixelSize: 9
                font.bold: true
            }
        }
    }

    Item {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: settings.implicitHeight

        ChipButton {
            id: settings
            objectName: "bluetoothSettings"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            tint: card.accent
            symbol: "gearshape.fill"
            text: qsTr("Settings")
            onClicked: card.bluetooth.openBluetoothSettings()
        }
        // The chip's look under a copy button: a tap refreshes and shows a check mark a moment.
        Item {
            id: refreshChip
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: refresh.implicitWidth + 12
            height: settings.height
            ToolTip.text: qsTr("Refresh devices")
            ToolTip.visible: refreshHover.hovered
            ToolTip.delay: 600

            HoverHandler {
                id: refreshHover
            }
            DeckChipStyle {
                anchors.fill: parent
                tint: card.accent
                pressed: refresh.pressed
            }
            CopyButton {
                id: refresh
                objectName: "bluetoothRefresh"
                anchors.fill: parent
                anchors.leftMargin: 6
                title: qsTr("Refresh devices")
                systemImage: "arrow.clockwise"
                iconOnly: true
                symbolSize: 8
                color: card.accent
                action: () => card.bluetooth.refreshDevices()
            }
        }
    }
}
