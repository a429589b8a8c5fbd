import QtQuick
import QtQuick.Layouts
import Corvane.DashboardUI

// The four status tiles, media, calendar, prayer and battery, in as many columns of at least
// 170 pixels as fit.
GridLayout {
    id: strip

    required property OverviewFigures figures
    property bool dark: false

    columns: Math.max(1, Math.min(4, Math.floor((width + 10) / (170 + 10))))
    columnSpacing: 10
    rowSpacing: 10
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("System status")

    OverviewStatusTile {
        objectName: "mediaTile"
        symbol: "music.note"
        title: qsTr("Media")
        value: strip.figures.mediaStatus
        active: strip.figures.mediaActive
        dark: strip.dark
        Layout.fillWidth: true
        Layout.preferredWidth: 170
    }
    OverviewStatusTile {
        objectName: "calendarTile"
        symbol: "calendar"
        title: qsTr("Calendar")
        value: strip.figures.calendarStatus
        active: strip.figures.calendarActive
        dark: strip.dark
        Layout.fillWidth: true
        Layout.preferredWidth: 170
    }
    OverviewStatusTile {
        objectName: "prayerTile"
        symbol: "moon.stars"
        title: qsTr("Prayer")
        value: strip.figures.prayerStatus
        active: strip.figures.prayerActive
        dark: strip.dark
        Layout.fillWidth: true
        Layout.preferredWidth: 170
    }
    OverviewStatusTile {
        objectName: "batteryTile"
        symbol: strip.figures.batterySymbol
        title: qsTr("Battery")
        value: strip.figures.batteryStatus
        active: strip.figures.batteryActive
        dark: strip.dark
        Layout.fillWidth: true
        Layout.preferredWidth: 170
    }
}
