import QtQuick
import Corvane.PanelUI
import Corvane.SharedUI

// The circular play/pause control of the media surfaces. The glyph follows `isPlaying` with a
// quick cross-fade (at once under reduce motion); disabled it is drawn faint and never acts.
Item {
    id: button

    property bool isPlaying: false
    property bool isEnabled: true
    signal clicked()

    readonly property bool pressed: tap.pressed
    // The glyph's cross-fade, on a spring of 0.16 s and damping 0.85.
    readonly property deckAnimation motion: MediaSurfaceLogic.spring(0.16, 0.85)

    function activate() {
        if (button.isEnabled)
            button.clicked()
    }

    implicitWidth: 32
    implicitHeight: 32
    enabled: isEnabled

    Accessible.role: Accessible.Button
    Accessible.name: isPlaying ? qsTr("Pause") : qsTr("Play")
    Accessible.onPressAction: activate()

    PlaybackButtonStyle {
        anchors.centerIn: parent
        pressed: button.pressed
        opacity: (button.pressed ? 0.8 : 1) * (button.isEnabled ? 1 : 0.4)

        Symbol {
            objectName: "pauseGlyph"
            anchors.centerIn: parent
            name: "pause.fill"
            size: 11
            font.bold: true
            color: "black"
            opacity: button.isPlaying ? 1 : 0
            Behavior on opacity {
                enabled: !Motion.reduce
                NumberAnimation { duration: button.motion.duration; easing.type: Easing.OutCubic }
            }
        }
        Symbol {
            objectName: "playGlyph"
            anchors.centerIn: parent
            name: "play.fill"
            size: 11
            font.bold: true
            color: "black"
            opacity: button.isPlaying ? 0 : 1
            Behavior on opacity {
                enabled: !Motion.reduce
                NumberAnimation { duration: button.motion.duration; easing.type: Easing.OutCubic }
            }
        }
    }

    TapHandler {
        id: tap
        enabled: button.isEnabled
        onTapped: button.activate()
    }
}
