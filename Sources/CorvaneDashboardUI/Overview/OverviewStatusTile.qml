import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// One status tile: the symbol in a tinted circle (accent while active), the upper-cased title
// and the value, on the Dashboard surface.
Item {
    id: tile

    property string symbol
    property string title
    property string value
    property bool active: false
    property bool dark: false

    readonly property color tone: active ? Appearance.deckAccent(dark) : DashboardSurfaceStyle.textColor(dark, 1)

    implicitHeight: Math.max(52, row.implicitHeight + 20)
    implicitWidth: row.implicitWidth + 24

    Accessible.role: Accessible.StaticText
    Accessible.name: tile.title + ": " + tile.value

    DashboardSurface {
        anchors.fill: parent
        radius: 16
        dark: tile.dark
    }
    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        spacing: 10

        Rectangle {
            objectName: "tileBadge"
            implicitWidth: 32
            implicitHeight: 32
            radius: 16
            color: Qt.rgba(tile.tone.r, tile.tone.g, tile.tone.b, 0.12)
            Accessible.ignored: true

            Symbol {
                objectName: "tileSymbol"
                anchors.centerIn: parent
                name: tile.symbol
                size: 13
                color: tile.tone
            }
        }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Text {
                text: tile.title.toUpperCase()
                textFormat: Text.PlainText
                font.pixelSize: 10
                font.weight: Font.DemiBold
                font.family: "monospace"
                font.letterSpacing: 0.6
                color: DashboardSurfaceStyle.textColor(tile.dark, 1)
            }
            Text {
                objectName: "tileValue"
                text: tile.value
                textFormat: Text.PlainText
                font.pixelSize: DashboardFonts.subheadline.pixelSize
                font.weight: Font.Medium
                color: DashboardSurfaceStyle.textColor(tile.dark, 0)
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.fillWidth: true
            }
        }
    }
}
