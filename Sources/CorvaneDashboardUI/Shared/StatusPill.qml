import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// A connection status in a capsule: a filled check mark in the accent colour and primary text
// while connected, a dotted circle and secondary text otherwise. One line; a long status is
// cut short.
Rectangle {
    id: pill

    property string status
    property bool connected: false
    property bool dark: Appearance.dashboardDark
    readonly property color textColor: DashboardSurfaceStyle.textColor(dark, connected ? 0 : 1)
    readonly property string symbolName: connected ? "checkmark.circle.fill" : "circle.dotted"

    implicitWidth: row.implicitWidth + 18
    implicitHeight: row.implicitHeight + 10
    radius: height / 2
    color: {
        const separator = DashboardSurfaceStyle.separatorColor(dark)
        return Qt.rgba(separator.r, separator.g, separator.b, separator.a * 0.35)
    }
    Accessible.role: Accessible.StaticText

    RowLayout {
        id: row

        x: 9
        y: 5
        width: pill.width - 18
        spacing: 4

        Symbol {
            objectName: "pillSymbol"
            name: pill.symbolName
            size: 11
            color: pill.connected ? Appearance.deckAccent(pill.dark) : DashboardSurfaceStyle.textColor(pill.dark, 1)
        }
        Text {
            objectName: "pillText"
            text: pill.status
            textFormat: Text.PlainText
            font.pixelSize: DashboardFonts.caption.pixelSize
            font.weight: Font.Medium
            color: pill.textColor
            elide: Text.ElideRight
            maximumLineCount: 1
            Layout.fillWidth: true
            Accessible.ignored: true
        }
    }
}
