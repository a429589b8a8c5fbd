import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// One prayer of the day: its symbol, name, the "NEXT" marker (a blank line for the others, so
// every cell keeps one height) and its time; the next prayer is drawn in the accent.
Rectangle {
    id: cell

    required property overviewPrayerCell entry
    property bool dark: false

    readonly property color accent: Appearance.deckAccent(dark)
    readonly property color secondary: DashboardSurfaceStyle.textColor(dark, 1)

    implicitHeight: Math.max(58, column.implicitHeight + 12)
    implicitWidth: column.implicitWidth + 12
    radius: 6
    color: entry.next ? Qt.rgba(accent.r, accent.g, accent.b, 0.12) : Qt.rgba(secondary.r, secondary.g, secondary.b, 0.07)

    Accessible.role: Accessible.StaticText
    Accessible.name: entry.accessibleName

    ColumnLayout {
        id: column

        anchors.centerIn: parent
        spacing: 3

        Symbol {
            name: cell.entry.symbol
            size: 13
            color: cell.entry.next ? cell.accent : cell.secondary
            Layout.alignment: Qt.AlignHCenter
        }
        Text {
            text: cell.entry.name
            textFormat: Text.PlainText
            font: DashboardFonts.caption2
            color: cell.secondary
            Layout.alignment: Qt.AlignHCenter
        }
        Text {
            objectName: "nextMarker"
            text: cell.entry.next ? "NEXT" : " "
            textFormat: Text.PlainText
            font.pixelSize: 8
            font.bold: true
            font.family: "monospace"
            color: cell.accent
            Layout.alignment: Qt.AlignHCenter
        }
        Text {
            objectName: "prayerTime"
            text: cell.entry.time
            textFormat: Text.PlainText
            font.pixelSize: DashboardFonts.caption.pixelSize
            font.weight: Font.DemiBold
            color: DashboardSurfaceStyle.textColor(cell.dark, 0)
            Layout.alignment: Qt.AlignHCenter
        }
    }
}
