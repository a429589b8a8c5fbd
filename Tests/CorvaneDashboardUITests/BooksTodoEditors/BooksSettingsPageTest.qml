import QtQuick
import QtTest
import Corvane.DashboardUI
import Corvane.FeatureFixtures
import Corvane.BooksTodoEditorsTesting

// The books section, offscreen in a scrolling frame of the editor sheet's size, on a books
// feature of its own: the search field, its status and hits; the manual entry; the shelf with
// the active book; what each control makes of the feature's state; and a picture of it.
Rectangle {
    id: root

    width: 700
    height: 1400
    color: DashboardSurfaceStyle.windowColor(false)

    // The feature's operations as they started, by name.
    property var requests: []

    Component {
        id: sheetComponent
        Rectangle {
            required property BooksFeatureFixture fixture
            readonly property Item section: booksSection

            width: 500
            height: 444
            color: DashboardSurfaceStyle.windowColor(false)
            Flickable {
                id: form
                anchors.fill: parent
                anchors.margins: 12
                contentHeight: booksSection.implicitHeight
                clip: true
                BooksEditorSection {
                    id: booksSection
                    width: form.width
                    books: fixture.feature
                    drafts: ModuleEditorDrafts { }
                }
            }
        }
    }

    TestCase {
        name: "BooksSettingsPage"
        when: windowShown

        function makeSheet(books, activeID) {
            const fixture = BooksFixtures.make()
            BooksTodoFixtures.set(fixture, "readingBooks", books)
            if (activeID !== undefined)
                fixture.assign("activeBookID", activeID)
            fixture.called.connect(name => root.requests.push(name))
            root.requests = []
            const sheet = createTemporaryObject(sheetComponent, root, { fixture: fixture })
            verify(sheet)
            sheet.Window.window.update()
            waitForRendering(sheet)
            return sheet
        }

        function shelfIDs(sheet) {
            return sheet.fixture.state.readingBooks.map(book => book.bookID)
        }

        // Scrolls the sheet's form to the item, then clicks it: the long section scrolls.
        function click(sheet, item) {
            // Rows the model just added are placed by the next polish.
            sheet.Window.window.update()
            waitForRendering(sheet)
            let flick = sheet.section.parent
            while (flick && flick.contentY === undefined)
                flick = flick.parent
            const y = item.mapToItem(sheet.section, 0, 0).y
            flick.contentY = Math.max(0, Math.min(y - 20, flick.contentHeight - flick.height))
            sheet.Window.window.update()
            waitForRendering(sheet)
            mouseClick(item)
        }

        function child(item, name) {
            const found = findChild(item, name)
            verify(found, name)
            return found
        }

        function rows(sheet, name) {
            const repeater = child(sheet.section, name)
            const items = []
            for (let i = 0; i < repeater.count; ++i)
                items.push(repeater.itemAt(i))
            return items
        }

        function typeText(field, text) {
            field.forceActiveFocus()
            for (const c of text) {
                if (c === " ")
                    keyClick(Qt.Key_Space)
                else
                    keyClick(c)
            }
        }

        readonly property var shelf: [
            { bookID: "ol:1", title: "Dune", author: "Frank Herbert", totalPages: 600, currentPage: 150, updatedMinute: 10 },
            { bookID: "manual:salt road|", title: "Salt Road", author: "", totalPages: 0, currentPage: 12, updatedMinute: 20 },
        ]

        function test_emptyShelf() {
            const sheet = makeSheet([])
            compare(root.requests, ["resetBookSearch"], "a section built anew starts its search clear")
            verify(child(sheet.section, "emptyShelf").visible)
            verify(!child(sheet.section, "bookCount").visible)
            verify(!child(sheet.section, "quickSet").visible)
            verify(!child(sheet.section, "searching").visible)
            verify(!child(sheet.section, "searchNote").visible)
            compare(child(sheet.section, "manualTotalLabel").text, "Total pages: 300")
        }

        function test_searchControls() {
            const sheet = makeSheet([])
            const state = sheet.fixture.state
            const field = child(sheet.section, "queryField")
            const search = child(sheet.section, "searchButton")
            root.requests = []
            typeText(field, " d ")
            verify(!search.enabled, "one letter between spaces is one character")
            keyClick(Qt.Key_Return)
            typeText(field, "u")
            verify(search.enabled)
            click(sheet, search)
            compare(root.requests, ["typeBookQuery", "typeBookQuery", "typeBookQuery", "searchBooksNow",
                                    "typeBookQuery", "searchBooksNow", "searchBooks"])

            // The search runs (its service never answers here).
            verify(state.bookSearching)
            verify(child(sheet.section, "searching").visible)
            verify(!search.enabled, "no second search while one runs")
            sheet.fixture.assign("bookSearching", false)
            sheet.fixture.assign("bookSearchNote", "No matches — check spelling or add manually.")
            verify(child(sheet.section, "searchNote").visible)
            compare(child(sheet.section, "searchNoteText").text, "No matches — check spelling or add manually.")
            sheet.fixture.feature.resetBookSearch()
            verify(!child(sheet.section, "searchNote").visible)
        }

        function test_hits() {
            const sheet = makeSheet(shelf, "ol:1")
            BooksTodoFixtures.set(sheet.fixture, "bookSearchResults", [
                { sourceID: "ol:1", title: "Dune", author: "Frank Herbert", totalPages: 612 },
                { sourceID: "gb:2", title: "Beloved", author: "Toni Morrison" },
            ])
            const hits = rows(sheet, "hitRows")
            compare(hits.length, 2)
            compare(child(hits[0], "hitDetail").text, "Frank Herbert · 612 pages")
            compare(child(hits[1], "hitDetail").text, "Toni Morrison")
            verify(!child(hits[0], "addHit").enabled, "already on the shelf")
            verify(child(hits[1], "addHit").enabled)
            root.requests = []
            click(sheet, child(hits[1], "addHit"))
            compare(root.requests, ["addFoundBook", "addBook"])
            compare(shelfIDs(sheet), ["ol:1", "manual:salt road|", "gb:2"])
            compare(sheet.fixture.state.activeBookID, "gb:2")
        }

        function test_manualEntry() {
            const sheet = makeSheet([])
            const add = child(sheet.section, "addManualBook")
            const title = child(sheet.section, "manualTitle")
            typeText(title, "  ")
            verify(!add.enabled, "a title of spaces adds nothing")
            typeText(title, "Kindred")
            typeText(child(sheet.section, "manualAuthor"), "Butler")
            const stepper = child(sheet.section, "manualTotal")
            stepper.increase()
            stepper.valueModified()
            compare(child(sheet.section, "manualTotalLabel").text, "Total pages: 310")
            root.requests = []
            click(sheet, add)
            compare(root.requests, ["addManualBook"])
            const added = sheet.fixture.state.readingBooks[0]
            compare([added.title, added.author, added.totalPages], ["Kindred", "Butler", 310])
            compare(sheet.fixture.state.activeBookID, added.bookID)
            compare(title.text, "")
            compare(child(sheet.section, "manualAuthor").text, "")
            compare(child(sheet.section, "manualTotalLabel").text, "Total pages: 310", "the count stays")
        }

        function test_shelf() {
            const sheet = makeSheet(shelf, "ol:1")
            compare(child(sheet.section, "bookCount").value, "2")
            verify(child(sheet.section, "quickSet").visible, "two books: the quick set shows")
            const books = rows(sheet, "shelfRows")
            compare(books.length, 2)
            verify(books[0].active)
            verify(child(books[0], "activeMark").visible)
            verify(!books[1].active)
            compare(child(books[0], "bookDetail").text, "Frank Herbert · p150/600 · 25%")
            compare(child(books[1], "bookDetail").text, "Unknown author · p12")
            verify(child(books[0], "bookProgress").visible)
            verify(!child(books[1], "bookProgress").visible, "no page count, no bar")
            compare(child(books[1], "totalLabel").text, "Total —")
            compare(child(books[1], "pageStepper").to, 100000)
            compare(child(books[0], "pageStepper").to, 600)

            // The rows are made anew from the changed shelf: each action finds its row again.
            const state = sheet.fixture.state
            root.requests = []
            click(sheet, child(books[1], "chooseBook"))
            compare(state.activeBookID, "manual:salt road|")
            // A book without a page count has no quarter to go to.
            click(sheet, child(sheet.section, "quickSet1of3"))
            compare(state.readingBooks[1].currentPage, 12)
            click(sheet, child(rows(sheet, "shelfRows")[1], "removeBook"))
            compare(shelfIDs(sheet), ["ol:1"])
            compare(state.activeBookID, "ol:1", "the selection moves to the book updated last")
            const total = child(rows(sheet, "shelfRows")[0], "totalStepper")
            total.decrease()
            total.valueModified()
            compare(state.readingBooks[0].totalPages, 590)
            const page = child(rows(sheet, "shelfRows")[0], "pageStepper")
            page.increase()
            page.valueModified()
            compare(state.readingBooks[0].currentPage, 151)
            compare(root.requests, ["setActiveBook", "quickSetActiveBook", "removeBook", "setBookTotal", "setBookPage"])
        }

        function test_oneBookHasNoQuickSet() {
            const sheet = makeSheet([shelf[0]])
            verify(!child(sheet.section, "quickSet").visible)
            verify(rows(sheet, "shelfRows")[0].active, "the only book is the active one")
        }

        function test_picture_data() {
            return [{ tag: "empty", books: [], hits: [] },
                    { tag: "shelf and hits", books: shelf,
                      hits: [{ sourceID: "gb:2", title: "Beloved", author: "Toni Morrison", totalPages: 324 }] }]
        }
        function test_picture(data) {
            const sheet = makeSheet(data.books, "ol:1")
            BooksTodoFixtures.set(sheet.fixture, "bookSearchResults", data.hits)
            sheet.Window.window.update()
            waitForRendering(sheet)
            const image = grabImage(sheet)
            compare(image.width, 500)
            verify(image.height > 400, "the section is taller than its frame")
            image.save("/tmp/corvane-books-editor-" + data.tag.replace(/ /g, "-") + ".png")
            const colours = {}
            for (let y = 0; y < image.height; y += 5) {
                for (let x = 0; x < image.width; x += 5)
                    colours[image.pixel(x, y)] = true
            }
            verify(Object.keys(colours).length > 8, "more than a flat fill")
            verify(!colours["#000000"], "no black holes in the light sheet")
        }
    }
}
