import QtQuick
import QtTest
import Corvane.Core
import Corvane.Models
import Corvane.DashboardUI
import Corvane.ShortcutsTesting

// The keyboard shortcuts section offscreen on a free-standing state: the rows show the state's
// combinations, the reset buttons follow the defaults, captures and resets become requests, a
// refused press asks for the sound, the settings sentence shows and fades, and its picture.
Rectangle {
    id: root

    width: 560
    height: 300
    color: "#f2f2f7"

    Component {
        id: stateComponent
        ShortcutSettingsState { }
    }
    Component {
        id: sectionComponent
        ShortcutSettingsSection {
            x: 20
            y: 20
            width: 520
            dark: false
        }
    }
    Component {
        id: spyComponent
        SignalSpy { }
    }

    TestCase {
        name: "ShortcutSettingsSection"
        when: windowShown

        function make() {
            const state = createTemporaryObject(stateComponent, root)
            const section = createTemporaryObject(sectionComponent, root, {shortcutSettings: state})
            const spies = {}
            for (const name of ["recordNotchToggleShortcutRequested", "recordSearchShortcutRequested",
                                "resetNotchToggleShortcutRequested", "resetSearchShortcutRequested",
                                "playRefusalSoundRequested"])
                spies[name] = createTemporaryObject(spyComponent, root, {target: state, signalName: name})
            return {state, section, spies}
        }

        function row(section, name) {
            return findChild(section, name)
        }

        function test_resetButtonsFollowTheDefaults() {
            const made = make()
            for (const name of ["toggleRow", "searchRow"]) {
                const reset = findChild(row(made.section, name), "resetButton")
                verify(!reset.enabled)
                compare(reset.tip, "Already the default shortcut")
            }
            made.state.notchToggleShortcut = ShortcutsFixtures.combo(40, 0x900)
            const toggleReset = findChild(row(made.section, "toggleRow"), "resetButton")
            verify(toggleReset.enabled)
            compare(toggleReset.tip, "Restore the default shortcut")
            compare(findChild(row(made.section, "toggleRow"), "recorderText").text, "Ctrl+Alt+K")
            verify(!findChild(row(made.section, "searchRow"), "resetButton").enabled)
            mouseClick(toggleReset)
            compare(made.spies.resetNotchToggleShortcutRequested.count, 1)
            compare(made.spies.resetSearchShortcutRequested.count, 0)
        }

        function test_capturesBecomeRequests_data() {
            return [
                {tag: "play or pause", row: "toggleRow", request: "recordNotchToggleShortcutRequested"},
                {tag: "search", row: "searchRow", request: "recordSearchShortcutRequested"},
            ]
        }

        function test_capturesBecomeRequests(data) {
            const made = make()
            const recorder = findChild(row(made.section, data.row), "recorder")
            mouseClick(recorder)
            keyClick(Qt.Key_K, Qt.ControlModifier | Qt.AltModifier)
            compare(made.spies[data.request].count, 1)
            verify(ShortcutsFixtures.same(made.spies[data.request].signalArguments[0][0],
                                          ShortcutsFixtures.combo(40, 0x900)))
            // The view keeps nothing: without the model's answer the old combination stays.
            compare(findChild(recorder, "recorderText").text,
                    data.row === "toggleRow" ? "Ctrl+Shift+Space" : "Ctrl+Shift+,")
        }

        function test_refusedPressAsksForTheSoundAndExplainsShift() {
            const made = make()
            mouseClick(findChild(row(made.section, "toggleRow"), "recorder"))
            keyClick(Qt.Key_A)
            compare(made.spies.playRefusalSoundRequested.count, 1)
            verify(!findChild(made.section, "recorderHint").visible)
            keyClick(Qt.Key_A, Qt.ShiftModifier)
            compare(made.spies.playRefusalSoundRequested.count, 2)
            verify(findChild(made.section, "recorderHint").visible)
            keyClick(Qt.Key_Escape)
            verify(!findChild(made.section, "recorderHint").visible)
            compare(made.spies.recordNotchToggleShortcutRequested.count, 0)
        }

        function test_settingsSentenceShowsAndFades() {
            const made = make()
            const message = findChild(made.section, "shortcutMessage")
            verify(!message.visible)
            made.state.settingsMessage = "That shortcut is already used for Search extensions."
            tryCompare(message, "opacity", 1)
            verify(message.visible)
            compare(findChild(made.section, "shortcutMessageText").text,
                    "That shortcut is already used for Search extensions.")
            made.state.settingsMessage = undefined
            // The sentence stays readable while it fades.
            compare(findChild(made.section, "shortcutMessageText").text,
                    "That shortcut is already used for Search extensions.")
            tryVerify(() => !message.visible)
        }

        function test_picture() {
            const made = make()
            made.state.notchToggleShortcut = ShortcutsFixtures.combo(40, 0x900)
            made.state.settingsMessage = "That shortcut is already used for the notch toggle."
            tryCompare(findChild(made.section, "shortcutMessage"), "opacity", 1)
            const image = grabImage(root)
            compare(image.width, root.width)
            compare(image.height, root.height)
            image.save("/tmp/corvane-shortcut-settings.png")
            const place = made.section.mapToItem(root, 0, 0, made.section.width, made.section.height)
            fuzzyCompare(place.width, 520, 1)
            verify(place.height > 120, "the section has its rows: " + place.height)
            const colours = {}
            let black = 0
            let samples = 0
            for (let y = place.y; y < place.y + place.height; y += 3) {
                for (let x = place.x; x < place.x + place.width; x += 3) {
                    const colour = image.pixel(x, y)
                    colours[colour] = true
                    samples += 1
                    if (Qt.colorEqual(colour, "black"))
                        black += 1
                }
            }
            verify(Object.keys(colours).length > 8, "more than a flat fill")
            verify(black < samples / 50, "no black areas: " + black + " of " + samples)
        }
    }
}
