pragma ComponentBehavior: Bound
import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Models
import Corvane.Features

// The lock-screen deck's now-playing card: the album art (a button that makes it the desktop
// picture and back), the title with its equaliser, artist and album, the synced lyric lines,
// the scrubber, the transport buttons, the volume with its mute button and the output picker,
// on glass over a soft wash of the art's colours. A failed wallpaper change shows its sentence
// under the controls. The outputs and the volume are read when the card appears, when the
// output chips open and after one is chosen; nothing follows them in between.
Item {
    id: card

    required property LockScreenFeature lockScreen
    /// The sound outputs: the volume slider, the mute button and the output chips.
    required property AudioOutputsFeature audioOutputs
    /// The playing track, its artwork, its position and its commands.
    required property MediaFeature media
    readonly property AudioOutputsState outputs: audioOutputs.state
    /// The lyrics feature; without it no lines show.
    property LyricsFeature lyrics: null
    property QtObject time: null
    readonly property alias facts: mediaFacts
    // The pointer over the artwork, -1…1 from its centre; zero when it leaves.
    property point tilt: Qt.point(0, 0)
    // The fraction being dragged on the scrubber, or -1.
    property real preview: -1
    property bool showsTotal: false
    // The output chips are open.
    property bool showsOutputs: false
    // The volume to return to when unmuting.
    property real volumeBeforeMute: 0.5
    readonly property bool hasVolume: card.outputs.hasAudioOutputVolume
    readonly property real volume: card.outputs.audioOutputVolume
    readonly property bool muted: LockScreenLogic.isMuted(card.volume)

    function toggleMute() {
        if (!card.hasVolume)
            return
        if (card.muted) {
            card.audioOutputs.setSystemVolume(LockScreenLogic.unmutedVolume(card.volumeBeforeMute))
        } else {
            card.volumeBeforeMute = card.volume
            card.audioOutputs.setSystemVolume(0)
        }
    }

    implicitWidth: 632
    implicitHeight: stack.implicitHeight + 36
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Now playing")
    Component.onCompleted: card.audioOutputs.refreshAudioOutputs()

    LockScreenFacts {
        id: mediaFacts
        state: card.lockScreen.state
        media: card.media
        lyrics: card.lyrics ? card.lyrics.state : null
        now: clock.now
    }
    // The scrubber once a second while playing, every 30 seconds otherwise; the lyric lines
    // five times a second while playing.
    CardClock {
        id: clock
        objectName: "lockCardTick"
        period: mediaFacts.isPlaying ? (mediaFacts.showsLyrics ? 0.2 : 1) : 30
        running: card.visible
        source: card.time ?? card.lockScreen
    }

    LockGlass {
        objectName: "lockMediaGlass"
        anchors.fill: parent
        radius: 34
    }
    LockMediaWash {
        objectName: "lockMediaWash"
        anchors.fill: parent
        media: card.media.state
        radius: 34
        opacity: mediaFacts.isPlaying ? 0.55 : 0.3
        Accessible.ignored: true
    }

    Column {
        id: stack
        x: 18
        y: 18
        width: card.width - 36
        spacing: 12

        Row {
            width: parent.width
            spacing: 16

            LockPressArea {
                id: artwork
                objectName: "lockArtworkButton"
                width: 112
                height: 112
                highlightsHover: false
                label: card.lockScreen.state.lockWallpaperActive
                       ? qsTr("Album art is the wallpaper. Restore your wallpaper") : qsTr("Use album art as wallpaper")
                onTapped: card.lockScreen.toggleLockWallpaper()

                Item {
                    id: art
                    anchors.fill: parent
                    scale: mediaFacts.isPlaying || Motion.reduce ? 1 : 0.92
                    transform: [
                        Rotation {
                            origin.x: 56
                            origin.y: 56
                            axis { x: 0; y: 1; z: 0 }
                            angle: Motion.reduce ? 0 : card.tilt.x * 7
                        },
                        Rotation {
                            origin.x: 56
                            origin.y: 56
                            axis { x: 1; y: 0; z: 0 }
                            angle: Motion.reduce ? 0 : card.tilt.y * -7
                        }
                    ]
                    Behavior on scale {
                        enabled: !Motion.reduce
                        NumberAnimation { duration: 500; easing.type: Easing.OutBack; easing.overshoot: 0.8 }
                    }

                    ArtworkImage {
                        anchors.fill: parent
                        image: card.media.state.artwork
                        radius: 16
                    }
                    Rectangle {
                        objectName: "lockArtworkBorder"
                        anchors.fill: parent
                        radius: 16
                        color: "transparent"
                        border.width: card.lockScreen.state.lockWallpaperActive ? 2 : 1
                        border.color: Qt.rgba(1, 1, 1, card.lockScreen.state.lockWallpaperActive ? 0.9 : 0.1)
                    }
                    Rectangle {
                        objectName: "lockArtworkBusy"
                        anchors.fill: parent
                        radius: 16
                        color: Qt.rgba(0, 0, 0, 0.4)
                        visible: card.lockScreen.state.lockWallpaperBusy
                        Symbol {
                            anchors.centerIn: parent
                            name: "arrow.triangle.2.circlepath"
                            size: 16
                            color: "white"
                            RotationAnimator on rotation {
                                from: 0
                                to: 360
                                duration: 1000
                                loops: Animation.Infinite
                                running: card.lockScreen.state.lockWallpaperBusy && card.visible
                            }
                        }
                    }
                    // The wallpaper badge: hidden until the pointer comes, always shown while on.
                    Rectangle {
                        objectName: "lockWallpaperBadge"
                        readonly property bool shown: card.lockScreen.state.lockWallpaperActive || artwork.hovered
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 6
                        width: 22
                        height: 22
                        radius: 11
                        color: card.lockScreen.state.lockWallpaperActive ? "white" : Qt.rgba(0, 0, 0, 0.5)
                        opacity: shown ? 1 : 0
                        scale: shown || Motion.reduce ? 1 : 0.25
                        Behavior on opacity {
                            enabled: !Motion.reduce
                            NumberAnimation { duration: 300; easing.type: Easing.OutCubic }
                        }
                        Behavior on scale {
                            enabled: !Motion.reduce
                            NumberAnimation { duration: 300; easing.type: Easing.OutCubic }
                        }
                        Symbol {
                            anchors.centerIn: parent
                            name: card.lockScreen.state.lockWallpaperActive ? "photo.fill.on.rectangle.fill" : "photo.on.rectangle"
                            size: 11
                            color: card.lockScreen.state.lockWallpaperActive ? "black" : "white"
                        }
                    }
                }
                HoverHandler {
                    onPointChanged: {
                        if (hovered)
                            card.tilt = LockScreenLogic.tilt(point.position.x, point.position.y, 112)
                    }
                    onHoveredChanged: if (!hovered) card.tilt = Qt.point(0, 0)
                }
            }

            Column {
                width: parent.width - 128
                height: Math.max(112, implicitHeight)
                spacing: 0

                Row {
                    width: parent.width
                    spacing: 8
                    Text {
                        objectName: "lockCardTitle"
                        width: parent.width - 22
                        height: 22
                        verticalAlignment: Text.AlignVCenter
                        text: mediaFacts.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 17
                        font.weight: Font.DemiBold
                        color: "white"
                    }
                    LockEqualizerBars {
                        objectName: "lockEqualizer"
                        anchors.verticalCenter: parent.verticalCenter
                        playing: mediaFacts.isPlaying
                    }
                }
                Text {
                    objectName: "lockCardSubtitle"
                    width: parent.width
                    topPadding: 3
                    text: mediaFacts.subtitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 12
                    font.weight: Font.Medium
                    color: Qt.rgba(1, 1, 1, 0.6)
                }

                Item {
                    objectName: "lockLyrics"
                    visible: mediaFacts.showsLyrics
                    width: parent.width
                    height: 45
                    clip: true
                    Column {
                        y: 8
                        width: parent.width
                        spacing: 4
                        Text {
                            objectName: "lockLyricCurrent"
                            width: parent.width
                            text: mediaFacts.lyricIsInstrumental ? "\u2026" : mediaFacts.lyricLine
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 15
                            font.weight: Font.DemiBold
                            color: "white"
                        }
                        Text {
                            objectName: "lockLyricNext"
                            width: parent.width
                            text: mediaFacts.nextLyricLine
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 12
                            font.weight: Font.Medium
                            color: Qt.rgba(1, 1, 1, 0.38)
                        }
                    }
                }

                // Pushes the scrubber to the bottom of the artwork's height.
                Item {
                    width: 1
                    height: Math.max(0, 112 - y - scrubber.height)
                }

                Column {
                    id: scrubber
                    objectName: "lockScrubber"
                    width: parent.width
                    topPadding: 4
                    spacing: 4
                    readonly property real duration: Math.max(0, mediaFacts.duration)
                    readonly property real position: card.preview >= 0 ? card.preview * duration
                                                                         : card.media.currentPosition(clock.now)
                    enabled: mediaFacts.duration > 0
                    opacity: mediaFacts.duration > 0 ? 1 : 0.4

                    LockSlider {
                        id: scrubberSlider
                        objectName: "lockScrubberSlider"
                        width: parent.width
                        value: scrubber.duration > 0 ? scrubber.position / scrubber.duration : 0
                        label: qsTr("Playback position")
                        showsBubble: scrubber.duration > 0
                        bubbleText: LockScreenLogic.timeLabel(scrubberSlider.bubbleFraction * scrubber.duration)
                        onChange: fraction => card.preview = fraction
                        onCommit: fraction => {
                            card.media.send("seek", fraction * scrubber.duration)
                            card.preview = -1
                        }
                    }
                    Item {
                        width: parent.width
                        height: 13
                        Text {
                            objectName: "lockElapsed"
                            text: LockScreenLogic.timeLabel(scrubber.position)
                            textFormat: Text.PlainText
                            font.pixelSize: 10
                            font.weight: Font.DemiBold
                            color: Qt.rgba(1, 1, 1, 0.6)
                        }
                        Text {
                            objectName: "lockRemaining"
                            anchors.right: parent.right
                            text: card.showsTotal ? LockScreenLogic.timeLabel(scrubber.duration)
                                                  : LockScreenLogic.remainingLabel(scrubber.position, scrubber.duration)
                            textFormat: Text.PlainText
                            font.pixelSize: 10
                            font.weight: Font.DemiBold
                            color: Qt.rgba(1, 1, 1, 0.6)
                            TapHandler { onTapped: card.showsTotal = !card.showsTotal }
                        }
                    }
                }
            }
        }

        Item {
            objectName: "lockControls"
            width: parent.width
            height: 42

            Row {
                objectName: "lockTransport"
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                LockRoundButton {
                    objectName: "lockCardPrevious"
                    symbol: "backward.fill"
                    size: 34
                    label: qsTr("Previous track")
                    onTapped: card.media.send("previous", 0)
                }
                LockRoundButton {
                    objectName: "lockCardPlayPause"
                    symbol: mediaFacts.isPlaying ? "pause.fill" : "play.fill"
                    playGlyph: !mediaFacts.isPlaying
                    size: 42
                    prominent: true
                    label: mediaFacts.isPlaying ? qsTr("Pause") : qsTr("Play")
                    onTapped: card.media.send("toggle", 0)
                }
                LockRoundButton {
                    objectName: "lockCardNext"
                    symbol: "forward.fill"
                    size: 34
                    label: qsTr("Next track")
                    onTapped: card.media.send("next", 0)
                }
            }

            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 14

                Row {
                    objectName: "lockVolume"
                    visible: card.hasVolume
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    LockPressArea {
                        objectName: "lockMuteButton"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 22
                        height: 22
                        highlightsHover: false
                        label: card.muted ? qsTr("Unmute") : qsTr("Mute")
                        onTapped: card.toggleMute()
                        Symbol {
                            objectName: "lockMuteSymbol"
                            anchors.centerIn: parent
                            name: card.muted ? "speaker.slash.fill" : "speaker.wave.3.fill"
                            size: 11
                            color: Qt.rgba(1, 1, 1, card.muted ? 1 : 0.6)
                        }
                    }
                    LockSlider {
                        objectName: "lockVolumeSlider"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 120
                        value: card.volume
                        label: qsTr("Volume")
                        tint: "white"
                        opacity: card.muted ? 0.5 : 1
                        // The system volume follows every step of a drag.
                        onChange: fraction => card.audioOutputs.setSystemVolume(fraction)
                        onCommit: fraction => card.audioOutputs.setSystemVolume(fraction)
                        Behavior on opacity {
                            NumberAnimation { duration: 150; easing.type: Easing.OutCubic }
                        }
                    }
                }

                LockPressArea {
                    id: outputButton
                    objectName: "lockOutputButton"
                    anchors.verticalCenter: parent.verticalCenter
                    width: outputLabel.implicitWidth + 22
                    height: 30
                    highlightsHover: false
                    label: {
                        card.outputs.audioOutputs
                        return LockScreenLogic.outputAccessibleName(card.outputs)
                    }
                    onTapped: {
                        if (!card.showsOutputs)
                            card.audioOutputs.refreshAudioOutputs()
                        card.showsOutputs = !card.showsOutputs
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: Qt.rgba(1, 1, 1, card.showsOutputs || outputButton.hovered ? 0.16 : 0.08)
                        Behavior on color {
                            ColorAnimation { duration: DeckMotion.hover.duration; easing.type: Easing.OutCubic }
                        }
                    }
                    Row {
                        id: outputLabel
                        anchors.centerIn: parent
                        spacing: 6
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: {
                                card.outputs.audioOutputs
                                return LockScreenLogic.outputSymbol(card.outputs)
                            }
                            size: 12
                            color: "white"
                        }
                        Text {
                            objectName: "lockOutputName"
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, 110)
                            text: {
                                card.outputs.audioOutputs
                                return LockScreenLogic.outputName(card.outputs)
                            }
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 11
                            font.weight: Font.DemiBold
                            color: "white"
                        }
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "chevron.down"
                            size: 8
                            color: "white"
                            rotation: card.showsOutputs ? 180 : 0
                        }
                    }
                }
            }
        }

        Row {
            objectName: "lockWallpaperMessage"
            visible: card.lockScreen.state.hasLockWallpaperMessage
            spacing: 6
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "exclamationmark.circle"
                size: 11
                color: Qt.rgba(1, 1, 1, 0.6)
            }
            Text {
                objectName: "lockWallpaperMessageText"
                text: card.lockScreen.state.lockWallpaperMessage
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.weight: Font.Medium
                color: Qt.rgba(1, 1, 1, 0.6)
            }
        }

        Flickable {
            objectName: "lockOutputChips"
            visible: card.showsOutputs
            width: parent.width
            height: 28
            contentWidth: chipRow.implicitWidth
            contentHeight: 28
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds

            Row {
                id: chipRow
                spacing: 6
                Repeater {
                    model: card.outputs.audioOutputs
                    LockPressArea {
                        id: chip
                        required property audioOutputDevice modelData
                        objectName: "lockOutputChip"
                        width: chipLabel.implicitWidth + 22
                        height: 28
                        highlightsHover: false
                        label: chip.modelData.name
                        onTapped: {
                            card.audioOutputs.chooseAudioOutput(chip.modelData.id)
                            card.showsOutputs = false
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: height / 2
                            color: chip.modelData.isDefault ? "white" : Qt.rgba(1, 1, 1, 0.08)
                        }
                        Row {
                            id: chipLabel
                            anchors.centerIn: parent
                            spacing: 6
                            Symbol {
                                anchors.verticalCenter: parent.verticalCenter
                                name: chip.modelData.symbol
                                size: 11
                                color: chip.modelData.isDefault ? "black" : "white"
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: chip.modelData.name
                                textFormat: Text.PlainText
                                font.pixelSize: 11
                                font.weight: Font.DemiBold
                                color: chip.modelData.isDefault ? "black" : "white"
                            }
                            Symbol {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: chip.modelData.isDefault
                                name: "checkmark"
                                size: 9
                                color: "black"
                            }
                        }
                    }
                }
            }
        }
    }
}
