import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The storage's section: the free space the card shows, and the home folder.
ColumnLayout {
    id: section

    required property SystemStatusFeature systemStatus
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    spacing: 10

    EditorValueRow {
        objectName: "availableSpace"
        label: qsTr("Available space")
        value: {
            section.systemStatus.state.availableStorage
            return section.systemStatus.storageText()
        }
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorButton {
        objectName: "homeFolderButton"
        text: qsTr("Open home folder")
        symbol: "folder"
        dark: section.dark
        onClicked: section.systemStatus.openStorage()
    }
}
