import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The AirDrop band's section: files are staged on the band, and only what the system really
// sent is counted; on a desktop without AirDrop that stays at 0 and the text says so.
ColumnLayout {
    id: section

    required property AirDropFeature airDrop
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    spacing: 10

    UtilityEditorNote {
        objectName: "intro"
        text: qsTr("Drop files onto the AirDrop band, or choose them here, to stage them for sending. This desktop has no AirDrop, so staged files wait on the band and nothing is sent; Corvane does no networking of its own.")
        dark: section.dark
    }
    EditorValueRow {
        objectName: "staged"
        label: qsTr("Staged")
        value: {
            section.airDrop.state.airDropPending
            return String(ToolBandEditorTexts.stagedCount(section.airDrop.state))
        }
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorValueRow {
        objectName: "sent"
        label: qsTr("Sent this session")
        value: String(section.airDrop.state.airDropCount)
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorButton {
        objectName: "chooseFiles"
        text: qsTr("Choose files to stage…")
        symbol: "folder"
        dark: section.dark
        onClicked: section.airDrop.openAirDropPicker()
    }
}
