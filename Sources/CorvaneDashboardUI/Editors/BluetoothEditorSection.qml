pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Corvane.Core
import Corvane.SharedUI
import Corvane.DashboardUI

// The Bluetooth section: one row per paired device with its battery or connection, and the
// way to the desktop's Bluetooth settings.
ColumnLayout {
    id: section

    required property DeviceEditorState deviceEditor
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    spacing: 10

    // By place: each row reads its device from the list at its place.
    Repeater {
        model: section.deviceEditor.bluetoothDevices.length

        RowLayout {
            id: deviceRow

            required property int index
            readonly property var device: section.deviceEditor.bluetoothDevices[index]

            objectName: "deviceRow"
            spacing: 8
            Layout.fillWidth: true

            Symbol {
                name: deviceRow.device ? deviceRow.device.symbol : ""
                size: 13
                color: DashboardSurfaceStyle.textColor(section.dark, 0)
                Layout.alignment: Qt.AlignVCenter
            }
            Text {
                objectName: "deviceName"
                text: deviceRow.device ? deviceRow.device.name : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: DashboardFonts.body
                color: DashboardSurfaceStyle.textColor(section.dark, 0)
                Layout.fillWidth: true
            }
            Text {
                objectName: "deviceValue"
                text: deviceRow.device ? deviceRow.device.batteryText : ""
                textFormat: Text.PlainText
                font: DashboardFonts.body
                // A device that is not connected is drawn quieter.
                color: DashboardSurfaceStyle.textColor(section.dark, deviceRow.device && deviceRow.device.isConnected ? 0 : 1)
            }
        }
    }
    Text {
        objectName: "noDevices"
        visible: section.deviceEditor.bluetoothDevices.length === 0
        text: qsTr("No paired devices found.")
        textFormat: Text.PlainText
        font: DashboardFonts.body
        color: DashboardSurfaceStyle.textColor(section.dark, 1)
        Layout.fillWidth: true
    }
    EditorButton {
        objectName: "bluetoothSettingsButton"
        text: qsTr("Open Bluetooth settings")
        symbol: "dot.radiowaves.left.and.right"
        dark: section.dark
        onClicked: section.deviceEditor.openBluetoothSettings()
    }
}
