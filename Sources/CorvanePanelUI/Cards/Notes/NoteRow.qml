import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// One note of the notes card: its text (two lines, four while hovered), the copy mark and,
// while hovered, the delete mark. A click copies it; the context menu copies or deletes it.
CardPressStyle {
    id: row

    required property string note
    property color accent: "yellow"
    property bool hovered: false
    property bool copied: false
    property bool highlighted: false

    signal copyRequested()
    // `animated` is false for the context menu's delete, which has no transaction of its own.
    signal deleteRequested(bool animated)
    signal hoverChanged(bool inside)

    implicitHeight: content.implicitHeight + 10
    height: implicitHeight
    pressed: area.pressed && area.containsMouse && area.pressedButtons === Qt.LeftButton

    Rectangle {
        anchors.fill: parent
        radius: 7
        color: Qt.rgba(1, 1, 1, row.copied || row.hovered ? 0.08 : 0.045)
        Behavior on color { ColorAnimation { duration: DeckMotion.hover.duration } }
    }
    Rectangle {
        objectName: "noteOutline"
        anchors.fill: parent
        radius: 7
        color: "transparent"
        border.width: 1
        border.color: row.accent
        opacity: outline.value
    }
    // The just-saved outline fades in and out, reduce motion or not.
    DeckFollower {
        id: outline
        objectName: "outlineFade"
        target: row.highlighted ? 1 : 0
        animation: DeckMotion.highlight
        active: row.visible
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onEntered: row.hoverChanged(true)
        onExited: row.hoverChanged(false)
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton)
                menu.popup()
            else
                row.copyRequested()
        }
    }

    Row {
        id: content
        x: 7
        y: 5
        width: parent.width - 14
        spacing: 6

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "quote.opening"
            size: 8
            color: row.accent
        }
        Text {
            objectName: "noteText"
            anchors.verticalCenter: parent.verticalCenter
            width: content.width - x - trailing.width - content.spacing
            text: row.note
            textFormat: Text.PlainText
            font.pixelSize: 9
            color: "white"
            wrapMode: Text.Wrap
            maximumLineCount: NotesCardLogic.lineLimit(row.hovered)
            elide: Text.ElideRight
        }
        Row {
            id: trailing
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Symbol {
                objectName: "copyMark"
                anchors.verticalCenter: parent.verticalCenter
                name: row.copied ? "checkmark" : "doc.on.doc"
                size: 7
                color: row.copied ? "#30d158" : Qt.rgba(1, 1, 1, 0.55)
            }
            SymbolButton {
                objectName: "deleteNote"
                anchors.verticalCenter: parent.verticalCenter
                visible: opacity > 0
                opacity: row.hovered ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: DeckMotion.hover.duration } }
                symbol: "xmark"
                color: Qt.rgba(1, 1, 1, 0.55)
                toolTip: qsTr("Delete note")
                onClicked: row.deleteRequested(true)
            }
        }
    }

    Menu {
        id: menu
        objectName: "noteMenu"
        MenuItem {
            objectName: "copyItem"
            text: qsTr("Copy note")
            onTriggered: row.copyRequested()
        }
        MenuItem {
            objectName: "deleteItem"
            text: qsTr("Delete note")
            onTriggered: row.deleteRequested(false)
        }
    }

    ToolTip.visible: area.containsMouse
    ToolTip.text: qsTr("Copy note")
    ToolTip.delay: 600
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Copy note: %1").arg(note)
    Accessible.description: copied ? qsTr("Copied") : ""
}
