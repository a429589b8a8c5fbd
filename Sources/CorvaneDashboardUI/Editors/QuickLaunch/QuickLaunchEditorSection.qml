import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The quick-launch shelf's section: how many of its four places are taken, the pinned
// applications, and pinning another while a place is free.
ColumnLayout {
    id: section

    required property QuickLaunchFeature quickLaunch
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    readonly property int capacity: 4

    spacing: 10

    EditorValueRow {
        objectName: "appsOnShelf"
        label: qsTr("Apps on shelf")
        value: ModuleEditorTexts.countOf(section.quickLaunch.state.quickLaunchApps.length, section.capacity)
        dark: section.dark
        Layout.fillWidth: true
    }
    QuickLaunchShelfList {
        objectName: "shelfList"
        quickLaunch: section.quickLaunch
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorButton {
        objectName: "addApplication"
        text: qsTr("Add application\u2026")
        symbol: "app.badge"
        enabled: section.quickLaunch.state.quickLaunchApps.length < section.capacity
        dark: section.dark
        onClicked: section.quickLaunch.chooseQuickLaunchApplication()
    }
}
