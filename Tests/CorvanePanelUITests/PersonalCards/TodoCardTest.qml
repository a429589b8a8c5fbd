import QtQuick
import QtTest
import Corvane.PanelUI
import Corvane.Core

// The to-do card over a state of its own: the layout threshold, the header's items by the
// counts, and the add, toggle, delete, move and clear flows asking the model.
Item {
    id: root
    width: 400
    height: 400

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    property var calls: []
    // The tasks the state holds, as plain objects; `setTasks` hands them to the state.
    property var taskMaps: []
    property TodoCardState todo: null

    function setTasks(maps) {
        taskMaps = maps
        cardFixtures.set(todo, "todoItems", maps)
    }

    Component {
        id: stateComponent
        TodoCardState {
            onToggleTodoRequested: id => root.calls.push("toggle:" + id)
            onDeleteTodoRequested: id => root.calls.push("delete:" + id)
            onMoveTodoRequested: (id, listID) => root.calls.push("move:" + id + ">" + listID)
            onClearActiveListCompletedTodosRequested: root.calls.push("clear")
            onAddActiveListTodoRequested: title => {
                root.calls.push("add:" + title)
                // As the model does: trimmed, appended to the shown list.
                if (title.trim() !== "")
                    root.setTasks(root.taskMaps.concat([{ id: "new", title: title.trim(), listID: "work",
                                                          createdAt: new Date(2026, 5, 1) }]))
            }
        }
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

        function makeCard(tasks, size) {
            root.todo = stateComponent.createObject(root)
            cardFixtures.set(root.todo, "todoLists", [{ id: "work", name: "Work" }, { id: "home", name: "Home" }])
            root.setTasks(tasks)
            const card = createTemporaryObject(cardComponent, root, { todoCard: root.todo })
            if (size) {
                card.width = size.width
                card.height = size.height
            }
            root.calls = []
            verify(card)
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
            compare(root.calls, ["add:   Buy milk "])
            compare(card.draft, "")
            compare(field.text, "")
            compare(card.justAdded, "new")
            tryVerify(() => card.justAdded === "", 3000)
        }

        function test_blankReturnClearsOnly() {
            const card = makeCard([])
            findChild(card, "todoField").forceActiveFocus()
            typeText("   ")
            keyClick(Qt.Key_Return)
            compare(root.calls, ["add:   "])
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
            mouseClick(first)
            compare(root.calls, ["toggle:b"])

            mouseMove(first, 20, 5)
            tryVerify(() => card.hoveredTask === "b")
            const remove = findChild(first, "deleteTask")
            tryVerify(() => remove.opacity === 1)
            mouseClick(remove)
            compare(root.calls, ["toggle:b", "delete:b"])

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
            menu.itemAt(3).triggered()
            compare(root.calls, ["move:b>home", "delete:b"])
            menu.close()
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
            compare(root.calls, ["clear"])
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
                waitForRendering(card)
                grabImage(card).save(screenshotDirectory + "/todo-compact.png")
            }
        }
    }
}
