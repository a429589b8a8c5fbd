import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The memory section: an amount or a share of the computer's memory, and the reading now.
ColumnLayout {
    id: section

    required property SystemStatusFeature systemStatus
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    spacing: 10

    EditorSegments {
        objectName: "display"
        label: qsTr("Display")
        options: [qsTr("Memory size"), qsTr("Percentage")]
        selectedIndex: section.systemStatus.state.memoryAsPercent ? 1 : 0
        dark: section.dark
        Layout.fillWidth: true
        onPicked: index => section.systemStatus.setMemoryAsPercent(index === 1)
    }
    EditorValueRow {
        objectName: "currentUsage"
        label: qsTr("Current usage")
        value: {
            section.systemStatus.state.appMemory
            section.systemStatus.state.memoryAsPercent
            return section.systemStatus.memoryText()
        }
        dark: section.dark
        Layout.fillWidth: true
    }
}
