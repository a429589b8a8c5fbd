import QtQuick
import Corvane.SharedUI
import Corvane.DesktopWidgets

// The next prayer: its name, a live countdown to it and its clock time; or a prompt to set a
// prayer location. The whole widget opens Corvane.
WidgetCard {
    id: root

    required property PrayerWidgetState prayer

    widget: prayer
    link: "corvane://open"

    Row {
        id: heading
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: root.margin
        spacing: 4

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "moon.stars.fill"
            size: 12
            color: Qt.rgba(1, 1, 1, 0.6)
        }
        Text {
            objectName: "heading"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("PRAYER")
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.bold: true
            color: Qt.rgba(1, 1, 1, 0.6)
        }
    }

    Text {
        objectName: "name"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: heading.bottom
        anchors.leftMargin: root.margin
        anchors.rightMargin: root.margin
        anchors.topMargin: 4
        visible: root.prayer.hasPrayer
        text: root.prayer.name
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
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
            visible: root.prayer.hasPrayer
            text: root.prayer.countdown
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 15
            font.bold: true
            color: "white"
        }
        Text {
            objectName: "time"
            width: parent.width
            visible: root.prayer.hasPrayer
            text: root.prayer.time
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 12
            color: Qt.rgba(1, 1, 1, 0.6)
        }
        Text {
            objectName: "empty"
            width: parent.width
            visible: !root.prayer.hasPrayer
            text: qsTr("Set a prayer location")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Qt.rgba(1, 1, 1, 0.6)
        }
    }
}
