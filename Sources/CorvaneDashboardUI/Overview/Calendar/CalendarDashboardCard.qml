pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.Features
import Corvane.DashboardUI

// The Overview's calendar card: the timeline's events, rechecked every 30 seconds while shown,
// else the single next event or a sentence about the calendar's state. A click opens the event.
DashboardCard {
    id: card

    required property CalendarFeature calendar
    required property OverviewFigures figures

    title: qsTr("Calendar")
    symbol: "calendar"
    accent: Appearance.systemColor("blue", dark)

    Timer {
        objectName: "calendarTick"
        interval: 30000
        repeat: true
        running: card.visible && card.figures.calendarTicks
        onTriggered: card.figures.now = new Date()
    }

    ColumnLayout {
        spacing: 7
        Layout.fillWidth: true

        Repeater {
            model: card.figures.calendarRows

            CalendarEventRow {
                required property overviewCalendarRow modelData
                entry: modelData
                dark: card.dark
                Layout.fillWidth: true
                onClicked: card.calendar.openEvent(modelData.event)
            }
        }
        Text {
            objectName: "calendarMessage"
            visible: text.length > 0
            text: card.figures.calendarMessage
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: DashboardFonts.callout
            color: DashboardSurfaceStyle.textColor(card.dark, 1)
            Layout.fillWidth: true
        }
        BusyIndicator {
            objectName: "calendarChecking"
            visible: card.figures.calendarChecking
            running: visible
            implicitWidth: 20
            implicitHeight: 20
        }
    }
}
