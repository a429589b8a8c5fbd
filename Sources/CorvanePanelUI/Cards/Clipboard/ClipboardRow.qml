pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Models

// One clip of the clipboard card: its kind, its text on one line and, while hovered, "Open link"
// (for a link) and "Remove", else its copy time on wide cards. A click copies it; the right
// button opens the same actions as a menu.
Item {
    id: row

    required property clipboardClip modelData
    property color accent: "indigo"
    property bool showsTime: true
    property bool copied: false
    property bool hovered: false
    property bool fresh: false

    signal copyRequested()
    signal openRequested()
    signal removeRequested()
    signal pointerEntered()
    signal pointerLeft()

    readonly property bool isLink: ClipboardCardLogic.isLink(modelData)
    readonly property color green: Appearance.systemColor("green", true)
    readonly property color tint: copied ? green : accent

    height: 24

    Accessible.role: Accessible.Button
    Accessible.name: ClipboardCardLogic.accessibleName(modelData)
    Accessible.description: copied ? qsTr("Copied") : ""
    Accessible.onPressAction: row.copyRequested()

    readonly property string help: ClipboardCardLogic.tooltip(modelData)
    ToolTip.text: help
    ToolTip.visible: area.containsMouse && !actions.hovering
    ToolTip.delay: 800

    Rectangle {
        objectName: "clipBackground"
        anchors.fill: parent
        radius: 7
        color: Qt.rgba(1, 1, 1, row.copied || row.hovered ? 0.08 : 0.04)
        border.width: 1
        border.color: Qt.rgba(row.accent.r, row.accent.g, row.accent.b, row.fresh ? 1 : 0)
        scale: area.pressed ? 0.98 : 1
        Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.OutQuad } }
        Behavior on border.color { ColorAnimation { duration: 300; easing.type: Easing.OutQuad } }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onEntered: row.pointerEntered()
        onExited: row.pointerLeft()
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton)
                menu.popup()
            else
                row.copyRequested()
        }
    }

    Row {
        id: line
        anchors.fill: parent
        anchors.leftMargin: 3
        anchors.rightMargin: 6
        spacing: 6

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            radius: 5
            color: Qt.rgba(row.tint.r, row.tint.g, row.tint.b, 0.14)
            Symbol {
                objectName: "clipSymbol"
                anchors.centerIn: parent
                name: ClipboardCardLogic.symbol(row.modelData, row.copied)
                size: 8
                color: row.tint
            }
        }

        Text {
            objectName: "clipText"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 18 - line.spacing - (trailing.width > 0 ? trailing.width + line.spacing : 0)
            text: row.copied ? qsTr("Copied") : ClipboardCardLogic.preview(row.modelData)
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: row.isLink && !row.copied ? Text.ElideMiddle : Text.ElideRight
            // Links in a fixed-width face; other text in the application's own.
            font: row.isLink ? Qt.font({ family: "monospace", pixelSize: 9, weight: Font.Medium })
                             : Qt.font({ pixelSize: 9, weight: Font.Medium })
            color: row.copied ? row.green : "white"
        }

        Item {
            id: trailing
            anchors.verticalCenter: parent.verticalCenter
            width: row.hovered ? actions.width : (row.showsTime ? age.implicitWidth : 0)
            height: 16

            Text {
                id: age
                objectName: "clipAge"
                anchors.verticalCenter: parent.verticalCenter
                visible: !row.hovered && row.showsTime
                text: ClipboardCardLogic.ageText(row.modelData.copiedAt, new Date())
                textFormat: Text.PlainText
                font.pixelSize: 7
                font.weight: Font.Medium
                color: Qt.rgba(1, 1, 1, 0.3)
            }

            Row {
                id: actions
                readonly property bool hovering: openButton.hovered || removeButton.hovered
                visible: row.hovered
                opacity: row.hovered ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 120 } }

                RowAction {
                    id: openButton
                    objectName: "clipOpen"
                    visible: row.isLink
                    symbol: "arrow.up.forward"
                    label: qsTr("Open link")
                    onClicked: row.openRequested()
                }
                RowAction {
                    id: removeButton
                    objectName: "clipRemove"
                    symbol: "xmark"
                    label: qsTr("Remove")
                    onClicked: row.removeRequested()
                }
            }
        }
    }

    component RowAction: Item {
        id: action
        property string symbol
        property string label
        readonly property bool hovered: actionArea.containsMouse
        signal clicked()
        width: 16
        height: 16
        Accessible.role: Accessible.Button
        Accessible.name: label
        Accessible.onPressAction: clicked()
        ToolTip.text: label
        ToolTip.visible: actionArea.containsMouse
        ToolTip.delay: 600
        Symbol {
            anchors.centerIn: parent
            name: action.symbol
            size: 7
            color: Qt.rgba(1, 1, 1, 0.55)
            scale: actionArea.pressed ? 0.96 : 1
        }
        MouseArea {
            id: actionArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: action.clicked()
        }
    }

    Menu {
        id: menu
        objectName: "clipMenu"
        MenuItem {
            text: qsTr("Copy")
            onTriggered: row.copyRequested()
        }
        MenuItem {
            objectName: "clipMenuOpen"
            text: qsTr("Open link")
            visible: row.isLink
            height: visible ? implicitHeight : 0
            onTriggered: row.openRequested()
        }
        MenuSeparator {}
        MenuItem {
            text: qsTr("Remove")
            onTriggered: row.removeRequested()
        }
    }
}
