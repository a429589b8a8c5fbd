import QtQuick
import QtTest
import Corvane.Features
import Corvane.FeatureFixtures
import Corvane.SharedUI
import Corvane.DashboardUI
import Corvane.StudioTesting

// The deck layout editor offscreen on a deck layout feature holding a real layout, the modules
// on a free-standing state: its rows and their controls, the hand-over to the panel, the reset behind its confirmation, a card dragged
// onto the new-row zone and gliding there on a spring, the empty line, and a picture that is
// neither blank nor black.
Rectangle {
    id: root

    width: 560
    height: 700
    color: DashboardSurfaceStyle.windowColor(false)

    property var requests: []

    Component {
        id: editorComponent
        LayoutEditorView { }
    }

    TestCase {
        name: "DeckLayoutEditor"
        when: windowShown

        function makeEditor(deck) {
            root.requests = []
            // Stands for the shell: the expansions the editor asks for are only recorded.
            const panel = PanelPresentationFixtures.make({})
            panel.called.connect(text => { if (text.startsWith("expand:")) root.requests.push(text) })
            const layout = DeckLayoutFixtures.make(StudioFixtures.modules(deck),
                                                   { notchLayout: StudioFixtures.layout(deck) })
            const editor = createTemporaryObject(editorComponent, root, { panelPresentation: panel.feature,
                                                                          deckLayout: layout.feature, x: 10, y: 10,
                                                                          width: root.width - 20 })
            verify(editor)
            editor.Window.window.update()
            waitForRendering(editor)
            return editor
        }

        function test_rows() {
            const editor = makeEditor("lyrics | *clock notes weather calendar | todo")
            verify(!findChild(editor, "emptyLayout").visible)
            const first = findChild(editor, "layoutRow_0")
            const middle = findChild(editor, "layoutRow_1")
            const last = findChild(editor, "layoutRow_2")
            verify(!findChild(first, "moveRowUp").enabled)
            verify(findChild(first, "moveRowDown").enabled)
            verify(findChild(middle, "moveRowUp").enabled)
            verify(!findChild(last, "moveRowDown").enabled)

            // The lyrics band: a title and the height picker, no grid and no carousel switch.
            verify(findChild(first, "bandContent").visible)
            verify(findChild(first, "bandSizePicker").visible)
            verify(!findChild(first, "cardContent").visible)
            verify(findChild(first, "bandStep_0").checked)

            // The carousel of four 1×1 cards: two pages, both labelled, 46 points high.
            compare(findChild(middle, "page_0").height, 46)
            compare(findChild(findChild(middle, "page_0"), "pageLabel").text, "Page 1")
            compare(findChild(findChild(middle, "page_1"), "pageLabel").text, "Page 2")
            verify(findChild(middle, "carouselSwitch").checked)
            // The to-do card is two units high.
            compare(findChild(last, "page_0").height, 96)
            verify(!findChild(findChild(last, "page_0"), "pageLabel").visible)
            const chip = findChild(last, "chip_todo")
            compare(findChild(chip, "sizeLabel").text, "1×2")
            compare(chip.height, 96)

            mouseClick(findChild(middle, "moveRowUp"))
            tryVerify(() => findChild(findChild(editor, "layoutRow_0"), "chip_clock") !== null)
            const moved = findChild(editor, "layoutRow_0")
            // Clicked where the row has glided to.
            tryVerify(() => !moved.gliding)
            editor.Window.window.update()
            waitForRendering(editor)
            mouseClick(findChild(moved, "carouselSwitch"))
            // Wrapping again, the four cards fill the three columns and the next row.
            tryVerify(() => StudioFixtures.text(editor.deckLayout.state.notchLayout)
                      === "clock notes weather | calendar | lyrics | todo",
                      5000, StudioFixtures.text(editor.deckLayout.state.notchLayout))
        }

        function test_editInNotch() {
            const editor = makeEditor("clock notes")
            mouseClick(findChild(editor, "editInNotchButton"))
            verify(editor.deckLayout.state.layoutEditing)
            compare(root.requests, ["expand:true"])
        }

        function test_resetAsksFirst() {
            const editor = makeEditor("clock | notes")
            mouseClick(findChild(editor, "resetLayoutButton"))
            const dialog = findChild(editor, "resetLayoutConfirmation")
            tryCompare(dialog, "opened", true)
            mouseClick(findChild(dialog.footer, "cancelResetLayout"))
            tryCompare(dialog, "visible", false)
            compare(StudioFixtures.text(editor.deckLayout.state.notchLayout), "clock | notes")

            mouseClick(findChild(editor, "resetLayoutButton"))
            tryCompare(dialog, "opened", true)
            mouseClick(findChild(dialog.footer, "confirmResetLayout"))
            tryCompare(dialog, "visible", false)
            // Rebuilt from the modules in use: every card in one carousel row.
            compare(StudioFixtures.text(editor.deckLayout.state.notchLayout), "*clock notes")
        }

        function test_dragToTheNewRowZone() {
            const editor = makeEditor("clock notes")
            const chip = findChild(editor, "chip_notes")
            const zone = findChild(editor, "newRowZone")
            const target = zone.mapToItem(chip, zone.width / 2, zone.height / 2)
            mousePress(chip, chip.width / 2, chip.height / 2)
            for (let step = 1; step <= 10; ++step)
                mouseMove(chip, chip.width / 2 + (target.x - chip.width / 2) * step / 10,
                          chip.height / 2 + (target.y - chip.height / 2) * step / 10)
            mouseRelease(chip, target.x, target.y)
            compare(StudioFixtures.text(editor.deckLayout.state.notchLayout), "clock | notes")
        }

        // Drags the chip of `module` onto the new-row zone with the pointer, as the user does.
        function dragToNewRow(editor, module) {
            const chip = findChild(editor, "chip_" + module)
            const zone = findChild(editor, "newRowZone")
            const target = zone.mapToItem(chip, zone.width / 2, zone.height / 2)
            mousePress(chip, chip.width / 2, chip.height / 2)
            for (let step = 1; step <= 10; ++step)
                mouseMove(chip, chip.width / 2 + (target.x - chip.width / 2) * step / 10,
                          chip.height / 2 + (target.y - chip.height / 2) * step / 10)
            mouseRelease(chip, target.x, target.y)
        }
        function test_aDroppedCardGlidesToItsNewPlace() {
            const editor = makeEditor("clock notes")
            const before = findChild(editor, "chip_notes").mapToItem(editor, 0, 0)
            dragToNewRow(editor, "notes")
            compare(StudioFixtures.text(editor.deckLayout.state.notchLayout), "clock | notes")
            const chip = findChild(editor, "chip_notes")
            verify(findChild(editor, "layoutRow_1"))
            const place = () => chip.mapToItem(editor, 0, 0)
            if (Motion.reduce) {
                // At once under reduce motion: no glide is noted.
                verify(!findChild(editor, "layoutGlide").pending)
                editor.Window.window.update()
                waitForRendering(editor)
                verify(!chip.gliding)
                compare(chip.transform[0].x, 0)
                compare(chip.transform[0].y, 0)
                return
            }
            // On the next frame the new chip starts where the card was drawn and glides on the
            // drop's spring to its place in the new row; the card that stayed does not move.
            tryVerify(() => chip.gliding)
            compare(findChild(editor, "layoutGlide").animation.duration, DeckMotion.layout.duration)
            const start = chip.transform[0]
            verify(start.y < 0, String(start.y))
            verify(Math.abs(place().x - before.x) < 40 && Math.abs(place().y - before.y) < 40,
                   place().x + "," + place().y + " from " + before.x + "," + before.y)
            verify(!findChild(editor, "chip_clock").gliding)
            for (let i = 0; screenshotDirectory !== "" && i < 40 && chip.gliding; ++i) {
                grabImage(editor).save(screenshotDirectory + "/layout-drop-" + String(i).padStart(2, "0") + ".png")
                wait(16)
            }
            tryVerify(() => !chip.gliding)
            compare(start.x, 0)
            compare(start.y, 0)
        }

        function test_aRowGlidesUpWhenTheRowAboveGoes() {
            const editor = makeEditor("clock | notes")
            const notesBefore = findChild(editor, "chip_notes").mapToItem(editor, 0, 0)
            // The clock leaves its row, which goes; the notes' row moves up to the top.
            dragToNewRow(editor, "clock")
            compare(StudioFixtures.text(editor.deckLayout.state.notchLayout), "notes | clock")
            const notesRow = findChild(editor, "layoutRow_0")
            const notes = findChild(editor, "chip_notes")
            verify(notesRow.children.length > 0 && findChild(notesRow, "chip_notes") === notes)
            if (Motion.reduce) {
                editor.Window.window.update()
                waitForRendering(editor)
                verify(!notesRow.gliding)
                compare(notesRow.transform[0].y, 0)
                return
            }
            // The row starts where it was drawn and glides up on the drop's spring, carrying
            // its chip, which has no move of its own.
            tryVerify(() => notesRow.gliding)
            verify(notesRow.transform[0].y > 0, String(notesRow.transform[0].y))
            const drawn = notes.mapToItem(editor, 0, 0)
            verify(Math.abs(drawn.y - notesBefore.y) < 20, drawn.y + " from " + notesBefore.y)
            verify(!notes.gliding)
            tryVerify(() => !notesRow.gliding)
            compare(notesRow.transform[0].y, 0)
        }

        function test_noGlideWhileTheEditorIsHidden() {
            const editor = makeEditor("clock notes")
            const glide = findChild(editor, "layoutGlide")
            // Noted, then hidden before the new chips are laid out.
            glide.capture()
            verify(glide.pending !== Motion.reduce)
            editor.visible = false
            verify(!glide.pending)
            editor.figures.dropOnNewRow("notes")
            editor.visible = true
            editor.Window.window.update()
            waitForRendering(editor)
            verify(!findChild(editor, "chip_notes").gliding)
            // Hidden when the drop comes: nothing is noted.
            editor.visible = false
            glide.capture()
            verify(!glide.pending)
        }

        function test_empty() {
            const editor = makeEditor("")
            verify(findChild(editor, "emptyLayout").visible)
            verify(!findChild(editor, "rowsBox").visible)
            mouseClick(findChild(editor, "editInNotchButton"))
            verify(editor.deckLayout.state.layoutEditing)
            compare(root.requests, ["expand:true"])
        }

        function test_picture() {
            const editor = makeEditor("lyrics | *clock notes weather calendar | todo")
            editor.Window.window.update()
            waitForRendering(editor)
            const image = grabImage(editor)
            compare(image.width, editor.width)
            verify(image.height > 250)
            image.save("/tmp/corvane-studio-layout.png")
            const box = findChild(editor, "rowsBox")
            const colours = {}
            let inside = 0
            let dark = 0
            for (let y = box.y + 4; y < box.y + box.height - 4; y += 5) {
                for (let x = 8; x < image.width - 8; x += 5) {
                    const colour = image.pixel(x, y)
                    colours[colour] = true
                    inside += 1
                    if (colour.hslLightness < 0.3)
                        dark += 1
                }
            }
            verify(Object.keys(colours).length > 8, "chips and labels, not a flat fill")
            // The miniature is dark whatever the page's appearance.
            verify(dark > inside / 2, "the rows box is dark: " + dark + " of " + inside)
        }
    }
}
