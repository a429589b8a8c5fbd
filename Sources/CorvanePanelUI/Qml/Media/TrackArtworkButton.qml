import QtQuick
import Corvane.PanelUI
import Corvane.SharedUI

// The artwork of the media header and of the track details band as a button: with a track, a
// click opens or closes the track details and asks the panel to fit its new height once;
// without one it is disabled and does nothing.
Item {
    id: button

    property var model
    property real size: 51
    property bool isSource: true
    property bool showsBorder: true

    readonly property var media: MediaSurfaceLogic.media(model ? model.media : undefined)
    readonly property bool showsDetails: !!model && !!model.showsTrackDetails
    readonly property alias artwork: link

    function toggleDetails() {
        if (!button.model || !MediaSurfaceLogic.media(button.model.media).available)
            return
        button.model.showsTrackDetails = !button.model.showsTrackDetails
        if (typeof button.model.notifyLayoutChange === "function")
            button.model.notifyLayoutChange()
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
            image: button.model ? button.model.artwork : undefined
            badgeBundleID: MediaSurfaceLogic.badgeBundleID(button.model ? button.model.media : undefined,
                                                           !!button.model && !!button.model.showMediaPlatformIcon)
            showsBorder: button.showsBorder
        }
    }

    TapHandler {
        id: tap
        onTapped: button.toggleDetails()
    }
}
