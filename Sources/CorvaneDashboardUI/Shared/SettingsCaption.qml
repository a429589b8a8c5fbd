import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// An explanatory line under a setting, in the caption font and the secondary colour.
Text {
    property bool dark: Appearance.dashboardDark

    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font: DashboardFonts.caption
    color: DashboardSurfaceStyle.textColor(dark, 1)
    Layout.fillWidth: true
}
