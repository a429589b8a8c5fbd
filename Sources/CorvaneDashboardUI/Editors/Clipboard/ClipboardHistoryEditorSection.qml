import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI
import Corvane.Features

// The clipboard history's section: how many clips are kept, and clearing them. Showing the
// section loads the kept history when the feature has not yet.
ColumnLayout {
    id: section

    required property ClipboardFeature clipboard
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    readonly property int count: clipboard.state.clipboardClips.length

    spacing: 10

    UtilityEditorNote {
        objectName: "intro"
        text: qsTr("Keeps your last 20 copied texts and links. Copies a password manager marks as secret are never recorded. History is kept on this computer only, in a file only you can read.")
        dark: section.dark
    }
    EditorValueRow {
        objectName: "savedItems"
        label: qsTr("Saved items")
        value: String(section.count)
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorButton {
        objectName: "clearHistory"
        text: qsTr("Clear history")
        symbol: "trash"
        destructive: true
        enabled: section.count > 0
        dark: section.dark
        onClicked: section.clipboard.clearClipboardHistory()
        Component.onCompleted: section.clipboard.loadClipboardHistoryIfNeeded()
    }
}
