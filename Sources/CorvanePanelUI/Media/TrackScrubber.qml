import QtQuick
import Corvane.PanelUI
import Corvane.SharedUI
import Corvane.Features

// The playback position under the track's title. When the player can seek and the track has a
// length, a slider: dragging previews the time (previewRequested) and the release sends one
// seek. Otherwise a read-only bar. It does not extrapolate: the band recomputes `progress`.
Item {
    id: scrubber

    required property MediaFeature nowPlaying
    /// The played fraction, 0…1, at the band's latest tick.
    property real progress: 0
    /// Seconds; 0 for a stream without a length.
    property real duration: 0
    /// The fraction being dragged, drawn by the caller as the elapsed time until previewEnded().
    signal previewRequested(real fraction)
    signal previewEnded()

    readonly property bool canSeek: MediaSurfaceLogic.canSeek(nowPlaying.state.media, duration)

    implicitHeight: canSeek ? 14 : 4
    height: implicitHeight

    LockSlider {
        id: slider
        objectName: "scrubberSlider"
        anchors.left: parent.left
        anchors.right: parent.right
        visible: scrubber.canSeek
        enabled: scrubber.canSeek
        value: scrubber.progress
        label: qsTr("Playback position")
        showsBubble: true
        bubbleText: MediaSurfaceLogic.clockText(slider.bubbleFraction * scrubber.duration)
        tint: Appearance.deckAccent(true)
        onChange: fraction => scrubber.previewRequested(fraction)
        onCommit: fraction => {
            scrubber.nowPlaying.send("seek", fraction * scrubber.duration)
            scrubber.previewEnded()
        }
    }

    Item {
        objectName: "scrubberBar"
        anchors.left: parent.left
        anchors.right: parent.right
        height: 4
        visible: !scrubber.canSeek
        Accessible.role: Accessible.ProgressBar
        Accessible.name: qsTr("Playback position")
        Accessible.description: MediaSurfaceLogic.percentText(scrubber.progress)

        Rectangle {
            anchors.fill: parent
            radius: 2
            color: Qt.rgba(1, 1, 1, 0.12)
        }
        Rectangle {
            objectName: "scrubberBarFill"
            height: parent.height
            width: parent.width * Math.max(0, Math.min(1, scrubber.progress))
            radius: 2
            color: Appearance.deckAccent(true)
        }
    }
}
