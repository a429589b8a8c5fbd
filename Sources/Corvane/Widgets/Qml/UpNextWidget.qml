import QtQuick
import Corvane.DesktopWidgets

// The next calendar event: its title, a live countdown to its start and its calendar; or
// "Nothing scheduled". The whole widget opens Corvane.
WidgetCard {
    id: root

    required property UpNextWidgetState upNext

    widget: upNext
    link: "corvane://open"

    Text {
        id: heading
        objectName: "heading"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: root.margin
        text: qsTr("UP NEXT")
        textFormat: Text.PlainText
        font.pixelSize: 11
        font.bold: true
        color: Qt.rgba(1, 1, 1, 0.6)
    }

    Text {
        objectName: "title"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: heading.bottom
        anchors.leftMargin: root.margin
        anchors.rightMargin: root.margin
        anchors.topMargin: 4
        visible: root.upNext.hasEvent
        text: root.upNext.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: "white"
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: root.margin
        anchors.bottomMargin: root.margin + root.problemHeight
        spacing: 4

        Text {
            objectName: "countdown"
            width: parent.width
            visible: root.upNext.hasEvent
            text: root.upNext.countdown
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 15
            font.bold: true
            color: "white"
        }
        Text {
            objectName: "calendar"
            width: parent.width
            visible: root.upNext.hasEvent
            text: root.upNext.calendar
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 12
            color: Qt.rgba(1, 1, 1, 0.6)
        }
        Text {
            objectName: "empty"
            width: parent.width
            visible: !root.upNext.hasEvent
            text: qsTr("Nothing scheduled")
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: Qt.rgba(1, 1, 1, 0.6)
        }
    }
}
