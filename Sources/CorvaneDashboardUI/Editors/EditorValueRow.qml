import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// A labelled value of a section: the label at the leading edge, the value at the trailing one.
RowLayout {
    id: row

    property string label
    property string value
    property bool dark: Appearance.dashboardDark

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
        font: DashboardFonts.body
        color: DashboardSurfaceStyle.textColor(row.dark, 1)
        horizontalAlignment: Text.AlignRight
    }
}
