pragma ComponentBehavior: Bound
import QtQuick
import Corvane.SharedUI
import Corvane.Features
import Corvane.DashboardUI

// The Dashboard's root view: the sidebar (search field, the five pages in three groups, the
// media status) beside the detail column, which shows the search results while the query holds
// more than blanks and the chosen page otherwise (the Overview when none is chosen), under the
// notice of a newer release while there is one. A search hit scrolls its page to the section it
// names and marks it briefly.
Rectangle {
    id: view

    required property DashboardNavigation navigation
    property bool dark: Appearance.dashboardDark
    readonly property alias sidebar: sidebar
    readonly property alias results: results
    readonly property alias page: page

    // Ctrl+F.
    function focusSearch() {
        sidebar.searchField.forceActiveFocus()
        sidebar.searchField.selectAll()
    }

    implicitWidth: 920
    implicitHeight: 620
    color: DashboardSurfaceStyle.windowColor(dark)

    DashboardSidebar {
        id: sidebar

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 220
        navigation: view.navigation
        dark: view.dark
    }

    Item {
        id: detail

        anchors.left: sidebar.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        clip: true

        // The pages are given the navigation from here, within the file's own scope.
        readonly property DashboardNavigation navigation: view.navigation
        // The model's feature states; views shown without a model get free-standing ones.
        readonly property FeatureRegistry features: view.navigation.features ?? ownFeatures

        FeatureRegistry {
            id: ownFeatures
        }

        // A newer release's notice, over whichever page shows.
        UpdateBanner {
            id: updateBanner

            objectName: "updateBanner"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            updates: detail.features.updates
            dark: view.dark
        }

        DashboardSearchResults {
            id: results

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.top: updateBanner.visible ? updateBanner.bottom : parent.top
            visible: view.navigation.searching
            hits: view.navigation.hits
            query: view.navigation.query.trim()
            dark: view.dark
            onOpen: row => view.navigation.openResult(row)
        }

        ContextLoader {
            id: page

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.top: updateBanner.visible ? updateBanner.bottom : parent.top
            visible: !view.navigation.searching
            sourceComponent: {
                switch (view.navigation.section) {
                case "Studio": return studioPage
                case "Extensions": return extensionsPage
                case "Integrations": return integrationsPage
                case "Settings": return settingsPage
                default: return overviewPage
                }
            }
        }
    }

    // A search hit's section: scrolled to the top of its page and marked for a moment.
    SectionReveal {
        id: sectionReveal

        page: view.page
        onScrollRequested: (flickable, contentY) => {
            const scrolled = flickable as Flickable
            if (scrolled)
                scrolled.contentY = contentY
        }
        onRevealed: section => sectionMarkComponent.createObject(section, { dark: view.dark })
    }
    Connections {
        target: view.navigation

        function onSectionRequested(title: string) { sectionReveal.reveal(title) }
    }
    Component {
        id: sectionMarkComponent
        SectionMark { }
    }

    Component {
        id: overviewPage
        OverviewView {
            navigation: detail.navigation
            dashboardNavigation: detail.features.dashboardNavigation
            model: detail.features.model
            weather: detail.features.weather
            calendar: detail.features.calendar
            prayer: detail.features.prayer
            location: detail.features.location
            media: detail.features.media
            systemStatus: detail.features.systemStatus
        }
    }
    Component {
        id: studioPage
        WorkspaceView {
            navigation: detail.navigation
            features: detail.features
        }
    }
    Component {
        id: extensionsPage
        ExtensionsView { navigation: detail.navigation }
    }
    Component {
        id: integrationsPage
        IntegrationsView {
            dashboardNavigation: detail.features.dashboardNavigation
            model: detail.features.model
            catalogue: detail.features.moduleCatalogue
            calendar: detail.features.calendar
            hotKeys: detail.features.hotKeys
            lyrics: detail.features.lyrics
            media: detail.features.media
            quickLaunch: detail.features.quickLaunch
            delivery: detail.features.delivery
            clickUp: detail.features.clickUp
            stores: detail.features.stores
        }
    }
    Component {
        id: settingsPage
        SettingsView { features: detail.features }
    }
}
