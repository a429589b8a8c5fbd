pragma ComponentBehavior: Bound
import QtQuick
import Corvane.PanelUI
import Corvane.SharedUI
import Corvane.Features

// The track details that replace the media header: the large artwork (a click closes them),
// the title, "artist · album", the scrubber over the elapsed and total time, and previous,
// play/pause and next. While playing it ticks twice a second, and only the elapsed time and
// the bar change; paused, nothing ticks and the model's changes re-render it.
//
// Reads the track and its position from the media feature and calls its commands; the
// artwork's badge follows the compact wave feature's switch.
Item {
    id: band

    objectName: "trackDetails"
    required property MediaFeature nowPlaying
    required property CompactWaveState look
    /// The dragged fraction of the track while the scrubber is held (`previewing`).
    property bool previewing: false
    property real seekPreview: 0

    readonly property mediaSnapshot media: nowPlaying.state.media
    readonly property alias artwork: artworkButton.artwork
    // The moment the texts are computed for; the tick moves it.
    property date now: new Date()
    // The model's position at its own clock; reading the tick's moment and the snapshot makes
    // each tick and each new snapshot recompute it.
    readonly property real position: {
        void band.now
        void band.media
        return band.nowPlaying.currentPosition()
    }
    readonly property real duration: media.duration
    readonly property real progress: MediaSurfaceLogic.progress(position, duration)
    readonly property bool shown: nowPlaying.state.showsTrackDetails

    implicitHeight: NotchViewLogic.trackDetailsBandHeight

    Timer {
        id: tick
        objectName: "positionTick"
        interval: Math.max(1, MediaSurfaceLogic.tickInterval(band.media.playing))
        running: band.visible && MediaSurfaceLogic.tickInterval(band.media.playing) > 0
        repeat: true
        onTriggered: band.now = new Date()
    }
    onVisibleChanged: if (visible) band.now = new Date()

    Row {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.topMargin: 12
        anchors.bottomMargin: 14
        spacing: 12

        TrackArtworkButton {
            id: artworkButton
            objectName: "bandArtwork"
            anchors.verticalCenter: parent.verticalCenter
            nowPlaying: band.nowPlaying
            look: band.look
            size: 120
            isSource: true
            showsBorder: false
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - artworkButton.width - row.spacing
            spacing: 5

            Text {
                objectName: "bandTitle"
                width: parent.width
                text: band.media.title
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 15
                font.bold: true
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            StaggeredRow {
                delayIn: 40
                Text {
                    objectName: "bandDetail"
                    width: parent.width
                    text: MediaSurfaceLogic.detailLine(band.media)
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.6)
                    font.pixelSize: 11
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }

            StaggeredRow {
                delayIn: 80
                Column {
                    width: parent.width
                    spacing: 3

                    TrackScrubber {
                        id: scrubber
                        objectName: "trackScrubber"
                        width: parent.width
                        nowPlaying: band.nowPlaying
                        progress: band.progress
                        duration: band.duration
                        onPreviewRequested: fraction => {
                            band.seekPreview = fraction
                            band.previewing = true
                        }
                        onPreviewEnded: band.previewing = false
                    }
                    Item {
                        width: parent.width
                        height: elapsed.implicitHeight
                        Text {
                            id: elapsed
                            objectName: "elapsedText"
                            text: MediaSurfaceLogic.elapsedText(band.position, band.duration, band.previewing,
                                                                band.seekPreview)
                            textFormat: Text.PlainText
                            color: Qt.rgba(1, 1, 1, 0.6)
                            font.family: "monospace"
                            font.pixelSize: 8
                        }
                        Text {
                            objectName: "totalText"
                            anchors.right: parent.right
                            text: MediaSurfaceLogic.totalText(band.duration)
                            textFormat: Text.PlainText
                            color: Qt.rgba(1, 1, 1, 0.6)
                            font.family: "monospace"
                            font.pixelSize: 8
                        }
                    }
                }
            }

            StaggeredRow {
                delayIn: 80
                Item {
                    width: parent.width
                    height: 32

                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8

                        IconButton {
                            objectName: "previousButton"
                            name: qsTr("Previous track")
                            symbol: "backward.fill"
                            onClicked: band.nowPlaying.send("previous", 0)
                        }
                        PlaybackButton {
                            objectName: "bandPlay"
                            isPlaying: band.media.playing
                            isEnabled: band.media.available
                            onClicked: band.nowPlaying.send("toggle", 0)
                        }
                        IconButton {
                            objectName: "nextButton"
                            name: qsTr("Next track")
                            symbol: "forward.fill"
                            onClicked: band.nowPlaying.send("next", 0)
                        }
                    }
                    Text {
                        objectName: "sourceLabel"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: MediaSurfaceLogic.upper(band.media.sourceLabel)
                        textFormat: Text.PlainText
                        color: Appearance.deckAccent(true)
                        font.family: "monospace"
                        font.pixelSize: 7
                        font.bold: true
                        font.letterSpacing: 1
                    }
                }
            }
        }
    }

    // A row that fades in after `delayIn` ms when the details open, and out quickly when they
    // close.
    component StaggeredRow: Item {
        id: staggered
        property int delayIn: 0
        default property alias content: holder.data
        width: parent.width
        height: holder.childrenRect.height
        opacity: band.shown ? 1 : 0
        Behavior on opacity {
            SequentialAnimation {
                PauseAnimation { duration: band.shown ? staggered.delayIn : 0 }
                NumberAnimation { duration: band.shown ? 180 : 100; easing.type: Easing.OutQuad }
            }
        }
        Item {
            id: holder
            width: parent.width
            height: childrenRect.height
        }
    }

    component IconButton: Item {
        id: iconButton
        property string name
        property string symbol
        signal clicked()
        width: 28
        height: 28
        Accessible.role: Accessible.Button
        Accessible.name: name
        Accessible.onPressAction: iconButton.clicked()
        DeckIconButtonStyle {
            anchors.fill: parent
            pressed: iconTap.pressed
            symbol: iconButton.symbol
        }
        TapHandler {
            id: iconTap
            onTapped: iconButton.clicked()
        }
    }
}
