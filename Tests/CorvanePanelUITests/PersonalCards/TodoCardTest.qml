import QtQuick
import QtTest
import Corvane.PanelUI
import Corvane.FeatureFixtures

// The to-do card over a to-do feature of its own: the layout threshold, the header's items by
// the counts, and the add, toggle, delete, move and clear flows reaching the feature.
Item {
    id: root
    width: 400
    height: 400

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    // The operations the card started, by name.
    property var calls: []
    property TodoFeatureFixture todo: null

    function setTasks(maps) {
        cardFixtures.set(todo, "todoItems", maps)
    }

    // The tasks as "id" for an open one, "id✓" for a done one, "id@list" off the shown list.
    function taskStates() {
        return todo.state.todoItems.map(task => task.id + (task.isDone ? "✓" : "")
                                        + (task.listID === "work" ? "" : "@" + task.listID))
    }

    Component {
        id: cardComponent
        TodoCard {
            width: 200
            height: 160
            accent: "#40c8e0"
        }
    }
    CardShot { id: shot }

    TestCase {
        name: "TodoCard"
        when: windowShown

        function typeText(text) {
            for (const c of text) {
                if (c === " ")
                    keyClick(Qt.Key_Space)
                else
                    keyClick(c)
            }
        }

        // The row drawn for the list's row `index`, inside the slot that moves it.
        function rowAt(list, index) {
            const slot = list.itemAtIndex(index)
            return slot ? findChild(slot, "todoRow") : null
        }

        // The row drawn for the task `id`, found by the list's index of it (not a leaving one).
        function rowOf(list, id) {
            for (let i = 0; i < list.count; ++i) {
                const row = rowAt(list, i)
                if (row && row.task.id === id)
                    return row
            }
            return null
        }

        function makeCard(tasks, size) {
            root.todo = TodoFixtures.make()
            root.todo.called.connect(name => root.calls.push(name))
            cardFixtures.set(root.todo, "todoLists", [{ id: "work", name: "Work" }, { id: "home", name: "Home" }])
            root.setTasks(tasks)
            const card = createTemporaryObject(cardComponent, root, { todo: root.todo.feature })
            if (size) {
                card.width = size.width
                card.height = size.height
            }
            root.calls = []
            verify(card)
            card.Window.window.update()
            waitForRendering(card)
            return card
        }
        function shown(card, name) {
            let node = findChild(card, name)
            verify(node, name)
            while (node && node !== card) {
                if (!node.visible)
                    return false
                node = node.parent
            }
            return true
        }
        function threeTasks() {
            return [{ id: "a", listID: "work", isDone: true }, { id: "b", listID: "work" }, { id: "c", listID: "work" },
                    { id: "elsewhere", listID: "home", isDone: true }]
        }

        function test_layout_data() {
            return [
                { tag: "150 high is roomy", height: 150, strip: true, miniRing: false },
                { tag: "149.5 high is compact", height: 149.5, strip: false, miniRing: true },
            ]
        }
        function test_layout(data) {
            const card = makeCard(threeTasks(), { width: 200, height: data.height })
            // Made at its first height and then sized, the strip fades out if it must go.
            tryCompare(findChild(card, "progressStrip"), "visible", data.strip)
            compare(shown(card, "progressStrip"), data.strip)
            compare(shown(card, "miniRing"), data.miniRing)
            if (data.strip) {
                compare(findChild(card, "ringLabel").text, "33")
                compare(findChild(card, "stripSummary").text, "1 complete · 2 left")
            }
        }

        function test_headerItemsByCounts() {
            let card = makeCard([], { width: 200, height: 120 })
            verify(!shown(card, "miniRing"))
            verify(!shown(card, "clearDone"))
            verify(!shown(card, "countBadge"))
            verify(shown(card, "todoEmpty"))
            compare(findChild(findChild(card, "listChip"), "badgeText").text, "Work")

            // Only the shown list counts: the other list's done task is not among them.
            card = makeCard(threeTasks())
            verify(shown(card, "countBadge"))
            compare(findChild(findChild(card, "countBadge"), "badgeText").text, "3")
            verify(shown(card, "clearDone"))
            compare(findChild(card, "clearDone").accessibleName, "Clear 1 completed tasks")
        }

        function test_addHighlightsTheNewTask() {
            const card = makeCard([{ id: "a", listID: "work" }])
            const field = findChild(card, "todoField")
            verify(!findChild(card, "todoAdd").enabled)
            field.forceActiveFocus()
            keyClick(Qt.Key_Space)
            verify(!findChild(card, "todoAdd").enabled)
            typeText("  Buy milk ")
            verify(findChild(card, "todoAdd").enabled)
            keyClick(Qt.Key_Return)
            compare(root.calls, ["addActiveListTodo", "addTodo"])
            // Trimmed, into the shown list.
            const added = root.todo.state.todoItems[1]
            compare(added.title, "Buy milk")
            compare(added.listID, "work")
            compare(card.draft, "")
            compare(field.text, "")
            compare(card.justAdded, added.id)
            tryVerify(() => card.justAdded === "", 3000)
        }

        function test_blankReturnClearsOnly() {
            const card = makeCard([])
            findChild(card, "todoField").forceActiveFocus()
            typeText("   ")
            keyClick(Qt.Key_Return)
            compare(root.calls, ["addActiveListTodo", "addTodo"])
            compare(root.todo.state.todoItems.length, 0)
            compare(card.draft, "")
            compare(card.justAdded, "")
        }

        function test_rowActions() {
            const card = makeCard(threeTasks())
            const list = findChild(card, "taskList")
            tryVerify(() => list.count === 3)
            // Open tasks first: b, c, then the done a.
            const first = rowAt(list, 0)
            compare(first.task.id, "b")
            mouseMove(first, 20, 5)
            tryVerify(() => card.hoveredTask === "b")
            const remove = findChild(first, "deleteTask")
            tryVerify(() => remove.opacity === 1)
            mouseClick(remove)
            compare(root.calls, ["deleteTodo"])
            compare(root.taskStates(), ["a✓", "c", "elsewhere✓@home"])

            // A click on a row ticks its task off.
            tryVerify(() => rowOf(list, "c") !== null)
            mouseClick(rowOf(list, "c"))
            compare(root.calls, ["deleteTodo", "toggleTodo"])
            compare(root.taskStates(), ["a✓", "c✓", "elsewhere✓@home"])

            // Leaving a row no longer hovered leaves the newer hover alone.
            card.setHover("c", true)
            card.setHover("b", false)
            compare(card.hoveredTask, "c")
        }

        function test_moveMenu() {
            const card = makeCard(threeTasks())
            const list = findChild(card, "taskList")
            tryVerify(() => list.count === 3)
            const row = rowAt(list, 0)
            mouseClick(row, 20, 5, Qt.RightButton)
            const menu = findChild(row, "taskMenu")
            tryVerify(() => menu.opened)
            compare(menu.itemAt(0).text, "Mark done")
            const move = findChild(row, "moveMenu")
            compare(move.count, 2)
            verify(!move.itemAt(0).enabled, "its own list")
            verify(move.itemAt(1).enabled)
            move.itemAt(1).triggered()
            menu.close()
            compare(root.taskStates(), ["a✓", "b@home", "c", "elsewhere✓@home"])

            // The moved task leaves the card; "Delete task" of the next row deletes that one.
            tryVerify(() => list.count === 2)
            tryVerify(() => rowOf(list, "c") !== null)
            const next = rowOf(list, "c")
            mouseClick(next, 20, 5, Qt.RightButton)
            const nextMenu = findChild(next, "taskMenu")
            tryVerify(() => nextMenu.opened)
            nextMenu.itemAt(3).triggered()
            nextMenu.close()
            compare(root.calls, ["moveTodo", "deleteTodo"])
            compare(root.taskStates(), ["a✓", "b@home", "elsewhere✓@home"])
        }

        function test_clearConfirmation_data() {
            return [
                { tag: "one done", tasks: threeTasks(), title: "Clear 1 completed task?" },
                { tag: "two done", tasks: threeTasks().concat([{ id: "d", listID: "work", isDone: true }]), title: "Clear 2 completed tasks?" },
            ]
        }
        function test_clearConfirmation(data) {
            const card = makeCard(data.tasks)
            mouseClick(findChild(card, "clearDone"))
            const dialog = findChild(card, "clearDialog")
            tryVerify(() => dialog.opened)
            compare(findChild(card, "clearTitle").text, data.title)
            // Closing it any other way clears nothing.
            dialog.close()
            tryVerify(() => !dialog.visible)
            compare(root.calls, [])
            mouseClick(findChild(card, "clearDone"))
            tryVerify(() => dialog.opened)
            mouseClick(findChild(card, "confirmClear"))
            compare(root.calls, ["clearActiveListCompletedTodos"])
            // Only the shown list's done tasks go.
            compare(root.taskStates(), ["b", "c", "elsewhere✓@home"])
            tryVerify(() => !dialog.visible)
        }

        function test_screenshot() {
            const soon = new Date(Date.now() + 3600 * 1000)
            const card = makeCard([{ id: "Write report", listID: "work", priority: "high", dueDate: soon },
                                   { id: "Call the bank", listID: "work", dueDate: new Date(2020, 0, 1) },
                                   { id: "Buy milk", listID: "work", isDone: true }], { width: 220, height: 170 })
            const image = grabImage(card)
            compare(image.width, 220)
            compare(image.height, 170)
            verify(shot.accentPixels(image, Qt.color("#40c8e0")) > 20)
            verify(shot.darkPixels(image) > 10000)
            if (screenshotDirectory !== "") {
                image.save(screenshotDirectory + "/todo-roomy.png")
                card.height = 110
                card.Window.window.update()
                waitForRendering(card)
                grabImage(card).save(screenshotDirectory + "/todo-compact.png")
            }
        }
    }
}
