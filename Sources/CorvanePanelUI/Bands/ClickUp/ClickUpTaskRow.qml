import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// One ClickUp task on one line: the priority flag, the name with its list below, the due pill
// told relative to now and an arrow while the pointer is over it. A tap runs `open`.
Item {
    id: taskRow
    objectName: "clickUpTaskRow"

    /// The row's texts and tints, from the band's view model.
    required property clickUpBandTask row
    signal open()

    readonly property bool hovering: hover.hovered
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)

    implicitHeight: Math.max(26, texts.implicitHeight)

    Accessible.role: Accessible.Button
    Accessible.name: row.accessible
    Accessible.onPressAction: taskRow.open()
    ToolTip.visible: hover.hovered
    ToolTip.delay: 600
    ToolTip.text: row.tooltip

    HoverHandler { id: hover }
    TapHandler { id: tap; onTapped: taskRow.open() }

    // The whole row shrinks and fades while held, like every card.
    CardPressStyle {
        objectName: "taskRowPress"
        anchors.fill: parent
        pressed: tap.pressed

        Rectangle {
            objectName: "taskRowFill"
            anchors.fill: parent
            radius: 7
            color: Qt.rgba(1, 1, 1, taskRow.hovering ? 0.07 : 0)
            Behavior on color { ColorAnimation { duration: Motion.reduce ? 0 : DeckMotion.hover.duration } }
        }

        Symbol {
            id: flag
            objectName: "taskFlag"
            x: 6
            width: 12
            anchors.verticalCenter: parent.verticalCenter
            name: taskRow.row.flagSymbol
            size: 9
            color: taskRow.row.flagTint
            HoverHandler { id: flagHover }
            ToolTip.visible: flagHover.hovered
            ToolTip.text: taskRow.row.flagTooltip
        }

        Column {
            id: texts
            anchors.left: flag.right
            anchors.leftMargin: 7
            anchors.right: pill.visible ? pill.left : arrow.left
            anchors.rightMargin: 7
            anchors.verticalCenter: parent.verticalCenter

            Text {
                objectName: "taskName"
                width: parent.width
                text: taskRow.row.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: "white"
                font.pixelSize: 11
                font.weight: Font.Medium
            }
            Text {
                objectName: "taskList"
                width: parent.width
                visible: taskRow.row.hasList
                text: taskRow.row.listName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: taskRow.secondary
                font.pixelSize: 8
                font.weight: Font.Medium
            }
        }

        Rectangle {
            id: pill
            objectName: "taskDuePill"
            visible: taskRow.row.dueText.length > 0
            anchors.right: arrow.left
            anchors.rightMargin: 7
            anchors.verticalCenter: parent.verticalCenter
            width: dueText.implicitWidth + 12
            height: 16
            radius: 8
            color: Qt.alpha(taskRow.row.dueTint, 0.14)

            Text {
                id: dueText
                objectName: "taskDueText"
                anchors.centerIn: parent
                text: taskRow.row.dueText
                textFormat: Text.PlainText
                color: taskRow.row.dueTint
                font.pixelSize: 9
                font.weight: Font.DemiBold
            }
        }

        Symbol {
            id: arrow
            objectName: "taskOpenHint"
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            name: "arrow.up.right"
            size: 8
            color: taskRow.secondary
            opacity: taskRow.hovering ? 1 : 0
        }
    }
}
