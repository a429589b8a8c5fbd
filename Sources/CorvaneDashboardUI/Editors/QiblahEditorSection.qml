import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The Qibla section: how the direction is found, the direction, distance and place of the
// stored location (or why there is none yet), and following the current location.
ColumnLayout {
    id: section

    required property LocationFeature location
    readonly property LocationState place: location.state
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    readonly property string bearing: {
        place.currentLatitude
        place.currentLongitude
        return DeviceEditorTexts.qiblaBearingText(place)
    }
    readonly property string distance: {
        place.currentLatitude
        place.currentLongitude
        return DeviceEditorTexts.qiblaDistanceText(place)
    }
    readonly property bool following: place.useCurrentLocation

    spacing: 10

    Text {
        objectName: "explanation"
        text: qsTr("Great-circle bearing from true north to the Kaaba, computed on-device with spherical trigonometry — no network, no key, verifiable against any reference. This computer has no compass, so point a physical compass north, then turn to this bearing.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.body
        color: DashboardSurfaceStyle.textColor(section.dark, 1)
        Layout.fillWidth: true
    }

    EditorValueRow {
        objectName: "qibla"
        visible: section.bearing.length > 0
        label: qsTr("Qibla")
        value: section.bearing
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorValueRow {
        objectName: "distance"
        visible: section.bearing.length > 0 && section.distance.length > 0
        label: qsTr("Distance")
        value: section.distance
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorValueRow {
        objectName: "from"
        visible: section.bearing.length > 0 && section.place.locationPlaceName.length > 0
        label: qsTr("From")
        value: section.place.locationPlaceName
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorValueRow {
        objectName: "status"
        visible: section.bearing.length === 0 && section.following
        label: qsTr("Status")
        value: section.place.hasLocationStatus ? section.place.locationStatus : qsTr("Locating…")
        dark: section.dark
        Layout.fillWidth: true
    }
    Text {
        objectName: "hint"
        visible: section.bearing.length === 0 && !section.following
        text: qsTr("Turn on current location to compute the bearing.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.body
        color: Appearance.systemColor("orange", section.dark)
        Layout.fillWidth: true
    }

    EditorButton {
        objectName: "followButton"
        text: section.following ? qsTr("Using current location") : qsTr("Use current location")
        symbol: "location.fill"
        dark: section.dark
        onClicked: section.location.switchCurrentLocation(!section.following)
    }
    EditorButton {
        objectName: "refreshButton"
        text: qsTr("Refresh location")
        symbol: "arrow.clockwise"
        enabled: section.following
        dark: section.dark
        onClicked: section.location.requestCurrentLocation()
    }
}
