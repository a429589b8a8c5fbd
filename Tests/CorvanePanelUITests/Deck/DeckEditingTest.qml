import QtQuick
import QtTest
import Corvane.PanelUI
import Corvane.Models
import Corvane.DeckTesting

// The deck's in-place editing with real pointer events on a deck of placeholder cards.
Item {
    id: root

    width: 420
    height: 700

    Component {
        id: deckComponent

        TestDeck {}
    }

    Component {
        id: targetComponent

        FakeDeckLayoutTarget {}
    }

    TestCase {
        id: testCase

        name: "DeckEditing"
        when: windowShown

        property var target
        property var deck

        function init() {
            target = createTemporaryObject(targetComponent, root)
            target.load([["clock", "battery", "storage"], { band: "lyrics" }, ["weather"]])
            deck = createTemporaryObject(deckComponent, root, { target: target })
            verify(deck)
            deck.Window.window.update()
            waitForRendering(deck)
        }

        function card(module) {
            const found = findChild(deck, "card_" + module)
            verify(found, "card " + module)
            return found
        }

        // A point of a card in the deck's coordinates.
        function pointOf(module, x, y) {
            return card(module).mapToItem(deck, x, y)
        }

        // Presses at `from`, moves in steps to `to` (deck coordinates), waiting for a frame
        // between steps as a real pointer would, and releases unless told not to.
        function drag(from, to, steps, release) {
            mousePress(deck, from.x, from.y, Qt.LeftButton)
            for (let step = 1; step <= steps; ++step) {
                const x = from.x + (to.x - from.x) * step / steps
                const y = from.y + (to.y - from.y) * step / steps
                mouseMove(deck, x, y, -1, Qt.LeftButton)
                wait(20)
            }
            if (release !== false)
                mouseRelease(deck, to.x, to.y, Qt.LeftButton)
        }

        function test_gripDragInBrowseModeEntersEditModeAndLiftsTheCard() {
            verify(!deck.editing)
            const grip = pointOf("clock", 10, 10)
            // Down the card: the edit bar that appears pushes the rows 30 points down.
            const end = Qt.point(grip.x + 40, grip.y + 60)
            drag(grip, end, 4, false)
            verify(deck.editing)
            compare(deck.editController.liftedModule, Module.Clock)
            // The lifted card follows the pointer, its grabbed point under it; the others stay.
            const face = findChild(card("clock"), "face")
            const grabbed = face.mapToItem(deck, 10, 10)
            compare(grabbed.x, end.x)
            compare(grabbed.y, end.y)
            compare(findChild(card("battery"), "face").transform[0].x, 0)
            compare(target.writes, 0)
            mouseRelease(deck, end.x, end.y, Qt.LeftButton)
            compare(deck.editController.liftedModule, Module.None)
            compare(deck.cardClicks, 0)
        }

        function test_browseDragFromACardsMiddleStaysWithTheCard() {
            const middle = pointOf("clock", 58, 56)
            drag(middle, Qt.point(middle.x + 20, middle.y), 4)
            verify(!deck.editing)
            compare(deck.editController.liftedModule, Module.None)
            mouseClick(deck, middle.x, middle.y)
            compare(deck.cardClicks, 2)
            verify(!deck.editing)
        }

        function test_cornerDragOfOneColumnAndAGapWidensTheCard() {
            target.editing = true
            deck.Window.window.update()
            waitForRendering(deck)
            const clock = card("clock")
            compare(clock.width, 116)
            const corner = pointOf("clock", clock.width - 5, clock.height - 5)
            drag(corner, Qt.point(corner.x + 116 + 6, corner.y), 6)
            compare(target.sizeLabel("clock"), "2×1")
            compare(target.writes, 1)
            compare(target.ticks, 1)
            tryCompare(card("clock"), "width", 238)
        }

        function test_escapeRunsDone() {
            target.editing = true
            deck.Window.window.update()
            waitForRendering(deck)
            verify(findChild(deck, "editBar").visible)
            keyClick(Qt.Key_Escape)
            verify(!deck.editing)
            verify(!findChild(deck, "editBar").visible)
        }

        function test_newRowZoneLightsOnlyUnderADraggedCard() {
            target.editing = true
            deck.Window.window.update()
            waitForRendering(deck)
            const zone = findChild(deck, "newRowZone")
            const zoneCentre = zone.mapToItem(deck, zone.width / 2, zone.height / 2)
            // The pointer over the zone without a card in hand.
            mouseMove(deck, zoneCentre.x, zoneCentre.y)
            wait(20)
            verify(!zone.hot)

            // Lift the card, then bring it over the zone (which then moves down below the
            // card's new row).
            const start = pointOf("clock", 58, 56)
            drag(start, Qt.point(start.x + 4, start.y), 1, false)
            verify(!zone.hot)
            mouseMove(deck, zoneCentre.x, zoneCentre.y, -1, Qt.LeftButton)
            verify(zone.hot)
            compare(target.writes, 0)
            mouseRelease(deck, zoneCentre.x, zoneCentre.y, Qt.LeftButton)
            verify(!zone.hot)
            compare(target.writes, 1)
            compare(target.rowModules(), [["battery", "storage"], ["lyrics"], ["weather"], ["clock"]])
        }

        function test_sizeMenuPicksAPresetAtOnce() {
            target.editing = true
            deck.Window.window.update()
            waitForRendering(deck)
            const chip = findChild(card("battery"), "cardSizeChip")
            compare(chip.title, "1×1")
            compare(chip.Accessible.name, "Card size, 1 by 1")
            mouseClick(chip)
            verify(chip.open)
            const selected = chip.menu.choices.filter(choice => choice.selected)
            compare(selected.length, 1)
            compare(selected[0].title, "1×1")
            chip.choose(5)
            verify(!chip.open)
            compare(target.sizeLabel("battery"), "3×2")
            compare(target.ticks, 1)
        }

        function test_editKeysOnAFocusedCard() {
            card("clock").forceActiveFocus()
            keyClick(Qt.Key_Right)
            compare(target.writes, 0) // browse mode: the card's keys are its own
            target.editing = true
            card("clock").forceActiveFocus()
            compare(card("clock").Accessible.description, "Row 1")
            keyClick(Qt.Key_Right)
            compare(target.rowModules()[0], ["battery", "clock", "storage"])
            card("clock").forceActiveFocus()
            keyClick(Qt.Key_Down, Qt.ShiftModifier)
            compare(target.sizeLabel("clock"), "1×2")
            compare(target.writes, 2)
            compare(target.ticks, 0)
        }

        function test_screenshotOfTheDeck() {
            target.load([["clock", "battery"], { band: "lyrics" }, { cards: ["weather", "calendar", "notes", "stocks", "crypto"], carousel: true }])
            target.setSize("clock", 2, 1)
            deck.Window.window.update()
            waitForRendering(deck)
            for (const editing of [false, true]) {
                target.editing = editing
                // The pointer over the clock: its grip shows outside edit mode.
                const over = pointOf("clock", 60, 60)
                mouseMove(deck, over.x, over.y)
                wait(200)
                deck.Window.window.update()
                waitForRendering(deck)
                const image = grabImage(deck)
                compare(image.width, deck.width)
                compare(image.height, deck.height)
                verify(deck.height > 300, "deck height " + deck.height)
                // Not blank and not all black: the cards' faces and texts show.
                let lit = 0
                for (let x = 4; x < image.width; x += 8) {
                    for (let y = 4; y < image.height; y += 8) {
                        const pixel = image.pixel(x, y)
                        if (pixel.r > 0.05 || pixel.g > 0.05 || pixel.b > 0.05)
                            ++lit
                    }
                }
                verify(lit > 100, "lit samples " + lit)
                if (screenshotDirectory !== "")
                    image.save(screenshotDirectory + "/deck-" + (editing ? "edit" : "browse") + ".png")
            }
        }
    }
}
