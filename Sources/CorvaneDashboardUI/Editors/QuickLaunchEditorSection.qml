import QtQuick
import QtQuick.Layouts
import Corvane.Core
import Corvane.SharedUI
import Corvane.DashboardUI

// The quick-launch shelf's section: how many of its four places are taken and the pinned
// applications.
ColumnLayout {
    id: section

    required property QuickLaunchEditorState quickLaunchEditor
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    readonly property int capacity: 4

    spacing: 10

    EditorValueRow {
        objectName: "appsOnShelf"
        label: qsTr("Apps on shelf")
        value: ModuleEditorTexts.countOf(section.quickLaunchEditor.quickLaunchApps.length, section.capacity)
        dark: section.dark
        Layout.fillWidth: true
    }
    QuickLaunchShelfList {
        objectName: "shelfList"
        quickLaunchEditor: section.quickLaunchEditor
        dark: section.dark
        Layout.fillWidth: true
    }
}
