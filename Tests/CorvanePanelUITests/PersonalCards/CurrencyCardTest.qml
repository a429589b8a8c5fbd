import QtQuick
import QtTest
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The currency converter over a markets feature on test services: the layout by size, the amount filter and
// result, the copy, the swap, the quick rates, the target's normalisation and the empty states.
Item {
    id: root
    width: 400
    height: 400

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    // What the card made the feature do: "refresh", "swap", and the base and target it holds
    // after each change, as "base:CODE" and "target:CODE".
    property var calls: []
    // The fixture of the card made last.
    property MarketsFeatureFixture fixture: null

    // The base is the euro, its rates wanted for the five codes the tests' rates hold.
    function makeFixture() {
        const fixture = MarketsFixtures.make({ currencyBase: "EUR", currencySymbols: ["USD", "GBP", "MYR", "JPY", "SGD"] })
        fixture.called.connect(text => {
            if (text === "refreshCurrency")
                root.calls.push("refresh")
            else if (text === "swapCurrencyBase")
                root.calls.push("swap")
        })
        fixture.state.currencyBaseChanged.connect(() => root.calls.push("base:" + fixture.state.currencyBase))
        fixture.state.currencyConverterTargetChanged.connect(
            () => root.calls.push("target:" + fixture.state.currencyConverterTarget))
        return fixture
    }
    Component {
        id: cardComponent
        CurrencyCard {
            width: 240
            height: 160
            accent: "#5e5ce6"
        }
    }
    CardShot { id: shot }

    TestCase {
        name: "CurrencyCard"
        when: windowShown

        function typeText(text) {
            for (const c of text) {
                if (c === " ")
                    keyClick(Qt.Key_Space)
                else
                    keyClick(c)
            }
        }

        function withRates(currency) {
            cardFixtures.set(currency, "currencyRates", [{ symbol: "USD", rate: 1.085 }, { symbol: "GBP", rate: 0.85 },
                                                         { symbol: "MYR", rate: 5.1 }, { symbol: "JPY", rate: 160.5 },
                                                         { symbol: "SGD", rate: 1.45 }])
        }
        // `fields` set at creation; with `rates` the five rates come first.
        function makeCard(fields, size, rates) {
            const currency = root.makeFixture()
            root.fixture = currency
            if (rates)
                withRates(currency)
            for (const key in fields)
                currency.assign(key, fields[key])
            const card = createTemporaryObject(cardComponent, root, { markets: currency.feature })
            if (size) {
                card.width = size.width
                card.height = size.height
            }
            root.calls = []
            verify(card)
            card.Window.window.update()
            waitForRendering(card)
            return card
        }

        function test_layout_data() {
            return [
                { tag: "209.9 wide, 149.9 high", width: 209.9, height: 149.9, compact: true, rateLine: false, quick: false },
                { tag: "210 wide, 150 high", width: 210, height: 150, compact: false, rateLine: true, quick: true },
            ]
        }
        function test_layout(data) {
            const card = makeCard({ currencyConverterTarget: "USD" }, data, true)
            compare(card.compact, data.compact)
            compare(findChild(card, "rateLine").visible, data.rateLine)
            compare(findChild(card, "quickRates").visible, data.quick)
            compare(findChild(card, "rateLine").text, "1 EUR = 1.085 USD · ECB live rate")
        }

        function test_amountFilterAndResult() {
            const card = makeCard({ currencyConverterTarget: "JPY" }, null, true)
            compare(findChild(card, "resultText").text, "160.5")
            const field = findChild(card, "amountField")
            field.forceActiveFocus()
            field.selectAll()
            typeText("12a3")
            compare(field.text, "123")
            compare(findChild(card, "resultText").text, "19,741.5")
            field.selectAll()
            typeText("1,5")
            compare(findChild(card, "resultText").text, "240.75")
            field.selectAll()
            typeText("123456789012345")
            compare(card.amountText, "123456789012")
            field.selectAll()
            typeText("1.2.3")
            compare(findChild(card, "resultText").text, "0")
        }

        function test_copyMarksAndClipboard() {
            const card = makeCard({ currencyConverterTarget: "USD" }, null, true)
            mouseClick(findChild(card, "resultButton"))
            verify(card.copied)
            compare(findChild(card, "copyMark").name, "checkmark")
            tryVerify(() => !card.copied, 3000)
        }

        function test_swap() {
            const card = makeCard({ currencyConverterTarget: "USD" }, null, true)
            mouseClick(findChild(card, "swapButton"))
            compare(root.calls, ["swap", "base:USD", "refresh", "target:EUR"])
            compare(card.swaps, 1)
        }

        function test_quickRateAndMenusSetTheTarget() {
            const card = makeCard({ currencyConverterTarget: "USD" }, null, true)
            const quick = findChild(card, "quickRate_GBP")
            verify(quick)
            mouseClick(quick)
            compare(root.calls, ["target:GBP"])
            const base = findChild(card, "baseMenu")
            const baseMenu = findChild(base, "codeMenu")
            compare(baseMenu.count, 10)
            baseMenu.itemAt(3).triggered()
            const targetMenu = findChild(findChild(card, "targetMenu"), "codeMenu")
            compare(targetMenu.count, 5)
            targetMenu.itemAt(2).triggered()
            compare(root.calls, ["target:GBP", "base:MYR", "refresh", "target:MYR"])
        }

        function test_normalisation() {
            // No rates: the stored choice stays, whatever the error does.
            const card = makeCard({ currencyConverterTarget: "CHF" })
            root.fixture.assign("currencyError", "Currency data unavailable")
            compare(card.marketsState.currencyConverterTarget, "CHF")
            // Rates without it: the first rate's code is stored.
            withRates(root.fixture)
            compare(card.marketsState.currencyConverterTarget, "USD")
            compare(root.calls, ["target:USD"])
        }

        function test_emptyStates_data() {
            return [
                { tag: "an error", fields: { currencyError: "Currency data unavailable", currencyUpdatedAt: new Date() }, error: true, text: "" },
                { tag: "not fetched yet", fields: {}, error: false, text: "Loading live ECB rates…" },
                { tag: "fetched, none for the base", fields: { currencyUpdatedAt: new Date() }, error: false, text: "No live rates for EUR" },
            ]
        }
        function test_emptyStates(data) {
            const card = makeCard(data.fields)
            verify(!findChild(card, "converter").visible)
            verify(!findChild(card, "swapButton").visible)
            compare(findChild(card, "retryCurrency").visible, data.error)
            if (data.error) {
                compare(findChild(card, "currencyErrorText").text, "Currency data unavailable")
                mouseClick(findChild(card, "retryCurrency"))
                compare(root.calls, ["refresh"])
            } else {
                compare(findChild(card, "currencyEmptyText").text, data.text)
            }
        }

        function test_screenshot() {
            const card = makeCard({ currencyConverterTarget: "MYR" }, null, true)
            const image = grabImage(card)
            compare(image.width, 240)
            compare(image.height, 160)
            verify(shot.accentPixels(image, Qt.color("#5e5ce6")) > 20)
            verify(shot.darkPixels(image) > 8000)
            if (screenshotDirectory !== "") {
                image.save(screenshotDirectory + "/currency-roomy.png")
                card.width = 180
                card.height = 120
                card.Window.window.update()
                waitForRendering(card)
                grabImage(card).save(screenshotDirectory + "/currency-compact.png")
            }
        }
    }
}
