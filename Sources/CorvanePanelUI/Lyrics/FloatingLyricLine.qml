import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Models

// One line of the floating lyrics: large and bold while active, smaller and dimmer otherwise;
// the active line may take the highlight colour, plainly or filling from its leading edge as
// the line plays (karaoke). A double click seeks the player to the line.
Item {
    id: lyricLine

    property lyricLine line
    property bool isCurrent: false
    property real fontSize: 32
    property real availableWidth: 720
    property string fontFamily
    property color highlight: "white"
    property bool highlightsCurrentLine: true
    property bool karaoke: false
    property real progress: 0
    signal seekRequested()

    readonly property bool lit: isCurrent && highlightsCurrentLine
    readonly property bool instrumental: line.isInstrumental
    readonly property real pointSize: LyricsViewLogic.lineFontSize(fontSize, availableWidth, isCurrent)
    readonly property real horizontalPadding: isCurrent ? 16 : 8
    readonly property real verticalPadding: isCurrent ? 5 : 0
    readonly property color baseColor: lit && !karaoke ? highlight : Qt.rgba(1, 1, 1, isCurrent ? 1 : 0.62)
    readonly property real shownProgress: Math.max(0, Math.min(1, progress))

    width: availableWidth
    implicitWidth: availableWidth
    implicitHeight: Math.max(LyricsViewLogic.lineMinimumHeight(fontSize, isCurrent),
                             (instrumental ? mark.implicitHeight : spoken.implicitHeight) + 2 * verticalPadding)
    scale: isCurrent ? 1 : 0.98
    Accessible.role: Accessible.StaticText
    Accessible.name: instrumental ? qsTr("Instrumental") : line.text
    Accessible.description: qsTr("Double-click to seek to this lyric")

    Symbol {
        id: mark
        objectName: "instrumentalMark"
        visible: lyricLine.instrumental
        anchors.centerIn: parent
        name: "ellipsis"
        size: lyricLine.pointSize
        font.weight: Font.Bold
        color: lyricLine.isCurrent ? lyricLine.highlight : Qt.rgba(1, 1, 1, 0.4)

        SequentialAnimation on opacity {
            running: lyricLine.instrumental && lyricLine.isCurrent && !Motion.reduce && lyricLine.visible
            loops: Animation.Infinite
            onRunningChanged: if (!running) mark.opacity = 1
            NumberAnimation { to: 0.45; duration: 600; easing.type: Easing.InOutQuad }
            NumberAnimation { to: 1; duration: 600; easing.type: Easing.InOutQuad }
        }
    }

    Text {
        id: spoken
        objectName: "spokenText"
        visible: !lyricLine.instrumental
        x: lyricLine.horizontalPadding
        width: lyricLine.availableWidth - 2 * lyricLine.horizontalPadding
        anchors.verticalCenter: parent.verticalCenter
        text: lyricLine.line.text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font.family: lyricLine.fontFamily
        font.pixelSize: lyricLine.pointSize
        font.weight: lyricLine.isCurrent ? Font.Bold : Font.Medium
        color: lyricLine.baseColor
    }

    // The karaoke fill: the same text in the highlight colour, shown from the leading edge of
    // the written text as far as the line has played.
    Item {
        id: fill
        objectName: "karaokeFill"
        visible: lyricLine.lit && lyricLine.karaoke && !lyricLine.instrumental
        x: spoken.x + (spoken.width - spoken.contentWidth) / 2
        y: spoken.y
        height: spoken.height
        width: spoken.contentWidth * shownFill
        clip: true

        property real shownFill: lyricLine.shownProgress
        Behavior on shownFill {
            enabled: !Motion.reduce
            NumberAnimation { duration: 120; easing.type: Easing.Linear }
        }

        Text {
            x: spoken.x - fill.x
            width: spoken.width
            text: spoken.text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font: spoken.font
            color: lyricLine.highlight
        }
    }

    // Passive, so a drag that starts on the line still moves the window. Two taps within the
    // desktop's double-click time make a double click; further taps just after it add nothing.
    TapHandler {
        property real lastTapAt: 0
        property real lastSeekAt: 0
        acceptedButtons: Qt.LeftButton
        onTapped: {
            const now = Date.now()
            const interval = Qt.styleHints.mouseDoubleClickInterval
            if (now - lastSeekAt <= interval)
                return
            if (now - lastTapAt <= interval) {
                lastTapAt = 0
                lastSeekAt = now
                lyricLine.seekRequested()
            } else {
                lastTapAt = now
            }
        }
    }
}
