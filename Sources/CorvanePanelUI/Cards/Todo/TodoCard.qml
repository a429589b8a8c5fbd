pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.Models

// The to-do card: the active list's tasks with a header of status items, a progress strip when
// the card is tall enough, and a composer that adds a task. Every change goes to the to-do
// feature; the card keeps only the draft, the hovered row and the just-added highlight.
Item {
    id: card

    required property TodoFeature todo
    property color accent: "teal"

    property string draft: ""
    property string justAdded: ""
    property string hoveredTask: ""
    // The moment due dates are judged by: taken again whenever the tasks or the card change.
    property date now: new Date()

    readonly property TodoState todoState: todo.state

    // The logic reads the state itself; the binding names what it follows.
    readonly property todoCardShown shown: {
        todoState.todoItems
        todoState.todoLists
        todoState.activeTodoListID
        return TodoCardLogic.shown(todoState)
    }
    readonly property int taskCount: shown.count
    readonly property todoStats counts: TodoCardLogic.counts(shown, now)
    readonly property bool roomy: TodoCardLogic.isRoomy(height)
    // The strip's chip goes under the summary when beside it the summary would not fit on a line.
    readonly property bool stripChipBelow: stripSummary.implicitWidth
        > stripRow.width - stripText.x - stripChip.implicitWidth - stripRow.spacing

    // The overdue or today chip of the progress strip.
    component StripChip: CardBadge {
        readonly property color chipColor: TodoCardLogic.stripChipIsOverdue(card.counts) ? "#ff453a" : card.accent
        text: TodoCardLogic.stripChip(card.counts)
        verticalPadding: 2
        textColor: chipColor
        fill: Qt.rgba(chipColor.r, chipColor.g, chipColor.b, 0.14)
    }

    onShownChanged: card.now = new Date()
    onVisibleChanged: card.now = new Date()

    function addDraft() {
        const before = TodoCardLogic.ids(shown)
        todo.addActiveListTodo(draft)
        draft = ""
        const added = TodoCardLogic.addedTask(before, TodoCardLogic.shown(todoState))
        if (added.length === 0)
            return
        justAdded = added
        highlightReset.restart()
        const index = taskRows.indexOfKey(added)
        if (index >= 0)
            scroller.scrollTo(index, ListView.Center)
    }

    function setHover(id: string, inside: bool): void {
        if (inside)
            card.hoveredTask = id
        else if (card.hoveredTask === id)
            card.hoveredTask = ""
    }

    // A newer add restarts it, so the latest highlight lasts its whole time.
    Timer {
        id: highlightReset
        interval: 1400
        onTriggered: card.justAdded = ""
    }

    ListScrollMotion {
        id: scroller
        objectName: "taskScroller"
        view: taskList
    }

    DeckCardHeader {
        id: header
        objectName: "todoHeader"
        anchors.top: parent.top
        width: parent.width
        symbol: "checklist"
        title: "TASKS"
        tint: card.accent

        Row {
            spacing: 4

            TodoProgressRing {
                objectName: "miniRing"
                anchors.verticalCenter: parent.verticalCenter
                visible: !card.roomy && card.counts.total >= 1
                width: 16
                height: 16
                lineWidth: 2
                done: card.counts.done
                total: card.counts.total
                accent: card.accent
                ToolTip.text: qsTr("%1 of %2 done").arg(card.counts.done).arg(card.counts.total)
                Accessible.name: ToolTip.text
            }
            SymbolButton {
                id: clearButton
                objectName: "clearDone"
                anchors.verticalCenter: parent.verticalCenter
                visible: card.counts.done >= 1
                symbol: "checkmark.circle.badge.xmark"
                symbolSize: 9
                frameWidth: 12
                frameHeight: 12
                color: card.accent
                toolTip: qsTr("Clear %1 completed").arg(card.counts.done)
                accessibleName: qsTr("Clear %1 completed tasks").arg(card.counts.done)
                onClicked: clearDialog.open()
            }
            CardBadge {
                objectName: "listChip"
                anchors.verticalCenter: parent.verticalCenter
                visible: card.shown.hasList
                text: card.shown.list.name
                textColor: card.accent
                fill: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.14)
            }
            CardBadge {
                objectName: "countBadge"
                anchors.verticalCenter: parent.verticalCenter
                visible: card.taskCount >= 3
                text: String(card.taskCount)
                textColor: Qt.rgba(1, 1, 1, 0.55)
                Accessible.name: qsTr("%1 tasks; scroll for more").arg(card.taskCount)
            }
        }
    }

    // The strip: ring, title and summary, and the overdue or today chip.
    Rectangle {
        id: strip
        objectName: "progressStrip"
        anchors.top: header.bottom
        anchors.topMargin: 4
        width: parent.width
        height: stripRow.implicitHeight + 8
        // Fades in and out with the deck's resize; the rows below take their place at once.
        visible: card.roomy || stripFade.running
        opacity: Math.max(0, Math.min(1, stripFade.value))
        radius: 9
        color: Qt.rgba(1, 1, 1, 0.045)

        Row {
            id: stripRow
            x: 4
            y: 4
            width: parent.width - 8
            spacing: 6

            TodoProgressRing {
                objectName: "stripRing"
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                lineWidth: 3
                showsLabel: true
                done: card.counts.done
                total: card.counts.total
                accent: card.accent
            }
            Column {
                id: stripText
                anchors.verticalCenter: parent.verticalCenter
                width: stripRow.width - x - stripChip.width - (stripChip.visible ? stripRow.spacing : 0)
                spacing: 2
                Text {
                    objectName: "stripTitle"
                    width: parent.width
                    text: TodoCardLogic.stripTitle(card.counts.total)
                    textFormat: Text.PlainText
                    font.family: "monospace"
                    font.pixelSize: 7
                    font.bold: true
                    color: Qt.rgba(1, 1, 1, 0.55)
                    wrapMode: Text.Wrap
                }
                Text {
                    id: stripSummary
                    objectName: "stripSummary"
                    width: parent.width
                    text: TodoCardLogic.stripSummary(card.counts.done, card.counts.total)
                    textFormat: Text.PlainText
                    font.pixelSize: 9
                    font.weight: Font.DemiBold
                    color: "white"
                    wrapMode: Text.Wrap
                }
                // On a card too narrow for the chip beside the summary, the chip gives way below.
                StripChip {
                    objectName: "stripChipBelow"
                    visible: text.length > 0 && card.stripChipBelow
                }
            }
            StripChip {
                id: stripChip
                objectName: "stripChip"
                anchors.verticalCenter: parent.verticalCenter
                visible: text.length > 0 && !card.stripChipBelow
                width: visible ? implicitWidth : 0
            }
        }
    }

    DeckFollower {
        id: stripFade
        objectName: "stripFade"
        target: card.roomy ? 1 : 0
        animation: Motion.reduce ? DeckMotion.layoutReduced : DeckMotion.layout
        active: card.visible
    }

    Item {
        id: body
        anchors.top: card.roomy ? strip.bottom : header.bottom
        anchors.topMargin: 4
        anchors.bottom: composer.top
        anchors.bottomMargin: 4
        width: parent.width

        // Pushed down to just above the composer.
        Row {
            objectName: "todoEmpty"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            visible: card.taskCount === 0
            spacing: 4
            Symbol {
                name: "sparkles"
                size: 8
                color: Qt.rgba(1, 1, 1, 0.55)
            }
            Text {
                text: qsTr("Add a task to begin")
                textFormat: Text.PlainText
                font.pixelSize: 8
                font.weight: Font.Medium
                color: Qt.rgba(1, 1, 1, 0.55)
            }
        }

        // The task list's mask: drawn only through the list's layer.
        Rectangle {
            id: fadeMask
            objectName: "taskFadeMask"
            anchors.fill: taskList
            visible: false
            gradient: Gradient {
                GradientStop { position: 0; color: "white" }
                GradientStop { position: 0.92; color: "white" }
                GradientStop { position: 1; color: "transparent" }
            }
        }

        ListView {
            id: taskList
            objectName: "taskList"
            anchors.fill: parent
            visible: card.taskCount > 0
            clip: true
            spacing: 4
            // The row model derives from a Qt list model, whose QML type the linter does not load.
            // qmllint disable type
            model: TodoTaskRows {
                id: taskRows
                tasks: card.shown.tasks
            }
            // qmllint enable type
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                objectName: "taskScrollBar"
                policy: card.taskCount > 2 ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
            }
            // The last rows fade out above the composer: opaque to 92 % of the height, clear at
            // the bottom edge. The software renderer draws no effects: there the list is unmasked.
            layer.enabled: visible && GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown
            layer.effect: OpacityMask { maskSource: fadeMask }

            // Rows come in growing from 0.92 at their top edge and go out toward the trailing
            // edge, both with a fade; the others slide to their new places.
            delegate: ListRowMotion {
                id: slot
                required property todoItem modelData
                width: taskList.width
                height: taskRow.height
                enterScale: 0.92
                leaveSlide: width

                TodoRow {
                    id: taskRow
                    objectName: "todoRow"
                    width: slot.width
                    task: slot.modelData
                    accent: card.accent
                    now: card.now
                    todoState: card.todoState
                    hovered: card.hoveredTask === slot.modelData.id
                    highlighted: card.justAdded === slot.modelData.id
                    onToggled: card.todo.toggleTodo(slot.modelData.id)
                    onDeleted: card.todo.deleteTodo(slot.modelData.id)
                    onMoved: listID => card.todo.moveTodo(slot.modelData.id, listID)
                    onHoverChanged: inside => card.setHover(slot.modelData.id, inside)
                }
            }
        }
    }

    Row {
        id: composer
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: 4

        TextField {
            id: field
            objectName: "todoField"
            width: parent.width - addButton.width - composer.spacing
            height: 22
            text: card.draft
            onTextEdited: card.draft = text
            placeholderText: qsTr("Add task…")
            placeholderTextColor: Qt.rgba(1, 1, 1, 0.35)
            font.pixelSize: 9
            color: "white"
            leftPadding: 6
            rightPadding: 6
            topPadding: 0
            bottomPadding: 0
            verticalAlignment: TextInput.AlignVCenter
            background: Rectangle {
                radius: 6
                color: Qt.rgba(1, 1, 1, 0.05)
            }
            onAccepted: card.addDraft()
            Keys.onEscapePressed: card.draft = ""
        }
        ChipButton {
            id: addButton
            objectName: "todoAdd"
            width: 22
            height: 22
            tint: card.accent
            symbol: "plus"
            enabled: TodoCardLogic.canAdd(card.draft)
            accessibleName: qsTr("Add task")
            onClicked: card.addDraft()
        }
    }

    // The clear confirmation; any way of closing it but its action changes nothing.
    Popup {
        id: clearDialog
        objectName: "clearDialog"
        anchors.centerIn: parent
        modal: true
        padding: 8
        background: Rectangle {
            radius: 9
            color: "#2c2c2e"
            border.width: 0.5
            border.color: Qt.rgba(1, 1, 1, 0.2)
        }
        Column {
            spacing: 6
            Text {
                objectName: "clearTitle"
                text: TodoCardLogic.clearTitle(card.counts.done)
                textFormat: Text.PlainText
                font.pixelSize: 9
                font.bold: true
                color: "white"
            }
            ChipButton {
                id: confirmClear
                objectName: "confirmClear"
                tint: "#ff453a"
                isProminent: true
                text: qsTr("Clear completed")
                onClicked: {
                    card.todo.clearActiveListCompletedTodos()
                    clearDialog.close()
                }
            }
        }
    }
}
