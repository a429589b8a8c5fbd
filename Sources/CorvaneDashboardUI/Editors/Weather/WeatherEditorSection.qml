import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The weather module's section: the current location or a typed place, the unit, and the
// current reading or the last failure. The place mode is shared with prayer times; the rest is
// the weather feature's, and the unit changes the shown temperatures at once.
ColumnLayout {
    id: section

    /// The place mode shared with prayer times and the Qibla.
    required property LocationFeature location
    readonly property LocationState place: location.state
    required property WeatherFeature weather
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    readonly property bool located: place.useCurrentLocation
    // Read through the status itself, so the button follows each new status.
    readonly property bool denied: place.hasLocationStatus && location.locationAccessDenied()
    readonly property WeatherState weatherState: weather.state
    readonly property bool fahrenheit: weatherState.weatherUsesFahrenheit

    spacing: 10

    WeatherEditorModel {
        id: reading
        state: section.weatherState
    }

    // "Done" keeps a typed place as "Save and refresh" would.
    Connections {
        target: section.drafts
        function onCommitting() {
            if (cityField.text !== section.weatherState.weatherCity || countryField.text !== section.weatherState.weatherCountry)
                section.weather.saveWeatherLocation(cityField.text, countryField.text)
        }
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
    EditorButton {
        objectName: "refreshLocation"
        visible: section.located
        text: qsTr("Refresh location")
        symbol: "arrow.clockwise"
        dark: section.dark
        onClicked: section.location.requestCurrentLocation()
    }
    RowLayout {
        objectName: "locationStatus"
        visible: section.place.hasLocationStatus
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
            onClicked: section.location.openLocationSettings()
        }
    }
    EditorSegments {
        objectName: "units"
        label: qsTr("Units")
        options: ["°C", "°F"]
        selectedIndex: section.fahrenheit ? 1 : 0
        dark: section.dark
        Layout.fillWidth: true
        onPicked: index => section.weather.changeWeatherUnits(index === 1)
    }
    TextField {
        id: cityField
        objectName: "cityField"
        placeholderText: qsTr("City")
        // A draft until "Save and refresh" stores it.
        text: section.weatherState.weatherCity
        Layout.fillWidth: true
    }
    TextField {
        id: countryField
        objectName: "countryField"
        placeholderText: qsTr("Country")
        text: section.weatherState.weatherCountry
        Layout.fillWidth: true
    }
    EditorButton {
        objectName: "saveWeatherPlace"
        text: qsTr("Save and refresh")
        symbol: "arrow.clockwise"
        dark: section.dark
        onClicked: section.weather.saveWeatherLocation(cityField.text, countryField.text)
    }
    SettingsCaption {
        objectName: "weatherSource"
        text: qsTr("Blank follows your prayer location. Data: MET Norway · CC BY 4.0 · no key.")
        font: DashboardFonts.body
        dark: section.dark
    }
    EditorValueRow {
        objectName: "weatherNow"
        visible: reading.hasWeather
        label: qsTr("Now")
        value: reading.now
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorValueRow {
        objectName: "weatherToday"
        visible: reading.hasWeather
        label: qsTr("Today")
        value: reading.today
        dark: section.dark
        Layout.fillWidth: true
    }
    Text {
        objectName: "weatherError"
        visible: !reading.hasWeather && reading.hasError
        text: reading.error
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.body
        color: Appearance.systemColor("orange", section.dark)
        Layout.fillWidth: true
    }
}
