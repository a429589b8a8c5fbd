import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// The name of a settings row that holds more than a switch, on its leading side.
Text {
    property bool dark: Appearance.dashboardDark

    textFormat: Text.PlainText
    font: DashboardFonts.body
    color: DashboardSurfaceStyle.textColor(dark, 0)
    Layout.minimumWidth: 130
}
