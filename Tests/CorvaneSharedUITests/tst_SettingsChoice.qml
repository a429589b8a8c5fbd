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

    function choices(count) {
        const list = []
        for (let i = 0; i < count; ++i)
            list.push({ value: "v" + i, label: "Option " + i })
        return list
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
        name: "SettingsChoice"
        when: windowShown

        function test_twelveGrowThirteenScroll() {
            const twelve = createTemporaryObject(gridComponent, root, { options: root.choices(12), selection: "v0" })
            const scroll12 = findChild(twelve, "choicesScroll")
            const grid12 = findChild(twelve, "choicesGrid")
            // 420 points hold three columns of at least 128.
            compare(grid12.columns, 3)
            compare(scroll12.height, grid12.implicitHeight)
            verify(scroll12.height > 180)
            compare(scroll12.ScrollBar.vertical.policy, ScrollBar.AlwaysOff)

            const thirteen = createTemporaryObject(gridComponent, root, { options: root.choices(13), selection: "v0" })
            const scroll13 = findChild(thirteen, "choicesScroll")
            compare(scroll13.height, 180)
            compare(scroll13.ScrollBar.vertical.policy, ScrollBar.AlwaysOn)
            verify(findChild(thirteen, "choicesGrid").implicitHeight > 180)
        }

        function test_columnsStayWithinTheirBounds() {
            const wide = createTemporaryObject(gridComponent, root, { options: root.choices(4), width: 640 })
            const grid = findChild(wide, "choicesGrid")
            compare(grid.columns, 4)
            verify(grid.columnWidth >= 128 && grid.columnWidth <= 200)
            const tile = findChild(wide, "choiceTile_0")
            compare(tile.width, grid.columnWidth)
            // At least 24 points of content and 8 of padding each side.
            verify(tile.height >= 40)
        }

        function test_onlyANewPickIsWritten() {
            const control = createTemporaryObject(gridComponent, root, { options: root.choices(3), selection: "v1" })
            const selected = findChild(control, "choiceTile_1")
            verify(selected.selected)
            verify(!findChild(control, "choiceTile_0").selected)
            mouseClick(selected)
            compare(control.written.length, 0)
            mouseClick(findChild(control, "choiceTile_2"))
            compare(control.written, ["v2"])
        }

        function test_noMatchingSelectionMarksNothing() {
            const control = createTemporaryObject(gridComponent, root, { options: root.choices(3), selection: "elsewhere" })
            for (let i = 0; i < 3; ++i)
                verify(!findChild(control, "choiceTile_" + i).selected)
        }

        function test_disabledTileIgnoresClicks() {
            const options = root.choices(3)
            options[1].enabled = false
            options[2].enabled = false
            const control = createTemporaryObject(gridComponent, root, { options: options, selection: "v2" })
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
            const control = createTemporaryObject(gridComponent, root, { options: root.choices(2), selection: "v0" })
            const tile = findChild(control, "choiceTile_1")
            mousePress(tile)
            compare(tile.opacity, 0.65)
            mouseRelease(tile)
            compare(tile.opacity, 1.0)
        }

        function test_menuFormShowsTheChoice() {
            const control = createTemporaryObject(menuComponent, root, { options: root.choices(3), selection: "v2" })
            const menu = findChild(control, "choiceMenu")
            compare(menu.currentIndex, 2)
            compare(menu.displayText, "Option 2")
            control.selection = "none of them"
            compare(menu.currentIndex, -1)
            compare(menu.displayText, "")
        }

        function test_popoverClosesOnANewPickOnly() {
            const popover = createTemporaryObject(popoverComponent, root, { options: root.choices(4), selection: "v0" })
            compare(findChild(popover, "selectedLabel").text, "Option 0")
            verify(!popover.isPresented)
            mouseClick(popover)
            verify(popover.isPresented)
            const choicesView = findChild(popover, "popoverChoices")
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
            const control = createTemporaryObject(gridComponent, root, {
                options: [{ value: 1, label: "Smooth" }, { value: 2, label: "Spring" },
                          { value: 3, label: "A long label that wraps onto a second line" }, { value: 4, label: "Flip" }],
                selection: 2, isEnabled: value => value !== 4
            })
            control.Window.window.update()
            waitForRendering(control)
            const image = grabImage(control)
            verify(image.width >= 400 && image.height > 80)
            image.save("settings-choice-grid.png")
        }

        function test_popoverWithoutAMatch() {
            const popover = createTemporaryObject(popoverComponent, root, { options: root.choices(2), selection: 42 })
            compare(popover.selectedLabel, "")
            compare(popover.symbol, "slider.horizontal.3")
            verify(popover.implicitWidth <= 180 + popover.leftPadding + popover.rightPadding + 1)
        }
    }
}
