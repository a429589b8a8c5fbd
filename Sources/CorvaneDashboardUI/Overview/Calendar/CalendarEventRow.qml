import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// One event of the calendar card: its start time, a bar in the row's colour (green live,
// orange soon, blue later, grey ended), the title and calendar, and the chip. The whole row is
// the click target; an ended row is faded.
Item {
    id: row

    required property overviewCalendarRow entry
    property bool dark: false
    signal clicked()

    readonly property color tone: {
        switch (entry.tone) {
        case OverviewCalendarTone.Live: return Appearance.systemColor("green", dark)
        case OverviewCalendarTone.Soon: return Appearance.systemColor("orange", dark)
        case OverviewCalendarTone.Ended: return DashboardSurfaceStyle.textColor(dark, 1)
        default: return Appearance.systemColor("blue", dark)
        }
    }

    implicitHeight: layout.implicitHeight + 8
    implicitWidth: layout.implicitWidth
    readonly property bool ended: entry.tone === OverviewCalendarTone.Ended

    opacity: ended ? 0.62 : 1

    Accessible.role: Accessible.Button
    Accessible.name: entry.title + ", " + entry.time + ", " + entry.chip
    Accessible.onPressAction: row.clicked()

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: row.clicked()
    }
    RowLayout {
        id: layout

        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: 4
        spacing: 9

        Text {
            text: row.entry.time
            textFormat: Text.PlainText
            font: DashboardFonts.caption
            color: DashboardSurfaceStyle.textColor(row.dark, 1)
            horizontalAlignment: Text.AlignRight
            Layout.preferredWidth: 54
        }
        Rectangle {
            objectName: "toneBar"
            implicitWidth: 3
            radius: 1.5
            color: row.ended ? Qt.rgba(row.tone.r, row.tone.g, row.tone.b, 0.35) : row.tone
            Layout.fillHeight: true
        }
        ColumnLayout {
            spacing: 1
            Layout.fillWidth: true

            Text {
                objectName: "eventTitle"
                text: row.entry.title
                textFormat: Text.PlainText
                font.pixelSize: DashboardFonts.subheadline.pixelSize
                font.weight: Font.DemiBold
                color: DashboardSurfaceStyle.textColor(row.dark, 0)
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.fillWidth: true
            }
            Text {
                text: row.entry.calendar
                textFormat: Text.PlainText
                font: DashboardFonts.caption
                color: DashboardSurfaceStyle.textColor(row.dark, 1)
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.fillWidth: true
            }
        }
        Rectangle {
            implicitWidth: chip.implicitWidth + 14
            implicitHeight: chip.implicitHeight + 6
            radius: height / 2
            color: Qt.rgba(row.tone.r, row.tone.g, row.tone.b, 0.12)
            Layout.leftMargin: 8

            Text {
                id: chip
                objectName: "eventChip"
                anchors.centerIn: parent
                text: row.entry.chip
                textFormat: Text.PlainText
                font.pixelSize: DashboardFonts.caption2.pixelSize
                font.weight: Font.DemiBold
                color: row.tone
            }
        }
    }
}
