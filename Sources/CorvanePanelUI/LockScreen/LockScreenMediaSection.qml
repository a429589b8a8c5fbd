import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The locked notch's playing track: the artwork (smaller and darker while paused), title and
// artist, a thin progress bar and the three transport buttons.
Item {
    id: section

    required property LockScreenFeature lockScreen
    required property LockScreenFacts facts
    /// The playing track's artwork, position and commands; the section shows only with one.
    property MediaFeature media: null
    property QtObject time: null

    // Once a second while playing, once a minute while paused, only while shown.
    CardClock {
        id: progressClock
        objectName: "lockProgressTick"
        period: section.facts.isPlaying ? 1 : 60
        running: section.visible
        source: section.time ?? section.lockScreen
    }

    Row {
        anchors.fill: parent
        spacing: 12

        Item {
            objectName: "lockMediaArtwork"
            width: 60
            height: 60
            anchors.verticalCenter: parent.verticalCenter
            scale: section.facts.isPlaying || Motion.reduce ? 1 : 0.92
            opacity: section.facts.isPlaying ? 1 : 0.92
            Behavior on scale {
                enabled: !Motion.reduce
                SpringAnimation { spring: 3; damping: 0.3; epsilon: 0.002 }
            }

            ArtworkImage {
                anchors.fill: parent
                image: section.media ? section.media.state.artwork : undefined
                radius: 12
            }
            Rectangle {
                anchors.fill: parent
                radius: 12
                color: "transparent"
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.1)
            }
        }

        Column {
            width: parent.width - 72
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            Column {
                width: parent.width
                spacing: 1
                Text {
                    objectName: "lockMediaTitle"
                    width: parent.width
                    text: section.facts.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: "white"
                }
                Text {
                    objectName: "lockMediaArtist"
                    width: parent.width
                    text: section.facts.artist
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 11
                    font.weight: Font.Medium
                    color: Qt.rgba(1, 1, 1, 0.6)
                }
            }

            Item {
                objectName: "lockProgressBar"
                width: parent.width
                height: 4
                opacity: section.facts.duration > 0 ? 1 : 0
                Accessible.ignored: true
                Rectangle {
                    anchors.fill: parent
                    radius: 2
                    color: Qt.rgba(1, 1, 1, 0.15)
                }
                Rectangle {
                    objectName: "lockProgressFill"
                    height: parent.height
                    radius: 2
                    color: Qt.rgba(1, 1, 1, 0.85)
                    width: parent.width * LockScreenLogic.progressFraction(
                               section.media ? section.media.currentPosition(progressClock.now) : 0,
                               section.facts.duration)
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 18

                LockPressArea {
                    objectName: "lockPrevious"
                    width: 32
                    height: 26
                    label: qsTr("Previous track")
                    onTapped: section.media.send("previous", 0)
                    Symbol { anchors.centerIn: parent; name: "backward.fill"; size: 13; color: "white" }
                }
                LockPressArea {
                    objectName: "lockPlayPause"
                    width: 32
                    height: 26
                    label: section.facts.isPlaying ? qsTr("Pause") : qsTr("Play")
                    onTapped: section.media.send("toggle", 0)
                    Symbol {
                        anchors.centerIn: parent
                        // The play triangle looks centred a little right of centre.
                        anchors.horizontalCenterOffset: section.facts.isPlaying ? 0 : 1.28
                        name: section.facts.isPlaying ? "pause.fill" : "play.fill"
                        size: 17
                        color: "white"
                    }
                }
                LockPressArea {
                    objectName: "lockNext"
                    width: 32
                    height: 26
                    label: qsTr("Next track")
                    onTapped: section.media.send("next", 0)
                    Symbol { anchors.centerIn: parent; name: "forward.fill"; size: 13; color: "white" }
                }
            }
        }
    }
}
