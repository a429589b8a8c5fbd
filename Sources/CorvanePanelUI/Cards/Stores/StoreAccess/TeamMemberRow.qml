import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// One person of the roster: the name with "Admin" and "Pending" badges, the address when it is
// not the name, the readable roles, and a copy button that brightens under the pointer.
Item {
    id: row

    property teamRosterRow member
    readonly property bool hovering: hover.hovered
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)
    signal copyEmail()

    implicitHeight: column.implicitHeight + 12

    Accessible.role: Accessible.ListItem
    Accessible.name: row.member.accessibleName
    ToolTip.visible: hover.hovered && !copyArea.containsMouse
    ToolTip.text: row.member.email
    ToolTip.delay: 800

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: row.hovering ? Qt.rgba(1, 1, 1, 0.05) : "transparent"
    }
    HoverHandler {
        id: hover
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: menu.popup()
    }
    Menu {
        id: menu
        MenuItem {
            text: qsTr("Copy email")
            onTriggered: row.copyEmail()
        }
    }

    Column {
        id: column
        x: 6
        y: 6
        width: parent.width - 12
        spacing: 2

        Item {
            width: parent.width
            height: Math.max(nameRow.implicitHeight, copy.implicitHeight)

            Row {
                id: nameRow
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                Text {
                    objectName: "memberName"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, column.width - badges.width - copy.width - 18)
                    text: row.member.name
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.weight: Font.Medium
                    color: "white"
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Row {
                    id: badges
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    RosterBadge {
                        objectName: "adminBadge"
                        visible: row.member.isAdmin
                        text: qsTr("Admin")
                        tint: Appearance.systemColor("orange", true)
                    }
                    RosterBadge {
                        objectName: "pendingBadge"
                        visible: row.member.isPending
                        text: qsTr("Pending")
                        tint: row.secondary
                    }
                }
            }
            Symbol {
                id: copy
                objectName: "copyEmail"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                name: "doc.on.doc"
                size: 12
                color: row.secondary
                opacity: row.hovering ? 1 : 0.4
                Accessible.ignored: false
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Copy %1").arg(row.member.email)
                ToolTip.visible: copyArea.containsMouse
                ToolTip.text: qsTr("Copy email")
                ToolTip.delay: 600
                MouseArea {
                    id: copyArea
                    anchors.fill: parent
                    anchors.margins: -3
                    hoverEnabled: true
                    onClicked: row.copyEmail()
                }
            }
        }
        Text {
            objectName: "memberEmail"
            visible: row.member.showsEmail
            width: parent.width
            text: row.member.email
            textFormat: Text.PlainText
            font.pixelSize: 10
            color: row.secondary
            elide: Text.ElideMiddle
            maximumLineCount: 1
        }
        Text {
            objectName: "memberRoles"
            visible: text.length > 0
            width: parent.width
            text: row.member.roles
            textFormat: Text.PlainText
            font.pixelSize: 10
            color: row.secondary
            wrapMode: Text.Wrap
        }
    }
}
