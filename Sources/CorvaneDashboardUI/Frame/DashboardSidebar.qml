import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.DashboardUI

// The Dashboard's sidebar: the settings search field, the pages under "Control Center",
// "Customize" and "Corvane", and the media status pinned to its foot. Tab reaches the field and
// each page; the arrows move between pages, Return or Space chooses one.
Rectangle {
    id: sidebar

    required property DashboardNavigation navigation
    property bool dark: Appearance.dashboardDark
    readonly property alias searchField: field

    color: DashboardSurfaceStyle.sidebarColor(dark)

    TextField {
        id: field

        objectName: "searchField"
        x: 10
        y: 12
        width: sidebar.width - 20
        placeholderText: qsTr("Search settings")
        text: sidebar.navigation.query
        selectByMouse: true
        Accessible.name: qsTr("Search settings")
        onTextEdited: sidebar.navigation.query = text
        onAccepted: sidebar.navigation.openFirstResult()
        Keys.onEscapePressed: sidebar.navigation.query = ""
        Keys.onDownPressed: overviewRow.forceActiveFocus()
    }

    Flickable {
        anchors.top: field.bottom
        anchors.topMargin: 10
        anchors.bottom: status.top
        width: sidebar.width
        contentHeight: groups.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: groups

            x: 10
            width: sidebar.width - 20
            spacing: 2

            SidebarHeading { text: qsTr("Control Center"); dark: sidebar.dark }
            SidebarRow {
                id: overviewRow
                section: "Overview"
                navigation: sidebar.navigation
                dark: sidebar.dark
                KeyNavigation.up: field
                KeyNavigation.down: studioRow
            }
            SidebarHeading { text: qsTr("Customize"); dark: sidebar.dark }
            SidebarRow {
                id: studioRow
                section: "Studio"
                navigation: sidebar.navigation
                dark: sidebar.dark
                KeyNavigation.up: overviewRow
                KeyNavigation.down: extensionsRow
            }
            SidebarRow {
                id: extensionsRow
                section: "Extensions"
                navigation: sidebar.navigation
                dark: sidebar.dark
                KeyNavigation.up: studioRow
                KeyNavigation.down: integrationsRow
            }
            SidebarRow {
                id: integrationsRow
                section: "Integrations"
                navigation: sidebar.navigation
                dark: sidebar.dark
                KeyNavigation.up: extensionsRow
                KeyNavigation.down: settingsRow
            }
            // The product's name, never translated.
            SidebarHeading { text: "Corvane"; dark: sidebar.dark }
            SidebarRow {
                id: settingsRow
                section: "Settings"
                navigation: sidebar.navigation
                dark: sidebar.dark
                KeyNavigation.up: integrationsRow
            }
        }
    }

    SidebarStatus {
        id: status

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        mediaAvailable: sidebar.navigation.mediaAvailable
        dark: sidebar.dark
    }
}
