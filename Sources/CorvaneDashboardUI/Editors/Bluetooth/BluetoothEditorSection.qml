pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.Models
import Corvane.SharedUI
import Corvane.DashboardUI

// The Bluetooth section: one row per paired device with its battery or connection, and the
// way to the desktop's Bluetooth settings.
ColumnLayout {
    id: section

    required property BluetoothFeature bluetooth
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    spacing: 10

    Repeater {
        model: section.bluetooth.state.bluetoothDevices

        RowLayout {
            id: deviceRow

            required property bluetoothDevice modelData

            objectName: "deviceRow"
            spacing: 8
            Layout.fillWidth: true

            Symbol {
                name: deviceRow.modelData.symbol
                size: 13
                color: DashboardSurfaceStyle.textColor(section.dark, 0)
                Layout.alignment: Qt.AlignVCenter
            }
            Text {
                objectName: "deviceName"
                text: deviceRow.modelData.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: DashboardFonts.body
                color: DashboardSurfaceStyle.textColor(section.dark, 0)
                Layout.fillWidth: true
            }
            Text {
                objectName: "deviceValue"
                text: deviceRow.modelData.batteryText
                textFormat: Text.PlainText
                font: DashboardFonts.body
                // A device that is not connected is drawn quieter.
                color: DashboardSurfaceStyle.textColor(section.dark, deviceRow.modelData.isConnected ? 0 : 1)
            }
        }
    }
    Text {
        objectName: "noDevices"
        visible: section.bluetooth.state.bluetoothDevices.length === 0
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
        onClicked: section.bluetooth.openBluetoothSettings()
    }
}
