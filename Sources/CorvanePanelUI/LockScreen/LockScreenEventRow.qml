import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// The locked notch's next calendar event: its title and its start time.
Item {
    id: row

    required property LockScreenFacts facts

    Row {
        anchors.left: parent.left
        anchors.right: time.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "calendar"
            size: 12
            color: "white"
        }
        Text {
            objectName: "lockEventTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 18
            text: row.facts.eventTitle
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 12
            font.weight: Font.Medium
            color: "white"
        }
    }
    Text {
        id: time
        objectName: "lockEventTime"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: row.facts.eventTime
        textFormat: Text.PlainText
        font.pixelSize: 12
        font.weight: Font.Medium
        color: Qt.rgba(1, 1, 1, 0.6)
    }
}
