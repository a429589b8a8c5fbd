import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The calendar's card on the Integrations page: whether the calendars can be read, and the
// button that connects them (while undecided) or reads them again. Follows the calendar
// feature's state while the page shows.
IntegrationCard {
    id: card

    required property CalendarFeature calendar
    required property IntegrationsFigures figures

    title: "Calendar"
    symbol: "calendar"
    tint: Appearance.systemColor("blue", dark)
    status: figures.calendarStatus
    connected: figures.calendarConnected

    ColumnLayout {
        spacing: 10
        Layout.fillWidth: true

        SettingsCaption {
            text: qsTr("Reads the next event from the calendar files and web calendars you add, or from the desktop's own calendars.")
            font: DashboardFonts.callout
            dark: card.dark
        }
        RowLayout {
            DashboardButton {
                objectName: "calendarButton"
                text: card.figures.calendarButtonTitle
                symbol: card.figures.calendarButtonSymbol
                dark: card.dark
                onClicked: card.calendar.connectCalendar()
            }
        }
    }
}
