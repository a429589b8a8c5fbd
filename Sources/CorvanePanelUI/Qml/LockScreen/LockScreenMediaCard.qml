import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Core

// The lock-screen deck's now-playing card: the album art (a button that makes it the desktop
// picture and back), the title with its equaliser, artist and album, the synced lyric lines,
// the scrubber and the transport buttons, on glass over a soft wash of the art's colours.
// A failed wallpaper change shows its sentence under the controls.
Item {
    id: card

    required property LockScreenState lockScreen
    property QtObject time: null
    readonly property alias facts: mediaFacts
    // The pointer over the artwork, -1…1 from its centre; zero when it leaves.
    property point tilt: Qt.point(0, 0)
    // The fraction being dragged on the scrubber, or -1.
    property real preview: -1
    property bool showsTotal: false

    implicitWidth: 632
    implicitHeight: stack.implicitHeight + 36
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Now playing")

    LockScreenFacts {
        id: mediaFacts
        state: card.lockScreen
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
    ArtworkImage {
        objectName: "lockMediaWash"
        anchors.fill: parent
        image: LockScreenLogic.wash(card.lockScreen.artwork)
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
                label: card.lockScreen.lockWallpaperActive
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
                        image: card.lockScreen.artwork
                        radius: 16
                    }
                    Rectangle {
                        objectName: "lockArtworkBorder"
                        anchors.fill: parent
                        radius: 16
                        color: "transparent"
                        border.width: card.lockScreen.lockWallpaperActive ? 2 : 1
                        border.color: Qt.rgba(1, 1, 1, card.lockScreen.lockWallpaperActive ? 0.9 : 0.1)
                    }
                    Rectangle {
                        objectName: "lockArtworkBusy"
                        anchors.fill: parent
                        radius: 16
                        color: Qt.rgba(0, 0, 0, 0.4)
                        visible: card.lockScreen.lockWallpaperBusy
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
                                running: card.lockScreen.lockWallpaperBusy && card.visible
                            }
                        }
                    }
                    // The wallpaper badge: hidden until the pointer comes, always shown while on.
                    Rectangle {
                        objectName: "lockWallpaperBadge"
                        readonly property bool shown: card.lockScreen.lockWallpaperActive || artwork.hovered
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 6
                        width: 22
                        height: 22
                        radius: 11
                        color: card.lockScreen.lockWallpaperActive ? "white" : Qt.rgba(0, 0, 0, 0.5)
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
                            name: card.lockScreen.lockWallpaperActive ? "photo.fill.on.rectangle.fill" : "photo.on.rectangle"
                            size: 11
                            color: card.lockScreen.lockWallpaperActive ? "black" : "white"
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
                                                                         : card.lockScreen.currentPosition(clock.now)
                    enabled: mediaFacts.duration > 0
                    opacity: mediaFacts.duration > 0 ? 1 : 0.4

                    LockSlider {
                        objectName: "lockScrubberSlider"
                        width: parent.width
                        value: scrubber.duration > 0 ? scrubber.position / scrubber.duration : 0
                        label: qsTr("Playback position")
                        hoverLabel: scrubber.duration > 0 ? (fraction => LockScreenLogic.timeLabel(fraction * scrubber.duration)) : null
                        onChange: fraction => card.preview = fraction
                        onCommit: fraction => {
                            card.lockScreen.send("seek", fraction * scrubber.duration)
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

        Row {
            objectName: "lockTransport"
            spacing: 6
            LockRoundButton {
                objectName: "lockCardPrevious"
                symbol: "backward.fill"
                size: 34
                label: qsTr("Previous track")
                onTapped: card.lockScreen.send("previous", 0)
            }
            LockRoundButton {
                objectName: "lockCardPlayPause"
                symbol: mediaFacts.isPlaying ? "pause.fill" : "play.fill"
                size: 42
                prominent: true
                label: mediaFacts.isPlaying ? qsTr("Pause") : qsTr("Play")
                onTapped: card.lockScreen.send("toggle", 0)
            }
            LockRoundButton {
                objectName: "lockCardNext"
                symbol: "forward.fill"
                size: 34
                label: qsTr("Next track")
                onTapped: card.lockScreen.send("next", 0)
            }
        }

        Row {
            objectName: "lockWallpaperMessage"
            visible: card.lockScreen.lockWallpaperMessage !== undefined
            spacing: 6
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "exclamationmark.circle"
                size: 11
                color: Qt.rgba(1, 1, 1, 0.6)
            }
            Text {
                objectName: "lockWallpaperMessageText"
                text: card.lockScreen.lockWallpaperMessage ?? ""
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.weight: Font.Medium
                color: Qt.rgba(1, 1, 1, 0.6)
            }
        }
    }
}
