import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// The section of a module with nothing to set: why there is nothing.
ColumnLayout {
    id: section

    required property string text
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    Text {
        objectName: "explanation"
        text: section.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.body
        color: DashboardSurfaceStyle.textColor(section.dark, 1)
        Layout.fillWidth: true
    }
}
