import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The battery's section: the charge the card shows, and the way to the desktop's power settings.
ColumnLayout {
    id: section

    required property SystemStatusFeature systemStatus
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    spacing: 10

    EditorValueRow {
        objectName: "currentCharge"
        label: qsTr("Current charge")
        value: {
            section.systemStatus.state.battery
            return DeviceEditorTexts.chargeText(section.systemStatus.state)
        }
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorButton {
        objectName: "batterySettingsButton"
        text: qsTr("Open Battery settings")
        symbol: "battery.75percent"
        dark: section.dark
        onClicked: section.systemStatus.openBatterySettings()
    }
}
