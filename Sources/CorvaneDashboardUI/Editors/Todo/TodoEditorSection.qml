pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.Models
import Corvane.SharedUI
import Corvane.DashboardUI

// The to-do lists' section: the selected list chosen, lists added, renamed and deleted; a
// task added with a priority and a due date; and the selected list's tasks counted, filtered,
// searched, ticked off, renamed, re-prioritised, moved and deleted.
ColumnLayout {
    id: section

    required property TodoFeature todo
    required property ModuleEditorDrafts drafts
    readonly property TodoState todoState: todo.state
    property bool dark: Appearance.dashboardDark
    readonly property color accent: Appearance.deckAccent(dark)

    // The section's own state, fresh each time it is built.
    property string filter: "All"
    property string search
    property string titleDraft
    property string newListName
    property string priority: "medium"
    /// The new task's due moment: the end of the day the section was built until the user picks
    /// one, so a task added without touching it is due today, not already overdue.
    property date dueDate: TodoEditorTexts.endOfToday(todo.now())
    property string editingTaskID
    property string editingTitle

    // The page's tasks, those shown and the chips' counts.
    TodoEditorModel {
        id: tasks
        todo: section.todo
        search: section.search
        filter: section.filter
    }

    function addList() {
        todo.addTodoList(newListName)
        newListName = ""
    }
    function addTask() {
        todo.addTodoTask(titleDraft, priority, dueDate)
        titleDraft = ""
    }

    spacing: 10

    SettingsGroupLabel {
        title: qsTr("Lists")
        dark: section.dark
    }
    TodoListChoices {
        id: activeListChoices
        lists: section.todoState.todoLists
    }
    SettingsChoiceButtons {
        objectName: "activeList"
        title: qsTr("Active list")
        options: activeListChoices.options
        // The list the card shows: the first list while none has been chosen.
        selection: {
            section.todoState.todoLists
            section.todoState.activeTodoListID
            return TodoEditorTexts.activeListID(section.todoState)
        }
        Layout.fillWidth: true
        onPicked: value => section.todo.setActiveTodoList(value)
    }
    MarketAddRow {
        objectName: "newListRow"
        prompt: qsTr("New list name")
        draft: section.newListName
        dark: section.dark
        Layout.fillWidth: true
        onEdited: text => section.newListName = text
        onSubmitted: section.addList()
    }
    Repeater {
        objectName: "listRows"
        model: section.todoState.todoLists

        TodoListRow {
            required property todoList modelData

            list: modelData
            deletable: section.todoState.todoLists.length >= 2
            dark: section.dark
            Layout.fillWidth: true
            onRenamed: name => section.todo.renameTodoList(modelData.id, name)
            onDeleteRequested: section.todo.deleteTodoList(modelData.id)
        }
    }

    SettingsGroupLabel {
        title: qsTr("Add task")
        dark: section.dark
    }
    RowLayout {
        spacing: 8
        Layout.fillWidth: true

        TextField {
            objectName: "taskTitle"
            placeholderText: qsTr("Task title")
            text: section.titleDraft
            Layout.fillWidth: true
            onTextEdited: section.titleDraft = text
            Keys.onReturnPressed: event => { section.addTask(); event.accepted = true }
            Keys.onEnterPressed: event => { section.addTask(); event.accepted = true }
        }
        DashboardButton {
            objectName: "addTask"
            text: qsTr("Add")
            symbol: "plus"
            prominent: true
            accent: section.accent
            enabled: !ModuleEditorTexts.isBlank(section.titleDraft)
            dark: section.dark
            onClicked: section.addTask()
        }
    }
    EditorSegments {
        objectName: "priorityPicker"
        label: qsTr("Priority")
        options: TodoEditorTexts.priorityNames
        selectedIndex: TodoEditorTexts.indexIn(TodoEditorTexts.priorities(), section.priority)
        dark: section.dark
        Layout.fillWidth: true
        onPicked: index => section.priority = TodoEditorTexts.priorities()[index]
    }
    EditorDateTimePicker {
        objectName: "duePicker"
        label: qsTr("Due")
        date: section.dueDate
        dark: section.dark
        Layout.fillWidth: true
        onPicked: date => section.dueDate = date
    }

    SettingsGroupLabel {
        title: qsTr("Tasks")
        dark: section.dark
    }
    Rectangle {
        implicitHeight: chips.implicitHeight + 12
        radius: 8
        color: Qt.rgba(0.5, 0.5, 0.5, 0.08)
        Layout.fillWidth: true

        RowLayout {
            id: chips

            anchors.fill: parent
            anchors.margins: 6
            spacing: 12

            Repeater {
                model: TodoEditorTexts.chipTitles()

                TodoFilterChip {
                    required property int index
                    required property string modelData
                    readonly property string tintName: TodoEditorTexts.chipTints()[index]

                    objectName: "chip" + index
                    title: modelData
                    count: tasks.counts[index]
                    tint: TodoEditorTexts.chipTakesAccent(index) ? section.accent : Appearance.systemColor(tintName, section.dark)
                    selected: section.filter === TodoEditorTexts.chipFilters()[index]
                    dark: section.dark
                    onClicked: section.filter = TodoEditorTexts.chipFilters()[index]
                }
            }
            Item {
                Layout.fillWidth: true
            }
            EditorButton {
                objectName: "clearDone"
                visible: tasks.counts[3] > 0
                text: qsTr("Clear done")
                symbol: "checkmark.circle.badge.xmark"
                tip: TodoEditorTexts.clearDoneTip(tasks.counts[3])
                dark: section.dark
                onClicked: section.todo.clearCompletedTodosIn(tasks.clearedListID)
            }
        }
    }
    EditorSegments {
        objectName: "filterPicker"
        label: qsTr("Filter")
        options: TodoEditorTexts.filterNames
        selectedIndex: TodoEditorTexts.indexIn(TodoEditorTexts.filters(), section.filter)
        dark: section.dark
        Layout.fillWidth: true
        onPicked: index => section.filter = TodoEditorTexts.filters()[index]
    }
    TextField {
        objectName: "searchField"
        placeholderText: qsTr("Search…")
        text: section.search
        Layout.fillWidth: true
        onTextEdited: section.search = text
    }
    SettingsCaption {
        objectName: "noTasks"
        visible: taskRows.count === 0
        text: qsTr("No tasks match.")
        font: DashboardFonts.body
        dark: section.dark
    }
    Repeater {
        id: taskRows
        objectName: "taskRows"
        model: tasks.shownTasks

        TodoTaskRow {
            required property todoItem modelData

            task: modelData
            todoState: section.todoState
            editing: section.editingTaskID === modelData.id
            editingTitle: section.editingTitle
            now: section.todo.now()
            dark: section.dark
            Layout.fillWidth: true
            onToggled: section.todo.toggleTodo(modelData.id)
            onEditStarted: {
                // Starting another task's edit drops the unsaved one.
                section.editingTitle = modelData.title
                section.editingTaskID = modelData.id
            }
            onEditingTitleEdited: text => section.editingTitle = text
            onEditSaved: {
                section.todo.renameTodo(modelData.id, section.editingTitle)
                section.editingTaskID = ""
            }
            onEditCancelled: section.editingTaskID = ""
            onPriorityChosen: value => section.todo.setTodoPriority(modelData.id, value)
            onMoved: listID => section.todo.moveTodo(modelData.id, listID)
            onDeleteRequested: section.todo.deleteTodo(modelData.id)
        }
    }
}
