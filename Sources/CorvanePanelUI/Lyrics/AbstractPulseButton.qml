import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// The lyrics band's ring as a button, shrinking slightly while pressed.
AbstractButton {
    id: button

    property alias progress: ring.progress
    property alias hasLyrics: ring.hasLyrics
    property alias isPlaying: ring.isPlaying

    implicitWidth: 31
    implicitHeight: 31
    focusPolicy: Qt.NoFocus

    contentItem: Item { }
    // The pulse inside the background is named so the button can start it.
    // qmllint disable deferred-property-id
    background: PressScaleStyle {
        pressed: button.pressed
        LyricPulse { id: ring }
    }
}
