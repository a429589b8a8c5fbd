import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// The title of one part of the prayer settings ("Location", "Schedule", "Adhan alert").
Text {
    property bool dark: Appearance.dashboardDark

    textFormat: Text.PlainText
    topPadding: 4
    font: DashboardFonts.headline
    color: DashboardSurfaceStyle.textColor(dark, 0)
    Accessible.role: Accessible.Heading
    Layout.fillWidth: true
}
