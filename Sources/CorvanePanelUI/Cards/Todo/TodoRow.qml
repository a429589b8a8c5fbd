pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Models
import Corvane.Features

// One task of the to-do card: the done mark, the title, the due chip, the high-priority mark
// and, while hovered, the delete mark. A click toggles it; the context menu toggles, moves or
// deletes it. The card owns the hover and highlight state and carries out the actions.
CardPressStyle {
    id: row

    required property todoItem task
    property color accent: "teal"
    property bool hovered: false
    property bool highlighted: false
    property date now: new Date()
    // Its lists are those a task can move to, in the model's order.
    required property TodoState todoState

    signal toggled()
    signal deleted()
    signal moved(string listID)
    signal hoverChanged(bool inside)

    readonly property string dueText: TodoCardLogic.dueText(task, now)
    readonly property bool overdue: TodoCardLogic.isOverdue(task, now)
    // The due chip goes under the title when beside it the title would be cut; the delete mark's
    // room is kept either way, so the row does not change under the pointer.
    readonly property bool dueBelow: dueText.length > 0
        && title.implicitWidth > content.width - titleColumn.x - content.spacing - dueChip.implicitWidth
                                 - trailing.spacing - deleteMark.implicitWidth - (priority.visible ? priority.width + trailing.spacing : 0)

    // The "Move to…" menu's lists, the task's own unchoosable.
    TodoMoveMenuModel {
        id: moveMenuModel
        state: row.todoState
        listID: row.task.listID
    }

    implicitHeight: Math.max(24, content.implicitHeight)
    height: implicitHeight
    pressed: area.pressed && area.containsMouse && area.pressedButtons === Qt.LeftButton

    Rectangle {
        anchors.fill: parent
        radius: 7
        color: Qt.rgba(1, 1, 1, row.task.isDone ? 0.025 : row.hovered ? 0.08 : 0.055)
        Behavior on color { ColorAnimation { duration: DeckMotion.hover.duration } }
    }
    Rectangle {
        objectName: "taskOutline"
        anchors.fill: parent
        radius: 7
        color: "transparent"
        border.width: 1
        border.color: row.accent
        opacity: outline.value
    }
    // The just-added outline fades in and out, reduce motion or not.
    DeckFollower {
        id: outline
        objectName: "outlineFade"
        target: row.highlighted ? 1 : 0
        animation: DeckMotion.highlight
        active: row.visible
    }
    // Each tick or reopening bounces the done mark once; not under reduce motion.
    DeckFollower {
        id: bounce
        objectName: "doneBounce"
        target: 1
        animation: TodoCardLogic.doneBounce
        instant: Motion.reduce
        active: row.visible
    }
    // The due date, or "Overdue", on its capsule.
    component DueChip: CardBadge {
        text: row.dueText
        horizontalPadding: 4
        verticalPadding: 2
        textColor: row.overdue ? "#ff453a" : Qt.rgba(1, 1, 1, 0.55)
        fill: row.overdue ? Qt.rgba(1, 0.27, 0.23, 0.08) : Qt.rgba(1, 1, 1, 0.08)
    }

    readonly property bool isDone: task.isDone
    onIsDoneChanged: bounce.run(TodoCardLogic.bounceFrom, 1)
    // The done look (the mark's green, the title's dimming) comes on the tap's own curve.
    DeckFollower {
        id: doneLook
        objectName: "doneLook"
        target: row.isDone ? 1 : 0
        animation: Motion.reduce ? TodoCardLogic.tapReduced : TodoCardLogic.tap
        active: row.visible
    }
    readonly property real doneAmount: Math.max(0, Math.min(1, doneLook.value))

    // The row counts as hovered while the pointer is anywhere on it, the delete mark included:
    // a handler of the row itself keeps its hover over the controls laid on top of it.
    HoverHandler {
        id: rowHover
        objectName: "rowHover"
        onHoveredChanged: row.hoverChanged(hovered)
    }

    MouseArea {
        id: area
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton)
                menu.popup()
            else
                row.toggled()
        }
    }

    Row {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        spacing: 7

        Symbol {
            objectName: "doneMark"
            anchors.verticalCenter: parent.verticalCenter
            scale: bounce.value
            name: row.task.isDone ? "checkmark.circle.fill" : "circle"
            size: 12
            // From the accent at 0.7 to green (#30d158).
            color: Qt.rgba(row.accent.r + (0.188 - row.accent.r) * row.doneAmount,
                           row.accent.g + (0.82 - row.accent.g) * row.doneAmount,
                           row.accent.b + (0.345 - row.accent.b) * row.doneAmount, 0.7 + 0.3 * row.doneAmount)
        }
        Column {
            id: titleColumn
            anchors.verticalCenter: parent.verticalCenter
            width: content.width - x - trailing.width - content.spacing
            spacing: 2

            Text {
                id: title
                objectName: "taskTitle"
                width: parent.width
                text: row.task.title
                textFormat: Text.PlainText
                font.pixelSize: 9
                font.strikeout: row.task.isDone
                color: Qt.rgba(1, 1, 1, 1 - 0.45 * row.doneAmount)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            DueChip {
                objectName: "dueChipBelow"
                visible: row.dueBelow
            }
        }
        Row {
            id: trailing
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            DueChip {
                id: dueChip
                objectName: "dueChip"
                anchors.verticalCenter: parent.verticalCenter
                visible: row.dueText.length > 0 && !row.dueBelow
            }
            Item {
                id: priority
                objectName: "priorityMark"
                anchors.verticalCenter: parent.verticalCenter
                visible: TodoCardLogic.isHighPriority(row.task)
                width: priorityGlyph.implicitWidth
                height: priorityGlyph.implicitHeight
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("High priority")
                Symbol {
                    id: priorityGlyph
                    name: "exclamationmark.triangle.fill"
                    size: 7
                    color: "#ff9f0a"
                }
            }
            SymbolButton {
                id: deleteMark
                objectName: "deleteTask"
                anchors.verticalCenter: parent.verticalCenter
                visible: opacity > 0
                opacity: row.hovered ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: DeckMotion.hover.duration } }
                symbol: "xmark"
                color: Qt.rgba(1, 1, 1, 0.55)
                toolTip: qsTr("Delete task")
                onClicked: row.deleted()
            }
        }
    }

    Menu {
        id: menu
        objectName: "taskMenu"

        MenuItem {
            objectName: "toggleItem"
            text: row.task.isDone ? qsTr("Mark incomplete") : qsTr("Mark done")
            onTriggered: row.toggled()
        }
        ChoiceMenu {
            objectName: "moveMenu"
            title: qsTr("Move to…")
            titles: moveMenuModel.titles
            disabledIndex: moveMenuModel.disabledIndex
            onChosen: index => row.moved(TodoCardLogic.listIDAt(row.todoState, index))
        }
        MenuSeparator {}
        MenuItem {
            objectName: "deleteItem"
            text: qsTr("Delete task")
            onTriggered: row.deleted()
        }
    }

    Accessible.role: Accessible.Button
    Accessible.name: task.title
}
