import QtQuick
import QtQuick.Layouts
import Corvane.Core
import Corvane.SharedUI
import Corvane.DashboardUI

// The memory section: an amount or a share of the computer's memory, and the reading now.
ColumnLayout {
    id: section

    required property DeviceEditorState deviceEditor
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    spacing: 10

    EditorSegments {
        objectName: "display"
        label: qsTr("Display")
        options: [qsTr("Memory size"), qsTr("Percentage")]
        selectedIndex: section.deviceEditor.memoryAsPercent ? 1 : 0
        dark: section.dark
        Layout.fillWidth: true
        onPicked: index => section.deviceEditor.memoryAsPercent = index === 1
    }
    EditorValueRow {
        objectName: "currentUsage"
        label: qsTr("Current usage")
        value: {
            section.deviceEditor.appMemory
            section.deviceEditor.memoryAsPercent
            return section.deviceEditor.memoryText()
        }
        dark: section.dark
        Layout.fillWidth: true
    }
}
