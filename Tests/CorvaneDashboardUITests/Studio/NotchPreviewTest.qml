import QtQuick
import QtTest
import Corvane.Features
import Corvane.DashboardUI
import Corvane.StudioTesting
import Corvane.FeatureFixtures

// The live notch preview offscreen on a free-standing state: the mock-up at 0.72 of the panel's
// width with the compact corner radius below, the player row without media, the bands and card
// tiles of the modules in use, and pictures at two geometries.
Rectangle {
    id: root

    width: 720
    height: 600
    color: DashboardSurfaceStyle.windowColor(true)

    Component {
        id: previewComponent
        NotchPreview { dark: true }
    }

    TestCase {
        name: "NotchPreview"
        when: windowShown

        // `links`, when given, are the saved links of a link shortcuts feature the preview counts;
        // `values.notchLayout`, when given, is the deck layout feature's layout.
        // The notch's look of the preview made last.
        property NotchAppearanceFeatureFixture look
        // The deck layout of the preview made last, when it was given one.
        property DeckLayoutFeatureFixture deckFixture

        // `values` of the notch's look (its width and corners) go to a notch appearance fixture,
        // the layout to a deck layout fixture, the module lists to a module catalogue fixture.
        function makePreview(values, links) {
            deckFixture = values.notchLayout === undefined ? null
                : DeckLayoutFixtures.make(values.enabledModules ?? [], { notchLayout: values.notchLayout })
            const stateValues = {}
            const lookValues = {}
            for (const key in values) {
                if (key === "notchLayout")
                    continue
                if (["expandedWidth", "cornerRadius", "expandedBottomLeadingRadius"].includes(key))
                    lookValues[key] = values[key]
                else
                    stateValues[key] = values[key]
            }
            const catalogue = ModuleCatalogueFixtures.make([])
            catalogue.assign("moduleOrder", stateValues.moduleOrder ?? [])
            catalogue.assign("enabledModules", stateValues.enabledModules ?? [])
            look = NotchAppearanceFixtures.make(lookValues)
            const linkState = links === undefined ? null : LinkShortcutsFixtures.make({ shortcuts: links }).state
            const preview = createTemporaryObject(previewComponent, root,
                                                  { catalogue: catalogue.feature, look: look.state,
                                                    deck: deckFixture ? deckFixture.feature : null, links: linkState,
                                                    width: root.width })
            verify(preview)
            preview.height = Qt.binding(() => preview.implicitHeight)
            preview.Window.window.update()
            waitForRendering(preview)
            return preview
        }

        function test_mockupWidth_data() {
            return [
                { tag: "widest", width: 620, expected: 446.4 },
                { tag: "narrowest", width: 340, expected: 244.8 },
            ]
        }

        function test_mockupWidth(data) {
            const preview = makePreview({ expandedWidth: data.width, cornerRadius: 28 })
            fuzzyCompare(preview.figures.width, data.expected, 0.001)
            // The layout may place it on whole pixels.
            fuzzyCompare(findChild(preview, "mockup").width, data.expected, 1)
            const fill = findChild(preview, "mockupFill")
            fuzzyCompare(fill.bottomLeading, 28 * 0.72, 0.01)
            compare(fill.topLeading, 0)
            compare(fill.topTrailing, 0)
        }

        function test_cornersFollowTheCompactRadiusOnly() {
            const preview = makePreview({ cornerRadius: 20 })
            const fill = findChild(preview, "mockupFill")
            look.assign("expandedBottomLeadingRadius", 50)
            fuzzyCompare(fill.bottomLeading, 14.4, 0.01)
            look.assign("cornerRadius", 38)
            fuzzyCompare(fill.bottomTrailing, 38 * 0.72, 0.01)
        }

        function test_playerRowWithoutMedia() {
            const preview = makePreview({ moduleOrder: ["clock", "notes"], enabledModules: ["clock"] })
            compare(findChild(preview, "playerTitle").text, "Corvane")
            compare(findChild(preview, "playSymbol").name, "play.fill")
            compare(findChild(preview, "extensionCount").text, "1 active extension")
            compare(preview.Accessible.name, "Live expanded notch preview with 1 active extension")
        }

        function test_extensionCount_data() {
            return [
                { tag: "none", modules: [], text: "0 active extensions" },
                { tag: "one", modules: ["clock"], text: "1 active extension" },
                { tag: "two", modules: ["clock", "notes"], text: "2 active extensions" },
            ]
        }

        function test_extensionCount(data) {
            const preview = makePreview({ moduleOrder: data.modules, enabledModules: data.modules })
            compare(findChild(preview, "extensionCount").text, data.text)
            compare(preview.Accessible.name, "Live expanded notch preview with " + data.text)
        }

        function test_bandsAndCards_data() {
            return [
                { tag: "no modules: the player row alone", modules: [], shortcuts: [], bands: [], cards: false },
                { tag: "cards only", modules: ["clock", "notes"], shortcuts: [], bands: [], cards: true },
                { tag: "links band without links", modules: ["clipboard"], shortcuts: [],
                  bands: [["band_clipboard", "No saved links"]], cards: false },
                { tag: "links band and a card", modules: ["clock", "clipboard"], shortcuts: [],
                  bands: [["band_clipboard", "No saved links"]], cards: true },
                { tag: "links band with two links", modules: ["clipboard"],
                  shortcuts: ["https://a.example/", "https://b.example/"],
                  bands: [["band_clipboard", "2 saved links"]], cards: false },
                { tag: "links band without the links' state", modules: ["clipboard"], shortcuts: undefined,
                  bands: [["band_clipboard", "No saved links"]], cards: false },
            ]
        }

        function test_bandsAndCards(data) {
            const preview = makePreview({ moduleOrder: data.modules, enabledModules: data.modules }, data.shortcuts)
            for (const band of data.bands) {
                const item = findChild(preview, band[0])
                verify(item, band[0])
                compare(findChild(item, "bandDetail").text, band[1])
            }
            let bands = 0
            let cardRows = 0
            for (let i = 0; i < preview.figures.rows.length; ++i) {
                if (preview.figures.rows[i].band)
                    bands += 1
                else
                    cardRows += 1
            }
            compare(cardRows > 0, data.cards)
            compare(bands, data.bands.length)
        }

        // The cards sit where the deck's grid puts them: row by row, a tall card over two grid
        // rows, and of a carousel only its first page, with one dot per page.
        function test_rowsFollowTheDeck() {
            const deck = "clock notes todo | *weather calendar stocks crypto battery"
            const preview = makePreview({ notchLayout: StudioFixtures.layout(deck),
                                          moduleOrder: StudioFixtures.modules(deck),
                                          enabledModules: StudioFixtures.modules(deck) })
            const clock = findChild(preview, "card_clock")
            const notes = findChild(preview, "card_notes")
            const todo = findChild(preview, "card_todo")
            verify(clock && notes && todo)
            compare(clock.y, notes.y)
            verify(notes.x > clock.x + clock.width)
            verify(todo.x > notes.x + notes.width)
            fuzzyCompare(todo.height, 2 * clock.height + 6, 0.5)
            for (const module of ["weather", "calendar", "stocks"])
                verify(findChild(preview, "card_" + module), module)
            compare(findChild(preview, "card_crypto"), null)
            compare(findChild(preview, "card_battery"), null)
            const carousel = findChild(preview, "cardRow1")
            verify(carousel)
            const dots = findChild(carousel, "pageDots")
            verify(dots.visible)
            compare(dots.children.length - 1, 2)
            compare(findChild(findChild(preview, "cardRow0"), "pageDots").visible, false)
            const mockup = findChild(preview, "mockup")
            const right = mockup.mapToItem(preview, mockup.width, 0).x
            for (const module of ["clock", "notes", "todo", "weather", "calendar", "stocks"]) {
                const tile = findChild(preview, "card_" + module)
                verify(tile.mapToItem(preview, tile.width, 0).x <= right - 14 + 0.5, module)
            }
            grabImage(preview).save("/tmp/corvane-notch-preview-deck-rows.png")
            // A module the deck stops showing leaves the preview with it.
            deckFixture.visibleModules = StudioFixtures.modules(deck).filter(module => module !== "notes")
            tryCompare(preview.figures.rows[0].tiles, "length", 2)
            compare(findChild(preview, "card_notes"), null)
            verify(findChild(preview, "card_todo"))
        }

        function test_pictures_data() {
            return [
                { tag: "roomy", width: 620, radius: 38, file: "/tmp/corvane-notch-preview-roomy.png" },
                { tag: "compact", width: 340, radius: 12, file: "/tmp/corvane-notch-preview-compact.png" },
            ]
        }

        function test_pictures(data) {
            const modules = ["lyrics", "clipboard", "clock", "notes", "weather"]
            const preview = makePreview({ expandedWidth: data.width, cornerRadius: data.radius,
                                          moduleOrder: modules, enabledModules: modules })
            const image = grabImage(preview)
            compare(image.width, root.width)
            verify(image.height > 150, "the header and the mock-up: " + image.height)
            image.save(data.file)
            // Black across the mock-up's middle row, from its left edge to its right edge.
            const mockup = findChild(preview, "mockup")
            const left = mockup.mapToItem(preview, 0, 0).x
            const y = Math.round(mockup.mapToItem(preview, 0, 0).y + 6)
            let black = 0
            for (let x = 0; x < image.width; ++x) {
                if (Qt.colorEqual(image.pixel(x, y), "black"))
                    black += 1
            }
            verify(Math.abs(black - data.width * 0.72) < 6, "mock-up " + black + " wide at " + data.width)
            verify(Qt.colorEqual(image.pixel(Math.round(left) - 4, y), "black") === false)
        }
    }
}
