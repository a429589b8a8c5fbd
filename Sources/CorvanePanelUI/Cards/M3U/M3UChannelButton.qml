import QtQuick
import Corvane.SharedUI
import Corvane.Models

// The M3U card's channel button: the current channel's name and group; a click opens the
// channel list.
CardPressStyle {
    id: button

    // The current channel, when there is one.
    property bool hasChannel: false
    property m3uChannel channel
    signal clicked()

    readonly property bool hasGroup: hasChannel && channel.hasGroup
    readonly property string help: hasChannel ? channel.name : ""

    pressed: area.pressed
    height: 24

    Accessible.role: Accessible.Button
    Accessible.name: hasChannel ? channel.name : qsTr("Choose a channel")
    Accessible.description: qsTr("Opens the channel list")
    Accessible.onPressAction: button.clicked()
    M3UToolTip {
        text: button.help
        visible: area.containsMouse && button.help.length > 0
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0
        Text {
            objectName: "channelName"
            width: parent.width
            text: button.hasChannel ? button.channel.name : qsTr("Choose a channel")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 9
            font.weight: Font.DemiBold
            color: "white"
        }
        Text {
            objectName: "channelGroup"
            width: parent.width
            visible: button.hasGroup
            text: button.hasGroup ? button.channel.groupTitle : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 7
            color: Qt.rgba(1, 1, 1, 0.55)
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
