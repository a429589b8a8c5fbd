import QtQuick
import QtQuick.Controls
import QtTest
import Corvane.SharedUI

// The settings pickers: the tile grid grows up to 12 options and scrolls from 13, a pick is
// handed back only when it differs, disabled tiles ignore clicks, and the popover closes on a
// new pick only.
Item {
    id: root
    width: 640
    height: 640

    function choices(count: int, disabled: list<int>): list<settingsChoice> {
        const list = []
        for (let i = 0; i < count; ++i)
            list.push(SettingsChoices.choice("v" + i, "Option " + i, !disabled.includes(i)))
        return list
    }

    // A control made from `component` with `properties`, then given `options`: Qt 6.4 drops a
    // list of value types handed over with the initial properties.
    function make(component: Component, options: list<settingsChoice>, properties: var): Item {
        const control = testCase.createTemporaryObject(component, root, properties)
        control.options = options
        // The tiles are laid out when the grid is next polished.
        testCase.waitForRendering(control)
        return control
    }

    Component {
        id: gridComponent
        SettingsChoiceButtons {
            width: 420
            grid: true
            title: "Animation"
            property var written: []
            onPicked: value => written.push(value)
        }
    }

    Component {
        id: menuComponent
        SettingsChoiceButtons {
            title: "Display"
        }
    }

    Component {
        id: popoverComponent
        SettingsChoicePopover {
            title: "Group"
            property var written: []
            onPicked: value => {
                written.push(value)
                selection = value
            }
        }
    }

    TestCase {
        id: testCase
        name: "SettingsChoice"
        when: windowShown

        function test_twelveGrowThirteenScroll() {
            const twelve = root.make(gridComponent, root.choices(12, []), { selection: "v0" })
            const scroll12 = findChild(twelve, "choicesScroll")
            const grid12 = findChild(twelve, "choicesGrid")
            // 420 points hold three columns of at least 128.
            compare(grid12.columns, 3)
            compare(scroll12.height, grid12.implicitHeight)
            verify(scroll12.height > 180)
            compare(scroll12.ScrollBar.vertical.policy, ScrollBar.AlwaysOff)

            const thirteen = root.make(gridComponent, root.choices(13, []), { selection: "v0" })
            const scroll13 = findChild(thirteen, "choicesScroll")
            compare(scroll13.height, 180)
            compare(scroll13.ScrollBar.vertical.policy, ScrollBar.AlwaysOn)
            verify(findChild(thirteen, "choicesGrid").implicitHeight > 180)
        }

        function test_columnsStayWithinTheirBounds() {
            const wide = root.make(gridComponent, root.choices(4, []), { width: 640 })
            const grid = findChild(wide, "choicesGrid")
            compare(grid.columns, 4)
            verify(grid.columnWidth >= 128 && grid.columnWidth <= 200)
            const tile = findChild(wide, "choiceTile_0")
            compare(tile.width, grid.columnWidth)
            // At least 24 points of content and 8 of padding each side.
            verify(tile.height >= 40)
        }

        function test_onlyANewPickIsWritten() {
            const control = root.make(gridComponent, root.choices(3, []), { selection: "v1" })
            const selected = findChild(control, "choiceTile_1")
            verify(selected.selected)
            verify(!findChild(control, "choiceTile_0").selected)
            mouseClick(selected)
            compare(control.written.length, 0)
            mouseClick(findChild(control, "choiceTile_2"))
            compare(control.written, ["v2"])
        }

        function test_noMatchingSelectionMarksNothing() {
            const control = root.make(gridComponent, root.choices(3, []), { selection: "elsewhere" })
            for (let i = 0; i < 3; ++i)
                verify(!findChild(control, "choiceTile_" + i).selected)
        }

        function test_disabledTileIgnoresClicks() {
            const control = root.make(gridComponent, root.choices(3, [1, 2]), { selection: "v2" })
            const disabled = findChild(control, "choiceTile_1")
            compare(disabled.opacity, 0.45)
            mouseClick(disabled)
            compare(control.written.length, 0)
            // Disabled and selected: still marked.
            const selectedDisabled = findChild(control, "choiceTile_2")
            verify(selectedDisabled.selected)
            compare(selectedDisabled.opacity, 0.45)
            compare(findChild(control, "choiceTile_0").opacity, 1.0)

            // Disabled by its surroundings: every tile.
            control.enabled = false
            compare(findChild(control, "choiceTile_0").opacity, 0.45)
            mouseClick(findChild(control, "choiceTile_0"))
            compare(control.written.length, 0)
        }

        function test_pressedTileDims() {
            const control = root.make(gridComponent, root.choices(2, []), { selection: "v0" })
            const tile = findChild(control, "choiceTile_1")
            mousePress(tile)
            compare(tile.opacity, 0.65)
            mouseRelease(tile)
            compare(tile.opacity, 1.0)
        }

        function test_menuFormShowsTheChoice() {
            const control = root.make(menuComponent, root.choices(3, []), { selection: "v2" })
            const menu = findChild(control, "choiceMenu")
            compare(menu.currentIndex, 2)
            compare(menu.displayText, "Option 2")
            control.selection = "none of them"
            compare(menu.currentIndex, -1)
            compare(menu.displayText, "")
        }

        function test_popoverClosesOnANewPickOnly() {
            const popover = root.make(popoverComponent, root.choices(4, []), { selection: "v0" })
            compare(findChild(popover, "selectedLabel").text, "Option 0")
            verify(!popover.isPresented)
            mouseClick(popover)
            verify(popover.isPresented)
            const choicesView = findChild(popover, "popoverChoices")
            // Its tiles are laid out once it shows.
            waitForRendering(choicesView)
            compare(findChild(choicesView, "choicesGrid").columns, 2)
            compare(findChild(popover, "choicesPopup").width, 320)

            // The current choice again: nothing written, still open.
            mouseClick(findChild(choicesView, "choiceTile_0"))
            compare(popover.written.length, 0)
            verify(popover.isPresented)

            mouseClick(findChild(choicesView, "choiceTile_3"))
            compare(popover.written, ["v3"])
            tryCompare(popover, "isPresented", false)
            compare(findChild(popover, "selectedLabel").text, "Option 3")
        }

        function test_screenshot() {
            const control = root.make(gridComponent,
                                      [SettingsChoices.choice("1", "Smooth"), SettingsChoices.choice("2", "Spring"),
                                       SettingsChoices.choice("3", "A long label that wraps onto a second line"),
                                       SettingsChoices.choice("4", "Flip", false)],
                                      { selection: "2" })
            control.Window.window.update()
            waitForRendering(control)
            const image = grabImage(control)
            verify(image.width >= 400 && image.height > 80)
            image.save("settings-choice-grid.png")
        }

        function test_popoverWithoutAMatch() {
            const popover = root.make(popoverComponent, root.choices(2, []), { selection: "42" })
            compare(popover.selectedLabel, "")
            compare(popover.symbol, "slider.horizontal.3")
            verify(popover.implicitWidth <= 180 + popover.leftPadding + popover.rightPadding + 1)
        }
    }
}
