pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI
import Corvane.Features

// The prayer module's section: where prayer times are for (a saved city and country, or the
// current location), how they are calculated and shown, and the adhan alert. The typed city
// and country are the section's own until saved; they are filled from the place when the
// section is made and again whenever its city or country changes. The place belongs to the
// location feature; the calculation, the clock form, the schedule and the adhan to the prayer
// feature.
ColumnLayout {
    id: section

    required property PrayerFeature prayer
    /// The place prayer times are for, shared with the weather and the Qibla.
    required property LocationFeature location
    readonly property LocationState place: location.state
    readonly property PrayerState prayerState: prayer.state
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    property string cityDraft
    property string countryDraft
    readonly property bool located: place.useCurrentLocation
    // Read through the status itself, so the button follows each new status.
    readonly property bool denied: place.hasLocationStatus && location.locationAccessDenied()
    readonly property string locationWarning: PrayerSettingsTexts.locationWarning(cityDraft, countryDraft)
    readonly property bool warned: locationWarning.length > 0
    readonly property color orange: Appearance.systemColor("orange", dark)

    PrayerSettingsModel {
        id: settings
        prayer: section.prayer
    }

    function refillDrafts() {
        cityDraft = place.city
        countryDraft = place.country
    }

    spacing: 10
    Component.onCompleted: refillDrafts()

    Connections {
        target: section.place

        function onCityChanged() {
            section.refillDrafts()
        }
        function onCountryChanged() {
            section.refillDrafts()
        }
    }

    // Location
    PrayerSettingsHeading {
        text: qsTr("Location")
        dark: section.dark
    }
    EditorButton {
        objectName: "currentLocation"
        text: InformationEditorTexts.currentLocationTitle(section.located)
        symbol: "location.fill"
        dark: section.dark
        onClicked: section.location.switchCurrentLocation(!section.located)
    }
    EditorValueRow {
        objectName: "locationPlace"
        visible: section.located && section.place.locationPlaceName.length > 0
        label: qsTr("Location")
        value: section.place.locationPlaceName
        dark: section.dark
        Layout.fillWidth: true
    }
    RowLayout {
        objectName: "locationStatus"
        visible: section.located && section.place.hasLocationStatus
        spacing: 8
        Layout.fillWidth: true

        Text {
            objectName: "locationStatusText"
            text: section.place.locationStatus
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: DashboardFonts.body
            color: DashboardSurfaceStyle.textColor(section.dark, 1)
            Layout.fillWidth: true
        }
        EditorButton {
            objectName: "openLocationSettings"
            visible: section.denied
            text: qsTr("Open Settings")
            dark: section.dark
            onClicked: section.prayer.openPrivacySettings("Privacy_LocationServices")
        }
    }
    TextField {
        objectName: "cityField"
        placeholderText: qsTr("City")
        text: section.cityDraft
        Layout.fillWidth: true
        onTextEdited: section.cityDraft = text
    }
    TextField {
        objectName: "countryField"
        placeholderText: qsTr("Country")
        text: section.countryDraft
        Layout.fillWidth: true
        onTextEdited: section.countryDraft = text
    }
    RowLayout {
        objectName: "locationWarning"
        visible: section.warned
        spacing: 6
        Layout.fillWidth: true

        Symbol {
            name: "exclamationmark.triangle.fill"
            size: 12
            color: section.orange
        }
        Text {
            objectName: "locationWarningText"
            text: section.locationWarning
            textFormat: Text.PlainText
            font: DashboardFonts.caption
            color: section.orange
            Layout.fillWidth: true
        }
    }
    SettingsCaption {
        objectName: "locationHint"
        visible: !section.warned
        text: qsTr("Worldwide coverage. Save a city and country, or use your current location.")
        dark: section.dark
    }
    EditorButton {
        objectName: "savePrayerPlace"
        text: qsTr("Save prayer location")
        symbol: "location.fill"
        enabled: !section.warned
        dark: section.dark
        onClicked: section.prayer.savePrayerLocation(section.cityDraft, section.countryDraft)
    }

    PrayerCalculationSettings {
        objectName: "calculation"
        prayer: section.prayer
        settings: settings
        dark: section.dark
        Layout.fillWidth: true
    }

    // Schedule
    PrayerSettingsHeading {
        text: qsTr("Schedule")
        dark: section.dark
    }
    RowLayout {
        objectName: "nextPrayer"
        visible: settings.nextPrayer.length > 0
        spacing: 12
        Layout.fillWidth: true

        Text {
            text: qsTr("Next prayer")
            textFormat: Text.PlainText
            font: DashboardFonts.body
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
            Layout.fillWidth: true
        }
        Symbol {
            name: settings.nextPrayerSymbol
            size: 13
            color: DashboardSurfaceStyle.textColor(section.dark, 1)
        }
        Text {
            objectName: "nextPrayerText"
            text: settings.nextPrayer
            textFormat: Text.PlainText
            font: DashboardFonts.body
            color: DashboardSurfaceStyle.textColor(section.dark, 1)
        }
    }
    Text {
        objectName: "prayerError"
        visible: settings.nextPrayer.length === 0 && settings.hasError
        text: settings.error
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.body
        color: section.orange
        Layout.fillWidth: true
    }
    Text {
        objectName: "prayerLoading"
        visible: settings.nextPrayer.length === 0 && !settings.hasError
        text: qsTr("Loading prayer times…")
        textFormat: Text.PlainText
        font: DashboardFonts.body
        color: DashboardSurfaceStyle.textColor(section.dark, 1)
        Layout.fillWidth: true
    }
    SettingsToggleRow {
        objectName: "clockForm"
        label: qsTr("24-hour clock")
        checked: section.prayerState.prayerUses24Hour
        dark: section.dark
        Layout.fillWidth: true
        // Stored by the model's setter.
        onToggled: on => section.prayer.setPrayerUses24Hour(on)
    }
    EditorValueRow {
        objectName: "timeZone"
        visible: value.length > 0
        label: qsTr("Times shown in")
        value: settings.timeZone
        dark: section.dark
        Layout.fillWidth: true
    }
    SourceFooter {
        objectName: "prayerSource"
        source: settings.source
        updatedAt: settings.updatedAt
        dark: section.dark
    }

    // Adhan alert
    PrayerSettingsHeading {
        text: qsTr("Adhan alert")
        dark: section.dark
    }
    SettingsToggleRow {
        objectName: "adhanSwitch"
        label: qsTr("Play adhan at prayer time")
        checked: section.prayerState.adhanEnabled
        dark: section.dark
        Layout.fillWidth: true
        onToggled: on => section.prayer.switchAdhan(on)
    }
    SettingsCaption {
        text: qsTr("Shows an alert in the notch and plays your selected recording at enabled prayer times. Keep "
                   + "Corvane running with Prayer enabled; a downloaded recording also works offline.")
        dark: section.dark
    }
    PrayerAdhanDetails {
        objectName: "adhanDetails"
        visible: section.prayerState.adhanEnabled
        prayer: section.prayer
        settings: settings
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorButton {
        objectName: "previewAlert"
        text: qsTr("Preview prayer alert")
        symbol: "moon.stars"
        dark: section.dark
        onClicked: section.prayer.previewPrayerAlert(true)
    }
}
