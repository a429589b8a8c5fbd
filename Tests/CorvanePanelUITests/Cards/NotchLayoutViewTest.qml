import QtQuick
import QtTest
import Corvane.PanelUI
import Corvane.Core
import Corvane.CardsTesting

// The deck over feature states of its own and a fake layout: pages outside and in edit mode, carousels, the
// enlarged camera, the hidden Quran card, removing a module, leaving edit mode, and row
// heights that match the layout's own, which sizes the panel.
Item {
    id: root

    width: 400
    height: 900

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Component {
        id: featuresComponent
        FeatureStates {}
    }
    Component {
        id: targetComponent
        CardsDeckTarget {}
    }
    Component {
        id: deckComponent
        NotchLayoutView {
            width: 380
        }
    }

    TestCase {
        name: "NotchLayoutView"
        when: windowShown

        function makeDeck(rows) {
            const target = createTemporaryObject(targetComponent, root)
            target.load(rows)
            // Not temporary: it outlives the deck, which reads it until it is gone.
            const features = featuresComponent.createObject(root)
            const deck = createTemporaryObject(deckComponent, root, { features: features, target: target })
            verify(deck)
            waitForRendering(deck)
            return deck
        }
        function cell(deck, module) {
            return findChild(deck, "cell_" + module)
        }
        function rowHeights(deck) {
            const heights = []
            for (let i = 0; i < deck.editController.rows.length; ++i) {
                const row = findChild(deck, "row" + i)
                heights.push(row.modelData.band ? 0 : row.height)
            }
            return heights
        }

        function test_aOnePageCarouselIsAPlainGrid() {
            const deck = makeDeck([{ cards: ["calendar", "notes"], carousel: true }])
            verify(!findChild(deck, "carousel"))
            verify(cell(deck, "calendar").visible)
        }

        function test_aCarouselPagesOutsideEditAndStacksInEdit() {
            const deck = makeDeck([{ cards: ["calendar", "notes", "battery", "storage", "memory"], carousel: true }])
            verify(deck.editController.rows[0].pages.length > 1)
            verify(findChild(deck, "carousel"))
            deck.target.editing = true
            tryVerify(() => !findChild(deck, "carousel"))
            tryCompare(findChild(deck, "row0"), "height", deck.target.rowHeights("", true)[0])
        }

        function test_cameraExpandedTakesTheRow() {
            const deck = makeDeck([["camera", "notes"], ["battery"]])
            verify(!findChild(deck, "expandedCamera"))
            deck.features.deck.cameraPreviewExpanded = true
            tryVerify(() => findChild(deck, "expandedCamera") !== null)
            const camera = findChild(deck, "expandedCamera")
            compare(camera.height, 232)
            compare(findChild(deck, "row0").height, 250)
            compare(rowHeights(deck), deck.target.rowHeights("camera", false))
            // In edit mode the row shows its ordinary grid.
            deck.target.editing = true
            tryVerify(() => !findChild(deck, "expandedCamera"))
        }

        function test_anExpandedQuranHidesInPlace() {
            const deck = makeDeck([["notes", "quran", "battery"]])
            const quran = findChild(deck, "card_quran")
            const battery = cell(deck, "battery")
            const before = battery.mapToItem(deck, 0, 0)
            compare(quran.opacity, 1)
            deck.features.deck.quranExpanded = true
            compare(quran.opacity, 0)
            const after = battery.mapToItem(deck, 0, 0)
            compare(after.x, before.x)
            compare(after.y, before.y)
        }

        function test_removeFromNotch() {
            const deck = makeDeck([["notes", "battery"]])
            const battery = cell(deck, "battery")
            mouseClick(battery, 40, 40, Qt.RightButton)
            const menu = findChild(deck, "layoutMenu")
            tryVerify(() => menu.opened)
            verify(findChild(deck, "editLayoutItem").visible)
            findChild(deck, "removeItem").triggered()
            const face = findChild(battery, "face")
            tryVerify(() => face.opacity < 1)
            tryCompare(deck.target, "removed", ["battery"])
            compare(face.opacity, 0)
        }

        function test_editModeFromTheMenu() {
            const deck = makeDeck([["notes", "battery"]])
            mouseClick(cell(deck, "notes"), 40, 40, Qt.RightButton)
            const menu = findChild(deck, "layoutMenu")
            tryVerify(() => menu.opened)
            findChild(deck, "editLayoutItem").triggered()
            verify(deck.target.editing)
            tryVerify(() => findChild(deck, "editBar").visible)
            // Cards take no clicks in edit mode.
            verify(!findChild(deck, "card_notes").enabled)
        }

        function test_hidingTheDeckEndsEditMode() {
            const deck = makeDeck([["notes"]])
            deck.target.editing = true
            verify(deck.editing)
            deck.visible = false
            verify(!deck.target.editing)
        }

        function test_rowHeightsMatchTheLayout_data() {
            return [
                { tag: "browse", editing: false },
                { tag: "edit", editing: true },
            ]
        }
        function test_rowHeightsMatchTheLayout(data) {
            const deck = makeDeck([["calendar", "notes", "battery"], { band: "clipboard" },
                                   ["focus", "storage"], { cards: ["memory", "clock"], carousel: true }])
            deck.target.setSize("focus", 2, 2)
            deck.target.editing = data.editing
            waitForRendering(deck)
            compare(rowHeights(deck), deck.target.rowHeights("", data.editing))
            // The deck is as tall as its rows, with the edit bar and new-row zone while editing.
            let total = 0
            for (let i = 0; i < deck.editController.rows.length; ++i)
                total += findChild(deck, "row" + i).height
            compare(deck.height, total + (data.editing ? 30 + 46 : 0))
        }

        function test_screenshot() {
            const deck = makeDeck([["calendar", "focus", "battery"], ["storage", "memory", "keyboardLock"],
                                   ["qiblah", "camera", "weather"]])
            deck.features.focusTimer.focusEnd = new Date(Date.now() + 10 * 60 * 1000)
            waitForRendering(deck)
            const image = grabImage(deck)
            verify(image.width === 380 && image.height > 300)
            // Not blank: the cards' fills differ from the black behind them.
            verify(image.pixel(30, 30) !== image.pixel(5, 5) || image.pixel(60, 60) !== image.pixel(5, 5))
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/deck.png")
        }
    }
}
