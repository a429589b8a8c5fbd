import QtQuick
import QtTest
import Corvane.PanelUI
import Corvane.FeatureFixtures

// The notes card over a notes feature of its own: saving trims and highlights, copying marks
// the row, the header's badge and clear button follow the list, and clearing asks first.
Item {
    id: root
    width: 400
    height: 400

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    // The operations the card started, by name.
    property var calls: []
    property NotesFeatureFixture notes: null
    Component {
        id: cardComponent
        NotesCard {
            width: 200
            height: 160
            accent: "#ffd60a"
        }
    }
    CardShot { id: shot }

    TestCase {
        name: "NotesCard"
        when: windowShown

        function typeText(text) {
            for (const c of text) {
                if (c === " ")
                    keyClick(Qt.Key_Space)
                else
                    keyClick(c)
            }
        }

        // The row drawn for the list's row `index`, inside the slot that moves it.
        function rowAt(list, index) {
            const slot = list.itemAtIndex(index)
            return slot ? findChild(slot, "noteRow") : null
        }

        function makeCard(notes) {
            root.notes = NotesFixtures.make()
            root.notes.assign("notes", notes)
            root.notes.called.connect(name => root.calls.push(name))
            const card = createTemporaryObject(cardComponent, root, { notes: root.notes.feature })
            root.calls = []
            verify(card)
            card.Window.window.update()
            waitForRendering(card)
            return card
        }

        function test_emptyFocusesTheField() {
            const card = makeCard([])
            verify(!findChild(card, "notesCount").parent.visible)
            verify(findChild(card, "notesEmpty").visible)
            mouseClick(findChild(card, "notesEmpty"))
            verify(findChild(card, "notesField").activeFocus)
        }

        function test_saveTrimsAndHighlights() {
            const card = makeCard(["older"])
            const field = findChild(card, "notesField")
            field.forceActiveFocus()
            typeText("  ")
            verify(!findChild(card, "saveNote").enabled)
            keyClick(Qt.Key_Return)
            compare(root.calls, [])
            compare(card.draft, "  ")
            typeText("idea ")
            keyClick(Qt.Key_Return)
            compare(root.calls, ["addNote"])
            compare(root.notes.state.notes, ["idea", "older"])
            compare(root.notes.stored("notes"), ["idea", "older"])
            compare(card.draft, "")
            compare(card.justAdded, "idea")
            compare(findChild(findChild(card, "notesCount"), "badgeText").text, "2")
            tryVerify(() => card.justAdded === "", 3000)
        }

        function test_copyMarksTheRow() {
            const card = makeCard(["first", "second"])
            const list = findChild(card, "noteList")
            tryVerify(() => list.count === 2)
            mouseClick(rowAt(list, 1))
            compare(root.calls, ["copyNote"])
            verify(rowAt(list, 1).copied)
            compare(findChild(rowAt(list, 1), "copyMark").name, "checkmark")
            verify(!rowAt(list, 0).copied)
            tryVerify(() => !rowAt(list, 1).copied, 3000)
        }

        function test_hoverDeleteAndMenu() {
            const card = makeCard(["first", "second"])
            const list = findChild(card, "noteList")
            tryVerify(() => list.count === 2)
            const row = rowAt(list, 0)
            mouseMove(row, 20, 5)
            tryVerify(() => row.hovered)
            const remove = findChild(row, "deleteNote")
            tryVerify(() => remove.opacity === 1)
            mouseClick(remove)
            compare(root.calls, ["removeNote"])
            compare(root.notes.state.notes, ["second"])

            // The menu of the note left: copy, then delete.
            tryVerify(() => list.count === 1)
            tryVerify(() => rowAt(list, 0) && rowAt(list, 0).note === "second")
            const next = rowAt(list, 0)
            mouseClick(next, 20, 5, Qt.RightButton)
            const menu = findChild(next, "noteMenu")
            tryVerify(() => menu.opened)
            menu.itemAt(0).triggered()
            menu.itemAt(1).triggered()
            menu.close()
            compare(root.calls, ["removeNote", "copyNote", "removeNote"])
            compare(root.notes.state.notes, [])
        }

        function test_clearAsksFirst() {
            const card = makeCard(["a", "b"])
            mouseClick(findChild(card, "clearNotes"))
            const dialog = findChild(card, "clearNotesDialog")
            tryVerify(() => dialog.opened)
            mouseClick(findChild(card, "cancelClearNotes"))
            tryVerify(() => !dialog.visible)
            compare(root.calls, [])
            mouseClick(findChild(card, "clearNotes"))
            tryVerify(() => dialog.opened)
            mouseClick(findChild(card, "confirmClearNotes"))
            compare(root.calls, ["clearNotes"])
            compare(root.notes.state.notes, [])
            compare(root.notes.stored("notes"), undefined)
        }

        function test_screenshot() {
            const card = makeCard(["Ask Sam about the launch date", "Milk, eggs, bread", "A long note that runs over two lines and is cut off at the end of the second line"])
            const image = grabImage(card)
            compare(image.width, 200)
            compare(image.height, 160)
            verify(shot.accentPixels(image, Qt.color("#ffd60a")) > 20)
            verify(shot.darkPixels(image) > 8000)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/notes.png")
        }
    }
}
