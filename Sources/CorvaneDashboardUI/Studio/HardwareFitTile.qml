import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// One tile of the geometry summary: the symbol in the accent colour, a small monospaced title
// and the value under it, and where the value needs a word (a negative height) what it does,
// on a faint rounded plate with a hairline rim.
Item {
    id: tile

    property string title
    property string value
    /// Empty for none.
    property string detail
    property string symbol
    property bool dark: Appearance.dashboardDark

    implicitWidth: content.implicitWidth + 22
    implicitHeight: content.implicitHeight + 22
    Accessible.role: Accessible.StaticText
    Accessible.name: detail.length > 0 ? title + " " + value + ", " + detail : title + " " + value

    Rectangle {
        anchors.fill: parent
        radius: 13
        color: Qt.rgba(0.5, 0.5, 0.5, 0.3 * 0.18)
        border.width: 1
        border.color: {
            const separator = DashboardSurfaceStyle.separatorColor(tile.dark)
            return Qt.rgba(separator.r, separator.g, separator.b, separator.a * 0.6)
        }
    }

    RowLayout {
        id: content

        x: 11
        y: 11
        width: tile.width - 22
        spacing: 8

        Symbol {
            name: tile.symbol
            size: 15
            color: Appearance.deckAccent(tile.dark)
        }
        Column {
            spacing: 1
            Layout.fillWidth: true

            Text {
                objectName: "tileTitle"
                text: tile.title
                textFormat: Text.PlainText
                font.pixelSize: 8
                font.bold: true
                font.family: "monospace"
                font.letterSpacing: 0.8
                color: DashboardSurfaceStyle.textColor(tile.dark, 1)
                Accessible.ignored: true
            }
            Text {
                objectName: "tileValue"
                text: tile.value
                textFormat: Text.PlainText
                font.pixelSize: DashboardFonts.callout.pixelSize
                font.bold: true
                font.family: "monospace"
                color: DashboardSurfaceStyle.textColor(tile.dark, 0)
                Accessible.ignored: true
            }
            Text {
                objectName: "tileDetail"
                visible: tile.detail.length > 0
                width: parent.width
                text: tile.detail
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: DashboardFonts.caption2
                color: DashboardSurfaceStyle.textColor(tile.dark, 1)
                Accessible.ignored: true
            }
        }
    }
}
