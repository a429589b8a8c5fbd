import QtQuick
import Corvane.SharedUI

// The motion preview's collapsed pill: the waveform glyph in the deck accent.
Item {
    objectName: "compactFace"

    Symbol {
        anchors.centerIn: parent
        name: "waveform"
        size: 16
        color: Appearance.deckAccent(true)
    }
}
