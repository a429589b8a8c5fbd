pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI
import Corvane.PanelUI

// The Studio's behaviour controls: expanding on hover, the collapse delay, the platform badge
// and showing on the lock screen, with the lock-screen section choices below while that is on
// and a preview of the lock-screen views with the model's values. No control here is ever
// disabled.
ColumnLayout {
    id: page

    // Expanding on hover and the collapse delay.
    required property PanelBehaviorFeature panelBehavior
    // The platform badge's switch.
    required property CompactWaveFeature compactWave
    /// Whether the panel shows on the lock screen, and what it shows there.
    required property LockScreenFeature lockScreen
    /// The weather feature's state for the preview's glance; none shows no forecast there.
    property WeatherState weather: null
    /// The system status feature's state for the preview's battery; none shows no battery there.
    property SystemStatusState systemStatus: null
    /// The calendar feature's state for the preview's event; none shows no event there.
    property CalendarFeatureState calendar: null
    /// The prayer feature for the preview's prayer line and card; none shows no prayer there.
    property PrayerFeature prayer: null
    /// The place the prayer card names.
    property LocationFeature location: null
    /// The sound outputs for the preview's media card; without them no preview shows.
    property AudioOutputsFeature audioOutputs: null
    /// The playing track the lock-screen preview shows.
    property MediaFeature media: null
    /// The lyrics feature for the preview's media card.
    property LyricsFeature lyrics: null
    property bool dark: Appearance.dashboardDark

    spacing: 8

    SettingsToggleRow {
        objectName: "expandOnHoverToggle"
        label: qsTr("Expand when the pointer enters the notch")
        checked: page.panelBehavior.state.expandOnHover
        dark: page.dark
        onToggled: on => page.panelBehavior.setExpandOnHover(on)
        Layout.fillWidth: true
    }
    StudioSliderRow {
        objectName: "collapseDelaySlider"
        label: qsTr("Collapse delay")
        from: 0.15; to: 2.0; stepSize: 0.05
        value: page.panelBehavior.state.collapseDelay
        readout: StudioFigures.twoDecimals(page.panelBehavior.state.collapseDelay)
        readoutWidth: 38; readoutAlignment: Text.AlignRight
        unit: qsTr("s")
        dark: page.dark
        onMoved: value => page.panelBehavior.updateCollapseDelay(value)
        Layout.fillWidth: true
    }
    SettingsToggleRow {
        objectName: "platformBadgeToggle"
        label: qsTr("Show media platform badge on album artwork")
        checked: page.compactWave.state.showMediaPlatformIcon
        dark: page.dark
        onToggled: on => page.compactWave.setShowMediaPlatformIcon(on)
        Layout.fillWidth: true
    }
    SettingsToggleRow {
        objectName: "lockScreenToggle"
        label: qsTr("Show Corvane on the lock screen")
        checked: page.lockScreen.state.showOnLockScreen
        dark: page.dark
        onToggled: on => page.lockScreen.setShowOnLockScreen(on)
        Layout.fillWidth: true
    }
    SettingsCaption {
        objectName: "lockScreenCaption"
        text: qsTr("Chooses what Corvane's lock-screen views show.")
        dark: page.dark
    }
    LockScreenSettings {
        objectName: "lockScreenSettings"
        visible: page.lockScreen.state.showOnLockScreen
        lockScreen: page.lockScreen
        dark: page.dark
        Layout.fillWidth: true
    }
    // Made only while shown, so the preview's clocks run only then.
    ContextLoader {
        objectName: "lockScreenPreview"
        active: page.lockScreen.state.showOnLockScreen && page.systemStatus !== null && page.audioOutputs !== null
                && page.media !== null
        visible: active
        Layout.fillWidth: true
        Layout.topMargin: 8
        sourceComponent: LockScreenPreview {
            lockScreen: page.lockScreen
            audioOutputs: page.audioOutputs
            media: page.media
            weather: page.weather
            systemStatus: page.systemStatus
            calendar: page.calendar
            prayer: page.prayer
            location: page.location
            lyrics: page.lyrics
        }
    }
}
