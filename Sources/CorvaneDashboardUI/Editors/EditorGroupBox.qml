import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// A nested section of a form: its header row above its rows, on a faint rounded ground.
ColumnLayout {
    id: box

    /// The header's items, laid out in a row.
    default property alias rows: content.data
    property alias header: headerRow.data
    property bool dark: Appearance.dashboardDark

    spacing: 6

    RowLayout {
        id: headerRow
        Layout.fillWidth: true
        spacing: 8
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: content.implicitHeight + 16
        radius: 8
        color: Qt.rgba(0.5, 0.5, 0.5, 0.08)
        border.width: 1
        border.color: DashboardSurfaceStyle.separatorColor(box.dark)

        ColumnLayout {
            id: content
            anchors.fill: parent
            anchors.margins: 8
            spacing: 6
        }
    }
}
