import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The revenue, Cloudflare and Meta ads cards over features whose credentials are never read
// (the revenue and Meta ads cards over a revenue feature, the Cloudflare card over a Cloudflare
// feature): the set-up prompt, the loading rows and the figures of each, their actions, and a
// screenshot of each card's figures.
Item {
    id: root

    width: 300
    height: 260

    property var calls: []

    // A revenue feature with `values` as its state; its refreshes and the cards' requests
    // reach `calls` as the other states' do.
    function revenueState(values) {
        const fixture = RevenueFixtures.make(values)
        fixture.called.connect(text => {
            if (text === "refreshPolar" || text === "refreshMetaAds")
                root.calls.push("refresh")
            else if (text.startsWith("open ") || text.startsWith("settings "))
                root.calls.push(text)
        })
        return fixture
    }
    // A Cloudflare feature with `values` as its state, told to `calls` as the revenue one is.
    function cloudflareState(values) {
        const fixture = CloudflareFixtures.make(values)
        fixture.called.connect(text => {
            if (text === "refreshCloudflare")
                root.calls.push("refresh")
            else if (text.startsWith("open "))
                root.calls.push(text)
            else if (text === "settings")
                root.calls.push("settings cloudflare")
        })
        return fixture
    }
    Component {
        id: revenueFrame
        Rectangle {
            id: frame
            required property RevenueFeatureFixture state
            property alias card: card
            color: "black"
            PolarRevenueCard { id: card; x: 10; y: 8; width: parent.width - 20; height: parent.height - 16; revenue: frame.state.feature; accent: "#30D158" }
        }
    }
    Component {
        id: cloudflareFrame
        Rectangle {
            id: frame
            required property CloudflareFeatureFixture state
            property alias card: card
            color: "black"
            CloudflareCard { id: card; x: 10; y: 8; width: parent.width - 20; height: parent.height - 16; cloudflare: frame.state.feature; accent: "#0A84FF" }
        }
    }
    Component {
        id: adSpendFrame
        Rectangle {
            id: frame
            required property RevenueFeatureFixture state
            property alias card: card
            color: "black"
            MetaAdsCard { id: card; x: 10; y: 8; width: parent.width - 20; height: parent.height - 16; revenue: frame.state.feature; accent: "#0A84FF" }
        }
    }

    TestCase {
        name: "BusinessCards"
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
        // `stateMaker`: a state's component, or a function making a feature's fixture.
        function make(stateMaker, frameComponent, values, width, height) {
            const state = typeof stateMaker === "function" ? stateMaker(values) : stateMaker.createObject(root, values)
            const frame = createTemporaryObject(frameComponent, root, { state: state, width: width || 238, height: height || 130 })
            frame.Window.window.update()
            waitForRendering(frame)
            root.calls = []
            return frame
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
            verify(lit > 60, "lit pixels: " + lit)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/" + file + ".png")
        }

        function test_frameViews_data() {
            return [
                { tag: "not connected", fields: {}, view: "businessSetup", message: "Connect Polar to see revenue.", button: "Set up", refresh: false },
                { tag: "first load", fields: { connected: true, busy: true }, view: "businessLoading", label: "Loading revenue…", refresh: true },
                { tag: "status", fields: { connected: true, status: "Add a Polar access token in Settings." }, view: "businessSetup",
                  message: "Add a Polar access token in Settings.", button: "Settings", refresh: true }
            ]
        }
        function test_frameViews(data) {
            const frame = make(root.revenueState, revenueFrame, { polar: businessFixtures.polar(data.fields) })
            for (const name of ["businessSetup", "businessLoading", "businessData"])
                compare(find(frame, name).visible, name === data.view, name)
            compare(find(frame, "businessRefresh").visible, data.refresh)
            if (data.view === "businessSetup") {
                compare(find(frame, "promptMessage").text, data.message)
                compare(find(frame, "promptButton").title, data.button)
                mouseClick(find(frame, "promptButton"))
                compare(root.calls, ["settings polarRevenue"])
            } else {
                compare(find(frame, "loadingLabel").text, data.label)
                compare(findAll(frame, "loadingBar").length, 2)
            }
        }

        function test_revenueFigures() {
            const frame = make(root.revenueState, revenueFrame, { polar: businessFixtures.polar({
                connected: true,
                snapshot: { today: 12000, yesterday: 10050, orders: 0, last7: 54000, mrr: 120000, subs: 2,
                            daily: [800, 0, 2500, 4000, 1000, 10050, 12000] }
            }) })
            compare(find(frame, "revenueToday").text, "$120")
            compare(find(frame, "deltaValue").text, "+$19.50")
            compare(find(frame, "revenueMRR").text, "MRR $1,200")
            compare(find(frame, "revenueCounts").text, "2 subs · 0 orders")
            const bars = findAll(frame, "revenueBar")
            compare(bars.length, 7)
            compare(bars[6].height, 14)
            compare(bars[6].opacity, 1)
            compare(bars[1].height, 2)
            compare(bars[1].opacity, 0.45)
            checkScreenshot(frame, "revenue-card")

            mouseClick(find(frame, "businessOpen"))
            mouseClick(find(frame, "businessRefresh"))
            compare(root.calls, ["open https://polar.sh/dashboard", "refresh"])
        }

        function test_cloudflareDeployAndVisitors() {
            const frame = make(root.cloudflareState, cloudflareFrame, { cloudflare: businessFixtures.cloudflare({
                connected: true, accountID: "acc", project: "site", zoneID: "z",
                deployment: { status: "success", url: "https://abc.site.pages.dev", minutesAgo: 5,
                              branch: "main", message: "Fix the pricing table on small screens" },
                traffic: { today: 1500, yesterday: 1200 }
            }) })
            compare(find(frame, "deployLabel").text, "Live")
            compare(find(frame, "deployAge").text, "5 minutes ago")
            compare(find(frame, "deployBranchText").text, "main")
            compare(find(frame, "visitorsToday").text, "1,500")
            compare(find(frame, "deltaValue").text, "+300")
            verify(!find(frame, "zonePrompt").visible)
            checkScreenshot(frame, "cloudflare-card")
            mouseClick(find(frame, "businessOpen"))
            mouseClick(find(frame, "businessRefresh"))
            compare(root.calls, ["open https://abc.site.pages.dev", "refresh"])
        }

        function test_cloudflareBuildingWithoutZone() {
            const frame = make(root.cloudflareState, cloudflareFrame, { cloudflare: businessFixtures.cloudflare({
                connected: true, accountID: "acc", project: "site",
                deployment: { status: "active", minutesAgo: 1 }
            }) })
            compare(find(frame, "deployLabel").text, "Building")
            verify(find(frame, "deploySpinner").visible)
            verify(!find(frame, "deployMark").visible)
            compare(find(frame, "deployMessage").text, "site")
            verify(!find(frame, "deployBranch").visible)
            verify(find(frame, "zonePrompt").visible)
            verify(!find(frame, "visitorsRow").visible)
        }

        function test_adSpendFigures() {
            const frame = make(root.revenueState, adSpendFrame, { metaAds: businessFixtures.metaAds({
                connected: true, accountID: "act_42", accounts: [["act_42", "EUR"]],
                snapshot: { today: 12.5, yesterday: 10, impressions: 1234567, clicks: 3400, ctr: 1.5, active: 4,
                            daily: [3, 5, 0, 8.25, 10, 11, 12.5] }
            }) })
            compare(find(frame, "adSpendToday").text, "€12.50")
            compare(find(frame, "deltaValue").text, "+€2.50")
            compare(find(frame, "adSpendCounts").text, "1.2M impr.  3.4K clicks  CTR 1.50%")
            compare(find(frame, "adSpendActive").text, "4 active")
            compare(findAll(frame, "revenueBar").length, 7)
            checkScreenshot(frame, "metaads-card")
            mouseClick(find(frame, "businessOpen"))
            compare(root.calls, ["open https://adsmanager.facebook.com/adsmanager/manage/campaigns?act=42"])
        }

        function test_adSpendWithoutTheChosenAccount() {
            const frame = make(root.revenueState, adSpendFrame, { metaAds: businessFixtures.metaAds({
                connected: true, accountID: "act_9", accounts: [["act_42", "EUR"]], snapshot: { today: 1 }
            }) })
            verify(!find(frame, "businessData").visible)
            verify(find(frame, "businessSetup").visible)
            compare(find(frame, "promptMessage").text, "Connect Meta to see ad spend.")
            compare(find(frame, "promptButton").title, "Settings")
        }
    }
}
