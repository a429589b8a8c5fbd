pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The floating lyrics card: a dark rounded card with an optional header (artwork, title and
// artist, a live or paused badge, the timing offset) above the moving lyric lines. Over an
// unlocked card the badge gives way to the size, timing and window controls. Dragging anywhere
// moves the window (in desktop coordinates, as the window moves under the pointer); the edges
// resize it.
Item {
    id: view

    required property LyricsFeature lyrics
    required property MediaFeature nowPlaying
    /// The track's artwork (a local file or an image provider's address); empty for none.
    property url artworkSource
    /// Moves the window by a distance in desktop coordinates (y down).
    signal moveRequested(real dx, real dy)
    signal moveEnded()
    /// Resizes the window from its edges (Qt.Edges bits).
    signal resizeRequested(int edges)
    /// Seeks the player to a position in seconds.
    signal seekRequested(real seconds)

    readonly property mediaShown media: lyricArea.media
    readonly property real cardOpacity: lyrics.state.floatingLyricsOpacity
    readonly property bool locked: lyrics.state.floatingLyricsLocked
    readonly property bool showsArtwork: lyrics.state.floatingLyricsShowsArtwork
    readonly property bool showsTitle: lyrics.state.floatingLyricsShowsTitle
    readonly property bool showsArtist: lyrics.state.floatingLyricsShowsArtist
    readonly property bool showsOffset: lyrics.state.floatingLyricsShowsOffset
    readonly property real offset: lyrics.state.lyricsOffset
    readonly property real fontSize: lyrics.state.floatingLyricsFontSize
    readonly property color highlight: LyricsViewLogic.highlightColor(lyrics.state.floatingLyricsColorChoice,
                                                                      lyrics.state.floatingLyricsCustomColorHex)
    readonly property bool hovering: hover.hovered
    readonly property bool showsControls: hovering && !locked
    readonly property bool showsHeader: showsArtwork || showsTitle || showsArtist || showsOffset || showsControls
    readonly property string roundedFamily: LyricsViewLogic.fontFamily("rounded")

    implicitWidth: 720
    implicitHeight: 190

    // The card.
    Rectangle {
        id: card
        objectName: "card"
        anchors.fill: parent
        radius: 24
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, view.cardOpacity) }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, view.cardOpacity * 0.88) }
        }
        border.width: view.cardOpacity > 0.001 ? 1 : 0
        border.color: Qt.rgba(1, 1, 1, 0.12)
    }

    // The two glows, clipped to the card's outline.
    Shape {
        id: glows
        objectName: "glows"
        anchors.fill: parent
        visible: view.cardOpacity > 0.001

        readonly property string outline: {
            const w = width, h = height, r = Math.min(24, w / 2, h / 2)
            return "M " + r + " 0 L " + (w - r) + " 0 A " + r + " " + r + " 0 0 1 " + w + " " + r
                + " L " + w + " " + (h - r) + " A " + r + " " + r + " 0 0 1 " + (w - r) + " " + h
                + " L " + r + " " + h + " A " + r + " " + r + " 0 0 1 0 " + (h - r)
                + " L 0 " + r + " A " + r + " " + r + " 0 0 1 " + r + " 0 Z"
        }

        ShapePath {
            strokeWidth: -1
            fillGradient: RadialGradient {
                centerX: 0; centerY: 0; centerRadius: 300
                focalX: 0; focalY: 0; focalRadius: 0
                GradientStop {
                    position: 0
                    color: Qt.rgba(view.highlight.r, view.highlight.g, view.highlight.b, view.cardOpacity * 0.16)
                }
                GradientStop { position: 1; color: "transparent" }
            }
            PathSvg { path: glows.outline }
        }
        ShapePath {
            strokeWidth: -1
            fillGradient: RadialGradient {
                centerX: view.width; centerY: view.height; centerRadius: 240
                focalX: view.width; focalY: view.height; focalRadius: 0
                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, view.cardOpacity * 0.05) }
                GradientStop { position: 1; color: "transparent" }
            }
            PathSvg { path: glows.outline }
        }
    }

    HoverHandler { id: hover }

    // Dragging anywhere on the card moves the window, read from the pointer's desktop position
    // since the card itself moves with the window.
    DragHandler {
        id: mover
        target: null
        dragThreshold: 2
        enabled: !view.locked
        property point lastPointer

        onActiveChanged: {
            if (active) {
                lastPointer = LyricsViewLogic.cursorPosition()
            } else {
                view.moveEnded()
            }
        }
        onTranslationChanged: {
            if (!active)
                return
            const pointer = LyricsViewLogic.cursorPosition()
            const dx = pointer.x - lastPointer.x
            const dy = pointer.y - lastPointer.y
            lastPointer = pointer
            if (dx !== 0 || dy !== 0)
                view.moveRequested(dx, dy)
        }
    }

    Column {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 10

        Item {
            id: header
            objectName: "header"
            visible: view.showsHeader
            width: parent.width
            height: 32

            Row {
                id: leading
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10

                ArtworkView {
                    objectName: "headerArtwork"
                    visible: view.showsArtwork
                    anchors.verticalCenter: parent.verticalCenter
                    source: view.artworkSource
                    size: 34
                }
                Column {
                    visible: view.showsTitle || view.showsArtist
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2

                    Text {
                        objectName: "headerTitle"
                        visible: view.showsTitle
                        text: view.media.available ? view.media.title : qsTr("Corvane Lyrics")
                        textFormat: Text.PlainText
                        font.family: view.roundedFamily
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        color: "white"
                    }
                    Text {
                        objectName: "headerArtist"
                        visible: view.showsArtist
                        text: view.media.available ? view.media.artist : qsTr("Floating lyric mode")
                        textFormat: Text.PlainText
                        font.family: view.roundedFamily
                        font.pixelSize: 10
                        font.weight: Font.Medium
                        color: Qt.rgba(1, 1, 1, 0.62)
                    }
                }
            }

            Row {
                id: trailing
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10

                Row {
                    id: statusBadge
                    objectName: "statusBadge"
                    visible: view.media.available && (!view.hovering || view.locked)
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Accessible.role: Accessible.StaticText
                    Accessible.name: view.media.playing ? qsTr("Lyrics are live") : qsTr("Playback paused")

                    readonly property color tint: view.media.playing ? view.highlight : Qt.rgba(1, 1, 1, 0.62)
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: view.media.playing ? "waveform" : "pause.fill"
                        size: 10
                        color: statusBadge.tint
                    }
                    Text {
                        objectName: "statusText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: view.media.playing ? qsTr("Live") : qsTr("Paused")
                        textFormat: Text.PlainText
                        font.family: view.roundedFamily
                        font.pixelSize: 9
                        font.weight: Font.Bold
                        color: statusBadge.tint
                    }
                }

                Rectangle {
                    objectName: "offsetBadge"
                    visible: view.showsOffset
                    anchors.verticalCenter: parent.verticalCenter
                    width: offsetText.implicitWidth + 16
                    height: offsetText.implicitHeight + 8
                    radius: height / 2
                    color: Qt.rgba(1, 1, 1, 0.07)

                    Text {
                        id: offsetText
                        objectName: "offsetText"
                        anchors.centerIn: parent
                        text: LyricsViewLogic.offsetText(view.offset)
                        textFormat: Text.PlainText
                        font.family: LyricsViewLogic.fontFamily("monospaced")
                        font.pixelSize: 9
                        font.weight: Font.Bold
                        color: view.offset !== 0 ? view.highlight : Qt.rgba(1, 1, 1, 0.62)
                    }
                }

                Row {
                    objectName: "headerControls"
                    visible: view.showsControls
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6

                    LyricControlButton {
                        objectName: "smallerButton"
                        text: qsTr("Smaller text")
                        symbol: "textformat.size.smaller"
                        enabled: view.fontSize > 18
                        onClicked: view.lyrics.updateFloatingLyricsFontSize(view.fontSize - 2)
                    }
                    LyricControlButton {
                        objectName: "largerButton"
                        text: qsTr("Larger text")
                        symbol: "textformat.size.larger"
                        enabled: view.fontSize < 52
                        onClicked: view.lyrics.updateFloatingLyricsFontSize(view.fontSize + 2)
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 1
                        height: 16
                        color: Qt.rgba(1, 1, 1, 0.2)
                    }
                    LyricControlButton {
                        objectName: "laterButton"
                        text: qsTr("Lyrics later")
                        symbol: "minus"
                        onClicked: view.lyrics.nudgeLyricsOffset(-0.5)
                    }
                    LyricControlButton {
                        objectName: "earlierButton"
                        text: qsTr("Lyrics earlier")
                        symbol: "plus"
                        onClicked: view.lyrics.nudgeLyricsOffset(0.5)
                    }
                    LyricControlButton {
                        objectName: "lockButton"
                        text: qsTr("Lock floating lyrics")
                        symbol: "lock"
                        onClicked: view.lyrics.setFloatingLyricsLocked(true)
                    }
                    LyricControlButton {
                        objectName: "hideButton"
                        text: qsTr("Hide floating lyrics")
                        symbol: "xmark"
                        onClicked: view.lyrics.setFloatingLyricsEnabled(false)
                    }
                }
            }
        }

        MovingLyricsView {
            id: lyricArea
            objectName: "lyricArea"
            width: parent.width
            height: parent.height - (header.visible ? header.height + content.spacing : 0)
            lyrics: view.lyrics
            nowPlaying: view.nowPlaying
            onSeekRequested: seconds => view.seekRequested(seconds)
        }
    }

    // The edges and corners resize the window; none while locked.
    Repeater {
        model: view.locked ? [] : LyricsViewLogic.resizeHandles
        delegate: MouseArea {
            required property lyricsResizeHandle modelData
            x: modelData.x < 0 ? view.width + modelData.x : modelData.x
            y: modelData.y < 0 ? view.height + modelData.y : modelData.y
            width: modelData.width <= 0 ? view.width + modelData.width : modelData.width
            height: modelData.height <= 0 ? view.height + modelData.height : modelData.height
            cursorShape: modelData.shape
            onPressed: view.resizeRequested(modelData.edges)
        }
    }
}
