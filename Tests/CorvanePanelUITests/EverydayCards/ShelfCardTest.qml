import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.FeatureFixtures

// The file shelf card over features made by their fixtures: the empty prompt and the drag over
// it, the rows that fit and the footer, selection with Ctrl, the menu's targets, removal,
// clearing, drops added one file at a time and the outline of a new file, as the feature's
// operations and their effect on its state.
Item {
    id: root

    width: 400
    height: 400

    // The feature's operations the card called, in order.
    property var calls: []

    function makeFixture(items) {
        const fixture = FileShelfFixtures.make(items ? { shelfItems: items } : {})
        fixture.called.connect(text => root.calls.push(text))
        return fixture
    }
    Component {
        id: cardComponent
        ShelfCard {
            // The fixture of the card's feature, kept beside it for the test to set its state.
            property FileShelfFeatureFixture fixture
        }
    }
    Component {
        id: frameComponent
        Rectangle {
            id: frame
            required property FileShelfFeatureFixture fixture
            color: "black"
            ShelfCard { anchors.fill: parent; anchors.margins: 9; fileShelf: frame.fixture.feature; accent: "teal" }
        }
    }
    Component {
        id: dragComponent
        Item {
            width: 10
            height: 10
            Drag.keys: ["text/uri-list"]
        }
    }

    EverydayCheck {
        name: "ShelfCard"

        function files(names) { return names.map(name => everyday.file(name)) }
        function names(urls) { return urls.map(url => url.toString().split("/").pop()) }
        function makeCard(items, height) {
            const fixture = makeFixture(items)
            const card = createTemporaryObject(cardComponent, root, { fileShelf: fixture.feature, fixture: fixture,
                                                                      width: 220, height: height ?? 113 })
            verify(card)
            card.Window.window.update()
            waitForRendering(card)
            root.calls = []
            return card
        }
        function rows(card) { return findChildren(card, "shelfRow") }

        function test_emptyShelf() {
            const card = makeCard()
            compare(findChild(card, "shelfCount").text, "0/8")
            compare(findChild(card, "shelfPrompt").text, "Drop files to keep them handy")
            compare(findChild(card, "shelfEmptySymbol").name, "arrow.down.doc")
            verify(!findChild(card, "shelfFooter").visible)
        }

        function test_dragOverTheEmptyShelf() {
            const card = makeCard()
            const dragged = createTemporaryObject(dragComponent, root, { x: 100, y: 60 })
            dragged.Drag.active = true
            tryCompare(card, "targeted", true)
            compare(findChild(card, "shelfPrompt").text, "Release to keep")
            compare(findChild(card, "shelfEmptySymbol").name, "tray.and.arrow.down.fill")
            compare(findChild(card, "shelfOutline").lineWidth, 1.5)
            dragged.Drag.active = false
            tryCompare(card, "targeted", false)
        }

        function test_rowsThatFitAndTheFooter_data() {
            return [
                { tag: "too short: one row", height: 60, count: 2, rows: 1, footer: "+1 more" },
                { tag: "exactly the rows", height: 98, count: 2, rows: 2, footer: "" },
                { tag: "one more", height: 98, count: 3, rows: 2, footer: "+1 more" },
            ]
        }
        function test_rowsThatFitAndTheFooter(data) {
            const card = makeCard(files(["a", "b", "c"].slice(0, data.count)), data.height)
            compare(rows(card).length, data.rows)
            compare(findChild(card, "shelfFooterText").text, data.footer)
            compare(findChild(card, "shelfCount").text, data.count + "/8")
        }

        function test_selectionWithCtrl() {
            const card = makeCard(files(["a.txt", "b.txt"]), 200)
            const [first, second] = rows(card)
            mouseClick(first)
            compare(card.view.selectionCount, 1)
            mouseClick(second, 10, 10, Qt.LeftButton, Qt.ControlModifier)
            compare(card.view.selectionCount, 2)
            compare(findChild(card, "shelfFooterText").text, "2 selected")
            mouseClick(first)
            compare(card.view.selectionCount, 1)
            compare(findChild(card, "shelfFooterText").text, "")
            mouseClick(first, 10, 10, Qt.LeftButton, Qt.ControlModifier)
            compare(card.view.selectionCount, 0)
        }

        function test_doubleClickOpens() {
            const card = makeCard(files(["a.txt"]), 200)
            mouseDoubleClickSequence(rows(card)[0])
            verify(root.calls.indexOf("openShelfItem") >= 0)
            compare(card.fixture.opened(), ["a.txt"])
        }

        function test_menuOnASelectedRowRemovesTheSelection() {
            const card = makeCard(files(["a.txt", "b.txt", "c.txt"]), 200)
            const list = rows(card)
            mouseClick(list[0])
            mouseClick(list[1], 10, 10, Qt.LeftButton, Qt.ControlModifier)
            // On an unselected row: that row alone, the selection kept.
            mouseClick(list[2], 10, 10, Qt.RightButton)
            const menu = findChild(card, "shelfMenu")
            tryCompare(menu, "opened", true)
            compare(card.view.menuTargets.length, 1)
            menu.close()
            mouseClick(list[1], 10, 10, Qt.RightButton)
            tryCompare(menu, "opened", true)
            compare(card.view.menuTargets.length, 2)
            mouseClick(findChild(card, "shelfMenuRemove"))
            compare(root.calls, ["removeShelfItem", "removeShelfItem"])
            compare(names(card.fileShelf.state.shelfItems), ["c.txt"])
            compare(card.view.selectionCount, 0)
        }

        function test_rowButtonsShowOnHover() {
            const card = makeCard(files(["a.txt"]), 200)
            const row = rows(card)[0]
            const remove = findChild(row, "shelfRowRemove")
            verify(!remove.visible)
            mouseMove(row, 20, 10)
            tryCompare(remove, "visible", true)
            mouseClick(findChild(row, "shelfRowReveal"))
            compare(card.fixture.revealed(), ["a.txt"])
            mouseClick(remove)
            compare(root.calls, ["revealShelfItem", "removeShelfItem"])
            compare(card.fileShelf.state.shelfItems.length, 0)
        }

        function test_clearAsksFirst() {
            const card = makeCard(files(["a.txt", "b.txt"]), 200)
            mouseClick(rows(card)[0])
            mouseClick(findChild(card, "shelfClear"))
            const dialog = findChild(card, "shelfClearDialog")
            tryCompare(dialog, "opened", true)
            mouseClick(findChild(card, "shelfClearCancel"))
            tryCompare(dialog, "opened", false)
            compare(root.calls, [])
            mouseClick(findChild(card, "shelfClear"))
            tryCompare(dialog, "opened", true)
            mouseClick(findChild(card, "shelfClearAll"))
            compare(root.calls, ["clearShelf"])
            compare(card.view.selectionCount, 0)
            // Back to the drop prompt.
            tryCompare(findChild(card, "shelfEmpty"), "visible", true)
        }

        function test_dropAddsEachFileOnce() {
            const card = makeCard(null, 200)
            const [a, b] = files(["a.txt", "b.txt"])
            card.fileShelf.dropShelfFiles([a, "https://example.org/etc/hosts", b, a])
            compare(root.calls, ["dropShelfFiles", "addShelfItems", "addShelfItems"])
            compare(names(card.fileShelf.state.shelfItems), ["b.txt", "a.txt"])
            // Each file arrived on its own: the outline stays on the last one new to the shelf.
            compare(card.justAdded.toString(), b.toString())
            compare(findChild(card, "shelfCount").text, "2/8")
        }

        function test_copyPutsTheTargetsOnTheClipboard() {
            const card = makeCard(files(["a.txt", "b.txt"]), 200)
            const list = rows(card)
            mouseClick(list[0])
            mouseClick(list[1], 10, 10, Qt.LeftButton, Qt.ControlModifier)
            mouseClick(list[1], 10, 10, Qt.RightButton)
            const menu = findChild(card, "shelfMenu")
            tryCompare(menu, "opened", true)
            mouseClick(findChild(card, "shelfMenuCopy"))
            compare(root.calls, ["copyShelfPaths"])
            compare(card.fixture.copied().sort(), ["a.txt", "b.txt"])
        }

        function test_newFileIsOutlined() {
            const [a, b] = files(["a.txt", "b.txt"])
            const card = makeCard([a], 200)
            card.fixture.assign("shelfItems", [b, a])
            compare(card.justAdded.toString(), b.toString())
            tryVerify(() => findChild(rows(card)[0], "shelfRowOutline").opacity > 0)
            tryVerify(() => card.justAdded.toString() === "", 2500)
            // A file dropped again moves up without the outline.
            card.fixture.assign("shelfItems", [a, b])
            compare(card.justAdded.toString(), "")
        }

        function test_screenshots_data() {
            return [
                { tag: "empty", file: "shelf-empty", names: [] },
                { tag: "files", file: "shelf-files", names: ["Quarterly report.pdf", "holiday.jpg", "notes.md", "archive.zip"] },
            ]
        }
        function test_screenshots(data) {
            const frame = createTemporaryObject(frameComponent, root,
                                                { fixture: makeFixture(files(data.names)), width: 238, height: 160 })
            checkScreenshot(frame, data.file)
        }
    }
}
