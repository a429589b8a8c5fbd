import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// The quick toggles' section: what each tile switches on this desktop. Nothing here asks for a
// permission, so there is nothing to set.
ColumnLayout {
    id: section

    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    Text {
        objectName: "explanation"
        text: qsTr("Dark Mode switches the desktop's colour scheme. Hiding desktop icons has no switch on this desktop. Microphone mute uses the default input device. Power saver follows the system's power profile, so its tile opens the power settings.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.body
        color: DashboardSurfaceStyle.textColor(section.dark, 1)
        Layout.fillWidth: true
    }
}
