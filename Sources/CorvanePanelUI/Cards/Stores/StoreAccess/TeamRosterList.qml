import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// The roster's people by store, built as they scroll into view, each store's header pinned at
// the top while its section scrolls. Its delegates are not bound to this file (Qt 6.4's list
// makes no section header from a bound component), so they reach the list as their view.
ListView {
    id: list

    required property TeamRosterModel logic
    // Behind the pinned header, so rows scrolling under it are hidden.
    property color background: "black"

    clip: true
    spacing: 2
    model: list.logic.rows
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
    section.property: "store"
    section.labelPositioning: ViewSection.InlineLabels | ViewSection.CurrentLabelAtStart

    section.delegate: Rectangle {
        id: sectionHeader
        required property string section
        readonly property TeamRosterList roster: ListView.view as TeamRosterList
        readonly property TeamRosterModel logic: roster.logic
        objectName: "rosterHeader_" + sectionHeader.section
        width: roster.width
        height: headerRow.implicitHeight + 12
        color: roster.background

        Row {
            id: headerRow
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: sectionHeader.logic.storeSymbol(sectionHeader.section)
                size: 12
                color: "white"
            }
            Text {
                objectName: "rosterHeaderTitle"
                text: sectionHeader.logic.storeLabel(sectionHeader.section)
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
            text: sectionHeader.logic.rows.length >= 0 ? sectionHeader.logic.sectionCount(sectionHeader.section) : ""
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.family: "monospace"
            color: Qt.rgba(1, 1, 1, 0.55)
        }
    }
    delegate: TeamMemberRow {
        id: memberRow
        required property teamRosterRow modelData
        readonly property TeamRosterList roster: ListView.view as TeamRosterList
        width: roster.width
        member: modelData
        onCopyEmail: memberRow.roster.logic.copyEmail(memberRow.modelData.email)
    }
}
