import QtQuick
import Corvane.PanelUI
import Corvane.SharedUI

// The now-playing row of the expanded panel: the artwork (a click opens the track details),
// "MEDIA SESSION" over the title and "artist · player", the wave, the play/pause button and,
// where no top bar carries it, the Dashboard button. Without media it invites the user to play
// something and its buttons are disabled.
//
// `model` is the central model: media, artwork, showMediaPlatformIcon, showsTrackDetails and
// the compact wave settings; send("toggle") and notifyLayoutChange().
Item {
    id: view

    objectName: "mediaHeader"
    property var model
    property bool showsDashboardButton: true
    signal openDashboard()

    readonly property var media: MediaSurfaceLogic.media(model ? model.media : undefined)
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
            model: view.model
            size: 51
            isSource: !(view.model && view.model.showsTrackDetails)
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
                text: MediaSurfaceLogic.headerTitle(view.model ? view.model.media : undefined)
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
                text: MediaSurfaceLogic.headerDetail(view.model ? view.model.media : undefined)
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
            style: view.model && view.model.compactWaveStyle ? view.model.compactWaveStyle : "equalizer"
            tint: view.model && view.model.compactWaveTint ? view.model.compactWaveTint : "lime"
            albumColors: view.model && view.model.artworkWaveColors ? view.model.artworkWaveColors : []
            albumAverage: view.model ? view.model.artworkWaveAverage : undefined
            speed: view.model && view.model.compactWaveSpeed !== undefined ? view.model.compactWaveSpeed : 1
            intensity: view.model && view.model.compactWaveIntensity !== undefined ? view.model.compactWaveIntensity : 0.8
            spectrum: []
            isPlaying: view.media.playing
            gifURL: view.model && view.model.customWaveGIFURL ? view.model.customWaveGIFURL : ""
            service: view.model && view.model.spectrumService ? view.model.spectrumService : null
        }

        PlaybackButton {
            id: play
            objectName: "headerPlay"
            anchors.verticalCenter: parent.verticalCenter
            isPlaying: view.media.playing
            isEnabled: view.media.available
            onClicked: view.model.send("toggle")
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
