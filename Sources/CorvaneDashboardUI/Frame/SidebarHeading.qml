import QtQuick
import Corvane.SharedUI
import Corvane.DashboardUI

// The heading of a group of sidebar pages.
Text {
    property bool dark: Appearance.dashboardDark

    textFormat: Text.PlainText
    topPadding: 12
    bottomPadding: 4
    leftPadding: 8
    font: DashboardFonts.caption
    color: DashboardSurfaceStyle.textColor(dark, 1)
    Accessible.role: Accessible.Heading
}
