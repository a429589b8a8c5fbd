pragma ComponentBehavior: Bound
import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The lyric area of the floating card: the previous, the active and the next line, the active
// one large; advancing a line scrolls them up. Without lyrics, a short note instead.
//
// Only the active line's progress follows the clock: while a track with lyrics plays, a timer
// wakes when the next line is due, and every 0.2 s only while a karaoke fill is under way; the
// three lines are rebuilt only when the active line changes.
Item {
    id: area

    required property LyricsFeature lyrics
    required property MediaFeature nowPlaying
    signal seekRequested(real seconds)

    readonly property mediaShown media: timing.track
    readonly property real offset: lyrics.state.lyricsOffset
    readonly property real fontSize: lyrics.state.floatingLyricsFontSize
    readonly property bool showsUpcoming: lyrics.state.floatingLyricsShowsUpcomingLine
    readonly property color highlight: LyricsViewLogic.highlightColor(lyrics.state.floatingLyricsColorChoice,
                                                                      lyrics.state.floatingLyricsCustomColorHex)
    readonly property string fontFamily: LyricsViewLogic.fontFamily(lyrics.state.floatingLyricsFontDesign)

    property date now: new Date()
    LyricsTimingModel {
        id: timing
        lyrics: area.lyrics
        nowPlaying: area.nowPlaying
        now: area.now
        showsProgress: area.lyrics.state.floatingLyricsKaraoke
        onTimelineMoved: area.now = new Date()
    }
    readonly property int activeIndex: timing.activeIndex
    readonly property real progress: timing.progress

    Timer {
        objectName: "lyricAreaTicker"
        readonly property int due: timing.msUntilChange
        interval: Math.max(1, due)
        repeat: true
        running: area.visible && area.media.playing && timing.lineCount > 0 && due > 0
        onTriggered: area.now = new Date()
    }

    Column {
        objectName: "emptyState"
        visible: area.activeIndex < 0
        anchors.centerIn: parent
        width: parent.width
        spacing: 4

        Symbol {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "quote.bubble"
            size: 22
            color: Qt.rgba(1, 1, 1, 0.55)
        }
        Text {
            objectName: "emptyTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: area.media.available ? qsTr("No synced lyrics") : qsTr("Start a track")
            textFormat: Text.PlainText
            font.pixelSize: 15
            font.weight: Font.Bold
            color: "white"
        }
        Text {
            objectName: "emptyDescription"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: !area.media.available ? qsTr("Spotify and other media players are supported.")
                : area.lyrics.state.lyricsUnreachable ? qsTr("LRCLIB could not be reached.")
                : qsTr("No timed LRCLIB result was found.")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 11
            color: Qt.rgba(1, 1, 1, 0.55)
        }
    }

    Column {
        id: slots
        objectName: "lyricSlots"
        visible: area.activeIndex >= 0
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        // Shifted down by the line that left and eased back, so the lines scroll up.
        transform: Translate { id: scroll; y: 0 }

        Repeater {
            id: slotRepeater
            model: area.activeIndex < 0 ? [] : [area.activeIndex - 1, area.activeIndex, area.activeIndex + 1]

            delegate: ContextLoader {
                id: slot
                required property int modelData
                readonly property bool showsLine: LyricsViewLogic.slotShowsLine(modelData, area.activeIndex,
                                                                                timing.lineCount, area.showsUpcoming)
                objectName: "slot" + (modelData - area.activeIndex + 1)
                width: slots.width
                sourceComponent: showsLine ? lineComponent : spacerComponent

                Component {
                    id: spacerComponent
                    Item {
                        objectName: "spacer"
                        width: slots.width
                        height: LyricsViewLogic.spacerHeight(slot.modelData, area.activeIndex, area.fontSize)
                    }
                }
                Component {
                    id: lineComponent
                    FloatingLyricLine {
                        objectName: "line"
                        line: timing.line(slot.modelData)
                        isCurrent: slot.modelData === area.activeIndex
                        fontSize: area.fontSize
                        availableWidth: slots.width
                        fontFamily: area.fontFamily
                        highlight: area.highlight
                        highlightsCurrentLine: area.lyrics.state.floatingLyricsHighlightsCurrentLine
                        karaoke: area.lyrics.state.floatingLyricsKaraoke
                        progress: isCurrent ? area.progress : 0
                        onSeekRequested: area.seekRequested(LyricsViewLogic.seekTarget(line.time, area.offset))
                    }
                }
            }
        }
    }

    property int shownIndex: -1
    onActiveIndexChanged: {
        if (shownIndex >= 0 && activeIndex === shownIndex + 1 && !Motion.reduce) {
            scrollAnimation.stop()
            scroll.y = 22
            scrollAnimation.start()
        }
        area.shownIndex = activeIndex
    }
    NumberAnimation {
        id: scrollAnimation
        target: scroll
        property: "y"
        to: 0
        duration: 320
        easing.type: Easing.OutCubic
    }
}
