import QtQuick
import Corvane.SharedUI
import Corvane.DesktopWidgets

// The playing track with its artwork and the previous, play or pause and next controls; the
// same layout in both sizes. Without a track: a note and "Nothing playing", with no links.
WidgetCard {
    id: root

    required property NowPlayingWidgetState nowPlaying

    widget: nowPlaying

    Column {
        objectName: "empty"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -root.problemHeight / 2
        spacing: 4
        visible: !root.nowPlaying.hasTrack

        Symbol {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "music.note"
            size: 22
            color: Qt.rgba(1, 1, 1, 0.6)
        }
        Text {
            text: qsTr("Nothing playing")
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: Qt.rgba(1, 1, 1, 0.6)
        }
    }

    Item {
        anchors.fill: parent
        anchors.margins: root.margin
        visible: root.nowPlaying.hasTrack

        Row {
            id: header
            width: parent.width
            spacing: 8

            Rectangle {
                id: artworkSquare
                objectName: "artwork"
                width: 44
                height: 44
                radius: 10
                color: Qt.rgba(1, 1, 1, 0.08)
                clip: true

                Image {
                    id: artworkImage
                    objectName: "artworkImage"
                    anchors.fill: parent
                    source: root.nowPlaying.artwork
                    visible: status === Image.Ready
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    cache: false
                    sourceSize.width: 88
                    sourceSize.height: 88
                }
                Symbol {
                    objectName: "artworkSymbol"
                    anchors.centerIn: parent
                    visible: !artworkImage.visible
                    name: "music.note"
                    size: 18
                    color: Qt.rgba(1, 1, 1, 0.6)
                }
                MouseArea {
                    objectName: "artworkLink"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.nowPlaying.open("corvane://open")
                }
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: header.width - artworkSquare.width - header.spacing
                spacing: 1

                Text {
                    objectName: "title"
                    width: parent.width
                    text: root.nowPlaying.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: "white"
                }
                Text {
                    objectName: "artist"
                    width: parent.width
                    text: root.nowPlaying.artist
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 12
                    color: Qt.rgba(1, 1, 1, 0.6)
                }
                Text {
                    objectName: "source"
                    width: parent.width
                    text: root.nowPlaying.source
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 11
                    color: Qt.rgba(1, 1, 1, 0.35)
                }
            }
        }

        Row {
            objectName: "controls"
            anchors.bottom: parent.bottom
            spacing: 16

            WidgetSymbolButton {
                objectName: "previous"
                name: "backward.fill"
                link: "corvane://previous"
                onActivated: link => root.nowPlaying.open(link)
            }
            WidgetSymbolButton {
                objectName: "toggle"
                name: root.nowPlaying.toggleSymbol
                link: "corvane://toggle"
                onActivated: link => root.nowPlaying.open(link)
            }
            WidgetSymbolButton {
                objectName: "next"
                name: "forward.fill"
                link: "corvane://next"
                onActivated: link => root.nowPlaying.open(link)
            }
        }
    }
}
