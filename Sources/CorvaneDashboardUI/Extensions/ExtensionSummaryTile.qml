import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// One counter of the summary strip: the symbol in the deck accent beside the small title over
// the count, read out as one element.
Rectangle {
    id: tile

    required property extensionsCountTile entry
    property bool dark: Appearance.dashboardDark

    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 16
    radius: 11
    color: Qt.rgba(0.5, 0.5, 0.5, 0.28 * 0.3)
    Accessible.role: Accessible.StaticText
    Accessible.name: entry.title + " " + entry.value

    RowLayout {
        id: row

        anchors.centerIn: parent
        spacing: 7

        Symbol {
            name: tile.entry.symbol
            size: 14
            color: Appearance.deckAccent(tile.dark)
        }
        ColumnLayout {
            spacing: 1

            Text {
                text: tile.entry.title
                textFormat: Text.PlainText
                font.pixelSize: 8
                font.bold: true
                font.family: "monospace"
                color: DashboardSurfaceStyle.textColor(tile.dark, 1)
            }
            Text {
                objectName: "tileValue"
                text: tile.entry.value
                textFormat: Text.PlainText
                font: DashboardFonts.headline
                color: DashboardSurfaceStyle.textColor(tile.dark, 0)
            }
        }
    }
}
