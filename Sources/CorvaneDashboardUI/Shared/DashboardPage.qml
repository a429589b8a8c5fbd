import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// A scrolling Dashboard page: its header, then its sections in a column.
Flickable {
    id: page

    property alias eyebrow: header.eyebrow
    property alias title: header.title
    property alias subtitle: header.subtitle
    property bool dark: Appearance.dashboardDark
    readonly property alias header: header
    default property alias sections: column.data
    property alias actions: header.actions

    contentWidth: width
    contentHeight: column.implicitHeight + 56
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    ColumnLayout {
        id: column

        x: 28
        y: 28
        width: page.width - 56
        spacing: 18

        PageHeader {
            id: header
            dark: page.dark
            Layout.fillWidth: true
        }
    }
}
