pragma ComponentBehavior: Bound

import QtQuick
import QtMultimedia
import Corvane.SharedUI
import Corvane.PanelUI

// The default camera's live picture, mirrored like a looking glass unless told otherwise. It
// records nothing and has no controls. The camera runs only while the preview is on screen:
// its running state is bound to the view's presence, so a preview removed before its camera
// came up never leaves the camera on.
Item {
    id: root

    property bool mirrored: true
    /// A video input exists; without one the preview stays an empty item and makes no session.
    property bool available: devices.videoInputs.length > 0

    /// The capture session, none without a camera.
    readonly property CaptureSession session: sessionLoader.item ? (sessionLoader.item as CameraSession).session : null
    /// The camera should run: the preview is shown in a window.
    readonly property bool wanted: visible && Window.window !== null

    clip: true

    MediaDevices {
        id: devices
    }

    VideoOutput {
        id: picture
        anchors.fill: parent
        visible: root.session !== null
        fillMode: VideoOutput.PreserveAspectCrop
        // Mirroring is a matter of drawing: changing it leaves the camera running.
        transform: Scale {
            objectName: "mirror"
            origin.x: picture.width / 2
            xScale: root.mirrored ? -1 : 1
        }
    }

    ContextLoader {
        id: sessionLoader
        active: root.available
        sourceComponent: CameraSession {
            output: picture
            wanted: root.wanted
        }
    }
}
