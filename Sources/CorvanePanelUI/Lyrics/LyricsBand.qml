import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The lyrics band of the deck: the ring and the sung line with the next one, and the quick
// controls beside them; in focus (or when the band is tall enough) large centred texts
// without the controls. The ring, and the text in focus, switch focus.
//
// Time moves the texts only while the track plays and the band is visible: a timer ticks every
// 0.2 s while a line's ring is under way and otherwise wakes when the next line is due; the
// rest of the time the texts follow the model's changes alone.
Item {
    id: band

    objectName: "LyricsBand"
    required property LyricsFeature lyrics
    required property MediaFeature nowPlaying
    /// Asks the host to open the Dashboard on a section ("settings").
    signal openDashboardRequested(string section)

    readonly property mediaShown media: timing.track
    readonly property bool hasLyrics: timing.lineCount > 0
    readonly property bool showsFocus: lyrics.state.showsLyricsFocus
    readonly property bool focusLayout: LyricsViewLogic.isFocusLayout(showsFocus, height)
    readonly property bool largeText: LyricsViewLogic.isLargeFocusText(height)
    readonly property real offset: lyrics.state.lyricsOffset
    readonly property color accent: Appearance.deckAccent(true)

    implicitHeight: 65

    // The moment the texts are read for; the timer moves it while playing.
    property date now: new Date()
    LyricsTimingModel {
        id: timing
        lyrics: band.lyrics
        nowPlaying: band.nowPlaying
        now: band.now
        showsProgress: true
        onTimelineMoved: band.now = new Date()
    }
    readonly property lyricPair texts: timing.texts
    readonly property real progress: timing.progress

    // The feature asks the panel to fit the band's new height.
    function toggleFocus() {
        lyrics.toggleLyricsFocus()
    }

    Timer {
        objectName: "lyricsTicker"
        readonly property int due: timing.msUntilChange
        interval: Math.max(1, due)
        repeat: true
        running: band.visible && band.media.playing && band.hasLyrics && due > 0
        onTriggered: band.now = new Date()
    }

    // The wash behind, then the two hairlines over it.
    Rectangle {
        objectName: "bandWash"
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: band.hasLyrics ? Qt.rgba(band.accent.r, band.accent.g, band.accent.b, 0.13) : Qt.rgba(1, 1, 1, 0.04)
            }
            GradientStop { position: 1; color: Qt.rgba(1, 1, 1, band.hasLyrics ? 0.03 : 0.04) }
        }
    }
    Rectangle { anchors.top: parent.top; width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.07); z: 2 }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.07); z: 2 }

    Item {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14

        AbstractPulseButton {
            id: pulseButton
            objectName: "pulseButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            Accessible.name: band.showsFocus ? qsTr("Exit lyrics focus") : qsTr("Focus lyrics")
            progress: band.progress
            hasLyrics: band.hasLyrics
            isPlaying: band.media.playing
            onClicked: band.toggleFocus()
        }

        // The compact texts: the sung line over the next, beside the controls.
        Column {
            id: compactText
            objectName: "compactText"
            visible: !band.focusLayout
            anchors.left: pulseButton.right
            anchors.leftMargin: 11
            anchors.right: quickControls.left
            anchors.rightMargin: 11
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            LyricText {
                objectName: "currentLine"
                width: parent.width
                text: band.texts.current
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: Qt.rgba(1, 1, 1, band.hasLyrics ? 1 : 0.55)
                maximumLineCount: 1
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 15 * 0.82
                elide: Text.ElideRight
            }
            LyricText {
                objectName: "nextLine"
                width: parent.width
                text: band.texts.next
                font.pixelSize: 10
                font.weight: Font.Medium
                color: Qt.rgba(1, 1, 1, 0.35)
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }

        // The focused texts: large and centred; a click leaves focus.
        MouseArea {
            id: focusedText
            objectName: "focusedText"
            visible: band.focusLayout
            anchors.left: pulseButton.right
            anchors.leftMargin: 11
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Exit lyrics focus")
            onClicked: band.toggleFocus()

            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: 6

                LyricText {
                    objectName: "focusCurrentLine"
                    width: parent.width
                    text: band.texts.current
                    font.pixelSize: band.largeText ? 26 : 20
                    font.weight: Font.Bold
                    color: Qt.rgba(1, 1, 1, band.hasLyrics ? 1 : 0.55)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    fontSizeMode: Text.Fit
                    minimumPixelSize: font.pixelSize * 0.85
                }
                LyricText {
                    objectName: "focusNextLine"
                    width: parent.width
                    text: band.texts.next
                    font.pixelSize: band.largeText ? 14 : 12
                    font.weight: Font.Medium
                    color: Qt.rgba(1, 1, 1, 0.35)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    maximumLineCount: band.largeText ? 3 : 2
                    elide: Text.ElideRight
                }
            }
        }

        LyricsQuickControls {
            id: quickControls
            objectName: "quickControls"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            lyrics: band.lyrics
            opacity: band.focusLayout ? 0 : 1
            visible: opacity > 0
            Behavior on opacity { enabled: !Motion.reduce; NumberAnimation { duration: 180 } }
            onOpenSettingsRequested: band.openDashboardRequested("settings")
        }
    }
}
