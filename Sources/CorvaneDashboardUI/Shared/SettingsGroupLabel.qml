import QtQuick
import Corvane.SharedUI
import Corvane.DashboardUI

// A small capitals heading between groups of rows in a settings list. The title is shown as
// given, in upper case.
Text {
    id: label

    property string title
    property bool dark: Appearance.dashboardDark

    text: title.toUpperCase()
    textFormat: Text.PlainText
    topPadding: 4
    font.pixelSize: 10
    font.bold: true
    color: DashboardSurfaceStyle.textColor(dark, 1)
    Accessible.role: Accessible.Heading
}
