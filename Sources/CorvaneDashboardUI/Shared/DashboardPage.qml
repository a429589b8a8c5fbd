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
    // The widest the column grows; wider pages centre it.
    property real maximumContentWidth: Infinity

    contentWidth: width
    contentHeight: column.implicitHeight + 56
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    ColumnLayout {
        id: column

        x: (page.width - width) / 2
        y: 28
        width: Math.min(page.width - 56, page.maximumContentWidth)
        spacing: 18

        PageHeader {
            id: header
            dark: page.dark
            Layout.fillWidth: true
        }
    }
}
