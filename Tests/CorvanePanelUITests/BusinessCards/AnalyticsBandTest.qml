import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The analytics band over analytics features whose credentials are never read, their state
// made here: the set-up states, the overview's live strip and tiles, a tile's click to the
// trend page, the pages without a breakdown, the page selection, the rank and audience pages,
// with a screenshot of each main page.
Item {
    id: root

    width: 660
    height: 200

    property var calls: []

    readonly property var fullSnapshot: ({
        activeNow: 1,
        minutes: [0, 1, 2, 3, 1, 0, 0, 2, 4, 5, 3, 2, 1, 1, 0, 2, 3, 4, 6, 5, 4, 3, 2, 2, 1, 3, 4, 5, 2, 1],
        topPages: [["/pricing", 42], ["/", 17]],
        today: [420, 610, 1234567, 12],
        yesterday: [380, 700, 1000000, 0],
        breakdown: {
            daily: [["20260224", 300], ["20260225", 420], ["20260226", 380], ["20260227", 500],
                    ["20260228", 260], ["20260301", 310], ["20260302", 420]],
            channels: [["Organic Search", 900], ["Direct", 400], ["Organic Social", 150], ["Referral", 50]],
            pages: [["/pricing", 1234], ["/", 800]],
            countries: [["Malaysia", 300], ["Indonesia", 200]],
            devices: [["mobile", 60], ["desktop", 30], ["tablet", 10]]
        }
    })

    // Five minutes after the fixtures' snapshot was made.
    CardTime {
        id: bandTime
        current: new Date(Date.UTC(2026, 2, 2, 12, 5))
    }

    // An analytics feature with `values` as its state; its refresh and the band's set-up
    // request reach `calls`.
    function analyticsFeature(values) {
        const fixture = AnalyticsFixtures.make(values)
        fixture.called.connect(text => {
            if (text === "refreshGoogleAnalyticsNow")
                root.calls.push("refresh")
            else if (text.startsWith("dashboard "))
                root.calls.push(text)
        })
        return fixture.feature
    }
    Component {
        id: frameComponent
        Rectangle {
            id: frame
            required property AnalyticsFeature feature
            property alias band: band
            color: "black"
            GoogleAnalyticsBand { id: band; anchors.fill: parent; analyticsFeature: frame.feature; time: bandTime }
        }
    }

    TestCase {
        name: "AnalyticsBand"
        when: windowShown

        function find(item, name) {
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = find(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }
        function findAll(item, name) {
            let found = []
            if (item.objectName === name)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                found = found.concat(findAll(item.children[i], name))
            return found
        }
        function make(values) {
            const feature = analyticsFeature(values)
            const frame = createTemporaryObject(frameComponent, root, { feature: feature, width: 620, height: 168 })
            frame.Window.window.update()
            waitForRendering(frame)
            root.calls = []
            return frame
        }
        function connected(snapshot, status) {
            return { gaPropertyID: "123", gaServiceAccountEmail: "band@example.iam",
                     gaSnapshot: businessFixtures.gaSnapshot(snapshot || {}), gaStatus: status || undefined }
        }
        function checkScreenshot(frame, file) {
            frame.Window.window.update()
            waitForRendering(frame)
            const image = grabImage(frame)
            compare(image.width, frame.width)
            compare(image.height, frame.height)
            let lit = 0
            for (let y = 0; y < image.height; y += 2)
                for (let x = 0; x < image.width; x += 2) {
                    const pixel = image.pixel(x, y)
                    if (pixel.r + pixel.g + pixel.b > 0.25)
                        ++lit
                }
            verify(lit > 100, "lit pixels: " + lit)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/" + file + ".png")
        }

        function test_setup_data() {
            return [
                { tag: "not connected", values: {}, title: "Connect a GA4 property", status: "", button: true },
                { tag: "connected", values: connected(), title: "Loading analytics…", status: "", button: false },
                { tag: "connected, failed", values: connected(null, "Couldn't reach Google Analytics."),
                  title: "Loading analytics…", status: "Couldn't reach Google Analytics.", button: false }
            ]
        }
        function test_setup(data) {
            const frame = make(data.values)
            verify(find(frame, "analyticsSetup").visible)
            verify(!find(frame, "analyticsCarousel").visible)
            verify(!find(frame, "rangeLabel").visible)
            verify(!find(frame, "analyticsUpdated").visible)
            compare(find(frame, "setupTitle").text, data.title)
            compare(find(frame, "setupStatus").visible, data.status !== "")
            compare(find(frame, "setupStatus").text, data.status)
            compare(find(frame, "setupButton").visible, data.button)
            compare(find(frame, "analyticsRefresh").enabled, !data.button)
            if (data.button) {
                mouseClick(find(frame, "setupButton"))
                compare(root.calls, ["dashboard Extensions"])
            }
        }

        function test_overview() {
            const frame = make(connected(root.fullSnapshot, "Couldn't reach Google Analytics."))
            compare(frame.band.page, "overview")
            compare(find(frame, "rangeText").text, "TODAY")
            verify(find(frame, "analyticsWarning").visible)
            compare(find(frame, "activeNow").text, "1")
            compare(find(frame, "visitorsWord").text, "visitor now")
            verify(find(frame, "liveHalo").visible)
            compare(findAll(frame, "minuteBar").length, 30)
            verify(find(frame, "topPageRow").visible)
            const views = find(frame, "tileViews")
            compare(find(views, "tileValue").text, "1.2M")
            compare(find(views, "tileChange").text, "23%")
            const keyEvents = find(frame, "tileKey events")
            verify(!find(keyEvents, "tilePill").visible)
            checkScreenshot(frame, "analytics-overview")
        }

        // The header says how long ago the snapshot was made, and says it again as time passes.
        function test_updatedTime() {
            bandTime.current = new Date(Date.UTC(2026, 2, 2, 12, 5))
            const frame = make(connected(root.fullSnapshot))
            const updated = find(frame, "analyticsUpdated")
            verify(updated.visible)
            compare(updated.text, "Updated 5 minutes ago")
            bandTime.advance(55 * 60)
            tryCompare(updated, "text", "Updated 1 hour ago")
            bandTime.current = new Date(Date.UTC(2026, 2, 2, 12, 5))
        }

        function test_tileOpensTheTrend() {
            const frame = make(connected(root.fullSnapshot))
            mouseClick(find(frame, "tileSessions"))
            compare(frame.band.page, "trend")
            tryCompare(find(frame, "rangeText"), "text", "7 DAYS")
            const trend = find(frame, "trendPage")
            verify(trend)
            compare(find(trend, "trendTotal").children[0].text, "2.6K")
            compare(find(trend, "trendAverage").children[0].text, "370")
            compare(find(trend, "trendBest").children[0].text, "Friday")
            const bars = findAll(trend, "trendBar")
            compare(bars.length, 7)
            tryCompare(bars[3], "height", 58)
            compare(bars[6].opacity, 1)
            compare(bars[0].opacity, 0.45)
            checkScreenshot(frame, "analytics-trend")
        }

        function test_withoutBreakdown() {
            const snapshot = Object.assign({}, root.fullSnapshot)
            delete snapshot.breakdown
            const frame = make(connected(snapshot))
            mouseClick(find(frame, "tileSessions"))
            compare(frame.band.page, "overview")
            frame.band.select("channels")
            tryVerify(() => find(frame, "unavailableText") !== null)
            compare(find(frame, "unavailableText").text, "This breakdown didn't load. Refresh to retry.")
        }

        function test_pageSelection() {
            const frame = make(connected(root.fullSnapshot))
            frame.band.select("channels")
            tryCompare(find(frame, "rangeText"), "text", "CHANNELS")
            tryVerify(() => find(frame, "channelsPage") !== null)
            const channels = find(frame, "channelsPage")
            compare(findAll(channels, "rankRow").length, 4)
            compare(find(channels, "rankShare").text, "60%")
            frame.band.select("Trend")
            compare(frame.band.page, "overview")
            const dots = findAll(frame, "pageDot")
            compare(dots.length, 5)
            mouseClick(dots[4])
            compare(frame.band.page, "audience")
            tryVerify(() => find(frame, "audiencePage") !== null)
            const audience = find(frame, "audiencePage")
            const shares = findAll(audience, "deviceShare").map(item => item.text)
            compare(shares, ["60%", "30%", "10%"])
            compare(findAll(audience, "deviceLabel").map(item => item.text), ["Mobile", "Desktop", "Tablet"])
            compare(findAll(audience, "deviceSegment").map(item => item.opacity.toFixed(1)), ["1.0", "0.7", "0.4"])
            checkScreenshot(frame, "analytics-audience")
        }

        function test_refresh() {
            const frame = make(connected(root.fullSnapshot))
            mouseClick(find(frame, "analyticsRefresh"))
            compare(root.calls, ["refresh"])
        }
    }
}
