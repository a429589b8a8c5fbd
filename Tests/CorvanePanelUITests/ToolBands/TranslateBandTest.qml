import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The translate band over a translate feature whose client answers at once: typing settles into
// one translation, language changes translate at once, the buttons, the languages' names, the
// compact layout and the input's focus mirrored into the state's flag.
Item {
    id: root

    width: 600
    height: 260

    // The feature's operations by name, and "translate:<text>" for each text it translated.
    property var calls: []

    Component {
        id: frameComponent
        Rectangle {
            id: frame
            required property TranslateFeature translate
            color: "black"
            TranslateBand { anchors.fill: parent; translate: frame.translate }
        }
    }
    Component { id: bandComponent; TranslateBand {} }

    ToolBandCheck {
        name: "TranslateBand"

        property TranslateFeatureFixture fixture: null

        function makeBand(fields, width, height) {
            fixture = TranslateFixtures.make(fields || {})
            fixture.called.connect(text => root.calls.push(text))
            const band = createTemporaryObject(bandComponent, root,
                                               { translate: fixture.feature, width: width || 560, height: height || 196 })
            verify(band)
            band.Window.window.update()
            waitForRendering(band)
            root.calls = []
            return band
        }
        function runs() {
            return root.calls.filter(call => call.startsWith("translate:"))
        }

        function test_typingSettlesIntoOneTranslation() {
            const band = makeBand()
            mouseClick(findChild(band, "translateInput"))
            typeText("hello")
            verify(band.autoRunner.pending)
            compare(runs(), [])
            tryCompare(band.autoRunner, "pending", false)
            compare(runs(), ["translate:hello"])
            // White space round the same text starts nothing.
            typeText("  ")
            verify(!band.autoRunner.pending)
            compare(runs(), ["translate:hello"])
        }

        function test_blankDraftStartsNothing() {
            const band = makeBand()
            band.draft = "  \n "
            verify(!band.autoRunner.pending)
            verify(findChild(band, "translateRun").enabled)
            verify(!findChild(band, "translatePlaceholder").visible)
        }

        function test_busyModelIsAwaitedThenDropped() {
            const band = makeBand({ translateBusy: true })
            band.autoRunner.settleDelay = 10
            band.autoRunner.pollInterval = 10
            band.draft = "first"
            tryCompare(band.autoRunner, "pending", false)
            compare(runs(), [])
            band.draft = "second"
            fixture.assign("translateBusy", false)
            tryCompare(band.autoRunner, "pending", false)
            compare(runs(), ["translate:second"])
        }

        function test_languageChangeTranslatesAtOnce() {
            const band = makeBand()
            band.draft = "bonjour"
            tryCompare(band.autoRunner, "pending", false)
            root.calls = []
            const menu = findChild(band, "translateFrom")
            menu.choose("fr")
            compare(root.calls, ["chooseTranslateSource", "runTranslate", "translate:bonjour"])
            compare(fixture.state.translateSource, "fr")
            // The language already chosen changes nothing.
            menu.choose("fr")
            compare(root.calls, ["chooseTranslateSource", "runTranslate", "translate:bonjour"])
        }

        function test_buttons() {
            const band = makeBand()
            const run = findChild(band, "translateRun")
            const copy = findChild(band, "translateCopy")
            const clear = findChild(band, "translateClear")
            verify(!run.enabled)
            verify(!copy.enabled)
            verify(!clear.enabled)
            band.draft = "hi"
            mouseClick(run)
            verify(!band.autoRunner.pending)
            compare(root.calls, ["runTranslate", "translate:hi"])
            compare(fixture.state.translateResult, "[hi]")
            fixture.assign("translateResult", "salut")
            toolFixtures.setClipboardText("")
            mouseClick(copy)
            compare(toolFixtures.clipboardText(), "salut")
            mouseClick(clear)
            compare(band.draft, "")
            compare(root.calls[root.calls.length - 1], "clearTranslate")
            compare(fixture.state.translateResult, "")
            fixture.assign("translateBusy", true)
            verify(!clear.enabled)
            verify(!run.enabled)
        }

        function test_languageNames_data() {
            return [
                { tag: "auto on FROM", source: "auto", target: "en", from: "Auto detect", to: "English" },
                { tag: "unknown source upper-cased", source: "xx", target: "ms", from: "XX", to: "Malay" },
                { tag: "auto on TO upper-cased", source: "en", target: "auto", from: "English", to: "AUTO" },
            ]
        }
        function test_languageNames(data) {
            const band = makeBand({ translateSource: data.source, translateTarget: data.target })
            compare(findChild(band, "translateFrom").selectionName, data.from)
            compare(findChild(band, "translateTo").selectionName, data.to)
        }

        function test_layout_data() {
            return [
                { tag: "359 is compact", width: 359, height: 196, compact: true, panel: (196 - 80 - 8) / 2 },
                { tag: "360 side by side", width: 360, height: 196, compact: false, panel: 196 - 66 },
                { tag: "too low", width: 300, height: 70, compact: true, panel: 0 },
            ]
        }
        function test_layout(data) {
            const band = makeBand({}, data.width, data.height)
            compare(band.compact, data.compact)
            compare(findChild(band, "translateInputPanel").height, data.panel)
            compare(findChild(band, "translateRun").text, data.compact ? "" : "Translate")
        }

        function test_focusFlagBothWays() {
            const band = makeBand()
            const input = findChild(band, "translateInput")
            mouseClick(input)
            verify(fixture.state.translateFieldFocused)
            typeText("abc")
            fixture.assign("translateResult", "xyz")
            fixture.assign("translateFieldFocused", false)
            verify(!input.activeFocus)
            compare(band.draft, "")
            verify(!band.autoRunner.pending)
            compare(fixture.state.translateResult, "xyz")
        }

        function test_screenshots_data() {
            return [
                { tag: "empty", file: "translate-empty", width: 560, fields: {} },
                { tag: "result", file: "translate-result", width: 560,
                  fields: { translateSource: "ms", translateTarget: "en", translateResult: "Good morning, how are you?" } },
                { tag: "compact", file: "translate-compact", width: 340,
                  fields: { translateResult: "Bonjour", translateBusy: true } },
            ]
        }
        function test_screenshots(data) {
            const frame = createTemporaryObject(frameComponent, root,
                                                { width: data.width, height: 196,
                                                  translate: TranslateFixtures.make(data.fields).feature })
            checkScreenshot(frame, data.file)
        }
    }
}
