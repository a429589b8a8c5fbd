pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The smart-home section: how to make a Tuya cloud project, its data centre, then, once
// connected, the devices with a switch each that pins it to the notch, the Tap-to-Run scenes
// and "Disconnect", or the Access ID and Secret; the feature's status and a refresh of the
// devices. The credentials reach the keyring only through the feature.
ColumnLayout {
    id: section

    required property SmartHomeFeature smartHome
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    readonly property smartHomeEditorContent content: {
        // qmllint disable type
        section.smartHome.state.tuya
        // qmllint enable type
        return SmartHomeEditorTexts.smartHome(section.smartHome.state)
    }

    spacing: 10

    UtilityEditorNote {
        objectName: "intro"
        text: qsTr("Turn Tuya and Smart Life lights, plugs and switches on and off from the notch, through Tuya's official Cloud API. Your Access ID and Secret stay in your keyring and are sent only to Tuya.")
        dark: section.dark
    }
    Text {
        objectName: "steps"
        text: qsTr("Tuya IoT Platform (https://platform.tuya.com) → Cloud → Create Cloud Project, with the data center your app account uses. Then Devices → Link App Account → scan the QR code in the Smart Life or Tuya app. Copy the Access ID and Access Secret from the project's Overview.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.callout
        color: DashboardSurfaceStyle.textColor(section.dark, 1)
        Layout.fillWidth: true
    }
    UtilityEditorPicker {
        objectName: "regionPicker"
        label: qsTr("Data center")
        values: section.content.regionValues
        titles: section.content.regionTitles
        selection: section.content.region
        dark: section.dark
        Layout.fillWidth: true
        onPicked: value => section.smartHome.chooseTuyaRegion(value)
    }
    EditorValueRow {
        objectName: "connectedRow"
        visible: section.content.connection.connected
        label: qsTr("Tuya")
        value: qsTr("Connected")
        dark: section.dark
        Layout.fillWidth: true
    }
    ColumnLayout {
        objectName: "devices"
        visible: section.content.connection.connected
        spacing: 6
        Layout.fillWidth: true

        Text {
            objectName: "devicesHeadline"
            text: section.content.devicesHeadline
            textFormat: Text.PlainText
            font.pixelSize: DashboardFonts.body.pixelSize
            font.bold: true
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
        }
        UtilityEditorNote {
            objectName: "noDevices"
            visible: section.content.devices.length === 0
            text: qsTr("No devices yet. Link your Smart Life or Tuya app account to the cloud project.")
            dark: section.dark
        }
        Repeater {
            model: section.content.devices

            delegate: RowLayout {
                id: deviceRow

                required property smartHomeEditorDevice modelData

                objectName: "device_" + deviceRow.modelData.id
                spacing: 8
                Layout.fillWidth: true

                Symbol {
                    name: deviceRow.modelData.symbol
                    size: 15
                    color: DashboardSurfaceStyle.textColor(section.dark, 0)
                    Layout.alignment: Qt.AlignVCenter
                }
                ColumnLayout {
                    spacing: 1
                    Layout.fillWidth: true

                    Text {
                        text: deviceRow.modelData.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font: DashboardFonts.body
                        color: DashboardSurfaceStyle.textColor(section.dark, 0)
                        Layout.fillWidth: true
                    }
                    Text {
                        objectName: "deviceCaption"
                        text: deviceRow.modelData.caption
                        textFormat: Text.PlainText
                        font: DashboardFonts.caption
                        color: DashboardSurfaceStyle.textColor(section.dark, 1)
                    }
                }
                Switch {
                    objectName: "pinSwitch"
                    checked: deviceRow.modelData.pinned
                    Accessible.name: deviceRow.modelData.name
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Show in the notch")
                    ToolTip.delay: 600
                    onToggled: section.smartHome.setTuyaPinned(deviceRow.modelData.id, checked)
                }
            }
        }
    }
    ColumnLayout {
        objectName: "scenes"
        visible: section.content.connection.connected && section.content.scenes.length > 0
        spacing: 6
        Layout.fillWidth: true

        Text {
            text: qsTr("Tap-to-Run scenes")
            textFormat: Text.PlainText
            font.pixelSize: DashboardFonts.body.pixelSize
            font.bold: true
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
        }
        Repeater {
            model: section.content.scenes

            delegate: RowLayout {
                id: sceneRow

                required property smartHomeEditorScene modelData

                objectName: "scene_" + sceneRow.modelData.id
                spacing: 12
                Layout.fillWidth: true

                Text {
                    text: sceneRow.modelData.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: DashboardFonts.body
                    color: DashboardSurfaceStyle.textColor(section.dark, 0)
                    Layout.fillWidth: true
                }
                EditorButton {
                    objectName: "runScene"
                    text: sceneRow.modelData.title
                    symbol: "play.fill"
                    enabled: !section.content.sceneRunning
                    dark: section.dark
                    onClicked: section.smartHome.startTuyaScene(sceneRow.modelData.id)
                }
            }
        }
    }
    EditorButton {
        objectName: "disconnect"
        visible: section.content.connection.connected
        text: qsTr("Disconnect")
        symbol: "xmark.circle"
        destructive: true
        dark: section.dark
        onClicked: section.smartHome.disconnectTuya()
    }
    ColumnLayout {
        id: credentials

        objectName: "credentials"
        visible: !section.content.connection.connected
        spacing: 6
        Layout.fillWidth: true

        readonly property bool ready: SmartHomeEditorTexts.tuyaReady(accessID.text, secret.text)

        // Return in the secret field is guarded here, as the button is by its disabled state.
        function submit() {
            if (!credentials.ready)
                return
            section.smartHome.connectTuya(accessID.text, secret.text)
            secret.text = ""
        }

        Text {
            text: qsTr("Access ID")
            textFormat: Text.PlainText
            font: DashboardFonts.body
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
        }
        TextField {
            id: accessID

            objectName: "accessIDField"
            Accessible.name: qsTr("Access ID")
            font: DashboardFonts.body
            Layout.fillWidth: true
        }
        Text {
            text: qsTr("Access Secret")
            textFormat: Text.PlainText
            font: DashboardFonts.body
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
        }
        RevealableSecretField {
            id: secret

            objectName: "secretField"
            title: qsTr("Access Secret")
            dark: section.dark
            Layout.fillWidth: true
            onAccepted: credentials.submit()
        }
        EditorButton {
            objectName: "connectButton"
            text: BusinessEditorTexts.connectTitle(section.content.connection.busy)
            symbol: "link"
            enabled: credentials.ready && !section.content.connection.busy
            dark: section.dark
            onClicked: credentials.submit()
        }
    }
    BusinessEditorStatus {
        status: section.content.connection.status
        refreshEnabled: section.content.connection.refreshEnabled
        dark: section.dark
        onRefreshRequested: section.smartHome.refreshSmartHomeDevices()
    }
}
