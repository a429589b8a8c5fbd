import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// The PDF band's section: what it does, with nothing to set.
ColumnLayout {
    id: section

    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    spacing: 10

    UtilityEditorNote {
        objectName: "intro"
        text: qsTr("Make quick page edits locally: rotate, reorder, or remove pages, then save a separate PDF copy.")
        dark: section.dark
    }
    UtilityEditorNote {
        objectName: "caption"
        caption: true
        text: qsTr("PDFs are edited on this computer and the original file stays untouched.")
        dark: section.dark
    }
}
