pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvane.DashboardUI

// The counters over the installed extensions: visible, installed and visible bands, and the
// reminder of what the deck holds.
RowLayout {
    id: strip

    required property ExtensionsFigures figures
    property bool dark: false

    spacing: 10

    Repeater {
        model: strip.figures.summaryTiles

        ExtensionSummaryTile {
            required property extensionsCountTile modelData
            objectName: "summary" + modelData.title
            entry: modelData
            dark: strip.dark
        }
    }
    Text {
        text: qsTr("Up to four cards + full-width bands")
        textFormat: Text.PlainText
        font: DashboardFonts.caption
        color: DashboardSurfaceStyle.textColor(strip.dark, 1)
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideRight
        Layout.fillWidth: true
    }
}
