import QtQuick
import QtTest
import Corvane.PanelUI
import Corvane.SharedUI
import Corvane.FeatureFixtures
import Corvane.Models

// The search palette over the module catalogue on test parts: keys reach the palette and not
// the field, the field keeps its caret across re-renders and asks for the keyboard once, and
// Return and the switches switch modules in the catalogue, Escape closes.
Item {
    id: root

    width: 640
    height: 420

    Component {
        id: viewComponent
        SearchPaletteView { }
    }

    Component {
        id: rootStateComponent
        NotchRootState { }
    }

    SignalSpy { id: dismissals; signalName: "dismiss" }
    SignalSpy { id: focusTaken; signalName: "focusTaken" }

    TestCase {
        id: test

        name: "SearchPaletteView"
        when: windowShown

        property ModuleCatalogueFeatureFixture catalogue
        property NotchRootState rootState
        property SearchPaletteView view
        // The catalogue's switches asked for.
        property int toggles: 0

        function init() {
            // Three of the deck's modules on; the rest of the catalogue can be added.
            catalogue = ModuleCatalogueFixtures.make(["calendar", "prayer", "clock", "notes", "todo"],
                                                     ["calendar", "prayer", "clock"])
            toggles = 0
            catalogue.called.connect(text => { if (text === "toggleModuleFromSearch") ++test.toggles })
            rootState = rootStateComponent.createObject(root, { moduleCatalogue: catalogue.feature })
            view = viewComponent.createObject(root, { rootState: rootState, width: root.width, height: root.height })
            dismissals.target = view
            dismissals.clear()
            focusTaken.target = view.searchField
            focusTaken.clear()
            tryVerify(() => view.searchField.activeFocus, 2000, "the field takes the keyboard by itself")
        }

        function cleanup() {
            view.destroy()
            rootState.destroy()
        }

        function isOn(module) {
            return rootState.enabledModules.indexOf(ModuleNames.raw(module)) >= 0
        }

        function type(text) {
            for (const character of text)
                keyClick(character)
        }

        function test_keysReachThePaletteNotTheField() {
            const field = view.searchField
            type("ti")
            compare(field.text, "ti")
            compare(view.controller.query, "ti")
            const rows = view.controller.flattened
            verify(rows.length > 2)
            compare(view.controller.selectedModule, rows[0])
            field.cursorPosition = 1
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(view.controller.selectedModule, rows[2])
            keyClick(Qt.Key_Up)
            compare(view.controller.selectedModule, rows[1])
            compare(field.cursorPosition, 1, "the arrows leave the caret alone")
            const wasOn = isOn(rows[1])
            keyClick(Qt.Key_Return)
            compare(toggles, 1)
            compare(isOn(rows[1]), !wasOn, "Return switched the highlighted module")
            keyClick(Qt.Key_Enter)
            compare(toggles, 2)
            compare(isOn(rows[1]), wasOn, "and Enter switched it back")
            compare(field.text, "ti", "Return neither ends editing nor adds a line")
            // Other keys edit as usual.
            keyClick(Qt.Key_Right)
            compare(field.cursorPosition, 2)
            keyClick(Qt.Key_Backspace)
            compare(view.controller.query, "t")
            keyClick(Qt.Key_Escape)
            compare(field.text, "", "Escape clears through the palette")
            compare(dismissals.count, 0)
            verify(field.activeFocus, "the field keeps the keyboard")
            keyClick(Qt.Key_Escape)
            compare(dismissals.count, 1)
        }

        function test_reRenderKeepsCaretAndSelection() {
            const field = view.searchField
            type("time")
            field.select(1, 3)
            compare(field.selectedText, "im")
            // The list, the highlight and the modules switched on change; the query does not.
            view.controller.moveSelection(1)
            catalogue.assign("enabledModules", ["clock"])
            wait(0)
            compare(field.selectedText, "im")
            compare(field.cursorPosition, 3)
            // A change from the palette reaches the field.
            mouseClick(findChild(view, "clearSearch"))
            compare(field.text, "")
            verify(field.activeFocus)
        }

        function test_focusIsAskedOnce() {
            // The request ran during init(); nothing later asks again.
            type("clock")
            keyClick(Qt.Key_Escape)
            wait(50)
            compare(focusTaken.count, 1)
            verify(!view.searchField.needsFocus)
            // A field outside any window never takes the keyboard.
            const loose = viewComponent.createObject(null, { rootState: rootState, width: 300, height: 200 })
            const spy = Qt.createQmlObject('import QtTest; SignalSpy { signalName: "focusTaken" }', root)
            spy.target = loose.searchField
            wait(50)
            compare(spy.count, 0)
            verify(!loose.searchField.activeFocus)
            verify(!loose.searchField.needsFocus)
            loose.destroy()
            spy.destroy()
        }

        function test_hintsClearButtonEmptyStateAndCount() {
            compare(findChild(view, "hint-esc").text, "close")
            verify(!findChild(view, "clearSearch").visible)
            compare(findChild(view, "activeCount").text, "3 active")
            type("zzqx")
            compare(findChild(view, "hint-esc").text, "back")
            verify(findChild(view, "clearSearch").visible)
            verify(findChild(view, "emptyState").visible)
            verify(!findChild(view, "resultList").visible)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Down)
            compare(toggles, 0)
            compare(view.controller.selectedModule, Module.None)
        }

        function test_switchAsksTheModel() {
            type("clock")
            const list = findChild(view, "resultList")
            tryVerify(() => findChild(list, "moduleSwitch") !== null)
            const toggle = findChild(list, "moduleSwitch")
            verify(toggle.checked, "clock is on")
            // The first row is the highlight from the start.
            compare(view.controller.selectedModule, view.controller.flattened[0])
            verify(findChild(list, "rowHighlight").color.a > 0.05)
            mouseClick(toggle)
            compare(toggles, 1)
            verify(!isOn(Module.Clock), "the catalogue switched clock off")
            verify(!toggle.checked)
            compare(findChild(view, "activeCount").text, "2 active")
            catalogue.assign("enabledModules", [])
            compare(findChild(view, "activeCount").text, "0 active")
        }

        function test_screenshot() {
            type("a")
            keyClick(Qt.Key_Down)
            wait(300)
            const image = grabImage(view)
            compare(image.width, view.width)
            compare(image.height, view.height)
            image.save("/tmp/corvane-search-palette.png")
            // Not a blank or black window: the header's glyphs and the rows' texts are drawn.
            let lit = 0
            for (let y = 0; y < image.height; y += 4) {
                for (let x = 0; x < image.width; x += 4) {
                    const pixel = image.pixel(x, y)
                    if (pixel.r + pixel.g + pixel.b > 0.6)
                        ++lit
                }
            }
            verify(lit > 40, "lit samples: " + lit)
            verify(image.pixel(2, 2).r < 0.05, "black background")
        }
    }
}
