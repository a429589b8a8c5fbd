import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// A hairline between the blocks of a settings section.
Rectangle {
    property bool dark: Appearance.dashboardDark

    implicitHeight: 1
    color: DashboardSurfaceStyle.separatorColor(dark)
    Layout.fillWidth: true
}
