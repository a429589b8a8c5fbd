import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Core

// The translate band over states made here: typing settles into one translation, language
// changes translate at once, the buttons, the languages' names, the compact layout and the
// input's focus mirrored into the state's flag.
Item {
    id: root

    width: 600
    height: 260

    property var calls: []

    Component {
        id: stateComponent
        ToolBandTranslateState {
            onChooseTranslateSourceRequested: code => { root.calls.push("source:" + code); translateSource = code }
            onChooseTranslateTargetRequested: code => { root.calls.push("target:" + code); translateTarget = code }
            onRunTranslateRequested: text => root.calls.push("run:" + text)
            onClearTranslateRequested: root.calls.push("clear")
        }
    }
    Component {
        id: frameComponent
        Rectangle {
            property alias state: state
            color: "black"
            ToolBandTranslateState { id: state }
            TranslateBand { anchors.fill: parent; translate: state }
        }
    }
    Component { id: bandComponent; TranslateBand {} }

    ToolBandCheck {
        name: "TranslateBand"

        readonly property var languages: toolFixtures.languages([["en", "English"], ["ms", "Malay"], ["fr", "French"]])

        function makeBand(fields, width, height) {
            const state = stateComponent.createObject(root, fields || {})
            state.translateLanguages = languages
            const band = createTemporaryObject(bandComponent, root,
                                               { translate: state, width: width || 560, height: height || 196 })
            verify(band)
            waitForRendering(band)
            root.calls = []
            return band
        }
        function runs() {
            return root.calls.filter(call => call.startsWith("run:"))
        }

        function test_typingSettlesIntoOneTranslation() {
            const band = makeBand()
            mouseClick(findChild(band, "translateInput"))
            typeText("hello")
            verify(band.autoRunner.pending)
            compare(runs(), [])
            tryCompare(band.autoRunner, "pending", false)
            compare(runs(), ["run:hello"])
            // White space round the same text starts nothing.
            typeText("  ")
            verify(!band.autoRunner.pending)
            compare(runs(), ["run:hello"])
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
            band.translate.translateBusy = false
            tryCompare(band.autoRunner, "pending", false)
            compare(runs(), ["run:second"])
        }

        function test_languageChangeTranslatesAtOnce() {
            const band = makeBand()
            band.draft = "bonjour"
            tryCompare(band.autoRunner, "pending", false)
            root.calls = []
            const menu = findChild(band, "translateFrom")
            menu.choose("fr")
            compare(root.calls, ["source:fr", "run:bonjour"])
            // The language already chosen changes nothing.
            menu.choose("fr")
            compare(root.calls, ["source:fr", "run:bonjour"])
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
            compare(root.calls, ["run:hi"])
            band.translate.translateResult = "salut"
            toolFixtures.setClipboardText("")
            mouseClick(copy)
            compare(toolFixtures.clipboardText(), "salut")
            mouseClick(clear)
            compare(band.draft, "")
            compare(root.calls[root.calls.length - 1], "clear")
            band.translate.translateBusy = true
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
            verify(band.translate.translateFieldFocused)
            typeText("abc")
            band.translate.translateResult = "xyz"
            band.translate.translateFieldFocused = false
            verify(!input.activeFocus)
            compare(band.draft, "")
            verify(!band.autoRunner.pending)
            compare(band.translate.translateResult, "xyz")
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
            const frame = createTemporaryObject(frameComponent, root, { width: data.width, height: 196 })
            frame.state.translateLanguages = languages
            for (const key in data.fields)
                frame.state[key] = data.fields[key]
            checkScreenshot(frame, data.file)
        }
    }
}
