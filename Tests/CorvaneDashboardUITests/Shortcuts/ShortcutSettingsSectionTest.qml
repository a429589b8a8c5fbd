import QtQuick
import QtTest
import Corvane.Features
import Corvane.Models
import Corvane.DashboardUI
import Corvane.FeatureFixtures
import Corvane.ShortcutsTesting

// The keyboard shortcuts section offscreen on a hot keys feature and a general settings
// feature on test parts: the rows show the feature's combinations, the reset
// buttons follow the defaults, captures and resets reach the feature, a refused press beeps,
// the settings sentence shows and fades, and its picture.
Rectangle {
    id: root

    width: 560
    height: 300
    color: "#f2f2f7"

    Component {
        id: sectionComponent
        ShortcutSettingsSection {
            x: 20
            y: 20
            width: 520
            dark: false
        }
    }

    TestCase {
        name: "ShortcutSettingsSection"
        when: windowShown

        function make(fields) {
            const fixture = HotKeysFixtures.make(fields ?? {})
            const general = GeneralSettingsFixtures.make({})
            const section = createTemporaryObject(sectionComponent, root,
                                                  {hotKeys: fixture.feature, generalSettings: general.state})
            const calls = []
            fixture.called.connect(text => calls.push(text))
            return {fixture, state: fixture.state, general, section, calls}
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
            made.fixture.assign("notchToggleShortcut", ShortcutsFixtures.combo(40, 0x900))
            const toggleReset = findChild(row(made.section, "toggleRow"), "resetButton")
            verify(toggleReset.enabled)
            compare(toggleReset.tip, "Restore the default shortcut")
            compare(findChild(row(made.section, "toggleRow"), "recorderText").text, "Ctrl+Alt+K")
            verify(!findChild(row(made.section, "searchRow"), "resetButton").enabled)
            mouseClick(toggleReset)
            compare(made.calls, ["setNotchToggleShortcut", "settingsMessage", "hotKeysChanged"])
            compare(findChild(row(made.section, "toggleRow"), "recorderText").text, "Ctrl+Shift+Space")
            verify(!toggleReset.enabled)
        }

        function test_capturesReachTheFeature_data() {
            return [
                {tag: "play or pause", row: "toggleRow", request: "setNotchToggleShortcut",
                 key: "notchToggleShortcut", other: "Ctrl+Shift+,"},
                {tag: "search", row: "searchRow", request: "setSearchShortcut",
                 key: "searchShortcut", other: "Ctrl+Shift+Space"},
            ]
        }

        function test_capturesReachTheFeature(data) {
            const made = make()
            const recorder = findChild(row(made.section, data.row), "recorder")
            mouseClick(recorder)
            keyClick(Qt.Key_K, Qt.ControlModifier | Qt.AltModifier)
            compare(made.calls, [data.request, "settingsMessage", "hotKeysChanged"])
            verify(ShortcutsFixtures.same(made.state[data.key], ShortcutsFixtures.combo(40, 0x900)))
            verify(made.fixture.stored(data.key) !== undefined, "stored")
            compare(findChild(recorder, "recorderText").text, "Ctrl+Alt+K")
            const otherRow = data.row === "toggleRow" ? "searchRow" : "toggleRow"
            compare(findChild(row(made.section, otherRow), "recorderText").text, data.other)
        }

        function test_clashIsRefusedAndTheViewKeepsTheStoredCombination() {
            const made = make()
            const recorder = findChild(row(made.section, "toggleRow"), "recorder")
            mouseClick(recorder)
            keyClick(Qt.Key_Comma, Qt.ControlModifier | Qt.ShiftModifier)
            compare(made.calls, ["setNotchToggleShortcut",
                                 "settingsMessage That shortcut is already used for Search extensions."])
            compare(findChild(recorder, "recorderText").text, "Ctrl+Shift+Space")
            compare(made.fixture.stored("notchToggleShortcut"), undefined)
        }

        function test_refusedPressBeepsAndExplainsShift() {
            const made = make()
            mouseClick(findChild(row(made.section, "toggleRow"), "recorder"))
            keyClick(Qt.Key_A)
            compare(made.fixture.beeps, 1)
            verify(!findChild(made.section, "recorderHint").visible)
            keyClick(Qt.Key_A, Qt.ShiftModifier)
            compare(made.fixture.beeps, 2)
            verify(findChild(made.section, "recorderHint").visible)
            keyClick(Qt.Key_Escape)
            verify(!findChild(made.section, "recorderHint").visible)
            compare(made.calls, ["playRefusalSound", "playRefusalSound"])
        }

        function test_settingsSentenceShowsAndFades() {
            const made = make()
            const message = findChild(made.section, "shortcutMessage")
            verify(!message.visible)
            made.general.assign("settingsMessage", "That shortcut is already used for Search extensions.")
            tryCompare(message, "opacity", 1)
            verify(message.visible)
            compare(findChild(made.section, "shortcutMessageText").text,
                    "That shortcut is already used for Search extensions.")
            made.general.assign("settingsMessage", undefined)
            // The sentence stays readable while it fades.
            compare(findChild(made.section, "shortcutMessageText").text,
                    "That shortcut is already used for Search extensions.")
            tryVerify(() => !message.visible)
        }

        function test_picture() {
            const made = make()
            made.fixture.assign("notchToggleShortcut", ShortcutsFixtures.combo(40, 0x900))
            made.general.assign("settingsMessage", "That shortcut is already used for the notch toggle.")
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
