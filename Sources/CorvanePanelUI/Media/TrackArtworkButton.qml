import QtQuick
import Corvane.PanelUI
import Corvane.SharedUI
import Corvane.Features

// The artwork of the media header and of the track details band as a button: with a track, a
// click opens or closes the track details and asks the panel to fit its new height once;
// without one it is disabled and does nothing.
Item {
    id: button

    required property MediaFeature nowPlaying
    // The badge switch of the compact wave's look.
    required property CompactWaveState look
    property real size: 51
    property bool isSource: true
    property bool showsBorder: true

    readonly property mediaSnapshot media: nowPlaying.state.media
    readonly property bool showsDetails: nowPlaying.state.showsTrackDetails
    readonly property alias artwork: link

    function toggleDetails() {
        button.nowPlaying.toggleTrackDetails()
    }

    implicitWidth: size
    implicitHeight: size
    enabled: media.available

    Accessible.role: Accessible.Button
    Accessible.name: showsDetails ? qsTr("Hide track details") : qsTr("Show track details")
    Accessible.onPressAction: toggleDetails()

    PressScaleButtonStyle {
        anchors.fill: parent
        pressed: tap.pressed

        TrackArtworkLink {
            id: link
            size: button.size
            isSource: button.isSource
            image: button.nowPlaying.state.artwork
            badgeBundleID: MediaSurfaceLogic.badgeBundleID(button.media,
                                                           button.look.showMediaPlatformIcon)
            showsBorder: button.showsBorder
        }
    }

    TapHandler {
        id: tap
        onTapped: button.toggleDetails()
    }
}
