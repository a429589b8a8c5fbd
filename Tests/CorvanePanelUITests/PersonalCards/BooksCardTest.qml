import QtQuick
import QtTest
import Corvane.PanelUI
import Corvane.FeatureFixtures

// The reading card over a books feature of its own: the empty shelf, the percentage and chips by the
// page, the page steps, the typed page's commit and the switch of books.
Item {
    id: root
    width: 400
    height: 400

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    // The operations the card started, by name, and "dashboard <section>".
    property var calls: []
    property BooksFeatureFixture books: null

    function page() {
        return books.state.readingBooks[0].currentPage
    }
    Component {
        id: cardComponent
        BooksCard {
            width: 200
            height: 120
            accent: "#ac8e68"
        }
    }
    CardShot { id: shot }

    TestCase {
        name: "BooksCard"
        when: windowShown

        function typeText(text) {
            for (const c of text) {
                if (c === " ")
                    keyClick(Qt.Key_Space)
                else
                    keyClick(c)
            }
        }

        function makeCard(books, activeID) {
            root.books = BooksFixtures.make()
            cardFixtures.set(root.books, "readingBooks", books)
            if (activeID !== undefined)
                root.books.assign("activeBookID", activeID)
            root.books.called.connect(name => root.calls.push(name))
            const card = createTemporaryObject(cardComponent, root, { books: root.books.feature })
            root.calls = []
            verify(card)
            card.Window.window.update()
            waitForRendering(card)
            return card
        }

        function test_emptyShelf() {
            const card = makeCard([])
            verify(findChild(card, "booksEmpty").visible)
            verify(!findChild(card, "percentBadge").visible)
            verify(!findChild(card, "switchBook").visible)
            mouseClick(findChild(card, "booksEmpty"))
            compare(root.calls, ["dashboard Extensions"])
        }

        function test_pageChips_data() {
            return [
                { tag: "page 1 of 3", page: 1, total: 3, badge: "33%", value: "1 of 3", back: true, forward: true,
                  afterBack: 0, afterForward: 3 },
                { tag: "page 0", page: 0, total: 300, badge: "0%", value: "0 of 300", back: false, forward: true,
                  afterBack: 0, afterForward: 10 },
                { tag: "the last page", page: 300, total: 300, badge: "100%", value: "300 of 300", back: true,
                  forward: false, afterBack: 290, afterForward: 300 },
                { tag: "no page count", page: 12, total: 0, badge: "", value: "12", back: true, forward: true,
                  afterBack: 2, afterForward: 12 },
            ]
        }
        function test_pageChips(data) {
            const card = makeCard([{ bookID: "b", title: "Dune", totalPages: data.total, currentPage: data.page }])
            compare(findChild(card, "percentBadge").visible, data.badge !== "")
            if (data.badge !== "")
                compare(findChild(findChild(card, "percentBadge"), "badgeText").text, data.badge)
            compare(findChild(card, "progressBar").visible, data.badge !== "")
            compare(findChild(card, "pageText").text, data.value)
            compare(findChild(card, "backChip").enabled, data.back)
            compare(findChild(card, "forwardChip").enabled, data.forward)
            // Each step goes to the feature, which keeps the page within the book.
            mouseClick(findChild(card, "backChip"))
            compare(root.page(), data.afterBack)
            compare(root.calls, data.back ? ["bumpBookPages", "setBookPage"] : [])
            mouseClick(findChild(card, "forwardChip"))
            compare(root.page(), data.afterForward)
            compare(root.calls.filter(name => name === "bumpBookPages").length, data.back ? 2 : 1)
            compare(findChild(card, "bookAuthor").text, "Your reading shelf")
        }

        function test_typedPage_data() {
            return [
                { tag: "spaces around", typed: " 42 ", stored: 42 },
                { tag: "a plus sign", typed: "+7", stored: 7 },
                { tag: "negative", typed: "-3", stored: -1 },
                { tag: "letters", typed: "abc", stored: -1 },
            ]
        }
        function test_typedPage(data) {
            const card = makeCard([{ bookID: "b", totalPages: 300, currentPage: 12 }])
            mouseClick(findChild(card, "pageValue"))
            verify(card.editingPage)
            const field = findChild(card, "pageField")
            compare(field.text, "12")
            verify(field.activeFocus)
            field.selectAll()
            typeText(data.typed)
            compare(findChild(card, "savePage").enabled, data.stored >= 0)
            keyClick(Qt.Key_Return)
            compare(root.calls, data.stored >= 0 ? ["setBookPage"] : [])
            compare(root.page(), data.stored >= 0 ? data.stored : 12)
            // A refused page keeps the field open with its text.
            compare(card.editingPage, data.stored < 0)
        }

        function test_escapeAndSwitchCloseTheField() {
            const card = makeCard([{ bookID: "a", totalPages: 10, currentPage: 1 }, { bookID: "b", totalPages: 10, currentPage: 2 }], "a")
            compare(findChild(card, "shelfCount").text, "2")
            mouseClick(findChild(card, "pageValue"))
            typeText("5")
            keyClick(Qt.Key_Escape)
            verify(!card.editingPage)
            // Opened again, it starts from the stored page.
            mouseClick(findChild(card, "pageValue"))
            compare(findChild(card, "pageField").text, "1")
            mouseClick(findChild(card, "switchBook"))
            compare(root.calls, ["cycleActiveBook", "setActiveBook"])
            compare(root.books.state.activeBookID, "b")
            verify(!card.editingPage)
            tryCompare(findChild(card, "pageText"), "text", "2 of 10")
        }

        function test_screenshot() {
            const card = makeCard([{ bookID: "a", title: "The Left Hand of Darkness", author: "Ursula K. Le Guin", totalPages: 304, currentPage: 120 },
                                   { bookID: "b", title: "Dune", totalPages: 600, currentPage: 10 }], "a")
            const image = grabImage(card)
            compare(image.width, 200)
            compare(image.height, 120)
            verify(shot.accentPixels(image, Qt.color("#ac8e68")) > 20)
            verify(shot.darkPixels(image) > 5000)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/books.png")
        }
    }
}
