import QtQuick
import QtMultimedia
import Corvane.PanelUI

// The picture of the model's player, fitted whole with its aspect kept. The player is only
// borrowed: this view never pauses, replaces or owns it, and takes frames only while shown.
Item {
    id: view

    // The model's media player; null for none.
    property QtObject player: null
    // False stops the frames reaching this view, as when it is hidden.
    property bool active: true

    VideoOutput {
        id: output
        objectName: "videoOutput"
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectFit
    }
    PlayerFrames {
        id: frames
        player: view.player
        sink: output.videoSink
        active: view.active && view.visible
    }
}
