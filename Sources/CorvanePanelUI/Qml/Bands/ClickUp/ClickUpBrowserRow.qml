import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// One task in the ClickUp browser: its name (opens the task), priority, status and due date,
// where it lives, its tags and the time tracked against the estimate.
Rectangle {
    id: browserRow
    objectName: "clickUpBrowserRow"

    /// From ClickUpBandLogic.browse's rows.
    required property var row
    signal open()

    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)

    implicitHeight: column.implicitHeight + 24
    radius: 12
    color: Qt.rgba(1, 1, 1, 0.06)

    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 7

        Item {
            width: parent.width
            height: title.implicitHeight
            ToolTip.visible: titleHover.hovered
            ToolTip.text: qsTr("Open task in ClickUp")
            HoverHandler { id: titleHover }
            TapHandler { onTapped: browserRow.open() }
            Text {
                id: title
                objectName: "browserTaskName"
                width: parent.width - 16
                text: browserRow.row.name
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: "white"
                font.pixelSize: 12
                font.weight: Font.DemiBold
            }
            Symbol { anchors.right: parent.right; name: "arrow.up.right"; size: 9; color: browserRow.secondary }
        }
        Row {
            width: parent.width
            spacing: 8
            Text {
                visible: browserRow.row.priorityText !== ""
                text: browserRow.row.priorityText
                textFormat: Text.PlainText
                color: browserRow.row.priorityTint === "secondary" ? browserRow.secondary
                    : Appearance.systemColor(browserRow.row.priorityTint, true)
                font.pixelSize: 10
            }
            Text {
                objectName: "browserTaskStatus"
                text: browserRow.row.statusText
                textFormat: Text.PlainText
                color: browserRow.secondary
                font.pixelSize: 10
            }
            Text {
                visible: text !== ""
                text: browserRow.row.dueText
                color: browserRow.row.dueOverdue ? Appearance.systemColor("red", true) : browserRow.secondary
                font.pixelSize: 10
            }
        }
        Text {
            objectName: "browserTaskPlace"
            width: parent.width
            text: browserRow.row.place
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: browserRow.secondary
            font.pixelSize: 10
        }
        Text {
            visible: browserRow.row.tags !== ""
            width: parent.width
            text: browserRow.row.tags
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: browserRow.secondary
            font.pixelSize: 9
        }
        Text {
            objectName: "browserTaskTime"
            visible: text !== ""
            text: browserRow.row.timeSummary
            textFormat: Text.PlainText
            color: browserRow.secondary
            font.pixelSize: 10
        }
        ProgressBar {
            visible: browserRow.row.hasBar
            width: parent.width
            value: browserRow.row.progress
            Accessible.name: qsTr("Time tracked against estimate")
        }
    }
}
