import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Core
import Corvane.SharedUI
import Corvane.DashboardUI

// The weather module's section: the current location or a typed place, the unit, and the
// current reading or the last failure. Fetching is the model's; the unit changes the shown
// temperatures at once.
ColumnLayout {
    id: section

    required property WeatherEditorState weatherEditor
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    readonly property bool located: weatherEditor.useCurrentLocation
    // Read through the status itself, so the button follows each new status.
    readonly property bool denied: weatherEditor.locationStatus !== undefined && weatherEditor.locationAccessDenied()
    readonly property bool hasWeather: InformationEditorTexts.hasWeather(weatherEditor.weather)
    readonly property bool fahrenheit: weatherEditor.weatherUsesFahrenheit

    spacing: 10

    EditorButton {
        objectName: "currentLocation"
        text: InformationEditorTexts.currentLocationTitle(section.located)
        symbol: "location.fill"
        dark: section.dark
        onClicked: section.weatherEditor.switchCurrentLocation(!section.located)
    }
    EditorValueRow {
        objectName: "locationPlace"
        visible: section.located && section.weatherEditor.locationPlaceName !== ""
        label: qsTr("Location")
        value: section.weatherEditor.locationPlaceName
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorButton {
        objectName: "refreshLocation"
        visible: section.located
        text: qsTr("Refresh location")
        symbol: "arrow.clockwise"
        dark: section.dark
        onClicked: section.weatherEditor.requestCurrentLocation()
    }
    RowLayout {
        objectName: "locationStatus"
        visible: section.weatherEditor.locationStatus !== undefined
        spacing: 8
        Layout.fillWidth: true

        Text {
            objectName: "locationStatusText"
            text: section.weatherEditor.locationStatus ?? ""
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
            onClicked: section.weatherEditor.openPrivacySettings("Privacy_LocationServices")
        }
    }
    EditorSegments {
        objectName: "units"
        label: qsTr("Units")
        options: ["°C", "°F"]
        selectedIndex: section.fahrenheit ? 1 : 0
        dark: section.dark
        Layout.fillWidth: true
        onPicked: index => section.weatherEditor.changeWeatherUnits(index === 1)
    }
    TextField {
        objectName: "cityField"
        placeholderText: qsTr("City")
        text: section.weatherEditor.weatherCity
        Layout.fillWidth: true
        // In memory only: stored by "Save and refresh".
        onTextEdited: section.weatherEditor.weatherCity = text
    }
    TextField {
        objectName: "countryField"
        placeholderText: qsTr("Country")
        text: section.weatherEditor.weatherCountry
        Layout.fillWidth: true
        onTextEdited: section.weatherEditor.weatherCountry = text
    }
    EditorButton {
        objectName: "saveWeatherPlace"
        text: qsTr("Save and refresh")
        symbol: "arrow.clockwise"
        dark: section.dark
        onClicked: section.weatherEditor.saveWeatherLocation(section.weatherEditor.weatherCity,
                                                             section.weatherEditor.weatherCountry)
    }
    SettingsCaption {
        objectName: "weatherSource"
        text: qsTr("Blank follows your prayer location. Data: MET Norway · CC BY 4.0 · no key.")
        font: DashboardFonts.body
        dark: section.dark
    }
    EditorValueRow {
        objectName: "weatherNow"
        visible: section.hasWeather
        label: qsTr("Now")
        value: InformationEditorTexts.weatherNow(section.weatherEditor.weather, section.fahrenheit)
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorValueRow {
        objectName: "weatherToday"
        visible: section.hasWeather
        label: qsTr("Today")
        value: InformationEditorTexts.weatherToday(section.weatherEditor.weather, section.fahrenheit)
        dark: section.dark
        Layout.fillWidth: true
    }
    Text {
        objectName: "weatherError"
        visible: !section.hasWeather && section.weatherEditor.weatherError !== undefined
        text: section.weatherEditor.weatherError ?? ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.body
        color: Appearance.systemColor("orange", section.dark)
        Layout.fillWidth: true
    }
}
