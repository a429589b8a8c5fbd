import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The expanded panel's content while the screen is locked: the sections the model chooses
// from the user's lock-screen choices and what has content now (the playing track, the next
// prayer or the adhan playing, weather and battery, the next event), each of a fixed height so
// the panel is sized before they are laid out. With none, one line says so.
Item {
    id: view

    /// The choices and the clock.
    required property LockScreenFeature lockScreen
    /// The weather feature's state; without it the glance shows no forecast.
    property WeatherState weather: null
    /// The system status feature's state; without it the glance shows no battery.
    property SystemStatusState systemStatus: null
    /// The calendar feature's state; without it no event shows.
    property CalendarFeatureState calendar: null
    /// The prayer feature; without it no prayer shows.
    property PrayerFeature prayer: null
    /// The playing track and its commands; none shows no media.
    property MediaFeature media: null
    // Points kept free at the top for the notch.
    property real topInset: 0
    // Where the time comes from: the feature's clock, or a CardTime a test moves.
    property QtObject time: null
    readonly property alias facts: notchFacts

    CardClock {
        id: clock
        objectName: "lockNotchTick"
        period: 60
        running: view.visible
        source: view.time ?? view.lockScreen
    }
    LockScreenFacts {
        id: notchFacts
        // A panel on states bound to no model has no feature: the default choices then.
        state: view.lockScreen ? view.lockScreen.state : null
        media: view.media
        weather: view.weather
        systemStatus: view.systemStatus
        calendar: view.calendar
        prayer: view.prayer ? view.prayer.state : null
        now: clock.now
    }

    Column {
        id: stack
        objectName: "lockSections"
        x: 18
        y: view.topInset + 12
        width: view.width - 36

        Row {
            objectName: "lockEmpty"
            visible: notchFacts.isEmpty
            height: 34
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "lock.fill"
                size: 12
                color: Qt.rgba(1, 1, 1, 0.55)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Nothing to show while locked")
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: Font.Medium
                color: Qt.rgba(1, 1, 1, 0.55)
            }
        }
        LockScreenMediaSection {
            objectName: "lockMediaSection"
            visible: notchFacts.showsMedia
            width: stack.width
            height: 92
            lockScreen: view.lockScreen
            media: view.media
            facts: notchFacts
            time: view.time
        }
        LockScreenPrayerRow {
            objectName: "lockPrayerRow"
            visible: notchFacts.showsPrayer
            width: stack.width
            height: 34
            lockScreen: view.lockScreen
            facts: notchFacts
            prayer: view.prayer
        }
        LockScreenGlanceRow {
            objectName: "lockGlanceRow"
            visible: notchFacts.showsGlance
            width: stack.width
            height: 34
            facts: notchFacts
        }
        LockScreenEventRow {
            objectName: "lockEventRow"
            visible: notchFacts.showsCalendar && notchFacts.eventTitle.length > 0
            width: stack.width
            height: 34
            facts: notchFacts
        }
    }
}
