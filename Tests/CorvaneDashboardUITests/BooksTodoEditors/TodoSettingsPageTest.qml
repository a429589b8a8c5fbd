import QtQuick
import QtTest
import Corvane.Core
import Corvane.SharedUI
import Corvane.DashboardUI
import Corvane.BooksTodoEditorsTesting

// The to-do section in the editor sheet, offscreen on free-standing feature states: the
// lists, the new task, the counter chips, filter and search, the task rows and title editing,
// the actions each control hands to the model, and a picture of it.
Rectangle {
    id: root

    width: 700
    height: 1600
    color: DashboardSurfaceStyle.windowColor(false)

    property var requests: []

    Component {
        id: featuresComponent
        FeatureStates { }
    }
    Component {
        id: sheetComponent
        ModuleEditorSheet { }
    }

    TestCase {
        name: "TodoSettingsPage"
        when: windowShown

        readonly property var lists: [{ id: "inbox", name: "Inbox" }, { id: "work", name: "Work" }]
        // Seen from now: one task overdue, one due in a day, one done, one in the other list.
        function tasks() {
            const now = Date.now()
            return [
                { id: "t1", title: "Call Mum", listID: "inbox", dueDate: new Date(now - 3600 * 1000) },
                { id: "t2", title: "buy Milk", listID: "inbox", dueDate: new Date(now + 26 * 3600 * 1000) },
                { id: "t3", title: "Pay rent", listID: "inbox", isDone: true },
                { id: "w1", title: "Write report", listID: "work", isDone: true },
            ]
        }

        function record(state) {
            for (const name of ["addTodoList", "renameTodoList", "deleteTodoList", "setActiveTodoList", "addTodoTask",
                                "toggleTodo", "renameTodo", "setTodoPriority", "moveTodo", "deleteTodo",
                                "clearCompletedTodosIn"])
                state[name + "Requested"].connect((...args) => root.requests.push([name].concat(args).join(":")))
        }

        function makeSheet(listMaps, taskMaps, activeID) {
            const features = featuresComponent.createObject(root)
            const state = features.todoEditor
            BooksTodoFixtures.set(state, "todoLists", listMaps)
            BooksTodoFixtures.set(state, "todoItems", taskMaps)
            if (activeID !== undefined)
                state.activeTodoListID = activeID
            record(state)
            const sheet = createTemporaryObject(sheetComponent, root, { module: "todo", features: features })
            verify(sheet)
            verify(sheet.section, "the to-do section is there")
            root.requests = []
            waitForRendering(sheet)
            return sheet
        }

        // Scrolls the sheet's form to the item, then clicks it: the long section scrolls.
        function click(sheet, item) {
            // Rows the model just added are placed by the next polish.
            waitForRendering(sheet)
            let flick = sheet.section.parent
            while (flick && flick.contentY === undefined)
                flick = flick.parent
            const y = item.mapToItem(sheet.section, 0, 0).y
            flick.contentY = Math.max(0, Math.min(y - 20, flick.contentHeight - flick.height))
            waitForRendering(sheet)
            mouseClick(item)
        }

        function child(item, name) {
            const found = findChild(item, name)
            verify(found, name)
            return found
        }

        function rows(sheet, name) {
            const repeater = child(sheet.section, name)
            const items = []
            for (let i = 0; i < repeater.count; ++i)
                items.push(repeater.itemAt(i))
            return items
        }

        function taskIDs(sheet) {
            return rows(sheet, "taskRows").map(row => row.task.id)
        }

        function chipCounts(sheet) {
            const counts = []
            for (let i = 0; i < 4; ++i)
                counts.push(child(sheet.section, "chip" + i).count)
            return counts
        }

        function typeText(field, text) {
            field.forceActiveFocus()
            for (const c of text) {
                if (c === " ")
                    keyClick(Qt.Key_Space)
                else
                    keyClick(c)
            }
        }

        function test_lists() {
            const sheet = makeSheet([lists[0]], [], "inbox")
            const listRows = rows(sheet, "listRows")
            compare(listRows.length, 1)
            verify(!child(listRows[0], "deleteList").enabled, "the last list stays")
            const newList = child(sheet.section, "newListRow")
            typeText(child(newList, "addField"), "  ")
            verify(!child(newList, "addButton").enabled)
            keyClick(Qt.Key_Return)
            compare(child(newList, "addField").text, "", "Return empties the field all the same")
            typeText(child(newList, "addField"), "Errands")
            click(sheet, child(newList, "addButton"))
            compare(child(newList, "addField").text, "")
            compare(root.requests, ["addTodoList:  ", "addTodoList:Errands"])

            // The model adds and selects it.
            BooksTodoFixtures.set(sheet.features.todoEditor, "todoLists", lists)
            sheet.features.todoEditor.activeTodoListID = "work"
            const both = rows(sheet, "listRows")
            verify(child(both[0], "deleteList").enabled)
            verify(child(both[1], "deleteList").enabled)
            compare(child(sheet.section, "activeList").selection, "work")
            root.requests = []
            typeText(child(both[1], "listName"), "s")
            click(sheet, child(both[0], "deleteList"))
            child(sheet.section, "activeList").picked("inbox")
            compare(root.requests, ["renameTodoList:work:Works", "deleteTodoList:inbox", "setActiveTodoList:inbox"])
        }

        function test_addTask() {
            const sheet = makeSheet(lists, [], "inbox")
            const add = child(sheet.section, "addTask")
            verify(!add.enabled)
            typeText(child(sheet.section, "taskTitle"), "Book flights")
            click(sheet, findChild(child(sheet.section, "priorityPicker"), "segment2"))
            click(sheet, add)
            compare(root.requests.length, 1)
            const parts = root.requests[0].split(":")
            compare(parts.slice(0, 3), ["addTodoTask", "Book flights", "high"])
            compare(child(sheet.section, "taskTitle").text, "")
            // Without touching the picker, the due date is the end of the day the section was
            // built: due today, not overdue from the start.
            const today = new Date()
            compare(sheet.section.dueDate.getFullYear(), today.getFullYear())
            compare(sheet.section.dueDate.getMonth(), today.getMonth())
            compare(sheet.section.dueDate.getDate(), today.getDate())
            compare(sheet.section.dueDate.getHours(), 23)
            compare(sheet.section.dueDate.getMinutes(), 59)
            child(sheet.section, "taskTitle").forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(root.requests.length, 2, "Return adds even a blank title; the model refuses it")

            // The shared date-time picker: the hour and the day picked become the next task's due date.
            const picker = child(sheet.section, "duePicker")
            const hour = child(picker, "hourField")
            hour.value = 18
            hour.valueModified()
            compare(sheet.section.dueDate.getHours(), 18)
            click(sheet, child(picker, "dayButton"))
            const popup = child(picker, "monthPopup")
            tryVerify(() => popup.opened)
            const before = sheet.section.dueDate
            mouseClick(child(picker, "nextMonth"))
            const shown = new Date(before.getFullYear(), before.getMonth() + 1, 15)
            waitForRendering(sheet)
            mouseClick(child(child(picker, "monthGrid"),
                             "day-" + shown.getFullYear() + "-" + (shown.getMonth() + 1) + "-15"))
            compare(sheet.section.dueDate.getFullYear(), shown.getFullYear())
            compare(sheet.section.dueDate.getMonth(), shown.getMonth())
            compare(sheet.section.dueDate.getDate(), 15)
            compare(sheet.section.dueDate.getHours(), 18, "the day keeps the time")
            compare(sheet.section.dueDate.getMinutes(), before.getMinutes())
            tryVerify(() => !popup.visible)
        }

        function test_countsAndFilters() {
            const sheet = makeSheet(lists, tasks(), "inbox")
            compare(chipCounts(sheet), [2, 0, 1, 1], "open, later today, overdue, done of the shown list")
            compare(taskIDs(sheet), ["t1", "t2", "t3"], "open first")
            verify(child(sheet.section, "chip0").selected, "Open is highlighted while All is chosen")
            const clear = child(sheet.section, "clearDone")
            verify(clear.visible)
            compare(clear.tip, "Delete 1 completed tasks")
            click(sheet, clear)
            compare(root.requests, ["clearCompletedTodosIn:inbox"])

            click(sheet, child(sheet.section, "chip2"))
            compare(sheet.section.filter, "Overdue")
            compare(child(sheet.section, "filterPicker").selectedIndex, 2)
            compare(taskIDs(sheet), ["t1"])
            click(sheet, child(sheet.section, "chip3"))
            compare(taskIDs(sheet), ["t3"])
            click(sheet, findChild(child(sheet.section, "filterPicker"), "segment0"))
            verify(child(sheet.section, "chip0").selected)

            typeText(child(sheet.section, "searchField"), "milk")
            compare(taskIDs(sheet), ["t2"])
            typeText(child(sheet.section, "searchField"), "xyz")
            compare(taskIDs(sheet), [])
            verify(child(sheet.section, "noTasks").visible)
        }

        function test_emptyList() {
            const sheet = makeSheet(lists, tasks().slice(3), "inbox")
            compare(chipCounts(sheet), [0, 0, 0, 0])
            verify(!child(sheet.section, "clearDone").visible)
            verify(child(sheet.section, "noTasks").visible)
        }

        function test_taskRow() {
            const sheet = makeSheet(lists, tasks(), "inbox")
            const row = rows(sheet, "taskRows")[0]
            const due = child(row, "dueText")
            verify(due.visible)
            compare(due.color, Appearance.systemColor("red", false), "overdue in red")
            compare(child(row, "listNameLine").text, "Inbox")
            click(sheet, child(row, "doneMark"))
            child(row, "priorityControl").picked("high")
            child(row, "listControl").picked("work")
            click(sheet, child(row, "deleteTask"))
            compare(root.requests, ["toggleTodo:t1", "setTodoPriority:t1:high", "moveTodo:t1:work", "deleteTodo:t1"])
        }

        function test_titleEditing() {
            const sheet = makeSheet(lists, tasks(), "inbox")
            let taskRows = rows(sheet, "taskRows")
            click(sheet, child(taskRows[0], "taskTitle"))
            verify(child(taskRows[0], "titleEditor").visible)
            typeText(child(taskRows[0], "titleEditor"), "!")
            // Another title drops the first edit unsaved.
            click(sheet, child(taskRows[1], "taskTitle"))
            verify(!child(taskRows[0], "titleEditor").visible)
            compare(child(taskRows[1], "titleEditor").text, "buy Milk")
            keyClick(Qt.Key_Escape)
            verify(!child(taskRows[1], "titleEditor").visible)
            compare(root.requests, [])

            click(sheet, child(taskRows[1], "taskTitle"))
            typeText(child(taskRows[1], "titleEditor"), " now")
            keyClick(Qt.Key_Return)
            compare(root.requests, ["renameTodo:t2:buy Milk now"])
            verify(!child(taskRows[1], "titleEditor").visible)
        }

        function test_picture() {
            const sheet = makeSheet(lists, tasks(), "inbox")
            waitForRendering(sheet)
            const image = grabImage(sheet)
            compare(image.width, 500)
            verify(image.height > 400, "the section is taller than its frame")
            image.save("/tmp/corvane-todo-editor.png")
            const colours = {}
            for (let y = 0; y < image.height; y += 5) {
                for (let x = 0; x < image.width; x += 5)
                    colours[image.pixel(x, y)] = true
            }
            verify(Object.keys(colours).length > 8, "more than a flat fill")
            verify(!colours["#000000"], "no black holes in the light sheet")
        }
    }
}
