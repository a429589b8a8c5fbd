import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// A section's explanatory text in the secondary colour, at the body font or, as a caption,
// the caption font.
Text {
    property bool caption: false
    property bool dark: Appearance.dashboardDark

    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font: caption ? DashboardFonts.caption : DashboardFonts.body
    color: DashboardSurfaceStyle.textColor(dark, 1)
    Layout.fillWidth: true
}
