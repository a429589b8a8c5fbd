import QtQuick
import Corvane.PanelUI
import Corvane.SharedUI
import Corvane.Features

// The now-playing row of the expanded panel: the artwork (a click opens the track details),
// "MEDIA SESSION" over the title and "artist · player", the wave, the play/pause button and,
// where no top bar carries it, the Dashboard button. Without media it invites the user to play
// something and its buttons are disabled.
//
// Reads the playing track from the media feature, which its play button calls, and the wave's
// look from the compact wave feature.
Item {
    id: view

    objectName: "mediaHeader"
    required property MediaFeature nowPlaying
    required property CompactWaveState look
    property bool showsDashboardButton: true
    signal openDashboard()

    readonly property mediaSnapshot media: nowPlaying.state.media
    readonly property alias artwork: artworkButton.artwork

    implicitHeight: NotchViewLogic.mediaHeaderHeight

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(1, 1, 1, 0.018)
    }

    Row {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        TrackArtworkButton {
            id: artworkButton
            objectName: "headerArtwork"
            anchors.verticalCenter: parent.verticalCenter
            nowPlaying: view.nowPlaying
            look: view.look
            size: 51
            isSource: !view.nowPlaying.state.showsTrackDetails
        }

        Column {
            id: texts
            anchors.verticalCenter: parent.verticalCenter
            // What the row leaves after its fixed items and a 4-point spacer.
            width: Math.max(0, row.width - artworkButton.width - wave.width - play.width
                            - (dashboard.visible ? dashboard.width + row.spacing : 0) - 4 * row.spacing - 4)
            spacing: 3

            Text {
                text: qsTr("MEDIA SESSION")
                textFormat: Text.PlainText
                color: Appearance.deckAccent(true)
                font.family: "monospace"
                font.pixelSize: 8
                font.bold: true
                font.letterSpacing: 1.3
            }
            Text {
                objectName: "headerTitle"
                width: parent.width
                text: MediaSurfaceLogic.headerTitle(view.media)
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 14
                font.bold: true
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                objectName: "headerDetail"
                width: parent.width
                text: MediaSurfaceLogic.headerDetail(view.media)
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.6)
                font.family: "monospace"
                font.pixelSize: 10
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        Item {
            // The spacer of at least 4 points.
            width: 4
            height: 1
        }

        CompactWaveView {
            id: wave
            objectName: "headerWave"
            anchors.verticalCenter: parent.verticalCenter
            width: 34
            height: 26
            style: view.look.compactWaveStyle
            tint: view.look.compactWaveTint
            albumColors: view.nowPlaying.state.artworkWaveColors
            albumAverage: view.nowPlaying.state.hasArtworkWaveAverage ? view.nowPlaying.state.artworkWaveAverage : "transparent"
            speed: view.look.compactWaveSpeed
            intensity: view.look.compactWaveIntensity
            spectrum: []
            isPlaying: view.media.playing
            gifURL: view.look.customWaveGIFURL
        }

        PlaybackButton {
            id: play
            objectName: "headerPlay"
            anchors.verticalCenter: parent.verticalCenter
            isPlaying: view.media.playing
            isEnabled: view.media.available
            onClicked: view.nowPlaying.send("toggle", 0)
        }

        Item {
            id: dashboard
            objectName: "dashboardButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: view.showsDashboardButton
            width: 28
            height: 28
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Open dashboard")
            Accessible.onPressAction: view.openDashboard()

            DeckIconButtonStyle {
                anchors.fill: parent
                pressed: dashboardTap.pressed
                symbol: "chevron.down"
            }
            TapHandler {
                id: dashboardTap
                onTapped: view.openDashboard()
            }
        }
    }
}
