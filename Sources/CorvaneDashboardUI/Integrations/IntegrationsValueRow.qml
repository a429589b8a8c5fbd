import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// A labelled value on the Integrations page: the label at the leading edge, the value (outside
// text, shown plainly) at the trailing one, monospaced for key combinations.
RowLayout {
    id: row

    property string label
    property string value
    property bool monospaced: false
    property bool dark: Appearance.dashboardDark
    property color valueColor: DashboardSurfaceStyle.textColor(dark, 1)

    spacing: 12

    Text {
        objectName: "rowLabel"
        text: row.label
        textFormat: Text.PlainText
        font: DashboardFonts.body
        color: DashboardSurfaceStyle.textColor(row.dark, 0)
        Layout.fillWidth: true
    }
    Text {
        objectName: "rowValue"
        text: row.value
        textFormat: Text.PlainText
        font.family: row.monospaced ? "monospace" : DashboardFonts.body.family
        font.pixelSize: DashboardFonts.body.pixelSize
        color: row.valueColor
        horizontalAlignment: Text.AlignRight
    }
}
