import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The motion of the keep-awake, quick toggles, system monitor and colour picker cards: each
// change runs on the state spring from what is shown to the new state and ends there, is there
// at once under reduce motion, and runs no frame while the card is hidden. Runs once with
// motion and once with the desktop asking for less.
Item {
    id: root

    width: 300
    height: 260

    readonly property bool reduced: Motion.reduce

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Component { id: keepAwakeComponent; KeepAwakeCard { width: 220; height: 95; accent: "#ac8e68" } }
    Component { id: togglesComponent; QuickTogglesCard { width: 220; height: 95; accent: "#40c8e0" } }
    Component { id: monitorComponent; SystemMonitorCard { width: 220; height: 95; accent: "#30d158" } }
    Component { id: colorPickerComponent; ColorPickerCard { width: 220; height: 95; accent: "#ff375f" } }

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

    TestCase {
        name: "SystemCardMotion"
        when: windowShown

        // The card in its chrome at the deck's wide cell, so saved frames show it as the deck does.
        // `fixture` writes the state of the card's own feature: the quick toggles' or the
        // system status'.
        function makeCard(component, values) {
            const status = SystemStatusFixtures.make(component === monitorComponent ? values : {})
            const toggles = component === togglesComponent ? QuickTogglesFixtures.make(values) : null
            const features = { systemStatus: status.feature }
            if (toggles)
                features.quickToggles = toggles.feature
            const frame = createTemporaryObject(chromeComponent, root, { width: 238, height: 113 })
            const body = findChild(frame, "chromeBody")
            const card = component.createObject(body, features)
            card.anchors.fill = body
            frame.Window.window.update()
            waitForRendering(frame)
            return { frame: frame, card: card, fixture: toggles ?? status }
        }
        // The colour picker card, on a feature of its own; `fixture` writes its state.
        function makeColorPickerCard(values) {
            const fixture = ColorPickerFixtures.make(values)
            const frame = createTemporaryObject(chromeComponent, root, { width: 238, height: 113 })
            const body = findChild(frame, "chromeBody")
            const card = colorPickerComponent.createObject(body, { colorPicker: fixture.feature })
            card.anchors.fill = body
            frame.Window.window.update()
            waitForRendering(frame)
            return { frame: frame, card: card, fixture: fixture }
        }
        // The keep-awake card, on a feature of its own; `fixture` writes its state.
        function makeKeepAwakeCard() {
            const fixture = KeepAwakeFixtures.make({})
            const frame = createTemporaryObject(chromeComponent, root, { width: 238, height: 113 })
            const body = findChild(frame, "chromeBody")
            const card = keepAwakeComponent.createObject(body, { keepAwake: fixture.feature })
            card.anchors.fill = body
            frame.Window.window.update()
            waitForRendering(frame)
            return { frame: frame, card: card, fixture: fixture }
        }
        // Frames of a running motion, when pictures are asked for.
        function saveFrames(frame, motion, name) {
            for (let i = 0; screenshotDirectory !== "" && i < 30 && motion.running; ++i) {
                grabImage(frame).save(screenshotDirectory + "/" + name + "-" + String(i).padStart(2, "0") + ".png")
                wait(16)
            }
        }
        // The change has started from where it was shown: running on the state spring with
        // motion, at its end at once when reduced.
        function verifyStarted(motion, target) {
            if (root.reduced) {
                verify(!motion.running)
                compare(motion.value, target)
            } else {
                verify(motion.running)
                compare(motion.animation.duration, DeckMotion.state.duration)
            }
        }

        function test_keepAwakeSwitchRunsOnTheStateSpring() {
            const made = makeKeepAwakeCard()
            const card = made.card
            const motion = findChild(card, "keepAwakeSwitchMotion")
            const stop = findChild(card, "keepAwakeStop")
            const sleeps = findChild(card, "keepAwakeSleeps")
            compare(motion.value, 0)
            verify(!stop.visible)
            made.fixture.assign("keepAwakeUntil", new Date(Date.now() + 5400000))
            verifyStarted(motion, 1)
            if (!root.reduced) {
                // Mid-way both states show, the one left fading under the one reached.
                tryVerify(() => motion.value > 0.2 && motion.value < 0.8, 1000, String(motion.value))
                verify(stop.visible && stop.opacity < 1)
                verify(sleeps.visible && sleeps.opacity > 0)
                saveFrames(made.frame, motion, "keep-awake-switch")
            }
            tryVerify(() => !motion.running)
            compare(motion.value, 1)
            compare(stop.opacity, 1)
            verify(!sleeps.visible)
            verify(Qt.colorEqual(findChild(card, "keepAwakeState").color, card.accent))
            // A new end time alone does not run the switch.
            made.fixture.assign("keepAwakeUntil", new Date(Date.now() + 3600000))
            verify(!motion.running)
            // A hidden card switches at once.
            card.visible = false
            made.fixture.assign("keepAwakeUntil", undefined)
            verify(!motion.running)
            compare(motion.value, 0)
        }

        function test_quickToggleSwitchRunsOnTheStateSpring() {
            const made = makeCard(togglesComponent, { quickToggles: systemFixtures.toggles({}) })
            const mic = findChild(made.card, "quickToggle2")
            const motion = findChild(mic, "tileSwitchMotion")
            const caption = findChild(mic, "tileCaption")
            const background = findChild(mic, "tileBackground")
            const muted = findChild(findChild(mic, "tileSymbol"), "onGlyph")
            compare(motion.value, 0)
            fuzzyCompare(background.color.a, 0.035, 0.005)
            made.fixture.assign("quickToggles", systemFixtures.toggles({ microphoneMuted: true }))
            compare(caption.text, "Muted")
            verifyStarted(motion, 1)
            // Only the tile that switched moves.
            verify(!findChild(findChild(made.card, "quickToggle0"), "tileSwitchMotion").running)
            if (!root.reduced) {
                tryVerify(() => motion.value > 0.2 && motion.value < 0.8, 1000, String(motion.value))
                verify(caption.opacity > 0 && caption.opacity < 1)
                verify(muted.opacity > 0 && muted.opacity < 1 && muted.scale < 1)
                verify(background.color.a > 0.035 && background.color.a < 0.09)
                saveFrames(made.frame, motion, "quick-toggle-switch")
            }
            tryVerify(() => !motion.running)
            compare(motion.value, 1)
            compare(caption.opacity, 1)
            compare(muted.opacity, 1)
            fuzzyCompare(background.color.a, 0.09, 0.005)
            // A hidden card switches at once.
            made.card.visible = false
            made.fixture.assign("quickToggles", systemFixtures.toggles({}))
            verify(!motion.running)
            compare(motion.value, 0)
            compare(caption.text, "Live")
        }

        // Samples of the system monitor, the levels given and the rest fixed.
        function sample(cpu, memory) {
            return { cpu: cpu, memory: memory, memoryUsedBytes: 8589934592, down: 40000, up: 2000 }
        }
        function test_monitorLevelsMoveOnTheStateSpring() {
            const first = [sample(30, 40), sample(20, 40)]
            const made = makeCard(monitorComponent, { systemSamples: systemFixtures.samples(first) })
            const cpu = findChild(made.card, "systemCPUValue")
            const memory = findChild(made.card, "systemMemoryValue")
            const motion = findChild(cpu, "levelMotion")
            const bar = findChild(made.card, "systemMemoryBar")
            const track = bar.parent.width
            const orange = Appearance.systemColor("orange", true)
            compare(cpu.text, "20%")
            fuzzyCompare(bar.width, track * 0.4, 0.5)
            made.fixture.assign("systemSamples", systemFixtures.samples(first.concat([sample(90, 80)])))
            verifyStarted(motion, 90)
            verifyStarted(findChild(memory, "levelMotion"), 80)
            if (!root.reduced) {
                // The numbers between pass by, the bar grows and the orange blends in.
                tryVerify(() => parseInt(cpu.text) > 30 && parseInt(cpu.text) < 80, 1000, String(cpu.text))
                verify(bar.width > track * 0.4 && bar.width < track * 0.8, bar.width)
                verify(!Qt.colorEqual(cpu.color, orange) && !Qt.colorEqual(cpu.color, "white"))
                saveFrames(made.frame, motion, "system-monitor-levels")
            }
            tryVerify(() => !motion.running)
            compare(cpu.text, "90%")
            compare(memory.text, "80%")
            fuzzyCompare(bar.width, track * 0.8, 0.5)
            verify(Qt.colorEqual(cpu.color, orange))
            // A hidden card shows the new levels at once.
            made.card.visible = false
            tryVerify(() => !motion.active)
            made.fixture.assign("systemSamples", systemFixtures.samples(first))
            verify(!motion.running)
            compare(cpu.text, "20%")
            fuzzyCompare(bar.width, track * 0.4, 0.5)
        }

        function test_monitorFirstSampleShowsAtOnce() {
            const made = makeCard(monitorComponent, {})
            const cpu = findChild(made.card, "systemCPUValue")
            const motion = findChild(cpu, "levelMotion")
            made.fixture.assign("systemSamples", systemFixtures.samples([sample(64, 40)]))
            verify(!motion.running)
            compare(cpu.text, "64%")
        }

        function test_swatchesMoveOnTheStateSpring() {
            const picks = ["#FF375F", "#30D158", "#0A84FF", "#FFD60A"]
            const made = makeColorPickerCard({ pickedColors: picks })
            const first = findChild(made.card, "swatch_#FF375F")
            const fourth = findChild(made.card, "swatch_#FFD60A")
            const cell = first.width + 4
            const line = first.height + 4
            const motion = findChild(first, "swatchColumn")
            compare(first.x, 0)
            fuzzyCompare(fourth.x, 3 * cell, 0.5)
            compare(fourth.y, 0)
            // A new pick: it fades in first, the others slide one place on, the fourth to the
            // second row.
            made.fixture.assign("pickedColors", ["#BF5AF2"].concat(picks))
            const added = findChild(made.card, "swatch_#BF5AF2")
            verifyStarted(motion, 1)
            if (!root.reduced) {
                verify(findChild(added, "swatchFade").running)
                tryVerify(() => first.x > 0.2 * cell && first.x < 0.8 * cell, 1000, String(first.x))
                verify(added.opacity > 0 && added.opacity < 1, added.opacity)
                verify(fourth.y > 0 && fourth.y < line && fourth.x > 0 && fourth.x < 3 * cell)
                saveFrames(made.frame, motion, "color-swatches-move")
            }
            tryVerify(() => !motion.running)
            fuzzyCompare(first.x, cell, 0.5)
            compare(fourth.x, 0)
            compare(fourth.y, line)
            compare(added.opacity, 1)
            // A dropped pick fades out where it was, then is gone.
            made.fixture.assign("pickedColors", ["#BF5AF2", "#FF375F", "#30D158", "#0A84FF"])
            if (!root.reduced) {
                verify(findChild(fourth, "swatchFade").running)
                tryVerify(() => fourth.opacity > 0 && fourth.opacity < 1, 1000, String(fourth.opacity))
                compare(fourth.y, line)
            }
            tryVerify(() => findChild(made.card, "swatch_#FFD60A") === null)
            // A hidden card takes the new order at once.
            made.card.visible = false
            made.fixture.assign("pickedColors", picks)
            verify(!motion.running)
            compare(first.x, 0)
            tryVerify(() => findChild(made.card, "swatch_#BF5AF2") === null)
        }
    }
}
