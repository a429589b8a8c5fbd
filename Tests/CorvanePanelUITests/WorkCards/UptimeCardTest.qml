import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The uptime card on a feature of its own whose checks never answer: empty, checking, the list
// with trouble first, the compact summary in a small cell, and the row and menu actions; with a
// screenshot of each.
Item {
    id: root

    width: 400
    height: 300

    property var calls: []

    Component {
        id: frameComponent
        Rectangle {
            id: frame
            required property UptimeFeatureFixture fixture
            property alias card: card
            color: "black"
            UptimeCard { id: card; anchors.fill: parent; anchors.margins: 10; uptime: frame.fixture.feature }
        }
    }

    TestCase {
        name: "UptimeCard"
        when: windowShown

        function findAll(item, name) {
            let found = []
            if (item.objectName === name)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                found = found.concat(findAll(item.children[i], name))
            return found
        }
        function shown(items) {
            return items.filter(item => item.visible)
        }
        function makeCard(rows, width, height) {
            const fixture = UptimeFixtures.make({ uptime: workFixtures.uptime(rows) })
            const frame = createTemporaryObject(frameComponent, root, { fixture: fixture, width: width || 260, height: height || 170 })
            frame.card.now = workFixtures.now
            frame.Window.window.update()
            waitForRendering(frame)
            root.calls = []
            fixture.called.connect(text => root.calls.push(text))
            return frame
        }
        function checkScreenshot(item, file) {
            item.Window.window.update()
            waitForRendering(item)
            const image = grabImage(item)
            compare(image.width, item.width)
            compare(image.height, item.height)
            let lit = 0
            for (let y = 0; y < image.height; y += 2)
                for (let x = 0; x < image.width; x += 2) {
                    const pixel = image.pixel(x, y)
                    if (pixel.r + pixel.g + pixel.b > 0.25)
                        ++lit
                }
            verify(lit > 40, "lit pixels: " + lit)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/" + file + ".png")
        }

        function test_emptyOffersAddSite() {
            const frame = makeCard([])
            verify(findChild(frame, "uptimeEmpty").visible)
            verify(!findChild(frame, "uptimeRefresh").visible)
            checkScreenshot(frame, "uptime-empty")
            findChild(frame, "uptimeEmpty").action()
            compare(root.calls, ["settings"])
        }

        function test_checkingShowsLoadingRows() {
            const frame = makeCard([{ site: "https://a.dev" }])
            verify(findChild(frame, "uptimeLoading").visible)
            verify(findChild(frame, "uptimeRefresh").visible)
        }

        function test_listPutsTroubleFirst() {
            const frame = makeCard([
                { site: "https://healthy.dev", up: true, latency: 245, certDays: 40 },
                { site: "https://down.dev", up: false, error: "HTTP 503" },
                { site: "https://soon.dev", up: true, latency: 2400, certDays: 10 },
                { site: "https://new.dev" }
            ])
            verify(findChild(frame, "uptimeList").visible)
            const rows = shown(findAll(frame, "uptimeRow"))
            compare(rows.map(row => findChild(row, "uptimeName").text), ["down.dev", "soon.dev", "healthy.dev", "new.dev"])
            compare(rows.map(row => findChild(row, "uptimeDetail").text), ["HTTP 503", "2400 ms", "245 ms", "Checking…"])
            verify(findChild(rows[0], "uptimeHalo").visible)
            compare(findChild(frame, "uptimeHeader").tint, Appearance.systemColor("red", true))
            checkScreenshot(frame, "uptime-list")
            mouseClick(rows[2])
            compare(root.calls, ["open https://healthy.dev"])
            rows[0].stopWatching()
            tryVerify(() => shown(findAll(frame, "uptimeRow")).length === 3)
            compare(root.calls.slice(0, 2), ["open https://healthy.dev", "removeUptimeSite"])
            mouseClick(findChild(frame, "uptimeRefresh"))
            // The refresh checks the sites still watched.
            tryCompare(root.calls, "length", 4)
            compare(root.calls.slice(2), ["refreshUptime", "check https://healthy.dev https://soon.dev https://new.dev"])
            compare(findChild(frame, "uptimeRefresh").isBusy, true)
        }

        function test_smallCellShowsTheSummary() {
            const frame = makeCard([
                { site: "https://a.dev", up: true, latency: 100, certDays: 5 },
                { site: "https://b.dev", up: false }
            ], 190, 130)
            verify(findChild(frame, "uptimeSummary").visible)
            verify(!findChild(frame, "uptimeList").visible)
            compare(findChild(frame, "uptimeHeadline").text, "1 down")
            compare(findChild(frame, "uptimeSites").text, "2 sites")
            checkScreenshot(frame, "uptime-summary")
            mouseClick(findChild(frame, "uptimeSummary"))
            compare(root.calls, ["settings"])
        }
    }
}
