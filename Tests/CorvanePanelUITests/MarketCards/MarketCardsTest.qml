import QtQuick
import QtTest
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The stock and crypto cards over markets features on test services: the shown entry's price, pill and
// sparkline, the message without a quote, stepping with wrap-around and the history requests
// it makes, the reset when the list shrinks, and the sparkline's own drawing.
Item {
    id: root

    width: 300
    height: 260

    // The history requests, as "stock:SYMBOL" or "crypto:id", in the order the cards made them.
    property var calls: []

    // The fixture of the card made last; its state is written through it.
    property MarketsFeatureFixture fixture: null

    // The feature's history requests reach its services as "stockHistory SYMBOL" and
    // "cryptoHistory id".
    function makeState(values) {
        const fixture = MarketsFixtures.make(values)
        fixture.called.connect(text => {
            const words = text.split(" ")
            if (words[0] === "stockHistory")
                root.calls.push("stock:" + words[1])
            else if (words[0] === "cryptoHistory")
                root.calls.push("crypto:" + words[1])
        })
        return fixture
    }
    Component {
        id: stockComponent
        StockCard {
            width: 220
            height: 113
            accent: "#30d158"
        }
    }
    Component {
        id: cryptoComponent
        CryptoCard {
            width: 220
            height: 113
            accent: "#ff9f0a"
        }
    }
    Component {
        id: sparklineComponent
        SparklineView {
            width: 100
            height: 44
        }
    }

    function stocks() {
        return marketFixtures.stocks([
            { symbol: "AAPL", price: 187.424, change: 2.1, changePercent: 1.14 },
            { symbol: "SPY", price: 512.3, change: -1.2, changePercent: -0.23 },
            { symbol: "QQQ", price: 430, change: -0.01, changePercent: 0.2 },
        ])
    }
    function coins() {
        return marketFixtures.coins([
            { coinID: "bitcoin", name: "Bitcoin", symbol: "BTC", priceUSD: 64210.6, change24h: 3.14 },
            { coinID: "ethereum", name: "Ethereum", symbol: "ETH", priceUSD: 999.994, change24h: -0.04 },
        ])
    }

    TestCase {
        name: "MarketCards"
        when: windowShown

        function makeCard(component, values) {
            // Not temporary: the feature outlives the card, as the application's does.
            const state = root.makeState(values)
            root.fixture = state
            root.calls = []
            const card = createTemporaryObject(component, root, { markets: state.feature })
            verify(card)
            card.Window.window.update()
            waitForRendering(card)
            return card
        }
        function text(card, name) {
            return findChild(card, name).text
        }

        function test_stockShowsTheShownTicker() {
            const card = makeCard(stockComponent, {
                stockSymbols: ["AAPL", "SPY", "QQQ"], stockQuotes: root.stocks(),
                stockHistory: [1, 3, 2], stockHistorySymbol: "AAPL" })
            // Coming on screen asks for the first ticker's history.
            compare(root.calls, ["stock:AAPL"])
            compare(text(card, "marketName"), "AAPL")
            compare(text(card, "marketPrice"), "$187.42")
            compare(text(card, "marketPillText"), "+1.1%")
            compare(text(card, "marketCaption"), "CNBC · Yahoo 1mo")
            verify(findChild(card, "marketName").visible)
            verify(!findChild(card, "marketMessage").visible)
            const sparkline = findChild(card, "marketSparkline")
            compare(sparkline.values.length, 3)
            verify(sparkline.up)
            // The next ticker: its quote, and no history, as the model's belongs to AAPL.
            mouseClick(findChild(card, "marketNext"))
            compare(root.calls, ["stock:AAPL", "stock:SPY"])
            compare(text(card, "marketName"), "SPY")
            compare(text(card, "marketPillText"), "-0.2%")
            verify(!sparkline.up)
            compare(sparkline.values.length, 0)
            verify(sparkline.showsMidline)
            // Colour by the change, the plus by the percentage.
            mouseClick(findChild(card, "marketNext"))
            compare(text(card, "marketPillText"), "+0.2%")
            verify(!sparkline.up)
        }

        function test_steppingWrapsAndAsks_data() {
            return [
                { tag: "back from the first of five", clicks: ["marketPrevious"], shown: "E", asked: ["stock:A", "stock:E"] },
                { tag: "forward twice", clicks: ["marketNext", "marketNext"], shown: "C", asked: ["stock:A", "stock:B", "stock:C"] },
                { tag: "round the list", clicks: ["marketPrevious", "marketNext"], shown: "A", asked: ["stock:A", "stock:E", "stock:A"] },
            ]
        }
        function test_steppingWrapsAndAsks(data) {
            const card = makeCard(stockComponent, { stockSymbols: ["A", "B", "C", "D", "E"],
                                                    stockQuotes: marketFixtures.stocks([]) })
            for (const name of data.clicks)
                mouseClick(findChild(card, name))
            compare(card.entry, data.shown)
            compare(root.calls, data.asked)
            // No quote for the entry: the loading message.
            verify(findChild(card, "marketMessage").visible)
            compare(text(card, "marketMessage"), "Loading…")
        }

        function test_aListOfOneStillAsks() {
            const card = makeCard(cryptoComponent, { cryptoIDs: ["bitcoin"], cryptoQuotes: root.coins() })
            mouseClick(findChild(card, "marketNext"))
            mouseClick(findChild(card, "marketPrevious"))
            compare(card.index, 0)
            compare(root.calls, ["crypto:bitcoin", "crypto:bitcoin", "crypto:bitcoin"])
        }

        function test_anEmptyListDoesNothing() {
            const card = makeCard(stockComponent, { stockSymbols: [], stockError: "Stocks unavailable." })
            mouseClick(findChild(card, "marketNext"))
            mouseClick(findChild(card, "marketPrevious"))
            compare(root.calls, [])
            compare(card.index, 0)
            compare(text(card, "marketMessage"), "Stocks unavailable.")
        }

        function test_shrinkingTheListResets() {
            const card = makeCard(stockComponent, { stockSymbols: ["A", "B", "C", "D", "E"] })
            mouseClick(findChild(card, "marketPrevious"))
            compare(card.index, 4)
            root.calls = []
            root.fixture.assign("stockSymbols", ["A", "B", "C"])
            compare(card.index, 0)
            compare(card.entry, "A")
            compare(root.calls, ["stock:A"])
            // Adding keeps the position and asks for whatever it now shows.
            mouseClick(findChild(card, "marketNext"))
            root.calls = []
            root.fixture.assign("stockSymbols", ["Z", "A", "B", "C"])
            compare(card.index, 1)
            compare(root.calls, ["stock:A"])
        }

        function test_errorOnlyWithoutAQuote() {
            const card = makeCard(stockComponent, { stockSymbols: ["AAPL"], stockQuotes: root.stocks(),
                                                    stockError: "Stocks unavailable." })
            verify(!findChild(card, "marketMessage").visible)
            root.fixture.assign("stockQuotes", marketFixtures.stocks([{ symbol: "SPY", price: 1, change: 0, changePercent: 0 }]))
            // Quotes of other tickers do not help.
            verify(findChild(card, "marketMessage").visible)
            compare(text(card, "marketMessage"), "Stocks unavailable.")
        }

        function test_cryptoShowsTheTicker() {
            const card = makeCard(cryptoComponent, {
                cryptoIDs: ["bitcoin", "ethereum"], cryptoQuotes: root.coins(),
                cryptoHistory: [5, 4, 6, 7], cryptoHistoryID: "bitcoin",
                stockHistory: [1, 2], stockHistorySymbol: "bitcoin" })
            compare(root.calls, ["crypto:bitcoin"])
            compare(text(card, "marketName"), "BTC")
            compare(text(card, "marketPrice"), "$64211")
            compare(text(card, "marketPillText"), "+3.1%")
            compare(text(card, "marketCaption"), "CoinGecko · 7d")
            compare(findChild(card, "marketSparkline").values.length, 4)
            mouseClick(findChild(card, "marketNext"))
            compare(text(card, "marketName"), "ETH")
            compare(text(card, "marketPrice"), "$999.99")
            compare(text(card, "marketPillText"), "-0.0%")
            verify(!findChild(card, "marketSparkline").up)
            // The history held for bitcoin is never drawn for ethereum.
            compare(findChild(card, "marketSparkline").values.length, 0)
            compare(findChild(card, "marketPrevious").Accessible.name, "Previous coin")
            compare(findChild(card, "marketNext").Accessible.name, "Next coin")
        }

        function test_sparklineDrawing_data() {
            return [
                { tag: "empty: midline only", values: [], midline: true },
                { tag: "one value: midline only", values: [4], midline: true },
                { tag: "flat: dot on the bottom-right corner", values: [2, 2, 2], midline: false, dotX: 100, dotY: 44 },
                { tag: "rising pair: dot on the top-right corner", values: [1, 2], midline: false, dotX: 100, dotY: 0 },
                { tag: "last is lowest", values: [3, 1, 0], midline: false, dotX: 100, dotY: 44 },
            ]
        }
        function test_sparklineDrawing(data) {
            const sparkline = createTemporaryObject(sparklineComponent, root)
            sparkline.values = data.values
            sparkline.Window.window.update()
            waitForRendering(sparkline)
            compare(findChild(sparkline, "sparklineMidline").visible, data.midline)
            compare(findChild(sparkline, "sparklineChart").visible, !data.midline)
            const dot = findChild(sparkline, "sparklineDot")
            compare(dot.visible, !data.midline)
            if (data.midline)
                return
            fuzzyCompare(dot.x + dot.width / 2, data.dotX, 0.01)
            fuzzyCompare(dot.y + dot.height / 2, data.dotY, 0.01)
            // The colour alone follows `up`; the points stay.
            const before = sparkline.points
            sparkline.up = false
            compare(sparkline.points, before)
            verify(sparkline.tint.r > sparkline.tint.g)
        }

        // In a deck cell one unit high the sparkline gives way so that the caption and every
        // text stay inside the chrome, whole; with two units it keeps its 44 points.
        function test_cellFitsTheCard_data() {
            const rows = []
            for (const width of [116, 180, 238]) {
                rows.push({ tag: "stock " + width + "x113", component: stockComponent, width: width, height: 113, full: false })
                rows.push({ tag: "crypto " + width + "x113", component: cryptoComponent, width: width, height: 113, full: false })
            }
            rows.push({ tag: "stock 238x232", component: stockComponent, width: 238, height: 232, full: true })
            return rows
        }
        function test_cellFitsTheCard(data) {
            const state = root.makeState({
                stockSymbols: ["AAPL"], stockQuotes: root.stocks(),
                stockHistory: [182, 184, 183.5, 186, 185, 187.4], stockHistorySymbol: "AAPL",
                cryptoIDs: ["bitcoin"], cryptoQuotes: root.coins(),
                cryptoHistory: [64000, 64500, 63900, 64210], cryptoHistoryID: "bitcoin" })
            const frame = createTemporaryObject(chromeComponent, root, { width: data.width, height: data.height })
            const body = findChild(frame, "chromeBody")
            const card = data.component.createObject(body, { markets: state.feature })
            card.anchors.fill = body
            frame.Window.window.update()
            waitForRendering(frame)
            const sparkline = findChild(card, "marketSparkline")
            if (data.full)
                compare(sparkline.height, 44)
            else
                verify(sparkline.height >= 16 && sparkline.height <= 44, "sparkline " + sparkline.height)
            for (const name of ["marketName", "marketPrice", "marketPillText", "marketCaption", "marketSparkline"]) {
                const item = findChild(card, name)
                verify(item.visible, name)
                const box = item.mapToItem(body, 0, 0, item.width, item.height)
                verify(box.x >= -0.5 && box.y >= -0.5, name + " starts inside")
                verify(box.x + box.width <= body.width + 0.5, name + " ends at " + (box.x + box.width) + " of " + body.width)
                verify(box.y + box.height <= body.height + 0.5, name + " ends at " + (box.y + box.height) + " of " + body.height)
            }
            const caption = findChild(card, "marketCaption")
            verify(!caption.truncated, "the caption is whole")
            const priceText = findChild(card, "marketPrice")
            verify(!priceText.truncated, "the price is whole")
            verify(priceText.contentWidth <= priceText.width + 0.5, "the price fits: " + priceText.contentWidth + " in " + priceText.width)
            compare(caption.width, caption.implicitWidth)
            // The sparkline sits between the price row and the caption.
            const price = findChild(card, "marketPrice")
            verify(sparkline.mapToItem(body, 0, 0).y >= price.mapToItem(body, 0, price.height).y)
            verify(sparkline.mapToItem(body, 0, sparkline.height).y <= caption.mapToItem(body, 0, 0).y + 0.5)
            if (screenshotDirectory !== "")
                grabImage(frame).save(screenshotDirectory + "/fit-" + data.tag.replace(" ", "-") + ".png")
        }

        function test_screenshots_data() {
            return [
                { tag: "stock small", component: stockComponent, width: 116, height: 113, file: "stock-small" },
                { tag: "stock medium", component: stockComponent, width: 238, height: 113, file: "stock-medium" },
                { tag: "stock large", component: stockComponent, width: 238, height: 232, file: "stock-large" },
                { tag: "crypto medium", component: cryptoComponent, width: 238, height: 113, file: "crypto-medium" },
            ]
        }
        function test_screenshots(data) {
            const state = root.makeState({
                stockSymbols: ["AAPL", "SPY"], stockQuotes: root.stocks(),
                stockHistory: [182, 184, 183.5, 186, 185, 187.4], stockHistorySymbol: "AAPL",
                cryptoIDs: ["ethereum"], cryptoQuotes: root.coins(),
                cryptoHistory: [1040, 1020, 1010, 1030, 1005, 999.99], cryptoHistoryID: "ethereum" })
            // The card in its chrome, as the deck shows it.
            const frame = createTemporaryObject(chromeComponent, root, { width: data.width, height: data.height })
            const body = findChild(frame, "chromeBody")
            const card = data.component.createObject(body, { markets: state.feature })
            card.anchors.fill = body
            frame.Window.window.update()
            waitForRendering(frame)
            const image = grabImage(frame)
            compare(image.width, data.width)
            compare(image.height, data.height)
            // Not blank: white price text and the pill's green or red are both there.
            let white = 0
            let tinted = 0
            for (let y = 0; y < image.height; ++y) {
                for (let x = 0; x < image.width; ++x) {
                    const c = image.pixel(x, y)
                    if (c.r > 0.9 && c.g > 0.9 && c.b > 0.9)
                        ++white
                    else if (Math.abs(c.r - c.g) > 0.3)
                        ++tinted
                }
            }
            verify(white > 20, "white pixels " + white)
            verify(tinted > 20, "tinted pixels " + tinted)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/" + data.file + ".png")
        }
    }

    // A black deck cell with the card chrome, for pictures as the deck shows them.
    Component {
        id: chromeComponent
        Rectangle {
            color: "black"
            CardChrome {
                id: chrome
                anchors.fill: parent
                accent: "#30d158"
            }
        }
    }
}
