import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.FeatureFixtures

// The dictionary band over dictionary features on the real reader with nothing loaded, their
// state set here: the result area's order of states, the direction chip and placeholder, every
// keystroke a look-up, and the field's focus told to the feature's flag and followed back.
Item {
    id: root

    width: 600
    height: 200

    // The feature's operations as they start, by name.
    property var calls: []

    Component {
        id: frameComponent
        Rectangle {
            id: frame
            required property DictionaryFeatureFixture fixture
            color: "black"
            DictionaryBand { anchors.fill: parent; dictionary: frame.fixture.feature }
        }
    }
    Component { id: bandComponent; DictionaryBand {} }

    ToolBandCheck {
        name: "DictionaryBand"

        function makeBand(fields) {
            const fixture = DictionaryFixtures.make(fields || {})
            fixture.called.connect(name => root.calls.push(name))
            const band = createTemporaryObject(bandComponent, root, { dictionary: fixture.feature, width: 560, height: 88 })
            verify(band)
            band.Window.window.update()
            waitForRendering(band)
            return band
        }
        function lookUps() {
            return root.calls.filter(name => name === "lookUp").length
        }
        function status(band) {
            return findChild(band, "dictionaryStatus")
        }

        function test_comingOnScreenLoadsTheDictionary() {
            root.calls = []
            makeBand()
            compare(root.calls, ["loadDictionaryIfNeeded"])
        }

        function test_resultArea_data() {
            const info = toolFixtures.dictionary("Kamus Dewan", 12345, "MS", "EN")
            const entries = toolFixtures.entries([["rumah", "house"]])
            return [
                { tag: "nothing chosen", fields: {}, text: "Add a StarDict folder in Workspace to start looking up words." },
                { tag: "summary with digit grouping", fields: { dictionaryInfo: info }, text: "Kamus Dewan · 12,345 entries" },
                { tag: "no entry", fields: { dictionaryInfo: info, dictionaryQuery: "zzz" }, text: "No entry for zzz." },
                { tag: "spaces kept as typed", fields: { dictionaryInfo: info, dictionaryQuery: "  " }, text: "No entry for   ." },
                { tag: "message over the summary", fields: { dictionaryInfo: info, dictionaryMessage: "Dictionary moved. Re-add it." },
                  text: "Dictionary moved. Re-add it." },
                { tag: "entries", fields: { dictionaryInfo: info, dictionaryQuery: "rumah", dictionaryEntries: entries }, text: "" },
                { tag: "message over entries", fields: { dictionaryQuery: "rumah", dictionaryEntries: entries,
                                                         dictionaryMessage: "Add a StarDict folder." },
                  text: "Add a StarDict folder." },
                { tag: "building wins", fields: { dictionaryInfo: info, dictionaryReversed: true, dictionaryBuilding: true,
                                                  dictionaryMessage: "x", dictionaryEntries: entries },
                  text: "Building EN→MS index…" },
            ]
        }
        function test_resultArea(data) {
            const band = makeBand(data.fields)
            const list = findChild(band, "dictionaryEntries")
            compare(list.visible, data.text === "")
            compare(status(band).visible, data.text !== "")
            if (data.text !== "")
                compare(status(band).text, data.text)
            else
                compare(list.count, 1)
        }

        function test_directionAndPlaceholder_data() {
            const info = toolFixtures.dictionary("Kamus", 10, "MS", "EN")
            return [
                { tag: "forward without a dictionary", reversed: false, info: undefined, chip: "→", placeholder: "cari perkataan" },
                { tag: "reverse without a dictionary", reversed: true, info: undefined, chip: "←", placeholder: "look up a word" },
                { tag: "forward", reversed: false, info: info, chip: "MS→EN", placeholder: "cari perkataan" },
                { tag: "reverse", reversed: true, info: info, chip: "EN→MS", placeholder: "look up a word" },
            ]
        }
        function test_directionAndPlaceholder(data) {
            const band = makeBand({ dictionaryReversed: data.reversed, dictionaryInfo: data.info })
            const chip = findChild(band, "dictionaryDirection")
            compare(chip.text, data.chip)
            compare(findChild(band, "dictionaryField").placeholderText, data.placeholder)
            root.calls = []
            mouseClick(chip)
            compare(root.calls.filter(name => name === "changeDictionaryDirection").length, 1)
            compare(band.dictionaryState.dictionaryReversed, !data.reversed)
        }

        function test_typingLooksUpEveryKeystroke() {
            const band = makeBand()
            const field = findChild(band, "dictionaryField")
            verify(!findChild(band, "dictionaryClear").visible)
            mouseClick(field)
            verify(band.dictionaryState.dictionaryFieldFocused)
            root.calls = []
            typeText("ab")
            compare(lookUps(), 2)
            compare(band.dictionaryState.dictionaryQuery, "ab")
            keyClick(Qt.Key_Return)
            compare(lookUps(), 3)
            compare(band.dictionaryState.dictionaryQuery, "ab")
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Backspace)
            compare(lookUps(), 5)
            compare(band.dictionaryState.dictionaryQuery, "")
        }

        function test_clearButtonAndResultTap_data() {
            return [ { tag: "clear button", target: "dictionaryClear" }, { tag: "tap on the results", target: "dictionaryResultTap" } ]
        }
        function test_clearButtonAndResultTap(data) {
            const band = makeBand()
            mouseClick(findChild(band, "dictionaryField"))
            typeText("ru")
            verify(findChild(band, "dictionaryClear").visible)
            verify(band.dictionaryState.dictionaryFieldFocused)
            root.calls = []
            mouseClick(findChild(band, data.target))
            compare(band.draft, "")
            verify(!band.focused)
            verify(!band.dictionaryState.dictionaryFieldFocused)
            compare(lookUps(), 1)
            compare(band.dictionaryState.dictionaryQuery, "")
            verify(!findChild(band, "dictionaryClear").visible)
        }

        function test_clearingTheFlagEmptiesTheField() {
            const band = makeBand()
            const field = findChild(band, "dictionaryField")
            mouseClick(field)
            typeText("kata")
            verify(field.activeFocus)
            root.calls = []
            // The panel lets go of the field (Escape, a click outside).
            band.dictionary.setDictionaryFieldFocused(false)
            verify(!field.activeFocus)
            compare(field.text, "")
            compare(lookUps(), 1)
            compare(band.dictionaryState.dictionaryQuery, "")
            // Turning the flag on again takes no focus.
            band.dictionary.setDictionaryFieldFocused(true)
            verify(!field.activeFocus)
        }

        function test_screenshots_data() {
            const info = toolFixtures.dictionary("Kamus Dewan", 12345, "MS", "EN")
            return [
                { tag: "summary", file: "dictionary-summary", fields: { dictionaryInfo: info } },
                { tag: "entries", file: "dictionary-entries",
                  fields: { dictionaryInfo: info, dictionaryQuery: "rumah",
                            dictionaryEntries: toolFixtures.entries([["rumah", "house; home; dwelling"],
                                                                         ["rumah sakit", "hospital"]]) } },
            ]
        }
        function test_screenshots(data) {
            const frame = createTemporaryObject(frameComponent, root,
                                                { fixture: DictionaryFixtures.make(data.fields), width: 560, height: 88 })
            checkScreenshot(frame, data.file)
        }
    }
}
