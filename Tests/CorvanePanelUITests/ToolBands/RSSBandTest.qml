import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The feed band over a news feed feature whose reader never answers: the header's title, the
// first four items, "Load" and the return key, the refresh on coming into view, and links
// opened only when they are web addresses.
Item {
    id: root

    width: 600
    height: 240

    // What the band made the feature do, by operation, and "open <link>" for each link.
    property var calls: []
    // The fixture of the band made last.
    property NewsFeedFeatureFixture fixture: null

    function makeFixture(fields) {
        const made = NewsFeedFixtures.make(fields || {})
        made.called.connect(text => root.calls.push(text))
        return made
    }
    Component {
        id: frameComponent
        Rectangle {
            required property NewsFeedFeatureFixture fixture
            color: "black"
            RSSBand { anchors.fill: parent; newsFeed: parent.fixture.feature }
        }
    }
    Component { id: bandComponent; RSSBand {} }

    ToolBandCheck {
        name: "RSSBand"

        function items(count) {
            const rows = []
            for (let i = 1; i <= count; ++i)
                rows.push({ id: "item" + i, title: "Item " + i, link: "https://example.org/" + i, date: "2026-03-0" + Math.min(i, 9) + "T12:00:00Z" })
            return toolFixtures.feedItems(rows)
        }
        function makeBand(fields) {
            root.calls = []
            root.fixture = root.makeFixture(fields)
            const band = createTemporaryObject(bandComponent, root, { newsFeed: root.fixture.feature, width: 560, height: 176 })
            verify(band)
            band.Window.window.update()
            waitForRendering(band)
            return band
        }
        function rows(band) {
            return findChildren(band, "feedRow")
        }

        function test_comingIntoView_data() {
            return [
                { tag: "no items: one refresh", fields: { rssFeedURL: "https://a.example/feed" }, calls: ["refreshRSS"] },
                { tag: "items: no fetch", fields: { rssFeedURL: "https://a.example/feed", rssItems: items(2) }, calls: [] },
            ]
        }
        function test_comingIntoView(data) {
            const band = makeBand(data.fields)
            compare(root.calls, data.calls)
            compare(findChild(band, "feedField").text, "https://a.example/feed")
        }

        function test_rows_data() {
            return [ { tag: "ten show four", count: 10, shown: 4 }, { tag: "two show two", count: 2, shown: 2 } ]
        }
        function test_rows(data) {
            const band = makeBand({ rssItems: items(data.count), rssFeedTitle: "Example" })
            const shown = rows(band)
            compare(shown.length, data.shown)
            compare(shown.map(row => row.modelData.title), ["Item 1", "Item 2", "Item 3", "Item 4"].slice(0, data.shown))
            compare(shown[0].modelData.date, "Mar 1")
            verify(!findChild(band, "feedStatus").visible)
        }

        function test_header_data() {
            return [
                // With items shown, so coming into view fetches nothing and the state stays.
                { tag: "title", fields: { rssFeedTitle: "Hacker News", rssBusy: true, rssItems: items(1) }, title: "Hacker News" },
                { tag: "loading", fields: { rssBusy: true, rssItems: items(1) }, title: "Loading…" },
                { tag: "no feed", fields: { rssItems: items(1) }, title: "No feed" },
            ]
        }
        function test_header(data) {
            const band = makeBand(data.fields)
            compare(findChild(band, "feedTitle").text, data.title)
            compare(findChild(band, "feedRefresh").enabled, !band.feed.rssBusy)
            compare(findChild(band, "feedStatus").text, "Set a feed URL to begin.")
        }

        function test_loadAndReturn() {
            const band = makeBand({ rssItems: items(1) })
            const field = findChild(band, "feedField")
            const load = findChild(band, "feedLoad")
            mouseClick(field)
            typeText("   ")
            verify(!load.enabled)
            // The return key hands the blank draft on; the feature refuses it.
            keyClick(Qt.Key_Return)
            compare(root.calls, ["setRSSFeed"])
            compare(root.fixture.state.rssStatus, "That doesn't look like a feed URL.")
            typeText("example.org/rss")
            verify(load.enabled)
            mouseClick(load)
            compare(root.calls, ["setRSSFeed", "setRSSFeed", "refreshRSS"])
            compare(root.fixture.state.rssFeedURL, "https://example.org/rss")
            compare(root.fixture.stored("rssFeedURL"), "https://example.org/rss")
        }

        function test_linksOpenOnlyOnTheWeb() {
            const band = makeBand({ rssItems: toolFixtures.feedItems([
                { id: "a", title: "Web", link: "https://example.org/a" },
                { id: "b", title: "File", link: "file:///etc/passwd" },
                { id: "c", title: "Mail", link: "mailto:someone@example.org" },
                { id: "d", title: "None" },
            ]) })
            for (const row of rows(band))
                mouseClick(row)
            compare(root.calls, ["open https://example.org/a"])
        }

        function test_screenshots_data() {
            return [
                { tag: "items", file: "feed-items", withItems: true },
                { tag: "status", file: "feed-status", withItems: false },
            ]
        }
        function test_screenshots(data) {
            const fields = data.withItems ? { rssFeedTitle: "Example News", rssItems: items(5) } : {}
            const frame = createTemporaryObject(frameComponent, root, { width: 560, height: 176, fixture: root.makeFixture(fields) })
            checkScreenshot(frame, data.file)
        }
    }
}
