import QtQuick
import QtQuick.Controls
import Corvane.PanelUI

// The move grip at the top centre of a band. The deck's drag moves the band's row when a
// press lands on its 68 by 16 point footprint. Only while it shows is that footprint a place
// where the panel starts no swipe.
Item {
    id: grabber

    // The deck passes true while editing, while the pointer is over the band and while its
    // row is dragged.
    property bool shown: false
    property DeckFrameRegistry frames: null

    width: 68
    height: 16
    opacity: shown ? 1 : 0
    Accessible.ignored: true

    Behavior on opacity {
        NumberAnimation {
            duration: DeckEditMotion.fade.duration
            easing.type: Easing.BezierSpline
            easing.bezierCurve: DeckEditMotion.fadeCurve
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: 30
        height: 4
        radius: 2
        color: Qt.rgba(1, 1, 1, 0.55)
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.OpenHandCursor
    }

    ToolTip.visible: hover.hovered && shown
    ToolTip.delay: 600
    ToolTip.text: qsTr("Drag to move this band")

    DeckFrameReporter {
        registry: grabber.frames
        channel: DeckFrameReporter.NoSwipeFramesKey
        active: grabber.shown
    }
}
