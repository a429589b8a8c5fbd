pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI
import Corvane.Models
import Corvane.Features

// One task of the to-do section: the done mark; the title, a button that starts renaming it
// (while renaming, a field that Return saves and Escape leaves); the priority and due date; the
// name of its list; the list it is filed in; "Delete task".
Rectangle {
    id: row

    required property todoItem task
    /// Every list, for the list control and the list name.
    required property TodoState todoState
    property bool editing: false
    property string editingTitle
    property date now: new Date()
    property bool dark: Appearance.dashboardDark
    // The texts read the state's lists themselves; the binding names what it follows.
    readonly property string listName: {
        todoState.todoLists
        return TodoEditorTexts.listName(todoState, task.listID)
    }

    signal toggled()
    signal editStarted()
    signal editingTitleEdited(string text)
    signal editSaved()
    signal editCancelled()
    signal priorityChosen(string priority)
    signal moved(string listID)
    signal deleteRequested()

    TodoListChoices {
        id: listChoices
        lists: row.todoState.todoLists
    }

    implicitHeight: content.implicitHeight + 12
    radius: 8
    color: Qt.rgba(0.5, 0.5, 0.5, 0.08)

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 6
        spacing: 8

        AbstractButton {
            objectName: "doneMark"
            Accessible.name: row.task.isDone ? qsTr("Mark open") : qsTr("Mark done")
            contentItem: Symbol {
                name: row.task.isDone ? "checkmark.circle.fill" : "circle"
                size: DashboardFonts.title3.pixelSize
                color: row.task.isDone ? Appearance.systemColor("green", row.dark) : DashboardSurfaceStyle.textColor(row.dark, 1)
            }
            onClicked: row.toggled()
        }
        ColumnLayout {
            spacing: 1
            Layout.fillWidth: true

            RowLayout {
                spacing: 4
                Layout.fillWidth: true

                AbstractButton {
                    objectName: "taskTitle"
                    visible: !row.editing
                    hoverEnabled: true
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Rename task")
                    ToolTip.delay: 600
                    Layout.fillWidth: true
                    Layout.minimumWidth: 40
                    contentItem: Text {
                        text: row.task.title
                        textFormat: Text.PlainText
                        // A long title wraps rather than being cut off beside its controls.
                        wrapMode: Text.Wrap
                        font.family: DashboardFonts.body.family
                        font.pixelSize: DashboardFonts.body.pixelSize
                        font.strikeout: row.task.isDone
                        color: DashboardSurfaceStyle.textColor(row.dark, row.task.isDone ? 1 : 0)
                    }
                    onClicked: row.editStarted()
                }
                TextField {
                    id: titleField

                    objectName: "titleEditor"
                    visible: row.editing
                    placeholderText: qsTr("Task title")
                    text: row.editingTitle
                    Layout.fillWidth: true
                    onTextEdited: row.editingTitleEdited(text)
                    onVisibleChanged: if (visible) forceActiveFocus()
                    Keys.onReturnPressed: event => { row.editSaved(); event.accepted = true }
                    Keys.onEnterPressed: event => { row.editSaved(); event.accepted = true }
                    Keys.onEscapePressed: event => { row.editCancelled(); event.accepted = true }
                }
                SettingsChoicePopover {
                    objectName: "priorityControl"
                    readonly property string tint: TodoEditorTexts.priorityTint(row.task.priority)

                    title: qsTr("Priority")
                    symbol: TodoEditorTexts.prioritySymbol(row.task.priority)
                    options: TodoEditorTexts.priorityChoices
                    selection: row.task.priority
                    palette.buttonText: TodoEditorTexts.priorityTintIsSecondary(row.task.priority) ? DashboardSurfaceStyle.textColor(row.dark, 1)
                                                             : Appearance.systemColor(tint, row.dark)
                    ToolTip.text: qsTr("Change priority")
                    onPicked: value => row.priorityChosen(value)
                }
                Text {
                    objectName: "dueText"
                    visible: row.task.hasDueDate
                    text: row.task.hasDueDate ? ModuleEditorTexts.armedFor(row.task.dueDate) : ""
                    textFormat: Text.PlainText
                    font: DashboardFonts.caption
                    color: TodoEditorTexts.isOverdue(row.task, row.now) ? Appearance.systemColor("red", row.dark)
                                                                          : DashboardSurfaceStyle.textColor(row.dark, 1)
                }
            }
            Text {
                objectName: "listNameLine"
                visible: row.listName.length > 0
                text: row.listName
                textFormat: Text.PlainText
                font: DashboardFonts.caption2
                color: DashboardSurfaceStyle.textColor(row.dark, 2)
            }
        }
        SettingsChoicePopover {
            objectName: "listControl"
            title: qsTr("List")
            symbol: "list.bullet"
            options: listChoices.options
            selection: row.task.listID
            onPicked: value => row.moved(value)
        }
        EditorButton {
            objectName: "deleteTask"
            text: qsTr("Delete task")
            symbol: "trash"
            iconOnly: true
            destructive: true
            tip: qsTr("Delete task")
            dark: row.dark
            onClicked: row.deleteRequested()
        }
    }
}
