import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// The media status at the foot of the sidebar: an accent dot while something plays, and the
// hot key that plays or pauses it.
Rectangle {
    id: status

    required property bool mediaAvailable
    property bool dark: Appearance.dashboardDark

    implicitHeight: row.implicitHeight + 24
    radius: 14
    color: DashboardSurfaceStyle.separatorColor(dark)

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        Rectangle {
            objectName: "statusDot"
            implicitWidth: 8
            implicitHeight: 8
            radius: 4
            color: status.mediaAvailable ? Appearance.deckAccent(status.dark) : DashboardSurfaceStyle.textColor(status.dark, 1)
        }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Text {
                objectName: "statusTitle"
                text: status.mediaAvailable ? qsTr("Media connected") : qsTr("Waiting for media")
                font.pixelSize: DashboardFonts.caption.pixelSize
                font.bold: true
                color: DashboardSurfaceStyle.textColor(status.dark, 0)
                Layout.fillWidth: true
                elide: Text.ElideRight
            }
            Text {
                // A fixed hint: it does not follow the user's shortcut settings.
                text: qsTr("Ctrl+Shift+Space · play/pause")
                font.pixelSize: DashboardFonts.caption2.pixelSize
                font.family: "monospace"
                color: DashboardSurfaceStyle.textColor(status.dark, 1)
                Layout.fillWidth: true
                wrapMode: Text.Wrap
            }
        }
    }
}
