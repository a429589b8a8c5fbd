import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.Features
import Corvane.DashboardUI

// The Overview page: the header with Refresh and Customize notch, the status strip, what plays
// beside the calendar and weather (stacked when the page is too narrow), and the prayer times.
// Everything comes from the media, calendar, weather, prayer and system status features' states;
// the page keeps nothing.
DashboardPage {
    id: page

    required property DashboardNavigation navigation
    /// Turns the Dashboard to the Studio.
    required property DashboardNavigationFeature dashboardNavigation
    /// The model, which refreshes every source; none when the page is shown without it.
    property AppModel model: null
    required property WeatherFeature weather
    required property CalendarFeature calendar
    required property PrayerFeature prayer
    required property LocationFeature location
    required property MediaFeature media
    required property SystemStatusFeature systemStatus

    readonly property OverviewFigures figures: OverviewFigures {
        weatherState: page.weather.state
        calendarState: page.calendar.state
        prayerState: page.prayer.state
        locationState: page.location.state
        mediaState: page.media.state
        systemStatusState: page.systemStatus.state
    }
    // The now-playing card beside a 290-pixel column, when both fit.
    readonly property bool wide: Math.min(width - 56, maximumContentWidth) >= 420 + 14 + 290

    maximumContentWidth: 1000
    eyebrow: "CONTROL CENTER"
    title: qsTr("Overview")
    subtitle: figures.subtitle

    actions: [
        DashboardButton {
            objectName: "refreshButton"
            text: qsTr("Refresh")
            symbol: "arrow.clockwise"
            tip: qsTr("Refresh all sources")
            dark: page.dark
            enabled: page.model !== null
            onClicked: page.model.refreshAll()
        },
        DashboardButton {
            objectName: "customizeButton"
            text: qsTr("Customize notch")
            symbol: "slider.horizontal.3"
            prominent: true
            tip: qsTr("Open studio settings")
            dark: page.dark
            onClicked: page.dashboardNavigation.openDashboardPage("Studio")
        }
    ]

    OverviewStatusStrip {
        objectName: "statusStrip"
        figures: page.figures
        dark: page.dark
        Layout.fillWidth: true
    }
    OverviewSectionLabel {
        title: qsTr("Now playing")
        subtitle: qsTr("Playback and up next")
        dark: page.dark
        Layout.fillWidth: true
    }
    GridLayout {
        objectName: "mediaGroup"
        columns: page.wide ? 2 : 1
        columnSpacing: 14
        rowSpacing: 14
        Layout.fillWidth: true

        NowPlayingCard {
            objectName: "nowPlayingCard"
            media: page.media
            figures: page.figures
            dark: page.dark
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
        }
        ColumnLayout {
            spacing: 14
            Layout.preferredWidth: page.wide ? 290 : -1
            Layout.fillWidth: !page.wide
            Layout.alignment: Qt.AlignTop

            CalendarDashboardCard {
                objectName: "calendarCard"
                calendar: page.calendar
                figures: page.figures
                dark: page.dark
                Layout.fillWidth: true
            }
            WeatherDashboardCard {
                objectName: "weatherCard"
                weatherState: page.weather.state
                figures: page.figures
                dark: page.dark
                Layout.fillWidth: true
            }
        }
    }
    OverviewSectionLabel {
        title: qsTr("Daily")
        subtitle: qsTr("Prayer schedule")
        dark: page.dark
        Layout.fillWidth: true
    }
    PrayerDashboardCard {
        objectName: "prayerCard"
        prayerState: page.prayer.state
        figures: page.figures
        dark: page.dark
        Layout.fillWidth: true
    }
}
