import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// The roster's people by store, built as they scroll into view, each store's header pinned at
// the top while its section scrolls. Its delegates are not bound to this file: Qt 6.4's list
// makes no section header from a bound component.
ListView {
    id: list

    required property TeamRosterLogic logic
    // Behind the pinned header, so rows scrolling under it are hidden.
    property color background: "black"
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)

    clip: true
    spacing: 2
    model: list.logic.rows
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
    section.property: "store"
    section.labelPositioning: ViewSection.InlineLabels | ViewSection.CurrentLabelAtStart

    // qmllint disable unqualified
    section.delegate: Rectangle {
        id: sectionHeader
        required property string section
        objectName: "rosterHeader_" + sectionHeader.section
        width: list.width
        height: headerRow.implicitHeight + 12
        color: list.background

        Row {
            id: headerRow
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: list.logic.storeSymbol(sectionHeader.section)
                size: 12
                color: "white"
            }
            Text {
                objectName: "rosterHeaderTitle"
                text: list.logic.storeLabel(sectionHeader.section)
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.bold: true
                color: "white"
            }
        }
        Text {
            objectName: "rosterHeaderCount"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            // Read again whenever the rows change.
            text: list.logic.rows.length >= 0 ? list.logic.sectionCount(sectionHeader.section) : ""
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.family: "monospace"
            color: list.secondary
        }
    }
    delegate: TeamMemberRow {
        required property var modelData
        width: list.width
        member: modelData
        onCopyEmail: list.logic.copyEmail(modelData.email)
    }
    // qmllint enable unqualified
}
