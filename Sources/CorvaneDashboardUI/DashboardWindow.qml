pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The Dashboard window: the menu bar of the application's commands above the Dashboard's root
// view. Closing it only hides it. Ctrl+F goes to the settings search.
ApplicationWindow {
    id: window

    /// The menus of the menu bar.
    property DashboardCommandMenus commandMenus: null
    /// The page shown, the Studio sub-page and the settings search.
    required property DashboardNavigation navigation

    /// A menu item was chosen.
    signal commandTriggered(string id)

    width: 1080
    height: 720
    minimumWidth: 920
    minimumHeight: 620
    title: "Corvane"
    color: DashboardSurfaceStyle.windowColor(Appearance.dashboardDark)

    menuBar: MenuBar {
        id: bar
    }

    onCommandMenusChanged: buildMenus()
    Component.onCompleted: buildMenus()
    Connections {
        target: window.commandMenus

        function onMenusChanged() { window.buildMenus() }
    }

    // Menus are rebuilt whole: they change only when the model's state they show changes.
    function buildMenus() {
        // Items belong to the window's content, so each goes with its menu explicitly (its
        // shortcut with it).
        while (bar.count > 0) {
            const old = bar.takeMenu(0)
            while (old.count > 0)
                old.takeItem(0).destroy()
            old.destroy()
        }
        const menus = window.commandMenus ? window.commandMenus.menus : []
        for (let index = 0; index < menus.length; ++index) {
            const description = menus[index]
            const menu = menuComponent.createObject(bar, { title: description.title }) as Menu
            for (let item = 0; item < description.items.length; ++item) {
                const entry = description.items[item]
                if (entry.kind === DashboardMenuEntryKind.Separator)
                    menu.addItem(separatorComponent.createObject(window.contentItem) as MenuSeparator)
                else
                    menu.addItem(commandItem(entry))
            }
            bar.addMenu(menu)
        }
    }

    function commandItem(entry: dashboardMenuEntry): MenuItem {
        const item = itemComponent.createObject(window.contentItem, { text: entry.title,
                                                                      shortcutText: entry.shortcut,
                                                                      enabled: entry.enabled })
        const id = entry.id
        item.chosen.connect(() => window.commandTriggered(id))
        return item as MenuItem
    }

    // Qt's menu bar stays in its "a menu is open" state when a menu closes by the keyboard
    // (Escape, an item chosen with Return) under a pointer resting on the menu's title: the
    // next title clicked would only be highlighted. When a menu closes under its title and no
    // press on the title comes with the close, the title gets the bar's own toggle once the bar
    // has handled the close, which ends that state; a title clicked to close its menu is
    // pressed and is left alone.
    property MenuBarItem settlingTitle: null
    property Menu settlingMenu: null

    Connections {
        target: window.settlingTitle

        function onPressedChanged() { window.settlingTitle = null }
    }

    // Runs once the bar has handled the close: on the event loop's next turn.
    Timer {
        id: settleTimer

        interval: 0
        onTriggered: window.settleTitle()
    }

    function titleOf(menu: Menu): MenuBarItem {
        for (let index = 0; index < bar.count; ++index) {
            if (bar.menuAt(index) === menu)
                return bar.itemAt(index) as MenuBarItem
        }
        return null
    }

    function beginSettling(menu: Menu): void {
        const title = titleOf(menu)
        if (!title || !title.hovered)
            return
        settlingTitle = title
        settlingMenu = menu
        settleTimer.restart()
    }

    function settleTitle(): void {
        const title = settlingTitle
        const menu = settlingMenu
        settlingTitle = null
        settlingMenu = null
        if (title && menu && title.highlighted && title.hovered && !title.pressed && !menu.opened)
            title.triggered()
    }

    Component {
        id: menuComponent

        Menu {
            id: commandMenu

            onAboutToHide: window.beginSettling(commandMenu)
        }
    }

    Component {
        id: separatorComponent

        MenuSeparator {}
    }

    Component {
        id: itemComponent

        MenuItem {
            id: menuItem

            property string shortcutText

            signal chosen()

            action: Action {
                text: menuItem.text
                shortcut: menuItem.shortcutText
                onTriggered: menuItem.chosen()
            }
        }
    }

    Shortcut {
        sequence: "Ctrl+F"
        enabled: dashboard.item !== null
        onActivated: (dashboard.item as DashboardView).focusSearch()
    }

    // The model's feature states, once the navigation is known.
    readonly property FeatureRegistry features: navigation ? navigation.features : null

    // The welcome sheet of a first start. Closing it any other way than "Get started" only
    // hides it: it comes back at the next start.
    Popup {
        id: onboardingSheet

        objectName: "onboardingSheet"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        focus: true
        padding: 0
        closePolicy: Popup.CloseOnEscape
        background: null
        onClosed: {
            if (window.features !== null && window.features.onboarding.state.showOnboarding)
                window.features.onboarding.setOnboardingVisible(false)
        }

        contentItem: ContextLoader {
            active: onboardingSheet.visible
            focus: true
            sourceComponent: OnboardingView {
                onboarding: window.features.onboarding
                location: window.features.location
                focus: true
            }
        }
    }

    // A sheet that closed itself (Escape) opens again when its flag is set again.
    Binding {
        target: onboardingSheet
        property: "visible"
        value: window.features !== null && window.features.onboarding.state.showOnboarding
    }
    Binding {
        target: whatsNewSheet
        property: "visible"
        value: window.features !== null && window.features.onboarding.state.showWhatsNew
               && !window.features.onboarding.state.showOnboarding && WhatsNewTexts.hasRelease
    }

    // The release notes, once per version. However it closes, the version counts as seen.
    Popup {
        id: whatsNewSheet

        objectName: "whatsNewSheet"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        focus: true
        padding: 0
        closePolicy: Popup.CloseOnEscape
        background: null
        onClosed: {
            if (window.features !== null && window.features.onboarding.state.showWhatsNew && !onboardingSheet.visible)
                window.features.onboarding.dismissWhatsNew()
        }

        contentItem: ContextLoader {
            active: whatsNewSheet.visible
            focus: true
            sourceComponent: WhatsNewView {
                onboarding: window.features.onboarding
                version: WhatsNewTexts.version
                notes: WhatsNewNoteList { notes: WhatsNewTexts.notes }
                focus: true
            }
        }
    }

    // Made once the navigation is known.
    ContextLoader {
        id: dashboard

        readonly property DashboardNavigation navigation: window.navigation

        anchors.fill: parent
        active: navigation !== null
        sourceComponent: DashboardView {
            navigation: dashboard.navigation
        }
    }
}
