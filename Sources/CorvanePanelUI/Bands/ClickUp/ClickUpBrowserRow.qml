import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// One task in the ClickUp browser: its name (opens the task), priority, status and due date,
// where it lives, its tags and the time tracked against the estimate.
Rectangle {
    id: browserRow
    objectName: "clickUpBrowserRow"

    required property clickUpBrowserEntry row
    signal open()

    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)
    readonly property color priorityColor: row.priorityTint

    implicitHeight: column.implicitHeight + 24
    radius: 12
    // The faintest fill, faded further: the row is a quiet card on the browser's background.
    color: Qt.rgba(1, 1, 1, 0.18 * 0.3)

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
            Row {
                objectName: "browserTaskPriority"
                visible: browserRow.row.priorityText.length > 0
                spacing: 3
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "flag.fill"
                    size: 9
                    color: browserRow.priorityColor
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: browserRow.row.priorityText
                    textFormat: Text.PlainText
                    color: browserRow.priorityColor
                    font.pixelSize: 10
                }
            }
            Text {
                objectName: "browserTaskStatus"
                text: browserRow.row.statusText
                textFormat: Text.PlainText
                color: browserRow.secondary
                font.pixelSize: 10
            }
            Text {
                objectName: "browserTaskDue"
                visible: text.length > 0
                text: browserRow.row.dueText
                color: browserRow.row.dueOverdue ? Appearance.systemColor("red", true) : browserRow.secondary
                font.pixelSize: 10
                HoverHandler { id: dueHover }
                ToolTip.visible: dueHover.hovered
                ToolTip.text: qsTr("Due date")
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
        Row {
            id: tagLine
            visible: browserRow.row.tags.length > 0
            width: parent.width
            spacing: 4
            Symbol { id: tagSymbol; name: "tag"; size: 9; color: browserRow.secondary }
            Text {
                objectName: "browserTaskTags"
                width: tagLine.width - tagSymbol.width - tagLine.spacing
                text: browserRow.row.tags
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: browserRow.secondary
                font.pixelSize: 9
            }
        }
        Row {
            visible: browserRow.row.timeSummary.length > 0
            spacing: 4
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "clock"
                size: 10
                color: browserRow.secondary
            }
            Text {
                objectName: "browserTaskTime"
                anchors.verticalCenter: parent.verticalCenter
                text: browserRow.row.timeSummary
                textFormat: Text.PlainText
                color: browserRow.secondary
                font.family: "monospace"
                font.pixelSize: 10
            }
        }
        ProgressBar {
            id: bar
            objectName: "browserTaskBar"
            visible: browserRow.row.hasBar
            width: parent.width
            height: 4
            value: browserRow.row.progress
            Accessible.name: qsTr("Time tracked against estimate")
            readonly property color tint: Appearance.systemColor(browserRow.row.overEstimate ? "orange" : "purple", true)
            background: Rectangle { radius: 2; color: Qt.rgba(1, 1, 1, 0.12) }
            contentItem: Item {
                Rectangle {
                    width: bar.visualPosition * parent.width
                    height: parent.height
                    radius: 2
                    color: bar.tint
                }
            }
        }
    }
}
