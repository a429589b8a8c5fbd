import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Models

// One channel of the channel list: badge, name and group, and a mark for the current channel
// or for one that cannot play here.
Item {
    id: row

    // From the list's model.
    required property m3uChannel channel
    required property string name
    required property bool playable
    required property string channelID

    // The current channel's identifier; empty without one.
    property string currentID: ""
    property bool playing: false
    property color highlight: Appearance.systemColor("blue", true)
    signal chosen(m3uChannel channel)

    readonly property bool isCurrent: currentID.length > 0 && currentID === channelID
    readonly property bool hasGroup: channel.hasGroup
    readonly property string help: playable ? name : qsTr("This channel uses http://, which Corvane doesn't play.")

    implicitHeight: content.implicitHeight + 10
    height: implicitHeight
    opacity: playable ? 1.0 : 0.5

    HoverHandler { id: hover }
    M3UToolTip {
        objectName: "rowToolTip"
        text: row.help
        visible: hover.hovered && row.help.length > 0
    }

    Item {
        id: button
        objectName: "rowButton"
        anchors.fill: parent
        enabled: row.playable
        Accessible.role: Accessible.Button
        Accessible.name: row.name
        Accessible.onPressAction: row.chosen(row.channel)

        Rectangle {
            objectName: "rowHighlight"
            anchors.fill: parent
            radius: 6
            color: row.isCurrent ? Qt.rgba(row.highlight.r, row.highlight.g, row.highlight.b, 0.12) : "transparent"
        }

        Row {
            id: content
            x: 6
            width: parent.width - 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            ChannelBadge {
                id: badge
                anchors.verticalCenter: parent.verticalCenter
                hasChannel: true
                channel: row.channel
                size: 24
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: content.width - badge.width - trailing.width - 2 * content.spacing - 4
                spacing: 1
                Text {
                    objectName: "rowName"
                    width: parent.width
                    text: row.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 12
                    font.weight: row.isCurrent ? Font.DemiBold : Font.Normal
                    color: "white"
                }
                Text {
                    objectName: "rowGroup"
                    width: parent.width
                    visible: row.hasGroup
                    text: row.channel.groupTitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 10
                    color: Qt.rgba(1, 1, 1, 0.55)
                }
            }
            Item {
                id: trailing
                anchors.verticalCenter: parent.verticalCenter
                width: needsHttps.visible ? needsHttps.implicitWidth : (mark.visible ? mark.implicitWidth : 0)
                height: Math.max(needsHttps.implicitHeight, mark.implicitHeight)

                Text {
                    id: needsHttps
                    objectName: "needsHttps"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !row.playable
                    text: qsTr("Needs HTTPS")
                    textFormat: Text.PlainText
                    font.pixelSize: 9
                    color: Qt.rgba(1, 1, 1, 0.55)
                }
                Item {
                    id: mark
                    objectName: "currentMark"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: markSymbol.implicitWidth
                    implicitHeight: markSymbol.implicitHeight
                    width: implicitWidth
                    height: implicitHeight
                    visible: row.playable && row.isCurrent
                    readonly property string name: markSymbol.name
                    Accessible.role: Accessible.Graphic
                    Accessible.name: row.playing ? qsTr("Playing") : qsTr("Paused")

                    Symbol {
                        id: markSymbol
                        anchors.centerIn: parent
                        name: row.playing ? "speaker.wave.2.fill" : "pause.fill"
                        size: 12
                        color: row.highlight
                    }
                }
            }
        }

        MouseArea {
            anchors.fill: parent
            onClicked: row.chosen(row.channel)
        }
    }
}
