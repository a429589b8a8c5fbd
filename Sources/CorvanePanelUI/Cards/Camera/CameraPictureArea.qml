import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// What the camera card shows where the picture goes: the live mirror, a sentence when there is
// no camera or no access, or, when ready and compact, the viewfinder button. The preview is
// made only while live and destroyed with it, so the camera runs only while the mirror shows.
Item {
    id: area

    // A CameraCardModel.Picture.
    property int picture: CameraCardModel.NoCamera
    property bool compact: true
    property color accent: "purple"

    readonly property bool live: picture === CameraCardModel.Live
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)

    Loader {
        id: previewLoader
        objectName: "cameraPreviewLoader"
        anchors.fill: parent
        active: area.live
        sourceComponent: CameraPreview {
            objectName: "cameraPreview"
            mirrored: true
        }
    }

    Row {
        objectName: "cameraPictureLabel"
        anchors.centerIn: parent
        visible: area.picture === CameraCardModel.NoCamera || area.picture === CameraCardModel.Blocked
        spacing: 4
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: area.picture === CameraCardModel.Blocked ? "lock.fill" : "video.slash.fill"
            size: 9
            color: area.secondary
        }
        Text {
            objectName: "cameraPictureText"
            anchors.verticalCenter: parent.verticalCenter
            text: area.picture === CameraCardModel.Blocked ? qsTr("Allow camera access") : qsTr("No camera")
            textFormat: Text.PlainText
            color: area.secondary
            font.pixelSize: 9
            font.weight: Font.DemiBold
        }
    }

    Rectangle {
        objectName: "cameraViewfinder"
        anchors.centerIn: parent
        visible: area.picture === CameraCardModel.Idle && area.compact
        width: 30
        height: 30
        radius: 15
        color: Qt.rgba(area.accent.r, area.accent.g, area.accent.b, 0.9)
        Symbol {
            anchors.centerIn: parent
            name: "camera.viewfinder"
            size: 13
            font.bold: true
            color: "white"
        }
    }
}
