import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.DashboardUI
import Corvane.FeatureFixtures
import Corvane.BooksTodoEditorsTesting

// The to-do section, offscreen in a scrolling frame of the editor sheet's size, on a to-do
// feature of its own: the lists, the new task, the counter chips, filter and search, the task
// rows and title editing, what each control makes of the feature's state, and a picture of it.
Rectangle {
    id: root

    width: 700
    height: 1600
    color: DashboardSurfaceStyle.windowColor(false)

    // The feature's operations as they started, by name.
    property var requests: []

    Component {
        id: sheetComponent
        Rectangle {
            required property TodoFeatureFixture fixture
            readonly property Item section: todoSection

            width: 500
            height: 444
            color: DashboardSurfaceStyle.windowColor(false)
            Flickable {
                id: form
                anchors.fill: parent
                anchors.margins: 12
                contentHeight: todoSection.implicitHeight
                clip: true
                TodoEditorSection {
                    id: todoSection
                    width: form.width
                    todo: fixture.feature
                    drafts: ModuleEditorDrafts { }
                }
            }
        }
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

        function makeSheet(listMaps, taskMaps, activeID) {
            const fixture = TodoFixtures.make()
            BooksTodoFixtures.set(fixture, "todoLists", listMaps)
            BooksTodoFixtures.set(fixture, "todoItems", taskMaps)
            if (activeID !== undefined)
                fixture.assign("activeTodoListID", activeID)
            fixture.called.connect(name => root.requests.push(name))
            const sheet = createTemporaryObject(sheetComponent, root, { fixture: fixture })
            verify(sheet)
            root.requests = []
            sheet.Window.window.update()
            waitForRendering(sheet)
            return sheet
        }

        function task(sheet, id) {
            return sheet.fixture.state.todoItems.find(entry => entry.id === id)
        }
        function taskRow(sheet, id) {
            return rows(sheet, "taskRows").find(row => row.task.id === id)
        }

        // Scrolls the sheet's form to the item, then clicks it: the long section scrolls.
        function click(sheet, item) {
            // Rows the model just added are placed by the next polish.
            sheet.Window.window.update()
            waitForRendering(sheet)
            let flick = sheet.section.parent
            while (flick && flick.contentY === undefined)
                flick = flick.parent
            const y = item.mapToItem(sheet.section, 0, 0).y
            flick.contentY = Math.max(0, Math.min(y - 20, flick.contentHeight - flick.height))
            sheet.Window.window.update()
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
            compare(root.requests, ["addTodoList", "addTodoList"])

            // The blank name added nothing; the new list is added and selected.
            const state = sheet.fixture.state
            compare(state.todoLists.length, 2)
            const errands = state.todoLists[1]
            compare(errands.name, "Errands")
            compare(state.activeTodoListID, errands.id)
            const both = rows(sheet, "listRows")
            verify(child(both[0], "deleteList").enabled)
            verify(child(both[1], "deleteList").enabled)
            compare(child(sheet.section, "activeList").selection, errands.id)
            root.requests = []
            // Renamed at every edit: the rows are made anew from the changed lists.
            typeText(child(both[1], "listName"), "s")
            click(sheet, child(rows(sheet, "listRows")[0], "deleteList"))
            child(sheet.section, "activeList").picked(errands.id)
            compare(root.requests, ["renameTodoList", "deleteTodoList", "setActiveTodoList"])
            compare(state.todoLists.map(list => list.name), ["Errandss"])
            compare(state.activeTodoListID, errands.id)
            compare(sheet.fixture.stored("activeTodoListID"), errands.id)
            verify(!child(rows(sheet, "listRows")[0], "deleteList").enabled, "the last list stays")
        }

        function test_addTask() {
            const sheet = makeSheet(lists, [], "inbox")
            const add = child(sheet.section, "addTask")
            verify(!add.enabled)
            typeText(child(sheet.section, "taskTitle"), "Book flights")
            click(sheet, findChild(child(sheet.section, "priorityPicker"), "segment2"))
            click(sheet, add)
            compare(root.requests, ["addTodoTask", "addTodo"])
            const added = sheet.fixture.state.todoItems[0]
            compare(added.title, "Book flights")
            compare(added.priority, "high")
            compare(added.listID, "inbox")
            compare(added.dueDate.getTime(), sheet.section.dueDate.getTime())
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
            compare(root.requests, ["addTodoTask", "addTodo", "addTodoTask", "addTodo"],
                    "Return adds even a blank title; the feature refuses it")
            compare(sheet.fixture.state.todoItems.length, 1)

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
            sheet.Window.window.update()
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

            click(sheet, child(sheet.section, "chip2"))
            compare(sheet.section.filter, "Overdue")
            compare(child(sheet.section, "filterPicker").selectedIndex, 2)
            compare(taskIDs(sheet), ["t1"])
            click(sheet, child(sheet.section, "chip3"))
            compare(taskIDs(sheet), ["t3"])
            click(sheet, findChild(child(sheet.section, "filterPicker"), "segment0"))
            verify(child(sheet.section, "chip0").selected)

            // Clearing deletes the shown list's done tasks only.
            click(sheet, clear)
            compare(root.requests, ["clearCompletedTodosIn"])
            compare(sheet.fixture.state.todoItems.map(entry => entry.id), ["t1", "t2", "w1"])
            compare(taskIDs(sheet), ["t1", "t2"])
            verify(!clear.visible)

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
            compare(child(row, "listControl").selectedLabel, "Inbox", "the task's list among the list choices")
            click(sheet, child(row, "doneMark"))
            verify(task(sheet, "t1").isDone)
            // The rows are made anew from the changed tasks: each action finds its row again.
            child(taskRow(sheet, "t1"), "priorityControl").picked("high")
            compare(task(sheet, "t1").priority, "high")
            child(taskRow(sheet, "t1"), "listControl").picked("work")
            compare(task(sheet, "t1").listID, "work")
            verify(!taskRow(sheet, "t1"), "moved off the shown list")
            click(sheet, child(taskRow(sheet, "t2"), "deleteTask"))
            verify(!task(sheet, "t2"))
            compare(root.requests, ["toggleTodo", "setTodoPriority", "updateTodo", "moveTodo", "deleteTodo"])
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
            compare(root.requests, ["renameTodo", "updateTodo"])
            compare(task(sheet, "t2").title, "buy Milk now")
            taskRows = rows(sheet, "taskRows")
            verify(!child(taskRows[1], "titleEditor").visible)
        }

        function test_picture() {
            const sheet = makeSheet(lists, tasks(), "inbox")
            sheet.Window.window.update()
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
