import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// The catalogue once every module is installed.
Item {
    id: empty

    property bool dark: Appearance.dashboardDark

    implicitHeight: Math.max(150, column.implicitHeight + 24)

    ColumnLayout {
        id: column

        anchors.centerIn: parent
        width: Math.min(parent.width, 360)
        spacing: 6

        Symbol {
            name: "checkmark.circle"
            size: 34
            color: DashboardSurfaceStyle.textColor(empty.dark, 1)
            Layout.alignment: Qt.AlignHCenter
        }
        Text {
            objectName: "emptyTitle"
            text: qsTr("All extensions installed")
            textFormat: Text.PlainText
            font: DashboardFonts.headline
            color: DashboardSurfaceStyle.textColor(empty.dark, 0)
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        Text {
            text: qsTr("Remove an installed extension to make it available here again.")
            textFormat: Text.PlainText
            font: DashboardFonts.caption
            color: DashboardSurfaceStyle.textColor(empty.dark, 1)
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
    }
}
