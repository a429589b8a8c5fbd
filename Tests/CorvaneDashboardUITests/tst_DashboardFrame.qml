import QtQuick
import QtTest
import Corvane.DashboardUI
import Corvane.Models

// The Dashboard's frame offscreen: typing in "Search settings" filters across the pages,
// Return and a click open hits, Escape clears, Ctrl+F-less focus through the view, and the
// sidebar answers the keyboard.
Item {
    id: root

    width: 1000
    height: 680

    Component {
        id: navigationComponent
        DashboardNavigation { installedModules: [Module.Weather, Module.Clock] }
    }

    Component {
        id: viewComponent
        DashboardView { }
    }

    TestCase {
        id: test

        name: "DashboardFrame"
        when: windowShown

        property DashboardNavigation navigation
        property DashboardView view

        function init() {
            navigation = navigationComponent.createObject(root)
            view = viewComponent.createObject(root, { navigation: navigation, width: root.width, height: root.height })
            view.focusSearch()
            tryVerify(() => view.sidebar.searchField.activeFocus)
        }

        function cleanup() {
            view.destroy()
            navigation.destroy()
        }

        function type(text) {
            for (const character of text)
                keyClick(character)
        }

        function hitRow(title) {
            const list = view.results.list
            for (let i = 0; i < list.count; ++i) {
                list.positionViewAtIndex(i, ListView.Contain)
                const item = list.itemAtIndex(i)
                if (item && item.title === title)
                    return item
            }
            return null
        }

        function test_typingShowsResultsOverThePage() {
            compare(navigation.section, "Overview")
            verify(view.page.visible)
            type("glow")
            compare(navigation.query, "glow")
            verify(navigation.searching)
            verify(view.results.visible)
            verify(!view.page.visible)
            view.Window.window.update()
            waitForRendering(view)
            const first = view.results.list.itemAtIndex(0)
            compare(first.title, "Ambient light")
            compare(first.location, "Studio › Appearance")
            keyClick(Qt.Key_Escape)
            compare(navigation.query, "")
            compare(view.sidebar.searchField.text, "")
            verify(view.page.visible)
        }

        function test_returnOpensTheStudioHit() {
            type("ambient")
            keyClick(Qt.Key_Return)
            compare(navigation.section, "Studio")
            compare(navigation.studioSection, "appearance")
            compare(navigation.query, "")
            compare(view.sidebar.searchField.text, "")
            verify(view.page.visible)
            tryVerify(() => view.page.item && view.page.item.title === "Shape your notch.")
            compare(view.page.item.subtitle, "Control notch motion, glow, and hover beam styling.")
        }

        function test_clickOpensAModuleHit() {
            type("weather")
            tryVerify(() => hitRow("Weather") !== null)
            const row = hitRow("Weather")
            compare(row.location, "Extensions")
            mouseClick(row)
            compare(navigation.section, "Extensions")
            compare(navigation.pendingModuleEditor, Module.Weather)
            compare(navigation.query, "")
            verify(view.page.visible)
            tryVerify(() => view.page.item && view.page.item.title === "Extensions")
        }

        // The visible item titled `title` that holds a heading reading it, or null.
        function sectionTitled(item, title) {
            if (!item.visible)
                return null
            if (item.title === title && item !== view.page.item)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = sectionTitled(item.children[i], title)
                if (found)
                    return found
            }
            return null
        }

        function test_aHitScrollsToItsSectionAndMarksIt_data() {
            return [
                { tag: "a Studio section below the fold", query: "compact view", section: "Studio",
                  title: "Compact view" },
                { tag: "an appearance section", query: "hover beam", section: "Studio", title: "Hover beam" },
                { tag: "a Settings section", query: "knock actions", section: "Settings", title: "Knock Actions" }
            ]
        }

        function test_aHitScrollsToItsSectionAndMarksIt(data) {
            type(data.query)
            keyClick(Qt.Key_Return)
            compare(navigation.section, data.section)
            tryVerify(() => view.page.item !== null)
            let section = null
            tryVerify(() => (section = sectionTitled(view.page.item, data.title)) !== null, 5000,
                      "the section is on the page")
            let page = section.parent
            while (page && page.contentY === undefined)
                page = page.parent
            verify(page, "the section scrolls in a page")
            // Its top stands just below the top of the page's view, or, at the end of the page,
            // all of it shows; not wherever the page began.
            tryVerify(() => {
                const top = section.mapToItem(page, 0, 0).y
                const atEnd = Math.abs(page.contentY - (page.contentHeight - page.height)) < 1
                return top >= 0 && (top <= 40 || (atEnd && top + section.height <= page.height))
            }, 5000, "the section is scrolled into view")
            verify(page.contentY > 0, "the page scrolled")
            const mark = findChild(section, "sectionMark")
            verify(mark, "the section is marked")
            verify(mark.visible)
            // The mark goes by itself.
            tryVerify(() => findChild(section, "sectionMark") === null, 5000, "the mark goes")
        }

        function test_noHitNamesTheQuery() {
            type("xylophone")
            verify(navigation.searching)
            compare(navigation.hits.count, 0)
            // The detail column says so, in view, naming the text.
            const placeholder = findChild(view.results, "noResults")
            verify(placeholder.visible)
            compare(findChild(placeholder, "noResultsTitle").text, "No Results for \u201Cxylophone\u201D")
            const middle = placeholder.mapToItem(view, placeholder.width / 2, placeholder.height / 2)
            verify(middle.x > 0 && middle.x < view.width && middle.y > 0 && middle.y < view.height)
            // After hits, too.
            keyClick(Qt.Key_Backspace)
            for (let i = 0; i < 8; ++i)
                keyClick(Qt.Key_Backspace)
            type("clock")
            verify(navigation.hits.count > 0)
            verify(!placeholder.visible)
            type("zz")
            compare(navigation.hits.count, 0)
            verify(placeholder.visible)
            compare(findChild(placeholder, "noResultsTitle").text, "No Results for \u201Cclockzz\u201D")
            for (let i = 0; i < 7; ++i)
                keyClick(Qt.Key_Backspace)
            type("xylophone")
            keyClick(Qt.Key_Return)
            compare(navigation.section, "Overview", "Return without a hit opens nothing")
            compare(navigation.query, "xylophone")
        }

        function test_blanksShowThePage() {
            type("   ")
            verify(!navigation.searching)
            verify(view.page.visible)
        }

        function test_sidebarByKeyboard() {
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            compare(navigation.section, "Extensions")
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Space)
            compare(navigation.section, "Integrations")
            tryVerify(() => view.page.item && view.page.item.title === "Sources")
        }

        function test_choosingTheShownPageKeepsTheResults() {
            type("glow")
            navigation.section = "Overview"
            verify(navigation.searching)
            navigation.section = "Settings"
            verify(!navigation.searching)
            compare(view.sidebar.searchField.text, "")
        }

        function test_statusLineFollowsMedia() {
            const title = findChild(view, "statusTitle")
            compare(title.text, "Waiting for media")
            navigation.mediaAvailable = true
            compare(title.text, "Media connected")
        }
    }
}
