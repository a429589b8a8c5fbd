import QtQuick
import QtTest
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI
import Corvane.FeatureFixtures
import Corvane.Models

// The Extensions page offscreen on free-standing feature states and a module catalogue on
// settings in memory: the installed rows, the actions popover's disabled rows and the order in
// which it closes and acts, the catalogue's
// cards and empty state, a requested editor opened exactly once, and pictures of the installed
// list, the catalogue and the open popover that are neither blank nor black.
Rectangle {
    id: root

    width: 1000
    height: 1400
    color: DashboardSurfaceStyle.windowColor(false)

    // What the catalogue was asked, as its fixture tells it.
    property var requests: []
    // The catalogue the page is handed; made with the page's feature states.
    property ModuleCatalogueFeatureFixture catalogue: null
    property DashboardNavigationFeatureFixture navigationFixture: null

    Component {
        id: featuresComponent
        FeatureRegistry { }
    }
    Component {
        id: navigationComponent
        DashboardNavigation { }
    }
    Component {
        id: pageComponent
        ExtensionsView { }
    }

    TestCase {
        id: test

        name: "ExtensionsPage"
        when: windowShown

        function makeFeatures(order, enabled) {
            root.catalogue = ModuleCatalogueFixtures.make(order, enabled ?? order)
            root.catalogue.called.connect(text => root.requests.push(text))
            return featuresComponent.createObject(root)
        }

        function makePage(features) {
            root.requests = []
            const navigation = navigationComponent.createObject(root)
            root.navigationFixture = DashboardNavigationFixtures.make({})
            const page = createTemporaryObject(pageComponent, root,
                                               { navigation: navigation, features: features, catalogue: root.catalogue.feature,
                                                 dashboardNavigation: root.navigationFixture.feature,
                                                 width: root.width, height: root.height })
            verify(page)
            page.Window.window.update()
            waitForRendering(page)
            return page
        }

        function openActions(page, module) {
            const actions = findChild(page, "row-" + module).actions
            mouseClick(actions.trigger)
            tryVerify(() => actions.popup.opened)
            return actions
        }

        // The window's picture, checked inside the item's place on it: grabImage crops by an
        // item's own position, which is wrong for anything not placed on the root.
        function verifyPicture(item, name, minimumColours, expectedWidth) {
            const image = grabImage(root)
            compare(image.width, root.width)
            compare(image.height, root.height)
            image.save("/tmp/corvane-extensions-" + name + ".png")
            const place = item.mapToItem(root, 0, 0, item.width, item.height)
            fuzzyCompare(place.width, expectedWidth, 1)
            verify(place.height > 40, name + " has a height")
            const colours = {}
            for (let y = Math.max(0, place.y); y < Math.min(root.height, place.y + place.height); y += 3) {
                for (let x = Math.max(0, place.x); x < Math.min(root.width, place.x + place.width); x += 3)
                    colours[image.pixel(x, y)] = true
            }
            verify(Object.keys(colours).length > minimumColours, name + ": more than a flat fill")
            verify(!colours["#000000"], name + ": no black holes in the light page")
        }

        function test_installedRows() {
            const page = makePage(makeFeatures(["clock", "notes", "lyrics"], ["clock", "lyrics"]))
            const notes = findChild(page, "row-notes")
            compare(findChild(findChild(page, "row-clock"), "position").text, "1")
            compare(findChild(notes, "position").text, "2")
            compare(findChild(notes, "group").text, "PRODUCTIVITY")
            compare(findChild(notes, "status").text, "Installed · hidden")
            verify(!findChild(notes, "visibleSwitch").checked)
            compare(notes.surface.tint, Qt.rgba(0, 0, 0, 0))
            compare(findChild(findChild(page, "row-clock"), "status").text, "Active in notch")
            compare(findChild(page, "row-clock").surface.tint, Appearance.deckAccent(false))
            compare(findChild(findChild(page, "summaryVISIBLE"), "tileValue").text, "2")
            compare(findChild(findChild(page, "summaryINSTALLED"), "tileValue").text, "3")
            compare(findChild(findChild(page, "summaryBANDS"), "tileValue").text, "1")

            mouseClick(findChild(notes, "visibleSwitch"))
            compare(root.requests, ["refresh notes", "message"])
            verify(root.catalogue.feature.isModuleVisible(Module.Notes))
            // The catalogue's change re-renders the row.
            tryCompare(findChild(findChild(page, "row-notes"), "status"), "text", "Active in notch")
            verify(findChild(findChild(page, "row-notes"), "visibleSwitch").checked)
        }

        function test_popoverRows_data() {
            return [
                { tag: "first of three", order: ["clock", "notes", "weather"], module: "clock", up: false, down: true, remove: true },
                { tag: "middle of three", order: ["clock", "notes", "weather"], module: "notes", up: true, down: true, remove: true },
                { tag: "last of three", order: ["clock", "notes", "weather"], module: "weather", up: true, down: false, remove: true },
                { tag: "the only module", order: ["notes"], module: "notes", up: false, down: false, remove: false },
            ]
        }
        function test_popoverRows(data) {
            const page = makePage(makeFeatures(data.order))
            const actions = openActions(page, data.module)
            const up = findChild(actions.popup.contentItem, "moveUpAction")
            const down = findChild(actions.popup.contentItem, "moveDownAction")
            const remove = findChild(actions.popup.contentItem, "removeAction")
            verify(findChild(actions.popup.contentItem, "editAction").enabled)
            compare(up.enabled, data.up)
            compare(down.enabled, data.down)
            compare(remove.enabled, data.remove)
            // Disabled rows are secondary and bare; the enabled removal is red.
            const secondary = DashboardSurfaceStyle.textColor(false, 1)
            if (!data.up)
                compare(up.foreground, secondary)
            compare(remove.foreground, data.remove ? Appearance.systemColor("red", false) : secondary)
            compare(findChild(remove, "actionPlate").color, data.remove ? findChild(remove, "actionPlate").color
                                                                         : Qt.rgba(0, 0, 0, 0))
            compare(actions.tip, "Actions for " + findChild(findChild(page, "row-" + data.module), "title").text)
            // A disabled row does nothing.
            if (!data.up)
                mouseClick(up)
            compare(root.requests, [])
            verify(actions.popup.opened)
        }

        function test_popoverClosesBeforeItActs() {
            const page = makePage(makeFeatures(["clock", "notes", "weather"]))
            let openWhenMoved = null
            root.catalogue.called.connect(text => {
                if (text === "moveModule" && openWhenMoved === null)
                    openWhenMoved = findChild(page, "row-notes").actions.popup.visible
            })
            const actions = openActions(page, "notes")
            mouseClick(findChild(actions.popup.contentItem, "moveDownAction"))
            // A visible module moves in the deck, which the deck's layout carries out.
            compare(root.requests, ["moveModule", "deckMove notes 1"])
            compare(openWhenMoved, false)

            const again = openActions(page, "notes")
            mouseClick(findChild(again.popup.contentItem, "moveUpAction"))
            tryVerify(() => !again.popup.visible)
            const removing = openActions(page, "weather")
            mouseClick(findChild(removing.popup.contentItem, "removeAction"))
            compare(root.requests, ["moveModule", "deckMove notes 1", "moveModule", "deckMove notes -1",
                                    "message Weather removed. You can add it again from the catalog.", "persistModules"])
            compare(root.catalogue.state.moduleOrder, ["clock", "notes"])
        }

        function test_editFromThePopoverOpensTheSheet() {
            const page = makePage(makeFeatures(["clock", "notes"]))
            const actions = openActions(page, "notes")
            mouseClick(findChild(actions.popup.contentItem, "editAction"))
            tryVerify(() => page.editorSheet !== null)
            compare(page.editorSheet.module, Module.Notes)
            verify(!actions.popup.visible)
        }

        function test_catalogue() {
            const page = makePage(makeFeatures(["clock"]))
            verify(!findChild(page, "catalogueEmpty").visible)
            verify(findChild(page, "group-System") !== null)
            const card = findChild(page, "card-notes")
            compare(findChild(card, "cardTitle").text, "Notes")
            mouseClick(findChild(card, "addButton"))
            compare(root.requests, ["refresh notes", "message Notes added to the notch.", "persistModules", "installed notes"])
            // The card leaves, the row arrives last with the next number.
            tryVerify(() => findChild(page, "card-notes") === null)
            compare(findChild(findChild(page, "row-notes"), "position").text, "2")
        }

        function test_leagueLogo() {
            const features = makeFeatures(["clock"])
            const page = makePage(features)
            // The logo is the football feature's: free-standing feature states have none.
            const football = FootballFixtures.make({})
            page.figures.football = football.state
            const card = () => findChild(page, "card-leagueTable")
            verify(findChild(card(), "cardSymbol").visible)
            // A logo that cannot be loaded leaves the symbol.
            football.assign("footballLeagueLogo", "file:///nonexistent/corvane-logo.png")
            tryVerify(() => findChild(card(), "leagueLogo").status === Image.Error)
            verify(findChild(card(), "cardSymbol").visible)
            verify(!findChild(card(), "leagueLogo").visible)
            // One that loads takes the symbol's place.
            grabImage(findChild(card(), "addButton")).save("/tmp/corvane-extensions-logo.png")
            football.assign("footballLeagueLogo", "file:///tmp/corvane-extensions-logo.png")
            tryVerify(() => findChild(card(), "leagueLogo").status === Image.Ready)
            verify(findChild(card(), "leagueLogo").visible)
            verify(!findChild(card(), "cardSymbol").visible)
            verify(findChild(findChild(page, "card-notes"), "cardSymbol").visible)
        }

        function test_everythingInstalled() {
            const features = makeFeatures(["clock"])
            const page = makePage(features)
            root.catalogue.assign("moduleOrder", allModules())
            tryVerify(() => findChild(page, "catalogueEmpty").visible)
            compare(findChild(findChild(page, "catalogueEmpty"), "emptyTitle").text, "All extensions installed")
            compare(findChild(page, "group-System"), null)
        }

        // Every catalogue module, as the catalogue offers them with nothing installed.
        function allModules() {
            // Nothing installed: a stored empty order would load as the default modules.
            const probe = ModuleCatalogueFixtures.make([])
            probe.assign("moduleOrder", [])
            const figures = Qt.createQmlObject("import Corvane.DashboardUI; ExtensionsFigures { }", root)
            figures.catalogue = probe.feature
            const modules = []
            for (const group of figures.catalogueGroups)
                for (const card of group.cards)
                    modules.push(ModuleNames.raw(card.module))
            figures.destroy()
            return modules
        }

        function test_pendingEditorOpensOnce_data() {
            return [
                { tag: "asked before the page shows", before: true },
                { tag: "asked while the page shows", before: false },
            ]
        }
        function test_pendingEditorOpensOnce(data) {
            const features = makeFeatures(["clock", "notes"])
            const layout = DeckLayoutFixtures.make(["clock", "notes"])
            if (data.before)
                layout.assign("pendingModuleEditor", "notes")
            root.requests = []
            const navigation = navigationComponent.createObject(root)
            const page = pageComponent.createObject(root, { navigation: navigation, features: features, deckLayout: layout.feature,
                                                            catalogue: root.catalogue.feature, width: root.width, height: root.height })
            let opened = 0
            page.editorSheetChanged.connect(() => { if (page.editorSheet !== null) ++opened })
            if (!data.before)
                layout.assign("pendingModuleEditor", "notes")
            tryVerify(() => page.editorSheet !== null)
            compare(page.editorSheet.module, Module.Notes)
            compare(layout.state.hasPendingModuleEditor, false)
            // Nothing else is pending: the sheet stays the one it was.
            page.Window.window.update()
            waitForRendering(page)
            compare(opened, 1)
            compare(page.editedModule, Module.Notes)
            page.destroy()
        }

        function test_pictures() {
            const features = makeFeatures(["clock", "notes", "lyrics", "weather"], ["clock", "lyrics", "weather"])
            const page = makePage(features)
            root.navigationFixture.assign("workspaceMessage", "Weather added to the notch.")
            page.Window.window.update()
            waitForRendering(page)
            // The column is the page's width less its margins, at most 1000 points.
            verifyPicture(findChild(page, "installedSection"), "installed", 10, root.width - 56)
            verifyPicture(findChild(page, "group-System"), "catalogue", 10, root.width - 56 - 2 * DashboardMetrics.cardPadding)
            const actions = openActions(page, "notes")
            actions.popup.contentItem.Window.window.update()
            waitForRendering(actions.popup.contentItem)
            verifyPicture(actions.popup.background, "popover", 4, 176)
        }
    }
}
