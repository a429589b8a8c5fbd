import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The keep-awake, colour picker, quick toggles and system monitor cards over features on test
// services (the keep-awake feature's screen saver grants every start, the colour picker's
// desktop picker answers at once, the quick toggles' readings never end, the system status'
// monitor takes no sample): each card's states, and its actions as the features' operations.
Item {
    id: root

    width: 300
    height: 260

    // The cards' actions, as "name" or "name:argument", in the order they asked for them.
    property var calls: []

    // What the quick toggles or system monitor card is handed: features whose states `values`
    // sets (the quick toggles' for that card, the system status' for the monitor), their
    // operations noted in `calls`.
    function cardFeatures(component, values) {
        const status = SystemStatusFixtures.make(component === monitorComponent ? values : {})
        status.called.connect(text => root.calls.push(text))
        const features = { systemStatus: status.feature }
        if (component === togglesComponent) {
            const toggles = QuickTogglesFixtures.make(values)
            toggles.called.connect(text => root.calls.push(text))
            features.quickToggles = toggles.feature
        }
        return features
    }
    Component { id: keepAwakeComponent; KeepAwakeCard { width: 220; height: 95; accent: "#ac8e68" } }
    Component { id: colorPickerComponent; ColorPickerCard { width: 220; height: 95; accent: "#ff375f" } }
    Component { id: togglesComponent; QuickTogglesCard { width: 220; height: 95; accent: "#40c8e0" } }
    Component { id: monitorComponent; SystemMonitorCard { width: 220; height: 95; accent: "#30d158" } }

    Component {
        id: chromeComponent
        Rectangle {
            color: "black"
            CardChrome {
                anchors.fill: parent
                accent: "#40c8e0"
            }
        }
    }

    SignalSpy {
        id: settledSpy
        signalName: "settled"
    }

    TestCase {
        name: "SystemCards"
        when: windowShown

        function makeCard(component, values) {
            root.calls = []
            const card = createTemporaryObject(component, root, root.cardFeatures(component, values))
            verify(card)
            card.Window.window.update()
            waitForRendering(card)
            return card
        }
        // The colour picker card, on a feature of its own; `fixture` answers its picks.
        function makeColorPickerCard(values) {
            const fixture = ColorPickerFixtures.make(values)
            fixture.called.connect(text => root.calls.push(text))
            root.calls = []
            const card = createTemporaryObject(colorPickerComponent, root, { colorPicker: fixture.feature })
            verify(card)
            card.Window.window.update()
            waitForRendering(card)
            return { card: card, fixture: fixture }
        }
        function makeKeepAwakeCard(values) {
            const fixture = KeepAwakeFixtures.make(values)
            fixture.called.connect(text => root.calls.push(text))
            root.calls = []
            const card = createTemporaryObject(keepAwakeComponent, root, { keepAwake: fixture.feature })
            verify(card)
            card.Window.window.update()
            waitForRendering(card)
            return card
        }
        function text(card, name) {
            return findChild(card, name).text
        }

        // Keep awake

        function test_keepAwakeOff() {
            const card = makeKeepAwakeCard({})
            compare(text(card, "keepAwakeState"), "OFF")
            compare(findChild(card, "keepAwakeIcon").name, "moon.zzz.fill")
            compare(text(card, "keepAwakeSleeps"), "Computer can sleep normally")
            verify(findChild(card, "keepAwakeSleeps").visible)
            verify(!findChild(card, "keepAwakeStatus").visible)
            verify(!findChild(card, "keepAwakeTick").running)
            verify(!findChild(card, "keepAwakeStop").visible)
        }

        // Each preset starts keep-awake for its period; the card then shows it on.
        function test_keepAwakePresets_data() {
            return [
                { tag: "one hour", preset: 0, call: "startKeepAwake:3600" },
                { tag: "two hours", preset: 1, call: "startKeepAwake:7200" },
                { tag: "until turned off", preset: 2, call: "startKeepAwake:undefined" },
            ]
        }
        function test_keepAwakePresets(data) {
            const card = makeKeepAwakeCard({})
            mouseClick(findChild(card, "keepAwakePreset" + data.preset))
            tryCompare(root, "calls", [data.call])
            compare(text(card, "keepAwakeState"), "ON")
        }

        function test_keepAwakeOn_data() {
            return [
                { tag: "until turned off", until: new Date(Date.UTC(4001, 0, 1)), pattern: /^Until off$/ },
                { tag: "90 minutes ahead", until: new Date(Date.now() + 90 * 60000), pattern: /^1:(29|30):\d\d$/ },
                { tag: "59 minutes ahead", until: new Date(Date.now() + 59 * 60000), pattern: /^(58|59):\d\d$/ },
                { tag: "in the past", until: new Date(Date.now() - 60000), pattern: /^0:00$/ },
            ]
        }
        function test_keepAwakeOn(data) {
            const card = makeKeepAwakeCard({ keepAwakeUntil: data.until })
            compare(text(card, "keepAwakeState"), "ON")
            compare(findChild(card, "keepAwakeIcon").name, "cup.and.saucer.fill")
            verify(data.pattern.test(text(card, "keepAwakeStatus")), text(card, "keepAwakeStatus"))
            verify(findChild(card, "keepAwakeTick").running)
            verify(findChild(card, "keepAwakePulse").running)
            mouseClick(findChild(card, "keepAwakeStop"))
            compare(root.calls, ["stopKeepAwake"])
            compare(text(card, "keepAwakeState"), "OFF")
            card.keepAwake.startKeepAwake(60)
            tryCompare(card, "isOn", true)
            // Hidden, the clock stops.
            card.visible = false
            verify(!findChild(card, "keepAwakeTick").running)
        }

        // Colour picker

        function test_colorPickerEmpty() {
            const card = makeColorPickerCard({}).card
            verify(findChild(card, "colorPickerEmpty").visible)
            verify(!findChild(card, "colorPickerLabel").visible)
            // The stored picks are read once the panel has settled.
            tryCompare(root, "calls", ["loadPickedColorsIfNeeded"])
        }

        function test_colorPickerPickAndCopy() {
            const made = makeColorPickerCard({ pickedColors: ["#112233", "#445566"] })
            const card = made.card
            compare(text(card, "colorPickerLabel"), "#112233")
            // The desktop's picker answers with a colour: the feature keeps it first and the
            // card confirms it.
            made.fixture.nextPick = "#AABBCC"
            mouseClick(findChild(card, "colorPickerPick"))
            verify(root.calls.indexOf("pickColor") >= 0)
            tryCompare(made.fixture.state, "pickedColors", ["#AABBCC", "#112233", "#445566"])
            compare(text(card, "colorPickerLabel"), "COPIED")
            compare(card.copiedHex, "#AABBCC")
            tryCompare(card, "copiedHex", "", 3000)
            compare(text(card, "colorPickerLabel"), "#AABBCC")
            // A swatch copies its text and keeps the order.
            root.calls = []
            // The pointer leaves the pick button first, as a hand does, taking its help away.
            mouseMove(findChild(card, "swatch_#445566"))
            mouseClick(findChild(card, "swatch_#445566"))
            compare(root.calls.filter(c => c.startsWith("copyColor")), ["copyColor"])
            compare(card.copiedHex, "#445566")
            // A second swatch moves the mark at once; the first one's end leaves it.
            mouseClick(findChild(card, "swatch_#112233"))
            compare(card.copiedHex, "#112233")
            compare(findChild(findChild(card, "swatch_#445566"), "swatchCheck").opacity < 1, true)
            tryCompare(card, "copiedHex", "", 3000)
            compare(made.fixture.state.pickedColors, ["#AABBCC", "#112233", "#445566"])
        }

        // Quick toggles

        function test_quickToggles() {
            const card = makeCard(togglesComponent, { quickToggles: systemFixtures.toggles({ microphoneMuted: true }) })
            const mic = findChild(card, "quickToggle2")
            compare(mic.Accessible.name, "Mic, Muted")
            compare(findChild(mic, "tileSymbol").name, "mic.slash.fill")
            // No desktop-icons switch here: the tile says so, dimmed, in place of a state.
            compare(findChild(findChild(card, "quickToggle1"), "tileCaption").text, "Not available")
            compare(findChild(card, "quickToggle1").opacity, 0.5)
            compare(findChild(card, "quickToggle0").opacity, 1)
            compare(findChild(findChild(card, "quickToggle3"), "tileCaption").text, "Normal ›")
            // Read once the panel has settled; later readings follow the sources' announcements
            // in the feature, with no timer of the card's own.
            tryCompare(root, "calls", ["refreshQuickToggles"])
            compare(findChild(card, "quickTogglesReread"), null)
            root.calls = []
            for (let i = 0; i < 4; ++i)
                mouseClick(findChild(card, "quickToggle" + i))
            // Each switch the desktop has is read again after (and again as the colour scheme
            // announces its change); the microphone here never answers.
            compare(root.calls.filter(call => call !== "refreshQuickToggles"),
                    ["toggleDarkMode", "toggleDesktopIcons", "toggleMicrophoneMute", "openBatterySettings"])
            compare(root.calls[1], "refreshQuickToggles")
            compare(root.calls[root.calls.indexOf("toggleDesktopIcons") + 1], "refreshQuickToggles")
        }

        function test_quickTogglesBackground() {
            const card = makeCard(togglesComponent, { quickToggles: systemFixtures.toggles({ darkMode: true }) })
            const dark = findChild(card, "quickToggle0")
            const desktop = findChild(card, "quickToggle1")
            fuzzyCompare(findChild(dark, "tileBackground").color.a, 0.09, 0.005)
            mouseMove(desktop, 5, 5)
            tryVerify(() => Math.abs(findChild(desktop, "tileBackground").color.a - 0.06) < 0.005)
        }

        // System monitor

        function test_monitorMeasuring() {
            const card = makeCard(monitorComponent, {})
            verify(findChild(card, "systemMeasuring").visible)
            verify(!findChild(card, "systemMemoryText").visible)
            verify(!findChild(card, "systemCPU").visible)
        }

        function test_monitorRows_data() {
            return [
                { tag: "one sample: rows, no sparklines", rows: [{ cpu: 12, memory: 40, memoryUsedBytes: 8589934592, down: 1048576, up: 1000 }],
                  cpu: "12%", hotCpu: false, sparkline: false, down: "1.0 MB/s", up: "1 KB/s" },
                { tag: "84.6 is not hot", rows: [{ cpu: 10, memory: 40, memoryUsedBytes: 8589934592, down: 0, up: 0 },
                                                 { cpu: 84.6, memory: 40, memoryUsedBytes: 8589934592, down: 0, up: 0 }],
                  cpu: "85%", hotCpu: false, sparkline: true, down: "0 KB/s", up: "0 KB/s" },
                { tag: "85 is hot", rows: [{ cpu: 10, memory: 90, memoryUsedBytes: 8589934592, down: 2048, up: 0 },
                                           { cpu: 85, memory: 90, memoryUsedBytes: 8589934592, down: 4096, up: 0 }],
                  cpu: "85%", hotCpu: true, sparkline: true, down: "4 KB/s", up: "0 KB/s" },
            ]
        }
        function test_monitorRows(data) {
            const card = makeCard(monitorComponent, { systemSamples: systemFixtures.samples(data.rows) })
            verify(!findChild(card, "systemMeasuring").visible)
            compare(text(card, "systemMemoryText"), "8.0 GB")
            compare(text(card, "systemCPUValue"), data.cpu)
            const orange = Appearance.systemColor("orange", true)
            compare(Qt.colorEqual(findChild(card, "systemCPUValue").color, orange), data.hotCpu)
            compare(findChild(card, "systemCPUSparkline").visible, data.sparkline)
            compare(findChild(card, "systemDownSparkline").visible, data.sparkline)
            compare(text(card, "systemDown"), data.down)
            compare(text(card, "systemUp"), data.up)
        }

        function test_screenshots_data() {
            return [
                { tag: "keep awake on", component: keepAwakeComponent, values: { keepAwakeUntil: new Date(Date.now() + 5400000) }, file: "keep-awake-on" },
                { tag: "keep awake off", component: keepAwakeComponent, values: {}, file: "keep-awake-off" },
                { tag: "colour picker", component: colorPickerComponent, values: { pickedColors: ["#FF375F", "#30D158", "#0A84FF", "#FFD60A", "#BF5AF2"] }, file: "color-picker" },
                { tag: "quick toggles", component: togglesComponent, values: { quickToggles: systemFixtures.toggles({ darkMode: true, microphoneMuted: true }) }, file: "quick-toggles" },
                { tag: "system monitor", component: monitorComponent,
                  values: { systemSamples: systemFixtures.samples([
                      { cpu: 20, memory: 55, memoryUsedBytes: 8589934592, down: 20000, up: 3000 },
                      { cpu: 45, memory: 56, memoryUsedBytes: 8689934592, down: 80000, up: 5000 },
                      { cpu: 30, memory: 56, memoryUsedBytes: 8789934592, down: 40000, up: 2000 },
                      { cpu: 60, memory: 57, memoryUsedBytes: 8889934592, down: 120000, up: 9000 } ]) }, file: "system-monitor" },
            ]
        }
        function test_screenshots(data) {
            const frame = createTemporaryObject(chromeComponent, root, { width: 238, height: 113 })
            const body = findChild(frame, "chromeBody")
            const card = data.component === keepAwakeComponent
                ? data.component.createObject(body, { keepAwake: KeepAwakeFixtures.make(data.values).feature })
                : data.component === colorPickerComponent
                ? data.component.createObject(body, { colorPicker: ColorPickerFixtures.make(data.values).feature })
                : data.component.createObject(body, root.cardFeatures(data.component, data.values))
            card.anchors.fill = body
            frame.Window.window.update()
            waitForRendering(frame)
            const image = grabImage(frame)
            compare(image.width, 238)
            compare(image.height, 113)
            // Not blank: bright text or tint pixels over the black cell.
            let lit = 0
            for (let y = 0; y < image.height; ++y) {
                for (let x = 0; x < image.width; ++x) {
                    const c = image.pixel(x, y)
                    if (Math.max(c.r, c.g, c.b) > 0.6)
                        ++lit
                }
            }
            verify(lit > 40, "lit pixels " + lit)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/" + data.file + ".png")
        }
    }
}
